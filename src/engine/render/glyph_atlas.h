#pragma once
// One texture that holds every glyph drawn so far, rendered white at its physical pixel size.

#include "engine/render/font.h"
#include "engine/render/rect.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Where a glyph's picture is, and how it sits on the pen position (pixels, y down from the baseline).
struct AtlasGlyph {
    Rect texels;      // in the atlas texture; empty for spaces
    int offsetX = 0;  // left of the picture from the pen
    int offsetY = 0;  // top of the picture below the line's ascent line
};

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    /// With a null renderer nothing is rendered and Get gives empty glyphs.
    GlyphAtlas(SDL_Renderer* renderer, Font& font);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph, rendered on first use. When the texture is full it is cleared and Generation changes.
    const AtlasGlyph& Get(char32_t c, int pixelSize, bool bold, int outline);
    /// Changes whenever earlier glyph positions stop being valid (texture cleared, language switched).
    std::uint32_t Generation() const { return m_generation + std::uint32_t(m_font.Generation()) * 65536u; }
    SDL_Texture* Handle() const { return m_texture; }
    Font& GetFont() { return m_font; }

private:
    void Clear();
    bool Place(int w, int h, int& x, int& y);

    SDL_Renderer* m_renderer = nullptr;
    Font& m_font;
    SDL_Texture* m_texture = nullptr;
    std::unordered_map<std::uint64_t, AtlasGlyph> m_glyphs;
    int m_fontGeneration = 0;
    std::uint32_t m_generation = 0;
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
};

}  // namespace engine
