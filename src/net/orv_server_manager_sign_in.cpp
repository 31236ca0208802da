// The sign-in chain: player-auth, account and knight creation, login, and the session they leave.

#include "net/orv_server_manager.h"

namespace Varnholt {

void OrvServerManager::SendReLogin() { base::Warn("the daily re-login waits for the wire records"); }

}  // namespace Varnholt
