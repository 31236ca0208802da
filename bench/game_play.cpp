/*
 * Plays a scripted scene in this process, with the game's requests answered by a server object
 * instead of over a network. PlayGame turns the text into commands, points the shared driver hook
 * at its own server, runs and times the scene, then clears the hook. The server reads its time and
 * UTC offset through the running game's clock, so both sides follow the same time. Because the
 * hook is shared, two plays must not overlap.
 */
#include "game_play.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "drive/drive_hooks.h"
#include "drive/scenario.h"
#include "drive/scenario_runner.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/platform/clock.h"
#include "server/in_process_server.h"

namespace Varnholt::Bench {

// An until line comes before the first tap on each new screen, so the tap is not sent before its
// target is there.
const char* const kSignIn = R"(scene boot
window 1280x720
until Intro/Skip 1
tap Intro/Skip
until AppInitializeUI/LoginGroup/Terms 5
tap Terms/Frame/TermsToggle
tap Terms/Frame/PrivacyToggle
tap Terms/Frame/Agree
until PushCheck/Frame/OK 1
tap PushCheck/Frame/OK
until Providers/Frame/Buttons/Guest 1
tap Providers/Frame/Buttons/Guest
until PlatformTestSheet/Sheet/First 1
tap PlatformTestSheet/Sheet/First
until NickName/Frame/Name 10
tap NickName/Frame/Name
type Aldric
tap NickName/Frame/Confirm
until TouchToStart/Label 10
tap TouchToStart
gone LoginDialog/View 30
until DungeonProcessDialog/View/Strip/Farm/Name 2
until DungeonPharmingDialog/View 10
)";

namespace {

// Gives 0 without a running application or clock service, so the server can ask at any point of
// its life.
int GameUtcOffset(double now) {
    if (engine::Application::HasCurrent())
        if (engine::Clock* clock = engine::Application::Current().FindService<engine::Clock>())
            return clock->UtcOffsetSeconds(now);
    return 0;
}

Drive::Scenario Commands(const std::string& text) {
    Drive::Scenario scenario;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::optional<std::vector<std::string>> words = Drive::SplitWords(line);
        if (!words || words->empty()) continue;
        Drive::Command command{words->front(), {words->begin() + 1, words->end()}, "bench", number};
        scenario.commands.push_back(std::move(command));
    }
    return scenario;
}

}  // namespace

double GameNow() {
    if (engine::Application::HasCurrent())
        if (engine::Clock* clock = engine::Application::Current().FindService<engine::Clock>()) return clock->Now();
    return 0;
}

// Linux gives statm in pages, total size first and resident second, so 2,500 resident pages of
// 4,096 bytes make 10,240,000. An unreadable file gives 0.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE));
}

double PlayGame(const std::string& commands, std::string& failure, const RequestWatcher& watch, bool window) {
    Drive::RunOptions options;
    options.window = window;
    server::InProcessServer game(engine::ProgramFolder().parent_path() / "content", {GameNow, GameUtcOffset},
                                 options.seed, false);
    // Captures locals by reference, so the hook must be cleared before this function returns.
    Drive::Hooks().server = [&game, &watch](const engine::HttpRequest& request) {
        server::ServerReply reply =
            game.Answer(request.method, request.url, request.headers.Get("Authorization"), request.body);
        // The watcher runs before the reply's body is moved out below; later it would see an
        // emptied one.
        if (watch) watch(request, reply);
        engine::HttpResult result;
        result.outcome = engine::HttpOutcome::Response;
        result.status = reply.status;
        result.body = std::move(reply.body);
        result.headers.Set("Content-Type", reply.contentType);
        for (auto& [name, value] : reply.headers) result.headers.Add(name, value);
        return result;
    };
    const auto start = std::chrono::steady_clock::now();
    Drive::RunResult result = Drive::ScenarioRunner(options).Run(Commands(commands));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Drive::Hooks().server = nullptr;
    // Written only on failure, so the caller should pass an empty string.
    if (!result.Ok()) failure = result.failure;
    return wall;
}

}  // namespace Varnholt::Bench
