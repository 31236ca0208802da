// The battle screen's ad-buff panel.

#include "ui/content/ad_buff/ad_buff_dialog.h"

#include <fmt/format.h>

#include "app/define.h"
#include "base/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "live/ads/ad_buff_manager.h"
#include "live/shop/shop_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {

// Builds one icon and one popup row per buff from templates on the first load, files both by
// BuffID, and from then on routes bus messages to them. A ChangeAdBuffStateMsg repaints the icon
// and a RefreshAdBuffStateMsg the row, while the ad-free message switches all of them at once. The
// widgets receive raw pointers to the state objects in AdBuffManager's list, so the dialog keeps
// no buff state of its own. The popup and its back-key action are opened and closed as a pair.
VARNHOLT_COMPONENT(AdBuffDialog);

// The listeners are added before the m_built check because OnUnload removes them each time,
// whereas everything after the check must happen once: a second pass would duplicate the widgets
// and the click handlers.
void AdBuffDialog::OnLoad() {
    App().GetBus().AddListener(this, &AdBuffDialog::ChangeAdBuffState);
    App().GetBus().AddListener(this, &AdBuffDialog::RefreshAdBuffState);
    App().GetBus().AddListener(this, &AdBuffDialog::ChangeAdFreeStateUI);
    // A dialog loaded again keeps its icons, rows and button handlers.
    if (m_built) return;
    m_built = true;
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::UIRect* iconRoot = m_uIAdBuffBackGroundIcon_Root.GetIfAlive();
    engine::UIRect* rowRoot = m_uIAdBuffPopupElement_Root.GetIfAlive();
    // Without a template loader the panel gets no icons or rows, but its buttons are still bound
    // below.
    if (templates) {
        for (const std::shared_ptr<AdBuffStateData>& state : AdBuffManager::Instance()->GetBuffList()) {
            const AdBuffData& row = *state->CurrentData;
            const AdBuffElementResource* colours = ColoursOf(row);
            if (iconRoot && m_uIAdBuffBackGroundIcon)
                if (auto* icon = templates->InstantiateAs<UIAdBuffBackGroundIcon>(m_uIAdBuffBackGroundIcon,
                                                                                  &iconRoot->Owner())) {
                    // Init has to come before SetBuffIcon, which paints a running buff with the
                    // enable colour that Init stores. Without colours the icon keeps those of its
                    // template.
                    if (colours) icon->Init(colours->BackGroundIconColor, colours->BackGroundIcon_BGLightColor);
                    icon->SetBuffIcon(state.get());
                    icon->Owner().SetName(fmt::format("BuffIcon_{}", row.BuffID));
                    icon->Owner().SetActive(true);
                    // Held as a Ref, so that a widget destroyed later reads as null in Icon
                    // instead of dangling.
                    m_uIAdBuffBackGroundIcon_Dic[row.BuffID] = engine::Ref<UIAdBuffBackGroundIcon>(icon);
                }
            if (rowRoot && m_uIAdBuffPopupElement)
                if (auto* entry =
                        templates->InstantiateAs<UIAdBuffPopupElement>(m_uIAdBuffPopupElement, &rowRoot->Owner())) {
                    entry->InitBuffElement(state.get(), colours);
                    entry->Owner().SetName(fmt::format("BuffRow_{}", row.BuffID));
                    entry->Owner().SetActive(true);
                    m_uIAdBuffPopupElement_Dic[row.BuffID] = engine::Ref<UIAdBuffPopupElement>(entry);
                }
        }
    }
    if (engine::Button* button = m_showAdBuffPopup.GetIfAlive())
        button->onClick.Add(this, &AdBuffDialog::OnClick_ShowAdBuffPopup);
    if (engine::Button* button = m_exitAdBuffPopup.GetIfAlive())
        button->onClick.Add(this, &AdBuffDialog::OnClick_ExitAdBuffPopup);
    ShowAdFreeGroups(Define::IsAdFree);
    // A player who is already ad-free when the panel is built gets no purchase handler.
    if (!Define::IsAdFree)
        if (engine::Button* button = m_adRemoveBtn.GetIfAlive())
            button->onClick.Add(this, &AdBuffDialog::OnClick_AdRemove);
}

// The widgets, the maps and m_built stay as they are, so the next OnLoad only has to listen again.
void AdBuffDialog::OnUnload() {
    App().GetBus().RemoveListener(this, &AdBuffDialog::ChangeAdBuffState);
    App().GetBus().RemoveListener(this, &AdBuffDialog::RefreshAdBuffState);
    App().GetBus().RemoveListener(this, &AdBuffDialog::ChangeAdFreeStateUI);
}

