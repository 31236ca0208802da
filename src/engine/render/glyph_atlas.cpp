// One texture that holds every glyph drawn so far, rendered white at its physical pixel size.
#include "engine/render/glyph_atlas.h"

#include "base/log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr int kPadding = 1;  // transparent texels around each glyph, so that filtering never bleeds

// The layout of MetricsKey with the outline added from bit 32 up. Get clamps size and outline
// first, which keeps the fields apart.
std::uint64_t GlyphKey(char32_t c, int pixelSize, bool bold, int outline) {
    return std::uint64_t(c) | std::uint64_t(pixelSize) << 21 | std::uint64_t(bold) << 31 | std::uint64_t(outline) << 32;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, Font& font) : m_renderer(renderer), m_font(font) {
    // Taken now so that the first Get does not see a language change and clear the texture again.
    m_fontGeneration = font.Generation();
    if (!m_renderer) return;
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    if (!m_texture) {
        base::Error("Cannot make the {}x{} glyph texture: {}", kSize, kSize, SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    Clear();
}

GlyphAtlas::~GlyphAtlas() {
    // SDL destroys a renderer's textures along with it, so the atlas has to go before its renderer
    // does.
    if (m_texture) SDL_DestroyTexture(m_texture);
}

void GlyphAtlas::Clear() {
    m_glyphs.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
    // Raised even without a texture, since the stored glyphs are gone either way.
    ++m_generation;
    if (!m_texture) return;
    // Get uploads only the inked pixels, so the padding around a glyph is transparent because of
    // this zero fill. The buffer is 2048 x 2048 x 4 bytes, 16 MiB, for the length of the call.
    std::vector<Uint32> zero(size_t(kSize) * kSize, 0);
    SDL_UpdateTexture(m_texture, nullptr, zero.data(), kSize * 4);
}

// Packs boxes left to right on shelves, each as high as its tallest box. With the shelf at x =
// 2040, a box 20 wide would end at 2060, past 2048, so it starts a new shelf below. Space is never
// given back singly, and x and y are set only on success.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w > kSize || h > kSize) return false;
    if (m_shelfX + w > kSize) {
        m_shelfY += m_shelfHeight;
        m_shelfX = 0;
        m_shelfHeight = 0;
    }
    if (m_shelfY + h > kSize) return false;
    x = m_shelfX;
    y = m_shelfY;
    m_shelfX += w;
    m_shelfHeight = std::max(m_shelfHeight, h);
    return true;
}

// The reference points into the glyph map or at a shared empty glyph. A later call may clear the
// map, so copy the value, or compare Generation, before using it after another Get.
const AtlasGlyph& GlyphAtlas::Get(char32_t c, int pixelSize, bool bold, int outline) {
    static const AtlasGlyph kEmpty;
    if (m_font.Generation() != m_fontGeneration) {
        m_fontGeneration = m_font.Generation();
        Clear();
    }
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    const std::uint64_t key = GlyphKey(c, pixelSize, bold, outline);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
    if (!m_texture) return kEmpty;

    AtlasGlyph glyph;
    TTF_Font* face = m_font.Face(pixelSize, bold);
    // Empty results are stored as well, here and below, so that a blank or failing glyph is not
    // rendered again at each request.
    if (!face || c == U' ' || c == U'\t' || c == U'\n') return m_glyphs.emplace(key, glyph).first->second;
    const GlyphMetrics metrics = m_font.Metrics(c, pixelSize, bold);
    TTF_SetFontOutline(face, outline);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rendered(
        TTF_RenderGlyph32_Blended(face, Uint32(c), SDL_Color{255, 255, 255, 255}));
    // The face is shared with Font's own callers, so the outline is put back to 0 before anyone
    // measures or renders with it.
    TTF_SetFontOutline(face, 0);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> argb(
        rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!argb) return m_glyphs.emplace(key, glyph).first->second;

    // Keep only the inked part; the surface spans the whole line height.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + std::ptrdiff_t(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // In ARGB8888 the top byte is alpha, so any pixel that is not fully transparent counts
            // as ink.
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return m_glyphs.emplace(key, glyph).first->second;
    // Both bounds are inclusive: ink from column 3 to column 9 is 9 - 3 + 1 = 7 wide, and takes 9
    // texels with padding.
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    int px = 0, py = 0;
    if (!Place(w + 2 * kPadding, h + 2 * kPadding, px, py)) {
        // The atlas is full: start over and try once more. On an empty texture only a glyph larger
        // than the texture itself can fail.
        Clear();
        if (!Place(w + 2 * kPadding, h + 2 * kPadding, px, py)) {
            base::Warn("Glyph U+{:04X} at {} pixels does not fit the glyph texture", std::uint32_t(c), pixelSize);
            return m_glyphs.emplace(key, glyph).first->second;
        }
    }
    SDL_Rect dest{px + kPadding, py + kPadding, w, h};
    // Points at the first inked pixel. Passing the whole surface's pitch makes the upload step
    // over the uninked rest of each row.
    const auto* first = static_cast<const Uint8*>(argb->pixels) + std::ptrdiff_t(y0) * argb->pitch + x0 * 4;
    SDL_UpdateTexture(m_texture, &dest, first, argb->pitch);
    // The rendered surface starts at the pen (or left of it for a negative bearing) and at the line's top;
    // an outlined one is larger by the outline on every side.
    glyph.texels = {float(dest.x), float(dest.y), float(w), float(h)};
    // With minX = -2, an outline of 3 and ink starting at column 1, the picture begins at -2 - 3 +
    // 1 = -4, four pixels left of the pen.
    glyph.offsetX = std::min(0, metrics.minX) - outline + x0;
    glyph.offsetY = -outline + y0;
    return m_glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
