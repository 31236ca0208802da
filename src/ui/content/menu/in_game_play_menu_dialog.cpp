// The bottom main menu.

#include "ui/content/menu/in_game_play_menu_dialog.h"

#include <array>

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/guide/guide_manager.h"
#include "ui/framework/content_dialog_opener.h"

namespace Varnholt {

// Connects the menu's buttons to the screens they open and folds or unfolds the menu. A click goes
// through BottomData::OnClick and its callback to ShowBottomDialog, which sends the quest message
// or looks the dialog's name up by the entry's value. The idle and extension buttons take turns:
// using one hides it and shows the other. OnLoad wires the buttons once, while each OnEnter opens
// the companion dialogs and folds the menu.
VARNHOLT_COMPONENT(InGamePlayMenuDialog);

namespace {

// By entry value, 0 to 10; the quest entry opens no dialog itself.
constexpr std::array<std::string_view, 11> kDialogs = {"",
                                                       "PlayerStatDialog",
                                                       "SkillDialog",
                                                       "EquipDialog",
                                                       "AllyDialog",
                                                       "DungeonSelectDialog",
                                                       "InGameShopDialog",
                                                       "InGameMailBoxDialog",
                                                       "GachaDialog",
                                                       "InGamePassDialog",
                                                       "GlobalSettingDialog"};

// Opened with the menu, in this order; leaving the menu keeps them.
constexpr std::array<std::string_view, 3> kCompanions = {"SkillSlotDialog", "AllySlotDialog", "ChatViewDialog"};

template <class T>
void Activate(const engine::Ref<T>& part, bool on) {
    if (T* found = part.GetIfAlive()) found->Owner().SetActive(on);
}

}  // namespace

std::string_view BottomMenuDialogName(BottomMenuID id) {
    int value = static_cast<int>(id);
    // The value is the index, so the table must keep the enum's order: Post is 7 and gives
    // InGameMailBoxDialog. Quest is 11, one past the last index, and gets an empty name; negative
    // values are refused before the unsigned cast.
    return value >= 0 && value < static_cast<int>(kDialogs.size()) ? kDialogs[static_cast<std::size_t>(value)]
                                                                   : std::string_view();
}

void InGamePlayMenuDialog::OnLoad() {
    if (m_bound) return;
    m_bound = true;
    engine::Ref<InGamePlayMenuDialog> self(this);
    // Taken by reference because the click handler and the dictionary keep the element's address.
    // The list must not be resized or reassigned afterwards.
    for (BottomData& data : m_bottomMenuBtnDatas) {
        engine::Button* button = data.btn.GetIfAlive();
        if (!button) continue;
        // The callback holds a Ref and tests it, so it does nothing once the dialog is gone.
        data.CallBack = [self](BottomMenuID id) {
            if (self) self->OnClick_BottomBtn(id);
        };
        button->onClick.Add(*this, [&data] { data.OnClick(); });
        // The first button of an entry is the one kept; a later twin still opens it.
        m_bottomMenuBtn_Dic.emplace(data.MenuID, &data);
    }
    if (engine::Button* idle = m_idleMenuBtn.GetIfAlive())
        idle->onClick.Add(this, &InGamePlayMenuDialog::OnClick_IdleMenuBtn);
    if (engine::Button* extension = m_extensionMenuBtn.GetIfAlive())
        extension->onClick.Add(this, &InGamePlayMenuDialog::OnClick_ExtensionMenuBtn);
}

void InGamePlayMenuDialog::OnEnter() {
    for (std::string_view name : kCompanions) App().GetBus().Send(name, UI::Event::ShowDialogMsg(false));
    // Uses the click handler so that entering also starts the guide, after the companions were
    // asked to open.
    OnClick_ExtensionMenuBtn();
}

// Null for an entry whose button was missing at load. The pointer leads into the dialog's own
// list, so it must not outlive the dialog.
const BottomData* InGamePlayMenuDialog::ButtonOf(BottomMenuID id) const {
    auto found = m_bottomMenuBtn_Dic.find(id);
    return found == m_bottomMenuBtn_Dic.end() ? nullptr : found->second;
}

void InGamePlayMenuDialog::ShowBottomDialog(BottomMenuID callbackID) {
    // Handled before the lookup, where Quest has no name and the click would do nothing.
    if (callbackID == BottomMenuID::Quest) {
        App().GetBus().Send(m_showQuestListMsg);
        return;
    }
    std::string_view name = BottomMenuDialogName(callbackID);
    if (!name.empty()) OpenContentDialog(name);
}

// Folds the menu: the idle button, which unfolds it again, takes this button's place.
void InGamePlayMenuDialog::OnClick_ExtensionMenuBtn() {
    Activate(m_idleMenuBtn, true);
    Activate(m_extensionMenuBtn, false);
    SetMenuState(false);
    // Folded, the menu shows where the guide's next step starts.
    if (GuideManager::isAlive()) GuideManager::Instance()->PlayGuide();
}

void InGamePlayMenuDialog::OnClick_IdleMenuBtn() {
    Activate(m_idleMenuBtn, false);
    Activate(m_extensionMenuBtn, true);
    SetMenuState(true);
}

// The background only stops drawing and its object stays active, while the listed parts are
// switched off as whole objects.
void InGamePlayMenuDialog::SetMenuState(bool isextension) {
    if (engine::Image* bg = m_bgImage.GetIfAlive()) bg->SetEnabled(isextension);
    for (const engine::Ref<engine::GameObject>& part : m_showAndHideList)
        if (engine::GameObject* found = part.GetIfAlive()) found->SetActive(isextension);
}

}  // namespace Varnholt
