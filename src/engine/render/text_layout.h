#pragma once
// A label's text broken into lines and placed glyphs, redone only when its inputs change.

#include "engine/render/batch_renderer.h"
#include "engine/render/rect.h"

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class GlyphAtlas;

enum class HAlign : std::uint8_t { Left, Centre, Right };
BOOST_DESCRIBE_ENUM(HAlign, Left, Centre, Right)
enum class VAlign : std::uint8_t { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(VAlign, Top, Middle, Bottom)

/// Sizes and offsets are in canvas units.
struct TextStyle {
    float size = 24;  // the size used, or the largest size tried when shrinking
    bool bold = false;
    glm::vec4 colour{1.0f};
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    float lineSpacing = 1;  // a multiple of the font's line height
    bool wrap = true;       // break lines inside the box width
    bool shrink = false;    // best fit between minSize and size
    float minSize = 10;
    bool literal = false;  // show markup as written
    float outline = 0;     // outline width; 0 for none
    glm::vec4 outlineColour{0, 0, 0, 1};
    bool shadow = false;
    glm::vec2 shadowOffset{2, -2};
    glm::vec4 shadowColour{0, 0, 0, 0.5f};

    bool operator==(const TextStyle&) const = default;
};

/// One visible glyph in layout order: its code point, colour, and pen position in physical pixels from the
/// top-left corner of the box (x to the right, y down to the top of its line).
struct PlacedGlyph {
    char32_t code = 0;
    glm::vec4 colour{1.0f};
    glm::vec2 pen{0.0f};
};

class TextLayout {
public:
    /// Lays the text out for a box of `boxSize` canvas units at `pixelScale` physical pixels a canvas
    /// unit. Does nothing and returns false when text, style, box, scale and font are unchanged.
    bool Update(Font& font, std::string_view text, const TextStyle& style, glm::vec2 boxSize, float pixelScale);

    /// The laid-out text's size in canvas units.
    glm::vec2 Size() const { return m_size; }
    /// True when the text does not fit its box at the size used.
    bool Overflows() const { return m_overflows; }
    /// The size in canvas units that was used (below style.size after shrinking).
    float UsedSize() const { return m_usedSize; }
    int Lines() const { return m_lines; }
    /// The text without markup, as shown.
    const std::string& Shown() const { return m_shown; }
    const std::vector<PlacedGlyph>& Glyphs() const { return m_glyphs; }

    /// Draws the text in `box` (canvas units, bottom-left origin) with the batch renderer in canvas space.
    /// Call Update first in the same frame (it costs nothing when nothing changed), with the atlas's font.
    void Draw(BatchRenderer& renderer, GlyphAtlas& atlas, const Rect& box, float alpha = 1) const;

private:
    struct Line {
        int start = 0;
        int end = 0;
        int width = 0;
    };
    void LayOut(Font& font, int pixelSize);
    void AppendQuads(GlyphAtlas& atlas, glm::vec2 origin, glm::vec2 shift, int outline, bool useOwnColour,
                     glm::vec4 colour, float alpha) const;

    std::string m_text;
    TextStyle m_style;
    glm::vec2 m_box{-1.0f};
    float m_pixelScale = 0;
    const Font* m_font = nullptr;
    int m_fontGeneration = -1;

    int m_pixelSize = 0;
    int m_outlinePixels = 0;
    glm::vec2 m_size{0.0f};
    bool m_overflows = false;
    float m_usedSize = 0;
    int m_lines = 0;
    std::string m_shown;
    std::vector<PlacedGlyph> m_glyphs;
    std::vector<char32_t> m_decoded;         // scratch, the shown code points
    std::vector<glm::vec4> m_colours;        // scratch, one a code point
    std::vector<Line> m_lineSpans;           // scratch
    mutable std::vector<Vertex> m_vertices;  // scratch for drawing
    mutable std::vector<int> m_indices;
};

}  // namespace engine
