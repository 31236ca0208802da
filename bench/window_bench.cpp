// A minimised game draws nothing while its fight goes on: the busy farm of the farm benchmark in a window,
// shown, then minimised (the window system's event, posted as it would come), then restored, with the
// draw calls each part sent, the main thread's processor time a frame and the kills made meanwhile.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include "engine/host/host.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_system.h"
#include "farm_field.h"

namespace {

using Varnholt::Bench::FarmField;

constexpr int kFps = 60;
constexpr int kPartSeconds = 10;
constexpr int kStageRank = 31;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void PostWindowEvent(engine::Host& host, SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = Uint8(id);
    event.window.windowID = SDL_GetWindowID(host.GetWindow()->Handle());
    SDL_PushEvent(&event);
}

struct Part {
    long long drawCalls = 0;
    long long kills = 0;
    double cpuMs = 0;  ///< a frame, on the main thread
};

Part Play(FarmField& field) {
    Part part;
    field.Host().UI().Renderer().SetBatchObserver([&part](const engine::DrawnBatch&) { ++part.drawCalls; });
    const long long kills = field.Waves().tally.kills;
    const double start = ThreadSeconds();
    for (int i = 0; i < kPartSeconds * kFps; ++i) field.Step();
    part.cpuMs = (ThreadSeconds() - start) / (kPartSeconds * kFps) * 1e3;
    part.kills = field.Waves().tally.kills - kills;
    field.Host().UI().Renderer().SetBatchObserver(nullptr);
    return part;
}

void MinimisedFarm(benchmark::State& state) {
    std::string error;
    std::unique_ptr<FarmField> field = FarmField::Make(true, true, kStageRank, error);
    if (!field) return state.SkipWithError(("no farm: " + error).c_str());
    for (int i = 0; i < 5 * kFps; ++i) field->Step();
    Part shown, minimised, restored;
    for (auto _ : state) {
        shown = Play(*field);
        PostWindowEvent(field->Host(), SDL_WINDOWEVENT_MINIMIZED);
        minimised = Play(*field);
        PostWindowEvent(field->Host(), SDL_WINDOWEVENT_RESTORED);
        restored = Play(*field);
    }
    const double frames = kPartSeconds * kFps;
    state.counters["shownCallsPerFrame"] = double(shown.drawCalls) / frames;
    state.counters["minimisedCalls"] = double(minimised.drawCalls);
    state.counters["restoredCallsPerFrame"] = double(restored.drawCalls) / frames;
    state.counters["shownCpuMs"] = shown.cpuMs;
    state.counters["minimisedCpuMs"] = minimised.cpuMs;
    state.counters["shownKills"] = double(shown.kills);
    state.counters["minimisedKills"] = double(minimised.kills);
}
BENCHMARK(MinimisedFarm)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
