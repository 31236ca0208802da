#pragma once
// What the server client asks of the parts of the game that are built around it (the platform bridge,
// the notice dialogs, analytics, the wallet). Each is a plain function that its owner sets when it
// comes alive; one left unset is skipped with a warning, so the client works on its own in tests.

#include <functional>
#include <string>
#include <vector>

namespace Varnholt {

struct PlayerCurrencyInfo_ServerData;
struct ItemResponseInfo_ServerData;

struct OrvServerLinks {
    /// The platform notice content's check dialog (text, whether the back key may close it).
    std::function<void(const std::string& text, bool enableBackBtn)> showCheckDialog;
    /// The platform notice content's need-update dialog.
    std::function<void(bool enableBackBtn)> showNeedUpdateDialog;
    /// The quit step; unset, the scene manager's (or, without one, the application's).
    std::function<void()> quitGame;

    /// The platform bridge's signed-in member id, for the requests that create an account.
    std::function<std::string()> memberId;
    /// Hands the consent screen's push choices to the platform once the knight exists.
    std::function<void()> sendAuthPlayer;
    /// The login event of the attribution and analytics services.
    std::function<void()> sendLoginEvent;
    /// After the daily re-login: the wallet takes the new currencies and items, and the pass the new
    /// attendance count.
    std::function<void(const std::vector<PlayerCurrencyInfo_ServerData>& currencies,
                       const std::vector<ItemResponseInfo_ServerData>& items, int attendanceCount)>
        applyReLogin;
};

}  // namespace Varnholt
