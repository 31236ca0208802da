#pragma once
// The one close action a panel keeps on the back-key stack: pushed when the panel opens, taken back
// when it closes, and never twice, so that a panel shown while open or hidden while closed leaves the
// stack alone and a panel never takes off another panel's action.
//
//   m_backKey.Hold([this] { Hide(); });   // on opening
//   m_backKey.Release();                  // on closing by its own button or by code

#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt {

class BackKeyHold {
public:
    /// Pushes the action unless this panel's action is still on the stack.
    void Hold(AOSBackBtnManager::BackBtnAction action);
    /// Takes this panel's action off without running it, if it is still there.
    void Release();
    /// True while the action is on the stack: the back key has not run it and nothing took it back.
    bool IsHeld() const;

private:
    AOSBackBtnManager::Ticket m_ticket = 0;
};

}  // namespace Varnholt
