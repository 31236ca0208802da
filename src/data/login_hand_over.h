#pragma once
// Hands the login snapshot that the server client holds to the managers of the player state, in the
// fixed order that the managers rely on (the wallet before the stats, the stats before training ...).

namespace Varnholt {

class LoginHandOver {
public:
    /// Runs once the tables are built: the snapshot's parts go to their managers, then analytics hears of
    /// the connection. The daily re-login is connected to the wallet here too.
    static void Run();
};

}  // namespace Varnholt
