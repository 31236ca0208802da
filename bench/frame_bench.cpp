// A whole frame through the host: 2,000 moving world sprites and 300 widgets, with its draw calls,
// vertices and allocations; the same batches replayed with plain SDL calls; and the frame again with
// 10,000 hidden objects beside it.
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/host/host.h"
#include "engine/platform/in_process_http_client.h"
#include "engine/platform/manual_clock.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

// Every allocation of the program is counted, so that a warm frame can be shown to make none.
namespace {
std::atomic<long long> g_allocations{0};

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, std::size_t(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, std::size_t(a)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr int kSprites = 2000;
constexpr int kWidgets = 300;
constexpr int kHidden = 10000;
constexpr double kFrame = 1.0 / 60.0;

/// Moves its sprite on a straight line, wrapping at the edges of the view.
class Mover : public engine::Component {
public:
    glm::vec2 velocity{0.0f};
    void Update() override {
        engine::Transform& t = GetTransform();
        glm::vec3 p = t.LocalPosition() + glm::vec3(velocity * float(kFrame), 0.0f);
        if (p.x < -4.3f) p.x += 8.6f;
        if (p.x > 4.3f) p.x -= 8.6f;
        if (p.y < -2.4f) p.y += 4.8f;
        if (p.y > 2.4f) p.y -= 4.8f;
        t.SetLocalPosition(p);
    }
};

/// The host with the scene, made once and shared by every benchmark in this file.
struct FrameScene {
    std::unique_ptr<engine::Host> host;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::AssetStore> store;
    std::string error;
    std::chrono::steady_clock::time_point frameStart;
    std::chrono::steady_clock::time_point layoutEnd;
    double drawSeconds = 0;
    double engineSeconds = 0;  ///< summed over frames, for the engine's share

    /// The scene, and a second one that also holds the hidden objects. Both run side by side, so that
    /// their figures are compared under the same load of the machine.
    static FrameScene& Get() {
        static FrameScene scene;
        static const bool made = scene.Make();
        (void)made;
        return scene;
    }
    static FrameScene& WithHidden() {
        static FrameScene scene;
        static const bool made = scene.Make() && (scene.AddHidden(), true);
        (void)made;
        return scene;
    }
    bool Ready() const { return host && store && host->GetWindow(); }

    bool Make() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto owned = std::make_unique<engine::ManualClock>(1000.0);
        clock = owned.get();
        engine::HostOptions options;
        options.window.size = {1280, 720};
        options.window.vsync = false;
        host = engine::Host::Open(options, std::move(owned),
                                  std::make_unique<engine::InProcessHttpClient>(
                                      [](const engine::HttpRequest&) { return engine::HttpResult{}; }),
                                  error);
        if (!host || !host->GetWindow()) return false;
        if (!error.empty()) return false;
        store = std::make_unique<engine::AssetStore>(
            engine::AssetStore::ContentBesideProgram(std::filesystem::read_symlink("/proc/self/exe")),
            host->GetWindow()->Renderer());
        engine::AssetPackage* theme = store->Open("ContentResources/GlobalContent", error);
        if (!theme) return false;
        auto sprite = [&](const char* name) { return theme->FindSprite(name, error).value_or(engine::Sprite{}); };

        engine::Application& app = host->App();
        const char* worldSprites[] = {"Icon_Gold", "Icon_Gem", "Icon_Stone", "Icon_Ticket", "Fx_Glow", "Badge_Dot"};
        for (int i = 0; i < kSprites; ++i) {
            engine::GameObject& object = app.CreateObject(fmt::format("Sprite{}", i));
            object.GetTransform().SetLocalPosition(
                {float(i * 37 % 860) / 100.0f - 4.3f, float(i * 91 % 480) / 100.0f - 2.4f, 0});
            object.GetTransform().SetLocalEulerAngles({0, i % 2 ? 180.0f : 0.0f, float(i % 7) * 10.0f});
            object.GetTransform().SetLocalScale({0.3f, 0.3f, 1});
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite(sprite(worldSprites[i % 6]));
            renderer.SetSortingOrder(i % 5);
            object.AddComponent<Mover>().velocity = {std::cos(float(i)) * 0.5f, std::sin(float(i)) * 0.5f};
        }

        // 300 widgets in a 20 by 15 grid: panels, labels and buttons with a caption.
        engine::GameObject& canvasObject = app.CreateObject("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        const engine::Sprite panel = sprite("Panel_Inner"), button = sprite("Button_Blue");
        for (int i = 0; i < kWidgets; ++i) {
            const glm::vec2 at{float(i % 20) * 64.0f, float(i / 20) * 48.0f};
            engine::GameObject& widget = canvasObject.CreateChild(fmt::format("Widget{}", i));
            auto& rect = widget.AddComponent<engine::UIRect>();
            rect.Place({0, 0}, {0, 0}, at, {60, 44});
            auto caption = [&](engine::GameObject& parent, const std::string& text) {
                engine::GameObject& child = parent.CreateChild("Text");
                child.AddComponent<engine::UIRect>().Place({0, 0}, {0, 0}, {0, 0}, {60, 44});
                auto& label = child.AddComponent<engine::Label>();
                label.SetSize(16);
                label.SetText(text);
            };
            switch (i % 3) {
                case 0: {
                    auto& image = widget.AddComponent<engine::Image>();
                    image.SetSprite(panel);
                    image.type = engine::ImageType::Sliced;
                    break;
                }
                case 1: caption(widget, fmt::format("{} gold", i)); break;
                default: {
                    auto& image = widget.AddComponent<engine::Image>();
                    image.SetSprite(button);
                    image.type = engine::ImageType::Sliced;
                    widget.AddComponent<engine::Button>();
                    caption(widget, "OK");
                }
            }
        }
        // The engine's own share of a frame: from the first phase to the end of the draw phase, before
        // the batches go to SDL and the frame is presented.
        app.AddSystem(engine::Phase::Input, [this] { frameStart = std::chrono::steady_clock::now(); });
        app.AddSystem(engine::Phase::Layout, [this] { layoutEnd = std::chrono::steady_clock::now(); });
        app.AddSystem(engine::Phase::Draw, [this] {
            drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - layoutEnd).count();
            engineSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
        });
        for (int i = 0; i < 30; ++i) Step();  // glyphs rendered, buffers grown, layout settled
        return true;
    }

    /// 10,000 hidden objects: half world sprites, half UI images, each hidden on its own.
    void AddHidden() {
        engine::Application& app = host->App();
        engine::GameObject& canvas = *app.Find("Canvas");
        for (int i = 0; i < kHidden; ++i) {
            engine::GameObject& object =
                i % 2 ? app.CreateObject(fmt::format("Hidden{}", i)) : canvas.CreateChild(fmt::format("Hidden{}", i));
            object.SetActive(false);
            if (i % 2) {
                object.AddComponent<engine::SpriteRenderer>();
            } else {
                object.AddComponent<engine::UIRect>();
                object.AddComponent<engine::Image>();
            }
        }
        for (int i = 0; i < 30; ++i) Step();
    }

    void Step() {
        clock->Advance(kFrame);
        host->Step();
    }
    /// One frame, in seconds.
    double TimedStep() {
        const auto start = std::chrono::steady_clock::now();
        Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    /// One frame, in seconds of this thread's processor time: the engine's own work and the submission of
    /// its draws, without the rasteriser's worker threads, which wall time under load mixes in.
    double CpuTimedStep() {
        const double start = ThreadSeconds();
        Step();
        return ThreadSeconds() - start;
    }
    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    const engine::RenderStats& Stats() { return host->UI().Renderer().Stats(); }
};

/// A frame's draw calls, vertices, allocations and drawn world objects.
void ReportFrame(benchmark::State& state, FrameScene& scene, long long allocations, long long frames) {
    state.counters["drawCalls"] = scene.Stats().drawCalls;
    state.counters["vertices"] = scene.Stats().vertices;
    state.counters["allocsPerFrame"] = frames ? double(allocations) / double(frames) : 0;
    state.counters["worldDrawn"] = engine::WorldDrawList::Of(scene.host->App()).Stats().drawn;
}

void Frame(benchmark::State& state) {
    FrameScene& scene = FrameScene::Get();
    if (!scene.Ready()) return state.SkipWithError(("no offscreen host or theme: " + scene.error).c_str());
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load(std::memory_order_relaxed);
        scene.Step();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    ReportFrame(state, scene, allocations, frames);
}
BENCHMARK(Frame)->Unit(benchmark::kMillisecond);

/// The batches of one frame, kept to be drawn again with nothing but SDL.
struct RecordedBatch {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

/// The same batches drawn by SDL alone, the world's vertices moved each frame as the sprites move:
/// the cost below which nothing drawing with SDL_RenderGeometry can go. Each iteration times an
/// engine frame and a plain one in turn.
void FrameAgainstSdlAlone(benchmark::State& state) {
    FrameScene& scene = FrameScene::Get();
    if (!scene.Ready()) return state.SkipWithError("no offscreen host or theme");
    std::vector<RecordedBatch> batches;
    engine::BatchRenderer& renderer = scene.host->UI().Renderer();
    renderer.SetBatchObserver([&](const engine::DrawnBatch& b) {
        batches.push_back({b.texture,
                           SDL_BlendMode(b.sdlBlendMode),
                           {b.vertices, b.vertices + b.vertexCount},
                           {b.indices, b.indices + b.indexCount}});
    });
    scene.Step();
    renderer.SetBatchObserver(nullptr);
    std::vector<SDL_Vertex> moved;
    moved.reserve(std::size_t(kSprites) * 4 + 4096);
    SDL_Renderer* sdl = scene.host->GetWindow()->Renderer();
    float shift = 0;
    double engineSeconds = 0, sdlSeconds = 0;
    scene.engineSeconds = 0;
    scene.drawSeconds = 0;
    for (auto _ : state) {
        engineSeconds += scene.TimedStep();
        const auto start = std::chrono::steady_clock::now();
        shift = std::fmod(shift + 1.0f, 64.0f);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        int world = kSprites * 4;  // the first batch holds the world's quads
        for (RecordedBatch& batch : batches) {
            const SDL_Vertex* data = batch.vertices.data();
            if (world > 0) {
                moved.assign(batch.vertices.begin(), batch.vertices.end());
                for (SDL_Vertex& v : moved) v.position.x += shift;
                data = moved.data();
                world -= int(batch.vertices.size());
            }
            if (batch.texture)
                SDL_SetTextureBlendMode(batch.texture, batch.blend);
            else
                SDL_SetRenderDrawBlendMode(sdl, batch.blend);
            SDL_RenderGeometry(sdl, batch.texture, data, int(batch.vertices.size()), batch.indices.data(),
                               int(batch.indices.size()));
        }
        SDL_RenderPresent(sdl);
        sdlSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["sdlCalls"] = double(batches.size());
    state.counters["engineMs"] = engineSeconds / frames * 1e3;
    state.counters["sdlAloneMs"] = sdlSeconds / frames * 1e3;
    state.counters["engineCpuMs"] = scene.engineSeconds / frames * 1e3;
    state.counters["drawCpuMs"] = scene.drawSeconds / frames * 1e3;
    if (sdlSeconds > 0) state.counters["frameOverSdl"] = engineSeconds / sdlSeconds;
}
BENCHMARK(FrameAgainstSdlAlone)->Unit(benchmark::kMillisecond);

/// The scene with 10,000 hidden objects beside it, timed in turn with the plain one.
void FrameWithHiddenObjects(benchmark::State& state) {
    FrameScene& plain = FrameScene::Get();
    FrameScene& hidden = FrameScene::WithHidden();
    if (!plain.Ready() || !hidden.Ready()) return state.SkipWithError("no offscreen host or theme");
    double plainSeconds = 0, hiddenSeconds = 0, plainCpu = 0, hiddenCpu = 0;
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        // Wall time and thread time on alternate frames, so that neither measurement disturbs the other.
        if (frames % 2 == 0) {
            plainSeconds += plain.TimedStep();
            const long long before = g_allocations.load(std::memory_order_relaxed);
            hiddenSeconds += hidden.TimedStep();
            allocations += g_allocations.load(std::memory_order_relaxed) - before;
        } else {
            plainCpu += plain.CpuTimedStep();
            hiddenCpu += hidden.CpuTimedStep();
        }
        ++frames;
    }
    ReportFrame(state, hidden, allocations, frames);
    state.counters["objects"] = double(hidden.host->App().ObjectCount());
    state.counters["plainMs"] = plainSeconds / double(std::max(frames, 1LL)) * 1e3;
    state.counters["hiddenMs"] = hiddenSeconds / double(std::max(frames, 1LL)) * 1e3;
    if (plainSeconds > 0) state.counters["hiddenCostPercent"] = (hiddenSeconds / plainSeconds - 1.0) * 100.0;
    if (plainCpu > 0) state.counters["hiddenCpuCostPercent"] = (hiddenCpu / plainCpu - 1.0) * 100.0;
}
BENCHMARK(FrameWithHiddenObjects)->Unit(benchmark::kMillisecond);

}  // namespace
