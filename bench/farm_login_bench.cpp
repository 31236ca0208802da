// The game's own farm with drawing off, from a first sign-in against the in-process server, as the
// played tests reach it: how many game seconds it plays a wall second once the knight is farming.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <sstream>

#include "drive/drive_hooks.h"
#include "drive/scenario.h"
#include "drive/scenario_runner.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/platform/clock.h"
#include "server/in_process_server.h"

namespace {

constexpr double kShortSeconds = 60;
constexpr double kFarmSeconds = 300;

// From the intro to the first stage's strip and its first drops, as a new player goes.
constexpr const char* kSignIn = R"(scene boot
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

double GameNow() {
    if (engine::Application::HasCurrent())
        if (engine::Clock* clock = engine::Application::Current().FindService<engine::Clock>()) return clock->Now();
    return 0;
}

int GameUtcOffset(double now) {
    if (engine::Application::HasCurrent())
        if (engine::Clock* clock = engine::Application::Current().FindService<engine::Clock>())
            return clock->UtcOffsetSeconds(now);
    return 0;
}

Varnholt::Drive::Scenario Commands(const std::string& text) {
    Varnholt::Drive::Scenario scenario;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::optional<std::vector<std::string>> words = Varnholt::Drive::SplitWords(line);
        if (!words || words->empty()) continue;
        Varnholt::Drive::Command command{words->front(), {words->begin() + 1, words->end()}, "farm", number};
        scenario.commands.push_back(std::move(command));
    }
    return scenario;
}

/// Plays the commands against a fresh server and data folder; the wall seconds it took, or a failure.
double Play(const std::string& text, std::string& failure) {
    Varnholt::Drive::RunOptions options;
    server::InProcessServer game(engine::ProgramFolder().parent_path() / "content", {GameNow, GameUtcOffset},
                                 options.seed, false);
    Varnholt::Drive::Hooks().server = [&game](const engine::HttpRequest& request) {
        server::ServerReply reply =
            game.Answer(request.method, request.url, request.headers.Get("Authorization"), request.body);
        engine::HttpResult result;
        result.outcome = engine::HttpOutcome::Response;
        result.status = reply.status;
        result.body = std::move(reply.body);
        result.headers.Set("Content-Type", reply.contentType);
        for (auto& [name, value] : reply.headers) result.headers.Add(name, value);
        return result;
    };
    const auto start = std::chrono::steady_clock::now();
    Varnholt::Drive::RunResult result = Varnholt::Drive::ScenarioRunner(options).Run(Commands(text));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Varnholt::Drive::Hooks().server = nullptr;
    if (!result.Ok()) failure = result.failure;
    return wall;
}

/// The sign-in and a minute of farming, then the sign-in and six minutes; the difference is five minutes of
/// farming alone, with the start-up's costs on both sides. A first sign-in warms the caches.
void GameFarmAgainstRealTime(benchmark::State& state) {
    std::string failure;
    Play(kSignIn, failure);
    double farmWall = 0;
    for (auto _ : state) {
        const double shorter = Play(fmt::format("{}wait {}\n", kSignIn, kShortSeconds), failure);
        const double longer = Play(fmt::format("{}wait {}\n", kSignIn, kShortSeconds + kFarmSeconds), failure);
        farmWall += longer - shorter;
    }
    if (!failure.empty()) return state.SkipWithError(("the farm did not run: " + failure).c_str());
    const double game = kFarmSeconds * double(state.iterations());
    state.counters["gameSeconds"] = game;
    state.counters["farmWallSeconds"] = farmWall;
    if (farmWall > 0) state.counters["timesRealTime"] = game / farmWall;
}
BENCHMARK(GameFarmAgainstRealTime)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
