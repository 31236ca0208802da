// The one close action a panel keeps on the back-key stack.

#include "ui/framework/back_key_hold.h"

namespace Varnholt {

// Remembers one ticket and asks the stack whether it is still there, because the back key takes
// entries off without telling the holder.
void BackKeyHold::Hold(AOSBackBtnManager::BackBtnAction action) {
    if (IsHeld()) return;
    engine::Ref<AOSBackBtnManager> stack = AOSBackBtnManager::Instance();
    if (!stack) return;
    m_ticket = stack->EnterBackBtnAction(std::move(action));
}

void BackKeyHold::Release() {
    if (m_ticket == 0) return;
    // The stack may be gone first during teardown; the ticket is cleared either way, so a second
    // Release does nothing.
    if (AOSBackBtnManager::isAlive())
        if (engine::Ref<AOSBackBtnManager> stack = AOSBackBtnManager::Instance()) stack->RemoveBackBtnAction(m_ticket);
    m_ticket = 0;
}

bool BackKeyHold::IsHeld() const {
    if (m_ticket == 0 || !AOSBackBtnManager::isAlive()) return false;
    engine::Ref<AOSBackBtnManager> stack = AOSBackBtnManager::Instance();
    return stack && stack->Contains(m_ticket);
}

}  // namespace Varnholt
