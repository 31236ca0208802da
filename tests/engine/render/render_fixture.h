#pragma once
// An offscreen window and small pictures made in memory, for the drawing tests.

#include "engine/render/batch_renderer.h"
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace engine::test {

/// PNG bytes of a w x h picture whose pixel colours come from `colour(x, y)` (y from the top).
inline std::vector<std::byte> MakePng(int w, int h, const std::function<SDL_Color(int, int)>& colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            SDL_Color c = colour(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    std::vector<std::byte> bytes(size_t(w * h * 4 + 4096));
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    IMG_SavePNG_RW(surface, rw, 0);
    bytes.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return bytes;
}

inline std::vector<std::byte> SolidPng(int w, int h, SDL_Color c) {
    return MakePng(w, h, [c](int, int) { return c; });
}

/// Keeps the GL driver loaded after a window closes, so that the leak checker can still name the
/// allocations it keeps (see leak_suppressions.cpp).
inline void KeepGlDriverLoaded() {
    static const bool kept = [] {
        for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libglapi.so.0",
                                    "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        return true;
    }();
    (void)kept;
}

/// A 1280x720 window on the offscreen video driver, so that no display is needed.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        KeepGlDriverLoaded();
        std::string error;
        window = Window::Open(WindowOptions{.size = {1280, 720}, .vsync = false}, error);
        ASSERT_TRUE(window) << error;
        renderer = std::make_unique<BatchRenderer>(window->Renderer());
    }

    Viewport Frame() const { return Viewport::Fit(window->DrawableSize()); }

    /// The colour at a canvas point (y up) of what has been drawn, after EndFrame.
    SDL_Color PixelAt(glm::vec2 canvas) const {
        glm::vec2 p = Frame().CanvasToPixels(canvas);
        SDL_Rect r{int(p.x), int(p.y), 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(window->Renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)};
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<BatchRenderer> renderer;
};

inline bool Near(SDL_Color a, SDL_Color b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace engine::test
