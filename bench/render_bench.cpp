// What batching saves: 2,000 moving sprites from one atlas, batched or drawn one call a sprite.
#include "engine/render/atlas.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSprites = 2000;

/// One offscreen window and an atlas of eight 32x32 sprites, made once for every benchmark.
struct Scene {
    // Declared before the atlas so that it is destroyed after it: the atlas is loaded with this
    // window's renderer.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Atlas> atlas;
    // Pointers into the atlas, which must outlive them. Index i means the same sprite here and in
    // positions and velocities.
    std::vector<const engine::Sprite*> sprites;
    std::vector<glm::vec2> positions, velocities;

    // Built on the first call and then shared, so positions carry on from one benchmark to the
    // next. A failed build is kept too, which is why callers test the atlas before drawing.
    static Scene& Get() {
        static Scene scene = Make();
        return scene;
    }

    static Scene Make() {
        // Must come before the window opens, since SDL reads the driver's name when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Scene s;
        std::string error;
        s.window = engine::Window::Open({.size = {1280, 720}, .vsync = false}, error);
        if (!s.window) return s;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
        // Room for the raw pixels, 32,768 bytes, and 4,096 more for the PNG's own overhead.
        std::vector<std::byte> png(256 * 32 * 4 + 4096);
        SDL_RWops* rw = SDL_RWFromMem(png.data(), int(png.size()));
        IMG_SavePNG_RW(surface, rw, 0);
        // The write position is the encoded length, so it is read before the stream closes. The 0
        // passed to the save keeps the stream open for this.
        png.resize(size_t(SDL_RWtell(rw)));
        SDL_RWclose(rw);
        SDL_FreeSurface(surface);
        std::string json = R"({"texture": "bench.png", "scale": 2, "sprites": {)";
        // Eight cells side by side across the 256-pixel image: S3 starts at x 96.
        for (int i = 0; i < 8; ++i)
            json += fmt::format(R"({}"S{}": {{"rect": [{}, 0, 32, 32], "pivot": [0.5, 0]}})", i ? "," : "", i, i * 32);
        json += "}}";
        s.atlas = engine::Atlas::Load(s.window->Renderer(), "bench", json, png, error);
        if (!s.atlas) return s;
        for (int i = 0; i < kSprites; ++i) {
            s.sprites.push_back(s.atlas->Find(fmt::format("S{}", i % 8)));
            // Spreads the starts without random numbers, so each run begins alike: sprite 40
            // stands at (200, 40).
            s.positions.push_back({float(i * 37 % 1280), float(i * 91 % 720)});
            s.velocities.push_back({std::cos(float(i)) * 3, std::sin(float(i)) * 3});
        }
        return s;
    }

    void Move() {
        for (size_t i = 0; i < positions.size(); ++i) {
            positions[i] += velocities[i];
            // Wraps at the edges to keep the sprite count on screen steady: x 1 moving by -3
            // becomes -2, then 1278.
            positions[i] = glm::mod(positions[i] + glm::vec2(1280, 720), glm::vec2(1280, 720));
        }
    }
};

// Sends all sprites between one BeginFrame and EndFrame, leaving the renderer to join them. Moving
// and presenting are timed here as in the unbatched run, so the two differ in how they draw.
void BatchedSprites(benchmark::State& state) {
    Scene& scene = Scene::Get();
    if (!scene.atlas) return state.SkipWithError("no offscreen window or atlas");
    engine::BatchRenderer renderer(scene.window->Renderer());
    const engine::Viewport viewport = engine::Viewport::Fit(scene.window->DrawableSize());
    for (auto _ : state) {
        scene.Move();
        renderer.BeginFrame(viewport);
        for (size_t i = 0; i < scene.sprites.size(); ++i)
            renderer.DrawSprite(*scene.sprites[i], {.position = scene.positions[i], .rotation = 0.1f * float(i % 7)});
        renderer.EndFrame();
        scene.window->Present();
    }
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["vertices"] = renderer.Stats().vertices;
}
BENCHMARK(BatchedSprites)->Unit(benchmark::kMillisecond);

/// The same quads, each its own SDL_RenderGeometry call.
void OneCallPerSprite(benchmark::State& state) {
    Scene& scene = Scene::Get();
    if (!scene.atlas) return state.SkipWithError("no offscreen window or atlas");
    SDL_Renderer* renderer = scene.window->Renderer();
    SDL_Texture* texture = scene.atlas->GetTexture()->Handle();
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    int calls = 0;
    for (auto _ : state) {
        scene.Move();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // Reset each frame, so the counters describe one frame: 2,000 calls and 8,000 vertices.
        calls = 0;
        for (size_t i = 0; i < scene.sprites.size(); ++i) {
            const engine::Sprite& s = *scene.sprites[i];
            // Texture coordinates run from 0 to 1 across the 256-pixel atlas: S3 spans 0.375 to
            // 0.5.
            const float u0 = s.rect.x / 256.0f, u1 = s.rect.Right() / 256.0f;
            const float angle = 0.1f * float(i % 7), c = std::cos(angle), sn = std::sin(angle);
            const glm::vec2 p = scene.positions[i];
            // Turns the corner about the sprite's position, then flips y because SDL counts down
            // from the top. With no turn and p.y at 100, the bottom edge lands at 620 and the top
            // at 604.
            auto at = [&](float x, float y) { return SDL_FPoint{p.x + x * c - y * sn, 720 - (p.y + x * sn + y * c)}; };
            // A 32-pixel cell at scale 2 is 16 units wide and high, and the pivot (0.5, 0) puts
            // the position at the middle of the bottom edge.
            const SDL_Vertex v[4] = {{at(-8, 0), {255, 255, 255, 255}, {u0, 1}},
                                     {at(-8, 16), {255, 255, 255, 255}, {u0, 0}},
                                     {at(8, 16), {255, 255, 255, 255}, {u1, 0}},
                                     {at(8, 0), {255, 255, 255, 255}, {u1, 1}}};
            SDL_RenderGeometry(renderer, texture, v, 4, quad, 6);
            ++calls;
        }
        SDL_RenderPresent(renderer);
    }
    state.counters["drawCalls"] = calls;
    state.counters["vertices"] = calls * 4;
}
BENCHMARK(OneCallPerSprite)->Unit(benchmark::kMillisecond);

}  // namespace