// Goes from the row's StatID through the player's stat data to a StatType, then takes the first
// list entry with that type. An unknown stat or an absent player manager gives null silently; a
// stat with no entry gives null and a warning. The result points into
// m_adBuffElementResourcesList, so it is valid only while that vector isn't changed.
const AdBuffElementResource* AdBuffDialog::ColoursOf(const AdBuffData& row) const {
    const CharStatData* stat =
        PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->GetPlayerStatData(row.StatID) : nullptr;
    if (!stat) return nullptr;
    for (const AdBuffElementResource& entry : m_adBuffElementResourcesList)
        if (entry.TargetStat == stat->StatType) return &entry;
    base::Warn("AdBuffDialog has no colours for the stat of ad buff {}", row.BuffID);
    return nullptr;
}

// Null both for an id that has no icon and for an icon that no longer exists, so callers need a
// single check.
UIAdBuffBackGroundIcon* AdBuffDialog::Icon(int buffId) const {
    auto found = m_uIAdBuffBackGroundIcon_Dic.find(buffId);
    return found == m_uIAdBuffBackGroundIcon_Dic.end() ? nullptr : found->second.GetIfAlive();
}

UIAdBuffPopupElement* AdBuffDialog::Row(int buffId) const {
    auto found = m_uIAdBuffPopupElement_Dic.find(buffId);
    return found == m_uIAdBuffPopupElement_Dic.end() ? nullptr : found->second.GetIfAlive();
}

void AdBuffDialog::ChangeAdBuffState(const Event::ChangeAdBuffStateMsg& msg) {
    if (!msg.RefreshData || !msg.RefreshData->CurrentData) return;
    if (UIAdBuffBackGroundIcon* icon = Icon(msg.RefreshData->CurrentData->BuffID)) icon->SetBuffIcon(msg.RefreshData);
}

void AdBuffDialog::RefreshAdBuffState(const Event::RefreshAdBuffStateMsg& msg) {
    if (!msg.RefreshData || !msg.RefreshData->CurrentData) return;
    if (UIAdBuffPopupElement* row = Row(msg.RefreshData->CurrentData->BuffID))
        row->SetRefreshBuffState(msg.RefreshData);
}

// The message's content isn't read: its arrival alone means ad-free. A repeat does no harm, since
// each widget ignores the switch once it has made it.
void AdBuffDialog::ChangeAdFreeStateUI(const Event::ChangeAdFreeStateUIMsg&) {
    ShowAdFreeGroups(true);
    for (const auto& [id, icon] : m_uIAdBuffBackGroundIcon_Dic)
        if (UIAdBuffBackGroundIcon* shown = icon.GetIfAlive()) shown->ChangeAdBuffFree();
    for (const auto& [id, row] : m_uIAdBuffPopupElement_Dic)
        if (UIAdBuffPopupElement* shown = row.GetIfAlive()) shown->ChangeAdBuffFree();
}

// The two groups are exact opposites, so one flag drives both.
void AdBuffDialog::ShowAdFreeGroups(bool adFree) {
    if (engine::GameObject* group = m_adFreeGroup.GetIfAlive()) group->SetActive(adFree);
    if (engine::GameObject* group = m_adRemoveGroup.GetIfAlive()) group->SetActive(!adFree);
}

void AdBuffDialog::OnClick_ShowAdBuffPopup() {
    engine::GameObject* popup = m_uIAdBuffPopupGroup.GetIfAlive();
    if (!popup) return;
    popup->SetActive(true);
    if (Define::EnableBackBtn) {
        // The back-key action can outlive the dialog, so it captures a Ref and checks both the
        // dialog and the popup when it runs.
        engine::Ref<AdBuffDialog> self(this);
        m_backKey.Hold([self] {
            if (AdBuffDialog* dialog = self.GetIfAlive())
                if (engine::GameObject* shown = dialog->m_uIAdBuffPopupGroup.GetIfAlive()) shown->SetActive(false);
        });
    }
}

void AdBuffDialog::OnClick_ExitAdBuffPopup() {
    if (engine::GameObject* popup = m_uIAdBuffPopupGroup.GetIfAlive()) popup->SetActive(false);
    // Gives up the action held on opening, so that it doesn't stay behind for a popup that is
    // already closed.
    m_backKey.Release();
}

void AdBuffDialog::OnClick_AdRemove() { ShopManager::Instance()->BuyAdFreeProduct(); }

}  // namespace Varnholt
