// The game's own farm with drawing off, from a first sign-in against the in-process server, as the
// played tests reach it: how many game seconds it plays a wall second once the knight is farming, and
// what a whole day of it does to the memory the program holds.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fmt/ranges.h>

#include <chrono>
#include <vector>

#include "game_play.h"

namespace {

using Varnholt::Bench::kSignIn;
using Varnholt::Bench::PlayGame;

constexpr double kShortSeconds = 60;
constexpr double kFarmSeconds = 300;
constexpr int kDayHours = 24;

/// The sign-in and a minute of farming, then the sign-in and six minutes; the difference is five minutes of
/// farming alone, with the start-up's costs on both sides. A first sign-in warms the caches.
void GameFarmAgainstRealTime(benchmark::State& state) {
    std::string failure;
    PlayGame(kSignIn, failure);
    double farmWall = 0;
    for (auto _ : state) {
        const double shorter = PlayGame(fmt::format("{}wait {}\n", kSignIn, kShortSeconds), failure);
        const double longer = PlayGame(fmt::format("{}wait {}\n", kSignIn, kShortSeconds + kFarmSeconds), failure);
        farmWall += longer - shorter;
    }
    if (!failure.empty()) return state.SkipWithError(("the farm did not run: " + failure).c_str());
    const double game = kFarmSeconds * double(state.iterations());
    state.counters["gameSeconds"] = game;
    state.counters["farmWallSeconds"] = farmWall;
    if (farmWall > 0) state.counters["timesRealTime"] = game / farmWall;
}
BENCHMARK(GameFarmAgainstRealTime)->Unit(benchmark::kSecond)->Iterations(1);

/// A new knight left farming for a day of game time. The resident set is read at each hour of game time
/// (at the first request after it, which the farm's uploads bring within seconds); the hours after the
/// first are timed against the wall, and the last hour's set is set against the first's. With no window
/// (argument 0) nothing is drawn, as in the game with drawing off; with the driver's window (1) the
/// drawing surface and the textures are held besides. Run each alone
/// (`--benchmark_filter=GameDay.*/0`), so that no earlier case's memory is counted.
void GameDayAgainstRealTime(benchmark::State& state) {
    std::string failure;
    double start = -1, firstHourMb = 0, lastMb = 0, mostMb = 0, firstHourWall = 0, lastWall = 0;
    double requests = 0, lastHour = 0;
    int hoursSeen = 0;
    std::vector<double> hourly;  // the resident set at each hour, printed for the record
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    auto watch = [&](const engine::HttpRequest&, const server::ServerReply&) {
        const double now = Varnholt::Bench::GameNow();
        if (start < 0) start = now;
        ++requests;
        const int hour = int((now - start) / 3600.0);
        if (hour <= hoursSeen) return;
        hoursSeen = hour;
        const double mb = Varnholt::Bench::ResidentBytes() / (1024.0 * 1024.0);
        const double wall = std::chrono::duration<double>(Clock::now() - began).count();
        mostMb = std::max(mostMb, mb);
        hourly.push_back(mb);
        if (hour == 1) {
            firstHourMb = mb;
            firstHourWall = wall;
        }
        lastMb = mb;
        lastWall = wall;
        lastHour = hour;
    };
    double wall = 0;
    for (auto _ : state)
        wall =
            PlayGame(fmt::format("{}wait {}\n", kSignIn, kDayHours * 3600 + 60), failure, watch, state.range(0) != 0);
    fmt::print(stderr, "resident MB at each hour: {:.1f}\n", fmt::join(hourly, " "));
    if (!failure.empty()) return state.SkipWithError(("the day did not run: " + failure).c_str());
    if (lastHour < kDayHours) return state.SkipWithError(fmt::format("only {} hours were seen", lastHour).c_str());
    state.counters["gameHours"] = lastHour;
    state.counters["wallSeconds"] = wall;
    if (lastWall > firstHourWall) state.counters["timesRealTime"] = (lastHour - 1) * 3600 / (lastWall - firstHourWall);
    state.counters["firstHourMB"] = firstHourMb;
    state.counters["lastHourMB"] = lastMb;
    state.counters["mostMB"] = mostMb;
    if (firstHourMb > 0) state.counters["growthPercent"] = (lastMb / firstHourMb - 1) * 100;
    state.counters["requestsPerHour"] = requests / lastHour;
}
BENCHMARK(GameDayAgainstRealTime)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
