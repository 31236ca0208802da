// A picture decoded from PNG bytes, on the GPU when there is a renderer.
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {
namespace {

// Decodes PNG bytes into an RGBA surface in memory, then uploads it through the renderer. FromPng
// fills one Texture step by step; on a failure it sets the error and drops the object, whose
// destructor releases what was already uploaded. A wanted white twin goes below the picture in the
// same texture if the renderer's size limits allow, otherwise into a second texture. The surfaces
// live only as long as the call.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Keeps the alpha and turns every colour white.
void Whiten(SDL_Surface* rgba) {
    // Expects four bytes a pixel in the order R, G, B, A, which is what SDL_PIXELFORMAT_RGBA32
    // gives on either byte order.
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, not by w * 4, because SDL may pad them.
        auto* row = static_cast<Uint8*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            row[x * 4 + 0] = 255;
            row[x * 4 + 1] = 255;
            row[x * 4 + 2] = 255;
        }
    }
    SDL_UnlockSurface(rgba);
}

/// True when the renderer takes a texture of twice the picture's height.
bool FitsTwice(SDL_Renderer* renderer, int width, int height) {
    SDL_RendererInfo info{};
    // A failed query counts as not fitting, so the twin gets a texture of its own.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    // A limit of 0 means none is known.
    const bool wide = info.max_texture_width == 0 || width <= info.max_texture_width;
    // With a limit of 8192, a picture 4096 high still shares (8192), one of 4097 does not (8194).
    const bool tall = info.max_texture_height == 0 || height * 2 <= info.max_texture_height;
    return wide && tall;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromPng(SDL_Renderer* renderer, std::span<const std::byte> png,
                                          std::string_view source, bool silhouette, std::string& error) {
    // The upper bound keeps the int cast of the size below from overflowing.
    if (png.empty() || png.size() > size_t(INT32_MAX)) {
        error = fmt::format("{}: no picture data", source);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(png.size()));
    // The 1 makes SDL_image close `rw` even when decoding fails; a null `rw` ends in the error
    // branch below.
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
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<Texture> texture(new Texture());
    texture->m_source = std::string(source);
    texture->m_width = rgba->w;
    texture->m_height = rgba->h;
    if (!renderer) return texture;

    if (silhouette && FitsTwice(renderer, rgba->w, rgba->h)) {
        // The picture above its white twin, in one texture.
        SurfacePtr both(SDL_CreateRGBSurfaceWithFormat(0, rgba->w, rgba->h * 2, 32, SDL_PIXELFORMAT_RGBA32));
        if (both) {
            // With blending on, the copy would multiply colour by alpha: 200 at alpha 128 would
            // land as about 100. NONE copies all four channels unchanged.
            SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_NONE);
            SDL_Rect below{0, rgba->h, rgba->w, rgba->h};
            SDL_BlitSurface(rgba.get(), nullptr, both.get(), nullptr);
            // Whitening destroys the picture's colours in `rgba`, so it has to follow the first
            // blit.
            Whiten(rgba.get());
            SDL_BlitSurface(rgba.get(), nullptr, both.get(), &below);
            texture->m_texture = SDL_CreateTextureFromSurface(renderer, both.get());
            if (texture->m_texture) {
                // Set only once the upload has worked, since a row above 0 tells HandleHeight and
                // HasSilhouette that the twin is there. A 64x32 picture gives a 64x64 texture and
                // row 32.
                texture->m_silhouetteRow = rgba->h;
                return texture;
            }
        }
        error = fmt::format("{}: cannot make a {}x{} texture ({})", source, rgba->w, rgba->h * 2, SDL_GetError());
        return nullptr;
    }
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

// SDL_DestroyRenderer also frees the textures made with it, so a Texture has to go before its
// renderer.
Texture::~Texture() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_silhouette) SDL_DestroyTexture(m_silhouette);
}

}  // namespace engine
