// The forced quit: once the server rejects the session or a battle result can't reach it, the client
// sends nothing more, shows why, and ends the app a few seconds later.

#include "app/scenes/scene_manager.h"
#include "base/format_pattern.h"
#include "data/local_string_manager.h"
#include "net/orv_server_manager.h"

namespace Varnholt {

namespace {
constexpr int kQuitSeconds = 5;
constexpr std::string_view kCountdownKey = "Notice_Kick_Countdown";
}  // namespace

void OrvServerManager::PlayForceRelease() {
    if (m_doForceRelease) return;
    base::Error("종료");
    m_doForceRelease = true;
    StartRoutine(KickCountdown());
}

void OrvServerManager::PlayForceRelease_Update() {
    if (m_doForceRelease) return;
    base::Error("종료");
    m_doForceRelease = true;
    StartRoutine(NeedUpdateCountdown());
}

void OrvServerManager::QuitNow() {
    if (links.quitGame)
        links.quitGame();
    else if (SceneManager::isAlive())
        SceneManager::Instance()->QuitGame();
    else
        App().RequestQuit();
}

engine::Routine OrvServerManager::KickCountdown() {
    const double start = App().GetTime().time;
    const std::string pattern = LocalStringManager::Instance()->GetLocalString(kCountdownKey);
    for (int i = 0; i < kQuitSeconds; ++i) {
        if (links.showCheckDialog)
            links.showCheckDialog(base::FormatPattern(pattern, kQuitSeconds - i), false);
        else
            base::Warn("no check dialog to show the quit countdown in");
        // Each second counts from the start, so that frame rounding does not add up.
        co_await engine::Seconds(start + i + 1 - App().GetTime().time);
    }
    QuitNow();
}

engine::Routine OrvServerManager::NeedUpdateCountdown() {
    const double start = App().GetTime().time;
    if (links.showNeedUpdateDialog)
        links.showNeedUpdateDialog(false);
    else
        base::Warn("no need-update dialog to show before quitting");
    for (int i = 0; i < kQuitSeconds; ++i) co_await engine::Seconds(start + i + 1 - App().GetTime().time);
    QuitNow();
}

}  // namespace Varnholt
