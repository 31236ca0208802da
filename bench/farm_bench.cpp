// The farm as the player leaves it running: how much faster than real time it plays with drawing off,
// and the busiest fight's frame (a full field and the boss, the hero swinging and casting, numbers,
// drops and the HUD), bare and under the full equipment grid, with its draw calls and vertices, timed
// against the same batches replayed with bare SDL calls.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "engine/host/host.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "farm_field.h"
#include "growth_dialogs.h"
#include "ui/framework/content_dialog_opener.h"

namespace {

using Varnholt::Bench::FarmField;
using Varnholt::Bench::FarmWaves;

constexpr int kFps = 60;
constexpr int kWarmSeconds = 20;
constexpr int kFillSeconds = 5;
// Several minutes of game time a measurement: many waves, kills, drops, bosses and a fall or two.
constexpr int kFarmSeconds = 600;
// The stage of the ladder the fights are on (from 0): on the second map, with all three of its species.
constexpr int kStageRank = 31;

void Seconds(FarmField& field, int seconds) {
    for (int i = 0; i < seconds * kFps; ++i) field.Step();
}

void FarmAgainstRealTime(benchmark::State& state) {
    std::string error;
    std::unique_ptr<FarmField> field = FarmField::Make(false, false, kStageRank, error);
    if (!field) return state.SkipWithError(("no farm: " + error).c_str());
    Seconds(*field, kWarmSeconds);
    const Varnholt::Bench::FarmTally before = field->Waves().tally;
    double wall = 0, onField = 0, samples = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFarmSeconds * kFps; ++i) {
            field->Step();
            if (i % kFps == 0) {
                onField += field->MonstersOnField();
                ++samples;
            }
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const Varnholt::Bench::FarmTally& after = field->Waves().tally;
    const double game = double(state.iterations()) * kFarmSeconds;
    state.counters["gameSeconds"] = game;
    if (wall > 0) state.counters["timesRealTime"] = game / wall;
    state.counters["kills"] = double(after.kills - before.kills);
    state.counters["bossKills"] = double(after.bossKills - before.bossKills);
    state.counters["heroFalls"] = double(after.heroDeaths - before.heroDeaths);
    state.counters["drops"] = double(after.drops - before.drops);
    state.counters["meanOnField"] = samples > 0 ? onField / samples : 0;
    state.counters["attackShare"] = field->AttackShare();
    state.counters["skillShare"] = field->SkillShare();
}
BENCHMARK(FarmAgainstRealTime)->Unit(benchmark::kSecond)->Iterations(1);

/// Waits for the rasteriser to finish what was sent: reading a pixel back does, so that each frame is
/// charged its own drawing, not whichever later call found the queue full.
void Finish(SDL_Renderer* sdl) {
    SDL_Rect pixel{0, 0, 1, 1};
    Uint32 value = 0;
    SDL_RenderReadPixels(sdl, &pixel, SDL_PIXELFORMAT_ARGB8888, &value, 4);
}

/// The value below which `share` of the values lie.
double Quantile(std::vector<double>& values, double share) {
    if (values.empty()) return 0;
    const auto at = std::size_t(share * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(at), values.end());
    return values[at];
}

struct RecordedBatch {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

/// What is put over the busiest fight before it is timed; false, with the reason, when it could not be.
using Dressing = std::function<bool(FarmField& field, std::string& error)>;

/// The busiest fight, each engine frame followed by the batches of a recent frame drawn by SDL alone. The
/// batches are taken again every so often (in a frame that is not timed), so the replay follows the fight.
void MeasureBusiestFrame(benchmark::State& state, const Dressing& dress) {
    std::string error;
    std::unique_ptr<FarmField> field = FarmField::Make(true, true, kStageRank, error);
    if (!field) return state.SkipWithError(("no farm: " + error).c_str());
    for (int i = 0; i < kWarmSeconds * kFps; ++i) field->Step();
    // A kill may leave a gap in the frame the warm-up ends on; the field tops itself up within moments.
    for (int i = 0; i < kFillSeconds * kFps && field->MonstersOnField() < FarmWaves::kFieldLimit + 1; ++i)
        field->Step();
    if (field->MonstersOnField() < FarmWaves::kFieldLimit + 1) return state.SkipWithError("the field did not fill up");
    if (dress && !dress(*field, error)) return state.SkipWithError(error.c_str());

    engine::BatchRenderer& renderer = field->Host().UI().Renderer();
    std::vector<RecordedBatch> batches;
    auto record = [&] {
        batches.clear();
        renderer.SetBatchObserver([&](const engine::DrawnBatch& b) {
            batches.push_back({b.texture,
                               SDL_BlendMode(b.sdlBlendMode),
                               {b.vertices, b.vertices + b.vertexCount},
                               {b.indices, b.indices + b.indexCount}});
        });
        field->Step();
        Finish(field->Host().GetWindow()->Renderer());
        renderer.SetBatchObserver(nullptr);
    };
    SDL_Renderer* sdl = field->Host().GetWindow()->Renderer();
    double engineSeconds = 0, sdlSeconds = 0, calls = 0, vertices = 0, onField = 0;
    double mostCalls = 0, mostVertices = 0, fewestOnField = 1e9;
    std::vector<double> engineFrames, sdlFrames;  // for the medians, which a rare slow frame does not move
    long long frames = 0;
    for (auto _ : state) {
        if (frames % 30 == 0) {
            state.PauseTiming();
            record();
            state.ResumeTiming();
        }
        auto start = std::chrono::steady_clock::now();
        field->Step();
        Finish(sdl);
        engineFrames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        engineSeconds += engineFrames.back();
        const engine::RenderStats& stats = renderer.Stats();
        calls += stats.drawCalls;
        vertices += stats.vertices;
        mostCalls = std::max(mostCalls, double(stats.drawCalls));
        mostVertices = std::max(mostVertices, double(stats.vertices));
        onField += field->MonstersOnField();
        fewestOnField = std::min(fewestOnField, double(field->MonstersOnField()));

        start = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const RecordedBatch& batch : batches) {
            if (batch.texture)
                SDL_SetTextureBlendMode(batch.texture, batch.blend);
            else
                SDL_SetRenderDrawBlendMode(sdl, batch.blend);
            SDL_RenderGeometry(sdl, batch.texture, batch.vertices.data(), int(batch.vertices.size()),
                               batch.indices.data(), int(batch.indices.size()));
        }
        SDL_RenderPresent(sdl);
        Finish(sdl);
        sdlFrames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        sdlSeconds += sdlFrames.back();
        ++frames;
    }
    const double n = double(std::max(frames, 1LL));
    state.counters["drawCalls"] = calls / n;
    state.counters["mostDrawCalls"] = mostCalls;
    state.counters["vertices"] = vertices / n;
    state.counters["mostVertices"] = mostVertices;
    state.counters["meanOnField"] = onField / n;
    state.counters["fewestOnField"] = fewestOnField;
    state.counters["attackShare"] = field->AttackShare();
    state.counters["skillShare"] = field->SkillShare();
    state.counters["heroFalls"] = double(field->Waves().tally.heroDeaths);
    state.counters["engineMs"] = engineSeconds / n * 1e3;
    state.counters["sdlAloneMs"] = sdlSeconds / n * 1e3;
    if (sdlSeconds > 0) state.counters["frameOverSdl"] = engineSeconds / sdlSeconds;
    const double engineMedian = Quantile(engineFrames, 0.5), sdlMedian = Quantile(sdlFrames, 0.5);
    state.counters["engineP95Ms"] = Quantile(engineFrames, 0.95) * 1e3;
    state.counters["sdlP95Ms"] = Quantile(sdlFrames, 0.95) * 1e3;
    state.counters["engineMedianMs"] = engineMedian * 1e3;
    state.counters["sdlMedianMs"] = sdlMedian * 1e3;
    if (sdlMedian > 0) state.counters["medianOverSdl"] = engineMedian / sdlMedian;
}

void BusiestFarmFrame(benchmark::State& state) { MeasureBusiestFrame(state, nullptr); }
BENCHMARK(BusiestFarmFrame)->Unit(benchmark::kMillisecond)->MinTime(5.0);

/// The same fight under the equipment screen opened from the main menu, with every piece owned, so that
/// the sword grid holds a card for each of its grades.
void BusiestFarmFrameUnderEquipmentGrid(benchmark::State& state) {
    MeasureBusiestFrame(state, [](FarmField& field, std::string& error) {
        Varnholt::Bench::OwnEveryEquipment();
        if (!Varnholt::Bench::LoadGrowthDialogs(field, error)) return false;
        if (!Varnholt::OpenContentDialog("EquipDialog")) {
            error = "the equipment screen did not open";
            return false;
        }
        for (int i = 0; i < kFps; ++i) field.Step();  // the cards made, their glyphs drawn
        if (!engine::FindVisible(field.Host().App(), "EquipDialog/View/Window/Frame/Content/Right/Grid")) {
            error = "the equipment screen shows no grid";
            return false;
        }
        return true;
    });
}
BENCHMARK(BusiestFarmFrameUnderEquipmentGrid)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
