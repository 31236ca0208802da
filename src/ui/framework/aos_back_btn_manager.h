#pragma once
// The back key: whatever opens a closable panel pushes the action that closes it, the back key
// runs the newest one, and with nothing open it offers to leave the game.
//
//   AOSBackBtnManager::Instance()->EnterBackBtnAction([this] { Close(); });  // when the panel opens
//   AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();           // its own close button

#include <cstdint>
#include <functional>
#include <vector>

#include "app/singletons/mono_singleton.h"

namespace Varnholt {

class AOSBackBtnManager : public MonoSingleton<AOSBackBtnManager> {
public:
    using BackBtnAction = std::function<void()>;
    /// Names one pushed action, so that a panel can take back exactly what it pushed.
    using Ticket = std::uint64_t;

    /// Listens for the back key; safe to call again once the UI exists.
    void Initialize();
    Ticket EnterBackBtnAction(BackBtnAction action);
    /// Takes the newest action off without running it; nothing when there is none.
    void RemoveForwardBackBtnAction();
    /// Takes off the action of this ticket without running it, wherever it lies; false when it is no
    /// longer on the stack (the back key ran it, or it was taken off before).
    bool RemoveBackBtnAction(Ticket ticket);
    bool Contains(Ticket ticket) const;
    /// Shows the exit-game dialog and pushes its hide action, so that the back key closes it again.
    void ShowExitGame();
    /// One back-key release: the newest action runs, or the exit-game dialog shows.
    void OnBackKey();

    std::size_t Count() const { return m_backBtnActionPool.size(); }

    /// The exit-game dialog belongs to the live services; until they set these, the back key with
    /// nothing open only logs that there is no such dialog.
    BackBtnAction showExitGameDialog;
    BackBtnAction hideExitGameDialog;
    /// The entry pushed with the exit-game dialog last shown, so that its own close button can take
    /// exactly that entry back.
    Ticket exitGameTicket = 0;

protected:
    void Init() override;
    void Release() override;

private:
    struct Entry {
        Ticket ticket = 0;
        BackBtnAction action;
    };
    std::vector<Entry> m_backBtnActionPool;
    Ticket m_nextTicket = 0;
    bool m_listening = false;
};

}  // namespace Varnholt
