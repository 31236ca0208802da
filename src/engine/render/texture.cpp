// A picture decoded from PNG bytes, on the GPU when there is a renderer.
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Keeps the alpha and turns every colour white.
void Whiten(SDL_Surface* rgba) {
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<Uint8*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            row[x * 4 + 0] = 255;
            row[x * 4 + 1] = 255;
            row[x * 4 + 2] = 255;
        }
    }
    SDL_UnlockSurface(rgba);
}

}  // namespace

std::shared_ptr<Texture> Texture::FromPng(SDL_Renderer* renderer, std::span<const std::byte> png,
                                          std::string_view source, bool silhouette, std::string& error) {
    if (png.empty() || png.size() > size_t(INT32_MAX)) {
        error = fmt::format("{}: no picture data", source);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(png.size()));
    SurfacePtr decoded(rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr);
    if (!decoded) {
        error = fmt::format("{}: not a readable PNG ({})", source, IMG_GetError());
        return nullptr;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = fmt::format("{}: cannot convert the picture ({})", source, SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture());
    texture->m_source = std::string(source);
    texture->m_width = rgba->w;
    texture->m_height = rgba->h;
    if (!renderer) return texture;

    texture->m_texture = SDL_CreateTextureFromSurface(renderer, rgba.get());
    if (!texture->m_texture) {
        error = fmt::format("{}: cannot make a {}x{} texture ({})", source, rgba->w, rgba->h, SDL_GetError());
        return nullptr;
    }
    if (silhouette) {
        Whiten(rgba.get());
        texture->m_silhouette = SDL_CreateTextureFromSurface(renderer, rgba.get());
        if (!texture->m_silhouette) {
            error = fmt::format("{}: cannot make the silhouette texture ({})", source, SDL_GetError());
            return nullptr;
        }
    }
    return texture;
}

Texture::~Texture() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_silhouette) SDL_DestroyTexture(m_silhouette);
}

}  // namespace engine
