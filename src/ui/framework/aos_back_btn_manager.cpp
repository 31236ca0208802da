// The back key and its stack of close actions.

#include "ui/framework/aos_back_btn_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/ui/ui_system.h"

namespace Varnholt {

// Keeps the close actions in a vector whose last entry is the newest, and answers the back key
// from it. Initialize hooks OnBackKey to the UI system and Release unhooks it. OnBackKey pops the
// last entry and runs it; when there is none, ShowExitGame shows its dialog and pushes an entry of
// its own, which the next press takes.
void AOSBackBtnManager::Init() { Initialize(); }

void AOSBackBtnManager::Initialize() {
    // The flag is set only after hooking, so a call that found no UI can be repeated, while a
    // repeat after success doesn't hook twice.
    if (m_listening) return;
    engine::UISystem* ui = engine::UISystem::Of(App());
    if (!ui) {
        base::Warn("the back key is not heard: there is no UI yet");
        return;
    }
    ui->BackKey().Add(this, &AOSBackBtnManager::OnBackKey);
    m_listening = true;
}

void AOSBackBtnManager::Release() {
    if (!m_listening) return;
    if (engine::UISystem* ui = engine::UISystem::Of(App())) ui->BackKey().Remove(this, &AOSBackBtnManager::OnBackKey);
    m_listening = false;
}

AOSBackBtnManager::Ticket AOSBackBtnManager::EnterBackBtnAction(BackBtnAction action) {
    // Counting up first makes 1 the first ticket, which leaves 0 free to mean none, as BackKeyHold
    // uses it.
    m_backBtnActionPool.push_back({++m_nextTicket, std::move(action)});
    return m_nextTicket;
}

bool AOSBackBtnManager::RemoveBackBtnAction(Ticket ticket) {
    auto found = std::find_if(m_backBtnActionPool.begin(), m_backBtnActionPool.end(),
                              [ticket](const Entry& entry) { return entry.ticket == ticket; });
    if (found == m_backBtnActionPool.end()) return false;
    m_backBtnActionPool.erase(found);
    return true;
}

bool AOSBackBtnManager::Contains(Ticket ticket) const {
    return std::any_of(m_backBtnActionPool.begin(), m_backBtnActionPool.end(),
                       [ticket](const Entry& entry) { return entry.ticket == ticket; });
}

void AOSBackBtnManager::RemoveForwardBackBtnAction() {
    if (!m_backBtnActionPool.empty()) m_backBtnActionPool.pop_back();
}

void AOSBackBtnManager::ShowExitGame() {
    if (!showExitGameDialog) {
        base::Warn("the back key found nothing to close, and there is no exit-game dialog to show");
        return;
    }
    showExitGameDialog();
    // The hook may change later; the action closes what was shown now.
    exitGameTicket = EnterBackBtnAction(hideExitGameDialog ? hideExitGameDialog : BackBtnAction{});
}

void AOSBackBtnManager::OnBackKey() {
    if (m_backBtnActionPool.empty()) {
        ShowExitGame();
        return;
    }
    // Off the stack before it runs, so that the action may push or pop in turn.
    BackBtnAction action = std::move(m_backBtnActionPool.back().action);
    m_backBtnActionPool.pop_back();
    // An empty action, such as ShowExitGame pushes without a hide hook, still uses up the press.
    if (action) action();
}

}  // namespace Varnholt
