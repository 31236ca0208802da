// One card of the equipment grid.

#include "ui/growth/equipment/ui_equipment_view_slot_element.h"

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "data/charts/character_rows.h"
#include "data/local_string_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/equipment/equip_data_manager.h"
#include "player/gacha/gacha_dialog_links.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/widgets/ui_push_btn.h"
#include "ui/growth/equipment/equipment_view_parts.h"
#include "ui/growth/equipment/ui_equipment_element.h"

namespace Varnholt {

// Fills one card of the equipment grid and turns its buttons into calls on EquipDataManager.
// SetEquipmentViewSlotElement stores the piece and its owned record and draws everything except
// the equipped mark, which SetEquipViewSlotElement sets separately. The enhance part has its own
// drawing step, so it can be refreshed alone. Clicking and holding the enhance button share
// EnhanceStep, which redraws the card after each successful step. Both records are borrowed and
// must stay valid while the card can be drawn or clicked.
VARNHOLT_COMPONENT(UIEquipmentViewSlotElement);

using EquipmentViewParts::SetText;
using EquipmentViewParts::Show;

namespace {

// Returns null when the manager is gone, and callers test for that instead of asking for the
// instance themselves.
EquipDataManager* Manager() {
    return EquipDataManager::isAlive() ? EquipDataManager::Instance().GetIfAlive() : nullptr;
}

// Without player data the balance reads as 0, so any price above zero counts as too high.
double StoneBalance() {
    return PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->Container().PlayerStoneEquip : 0.0;
}

void Colour(const engine::Ref<engine::Label>& label, glm::vec4 colour) {
    if (engine::Label* found = label.GetIfAlive()) found->SetColour(colour);
}

}  // namespace

// Runs its body once, since the click handlers add up and a second binding would send each request
// twice.
void UIEquipmentViewSlotElement::Init() {
    if (m_bound) return;
    m_bound = true;
    if (engine::Button* button = m_firstRawardBtn.GetIfAlive())
        button->onClick.Add(this, &UIEquipmentViewSlotElement::OnClick_FirstReward);
    if (engine::Button* button = m_equipBtn.GetIfAlive())
        button->onClick.Add(this, &UIEquipmentViewSlotElement::OnClick_Equip);
    // The push buttons hold plain functions, so the lambdas capture a reference they can test
    // instead of a bare this. A call that arrives after the card is gone does nothing.
    engine::Ref<UIEquipmentViewSlotElement> self(this);
    // The combine button only clicks: a hold and its release do nothing.
    if (UIPushBtn* combine = m_promotionBtn.GetIfAlive())
        combine->SetOnClick([self] {
            if (self) self->OnClick_Promotion();
        });
    if (UIPushBtn* enhance = m_intensionBtn.GetIfAlive()) {
        enhance->SetOnClick([self] {
            if (self) self->OnClick_Intension();
        });
        enhance->SetOnPush([self] {
            if (self) self->OnPush_Intension();
        });
        enhance->SetOnPushEnd([self] {
            if (self) self->EndPush_Intension();
        });
    }
}

// Needs both the guide link and the enhance button; when either is absent the guide is left
// unconnected.
void UIEquipmentViewSlotElement::SetEquipEnhnaceGuideBtn() {
    constexpr int kGuideEquipEnhance = 3;
    constexpr int kGuideEnhanceStep = 3;
    GachaDialogLinks* links = GachaDialogLinks::Of(App());
    UIPushBtn* enhance = m_intensionBtn.GetIfAlive();
    if (links && links->ConnectGuideNextStep && enhance)
        links->ConnectGuideNextStep(enhance->Owner(), kGuideEquipEnhance, kGuideEnhanceStep);
}

// The not-acquired cover and the reward button are updated even when equipmentData is null; the
// rest of the card then keeps its former look.
void UIEquipmentViewSlotElement::SetEquipmentViewSlotElement(const EquipData* equipmentData,
                                                             const PlayerEquipInfo* playerEquipmentInfo) {
    bool owned = playerEquipmentInfo != nullptr;
    Show(m_notAcquiredObj, !owned);
    // The reward is offered only for a piece that is owned, not yet claimed and has a chart row,
    // so the reads of equipmentData below cannot meet a null.
    bool reward = owned && !playerEquipmentInfo->IsGetReward && equipmentData;
    Show(m_firstRawardBtn, reward);
    if (reward) {
        EquipmentViewParts::SetSprite(m_firstRewardIcon,
                                      ItemManager::Instance()->GetItemSprite(equipmentData->RewardItemID));
        SetText(m_firstRewardCount,
                EquipmentViewParts::LocalFormat("Common_UI_Multiply", equipmentData->RewardItemCount));
    }
    // Stored before DrawEnhance runs, because that method reads the members and not these
    // parameters.
    m_currentEquipmentData = equipmentData;
    m_currentEquipmentInfo = playerEquipmentInfo;
    if (!equipmentData) return;

    EquipDataManager* manager = Manager();
    // A stat can only be found through a live manager, so manager needs no second test inside this
    // block.
    if (const CharStatData* stat = manager ? manager->GetEquipmentStatData(*equipmentData) : nullptr) {
        if (engine::Label* title = m_statTitle.GetIfAlive(); title && LocalStringManager::isAlive())
            LocalStringManager::Instance()->SetLocalizeText(*title, stat->StatName);
        double value = manager->GetEquipmentStatValue(*equipmentData);
        // Plain values go through the shortened number text, while other stats are written with
        // the pattern their own chart row carries.
        SetText(m_statValue, stat->StatDataSortType == StatDataSortType::Value
                                 ? Util::GetAlphabetNumber(value)
                                 : base::FormatPattern(stat->StatSmallestUnitStr, value));
    }

    int count = owned ? playerEquipmentInfo->Count : 0;
    // With 3 copies of 5 needed the text is "3/5" in the inactive colour; at "5/5" it turns
    // active. A piece not owned shows "-" in the active colour.
    SetText(m_promotionText,
            owned ? base::FormatPattern("{0}/{1}", count, equipmentData->CombineEquipCount) : std::string("-"));
    Colour(m_promotionText, owned && count < equipmentData->CombineEquipCount ? m_inActivePromotionTextColor
                                                                              : m_activePromotionTextColor);
    DrawEnhance();
    if (UIEquipmentElement* card = m_slotEquipmentElement.GetIfAlive())
        card->SetEquipmentElement(equipmentData, playerEquipmentInfo);
}

// Redraws the price part alone. The test is needed because DrawEnhance dereferences the stored row
// without checking it.
void UIEquipmentViewSlotElement::RefreshNeedEquipSton() {
    if (m_currentEquipmentData) DrawEnhance();
}

// Requires m_currentEquipmentData to be set. The result is one of three looks: the maximum mark, a
// price for an owned piece, or "-" for a piece that is not owned.
void UIEquipmentViewSlotElement::DrawEnhance() {
    EquipDataManager* manager = Manager();
    if (!manager) return;
    const EquipData& row = *m_currentEquipmentData;
    const PlayerEquipInfo* info = m_currentEquipmentInfo;
    // At the maximum level price, icon and button give way to the maximum label. The lower path
    // sets the same four parts the other way, so a card reused for another piece recovers.
    if (info && manager->IsMaxLevel(row)) {
        Show(m_intensionText, false);
        Show(m_intensionIcon, false);
        Show(m_intensionBtn, false);
        Show(m_intensionMAXText, true);
        return;
    }
    Show(m_intensionText, true);
    // A price row, when there is one, names the cost item and its amount. Without one the cost
    // comes from the manager's own calculation and is shown as equipment stones.
    const EquipEnhanceData* price = manager->GetEquipEnhanceData(row, info);
    if (info) {
        double cost = 0;
        if (price) {
            cost = price->CostItemCount;
            // An item id without a chart row falls back to 0 as the icon kind instead of reading
            // through null.
            const ItemData* item = ItemManager::Instance()->GetItemData(price->CostItemID);
            SetText(m_intensionText,
                    Util::GetIconAmountText(item ? static_cast<int>(item->ItemSortTypeName) : 0, cost));
        } else {
            cost = manager->GetNeedLevelUPEquipmentSton(row, info);
            SetText(m_intensionText, Util::GetIconAmountText(static_cast<int>(ItemSortTypeName::StoneEquip), cost));
        }
        Colour(m_intensionText, StoneBalance() < cost ? m_inActiveIntensionTextColor : m_activeIntensionTextColor);
    } else {
        SetText(m_intensionText, "-");
        Colour(m_intensionText, m_activeIntensionTextColor);
    }
    // Without a price row the icon keeps the sprite it already has, yet it is still shown.
    if (price)
        EquipmentViewParts::SetSprite(m_intensionIcon, ItemManager::Instance()->GetItemSprite(price->CostItemID));
    Show(m_intensionIcon, true);
    Show(m_intensionBtn, true);
    Show(m_intensionMAXText, false);
}

void UIEquipmentViewSlotElement::SetEquipViewSlotElement(bool isequip) {
    Show(m_equipBtn, !isequip);
    Show(m_equipedGroup, isequip);
}

void UIEquipmentViewSlotElement::OnClick_FirstReward() {
    if (EquipDataManager* manager = Manager()) manager->OnFirstReward(m_currentEquipmentData, m_currentEquipmentInfo);
}

void UIEquipmentViewSlotElement::OnClick_Equip() {
    if (EquipDataManager* manager = Manager()) manager->SetEquipElement(m_currentEquipmentData);
}

void UIEquipmentViewSlotElement::OnClick_Promotion() {
    if (EquipDataManager* manager = Manager()) manager->CombineEquipment(m_currentEquipmentData, 1);
}

// The manager decides whether the step happens; on a refusal nothing is redrawn and no effect
// plays. After a success the same two records are drawn again, which brings level, stat and price
// up to date.
bool UIEquipmentViewSlotElement::EnhanceStep() {
    EquipDataManager* manager = Manager();
    if (!manager || !m_currentEquipmentData || !manager->SetEnhanceUpEquipment_Push(m_currentEquipmentData))
        return false;
    SetEquipmentViewSlotElement(m_currentEquipmentData, m_currentEquipmentInfo);
    if (engine::ParticleSystem* particle = m_equipEnhanceParticle.GetIfAlive()) {
        particle->Owner().SetActive(true);
        // Stopped and cleared before playing, so that quick steps during a hold each start a fresh
        // burst instead of adding to the particles of the last one.
        particle->Stop(engine::StopBehaviour::StopEmittingAndClear);
        particle->Play();
    }
    return true;
}

void UIEquipmentViewSlotElement::OnPush_Intension() { EnhanceStep(); }

// Tells the manager that the run of steps is over, which is separate from the steps themselves.
void UIEquipmentViewSlotElement::EndPush_Intension() {
    if (EquipDataManager* manager = Manager()) manager->SetEnhanceUpEquipment_PushEnd(m_currentEquipmentData);
}

// A click is treated as a hold of one step: the step first, then the end call. The end is sent
// even when the step was refused.
void UIEquipmentViewSlotElement::OnClick_Intension() {
    EnhanceStep();
    EndPush_Intension();
}

}  // namespace Varnholt
