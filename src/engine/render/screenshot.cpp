// Saves what has been drawn this frame to a PNG file.
#include "engine/render/screenshot.h"

#include "base/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace engine {

// Call it after drawing and before the frame is presented, because SDL does not keep the back
// buffer's contents past that point.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    if (!renderer) {
        base::Error("Screenshot {}: nothing is drawn (no renderer)", file.string());
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        base::Error("Screenshot {}: no frame size ({})", file.string(), SDL_GetError());
        return false;
    }
    // The surface uses the same pixel format as the read below, so the bytes can be stored
    // directly. The deleter frees it on every return.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface) {
        base::Error("Screenshot {}: {}", file.string(), SDL_GetError());
        return false;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        base::Error("Screenshot {}: cannot read the frame back ({})", file.string(), SDL_GetError());
        return false;
    }
    // The error code keeps create_directories from throwing. Its result is not checked: if the
    // folder is missing, saving fails and that is what gets reported.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        base::Error("Screenshot {}: cannot write it ({})", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
