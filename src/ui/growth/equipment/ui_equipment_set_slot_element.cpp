// One row of the equipment set page.

#include "ui/growth/equipment/ui_equipment_set_slot_element.h"

#include "base/format_pattern.h"
#include "data/charts/character_rows.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/red_dot/red_dot_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/item_manager.h"
#include "ui/growth/equipment/equipment_view_parts.h"
#include "ui/growth/equipment/ui_equipment_element.h"

namespace Varnholt {

// Draws a whole equipment set as one row and passes the level-up click to EquipDataManager.
// SetEquipmentSetSlotElement is the single drawing path: it reads level, stat, members and reward
// from the manager, makes member cards as needed and fills them. Init binds the button and
// subscribes to language changes, which run the same path again with the stored set. The set
// pointer is borrowed and must stay valid as long as the row may be redrawn.
VARNHOLT_COMPONENT(UIEquipmentSetSlotElement);

using EquipmentViewParts::Local;
using EquipmentViewParts::SetText;
using EquipmentViewParts::Show;

// The two flags are separate so that a later Init can still subscribe when the string table was
// not alive at the first one, without binding the button twice.
void UIEquipmentSetSlotElement::Init() {
    if (!m_bound) {
        m_bound = true;
        if (engine::Button* button = m_levelUpBtn.GetIfAlive())
            button->onClick.Add(this, &UIEquipmentSetSlotElement::OnClick_LevelUpBtn);
    }
    if (!m_subscribed && LocalStringManager::isAlive()) {
        m_subscribed = true;
        LocalStringManager::Instance()->RefreshLocalString.Add(this, &UIEquipmentSetSlotElement::RefreshLocalize);
    }
}

// Takes the row off the string table's list, which would otherwise go on calling a destroyed
// component. Clearing the flag lets a later Init subscribe again.
void UIEquipmentSetSlotElement::OnDestroy() {
    if (m_subscribed && LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(this, &UIEquipmentSetSlotElement::RefreshLocalize);
    m_subscribed = false;
}

// Title, stat and reward texts are written as finished strings, so a language change reaches them
// only by drawing the row again.
void UIEquipmentSetSlotElement::RefreshLocalize() {
    if (m_currentEquipmentSetData) SetEquipmentSetSlotElement(m_currentEquipmentSetData);
}

// Only ever adds cards, so a redraw reuses those already made. It can stop with fewer than count,
// which is why the caller bounds its loop by the list's size as well.
void UIEquipmentSetSlotElement::MakeMembers(std::size_t count) {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_equipmentElementRoot.GetIfAlive();
    if (!templates || !root || m_equipmentElement.Empty()) return;
    while (m_createdEquipmentElement_List.size() < count) {
        UIEquipmentElement* card = templates->InstantiateAs<UIEquipmentElement>(m_equipmentElement, root);
        // A template without a card is logged by the loader; stop rather than try it again and again.
        if (!card) return;
        m_createdEquipmentElement_List.emplace_back(card);
    }
}

// The set is stored before the manager is tested, so a later RefreshLocalize can draw it once the
// manager is alive. A null set leaves the row as it was and turns RefreshLocalize and the click
// into no-ops.
void UIEquipmentSetSlotElement::SetEquipmentSetSlotElement(const EquipSetData* equipmentSetData) {
    m_currentEquipmentSetData = equipmentSetData;
    if (!equipmentSetData || !EquipDataManager::isAlive()) return;
    EquipDataManager& manager = *EquipDataManager::Instance().GetIfAlive();
    const EquipSetData& set = *equipmentSetData;
    int level = manager.GetCurrentEquipmentSetLevel(set);

    SetText(m_setTitle, base::FormatPattern("{0} {1}", Local(set.EquipSetName),
                                            EquipmentViewParts::LocalFormat("Common_UI_Lv", level)));
    MakeMembers(set.EquipSetEquipIDs.size());

    double value = manager.GetCurrentEquipmentSetStatValue(set);
    // A stat of the plain value type is written as a bare number, the others with a percent sign
    // after it. Without a stat row the label keeps its text.
    if (const CharStatData* stat = manager.GetEquipmentSetStatData(set))
        SetText(m_setStatTitle,
                base::FormatPattern(stat->StatDataSortType == StatDataSortType::Value ? "{0} {1}" : "{0} {1}%",
                                    Local(stat->StatName), value));

    int target = manager.GetCurrentEquipmentSetEquipmentElementTargetLevel(set);
    for (std::size_t i = 0; i < set.EquipSetEquipIDs.size() && i < m_createdEquipmentElement_List.size(); ++i) {
        UIEquipmentElement* card = m_createdEquipmentElement_List[i].GetIfAlive();
        if (!card) continue;
        const EquipData* row = manager.GetEquipmentData(set.EquipSetEquipIDs[i]);
        // A member whose chart row is missing gets no info either, so it is treated as not owned.
        const PlayerEquipInfo* info = row ? manager.GetPlayerEquipmentInfo(row) : nullptr;
        card->Owner().SetActive(true);
        card->SetEquipmentElement(row, info);
        // The order matters: this shows both level labels and SetEquipSetLevel then turns one off.
        // For a piece not owned both stay hidden and the cover goes on instead.
        card->VisibleEquipSetLevel(info != nullptr);
        if (info) card->SetEquipSetLevel(info->Level, target);
        card->VisibleDisableEquipment(info == nullptr);
    }

    // A finished set has no next step, so the button and reward parts are hidden and the return
    // skips the reward lookup below.
    if (manager.CheckCompleteCurrentEquipmentSet(set)) {
        Show(m_completeObj, true);
        Show(m_levelUpBtn, false);
        Show(m_rewardGroup, false);
        Show(m_levelUpRewardText, false);
        Show(m_levelUpRewardIcon, false);
        return;
    }
    Show(m_completeObj, false);
    // One answer decides whether the button reacts, the text colour, the reward group and the red
    // dot, so these agree with each other.
    bool canLevel = manager.CheckEquipmentSetLevelUp(set);
    Show(m_levelUpBtn, true);
    if (engine::Button* button = m_levelUpBtn.GetIfAlive()) button->SetInteractable(canLevel);
    if (engine::Label* text = m_levelUpText.GetIfAlive())
        text->SetColour(canLevel ? glm::vec4(1.0f) : m_levelUpDisableTextColor);
    Show(m_rewardGroup, canLevel);
    if (canLevel && RedDotManager::isAlive()) RedDotManager::Instance()->ShowRedDot(ContentDetailList::EquipmentSet);
    // The current level is the index of the next step's reward: with three counts, level 0 reads
    // the first and level 2 the last. A negative level is read as 0, and a level past the end
    // gives a count of 0.
    std::size_t step = level < 0 ? 0 : static_cast<std::size_t>(level);
    int count = step < set.EquipSetRewardItemCounts.size() ? set.EquipSetRewardItemCounts[step] : 0;
    Show(m_levelUpRewardText, true);
    SetText(m_levelUpRewardText, EquipmentViewParts::LocalFormat("Common_UI_Multiply", count));
    Show(m_levelUpRewardIcon, true);
}

// Only passes the request on. The row shows the new level when it is next drawn.
void UIEquipmentSetSlotElement::OnClick_LevelUpBtn() {
    if (m_currentEquipmentSetData && EquipDataManager::isAlive())
        EquipDataManager::Instance()->DoEquipmentSetLevelUp(*m_currentEquipmentSetData);
}

}  // namespace Varnholt
