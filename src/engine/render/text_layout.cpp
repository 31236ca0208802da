// A label's text broken into lines and placed glyphs, redone only when its inputs change.
#include "engine/render/text_layout.h"

#include "base/log.h"
#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/text_markup.h"

#include <cmath>
#include <limits>

namespace engine {

// Turns text into line spans and glyph pens, and those into textured quads. Update compares its
// inputs with the last call's, parses the markup once and runs LayOut at one or more pixel sizes;
// each run replaces the result before it, so the last size laid out is the one kept. Draw reads
// that result through AppendQuads, once for each of shadow, outline and text. Pens are in physical
// pixels, y down from the box's top, while reported sizes and quad corners are in canvas units.
bool TextLayout::Update(Font& font, std::string_view text, const TextStyle& style, glm::vec2 boxSize,
                        float pixelScale) {
    // A NaN scale would never equal the stored one and would force a new layout on each call; zero
    // would be divided by later.
    if (!std::isfinite(pixelScale) || pixelScale <= 0) pixelScale = 1;
    if (m_font == &font && m_fontGeneration == font.Generation() && m_pixelScale == pixelScale && m_box == boxSize &&
        m_style == style && m_text == text)
        return false;
    m_font = &font;
    m_fontGeneration = font.Generation();
    m_pixelScale = pixelScale;
    m_box = boxSize;
    m_style = style;
    m_text.assign(text);

    if (!ParseMarkup(text, style.literal, style.colour, m_decoded, m_colours))
        base::Warn("Label text is not valid UTF-8; the bad bytes show as U+FFFD: \"{}\"", EncodeUtf8(m_decoded));
    m_shown = EncodeUtf8(m_decoded);

    auto toPixels = [&](float size) {
        // Size 24 at scale 1.5 gives 36 pixels; a non-finite size gives 1.
        float px = std::isfinite(size) ? std::round(size * pixelScale) : 1.0f;
        return int(std::clamp(px, 1.0f, 512.0f));
    };
    const int largest = toPixels(style.size);
    int chosen = largest;
    if (style.shrink) {
        // The largest size that fits, by bisection: text grows with its size.
        const int smallest = std::min(toPixels(style.minSize), largest);
        // The full size is tried first, so text that fits needs one layout.
        LayOut(font, largest);
        if (m_overflows) {
            int lo = smallest, hi = largest - 1;
            // Stays the answer if no size fits. Between 10 and 24, with 18 the largest that fits,
            // the loop tries 16, 20, 18 and 19 and keeps 18.
            chosen = smallest;
            while (lo <= hi) {
                int mid = (lo + hi) / 2;
                LayOut(font, mid);
                if (m_overflows) {
                    hi = mid - 1;
                } else {
                    chosen = mid;
                    lo = mid + 1;
                }
            }
        }
    }
    // The last size tried need not be the chosen one: in that example 19 is laid out after 18.
    // Without shrink nothing has been laid out yet, and an equal m_pixelSize may be left from the
    // previous text.
    if (chosen != m_pixelSize || !style.shrink) LayOut(font, chosen);
    return true;
}

void TextLayout::LayOut(Font& font, int pixelSize) {
    const bool bold = m_style.bold;
    const float scale = m_pixelScale;
    const float boxW = m_box.x * scale, boxH = m_box.y * scale;
    const float wrapWidth = m_style.wrap && boxW > 0 ? boxW : std::numeric_limits<float>::infinity();
    const std::vector<char32_t>& codes = m_decoded;
    const int n = int(codes.size());
    m_pixelSize = pixelSize;
    m_outlinePixels =
        std::isfinite(m_style.outline) ? int(std::clamp(std::round(m_style.outline * scale), 0.0f, 64.0f)) : 0;
    m_usedSize = float(pixelSize) / scale;
    m_glyphs.clear();
    m_lineSpans.clear();
    if (n == 0) {
        m_size = {0.0f, 0.0f};
        m_lines = 0;
        m_overflows = false;
        return;
    }

    auto advance = [&](char32_t prev, char32_t c) {
        return font.Metrics(c, pixelSize, bold).advance + (prev ? font.Kerning(prev, c, pixelSize, bold) : 0);
    };
    int start = 0;
    while (true) {
        int end = -1, next = -1, x = 0, lastBreak = -1;
        bool hard = false;
        char32_t prev = 0;
        for (int i = start; i < n; ++i) {
            const char32_t c = codes[size_t(i)];
            if (c == U'\n') {
                end = i;
                next = i + 1;
                hard = true;
                break;
            }
            const int step = advance(prev, c);
            if (c != U' ' && i > start && CanBreakBetween(codes[size_t(i - 1)], c)) lastBreak = i;
            // Requiring i > start puts at least one character on each wrapped line, so a box
            // narrower than a glyph cannot stall the loop. Spaces never wrap and may hang past the
            // edge. With 10-pixel glyphs and a width of 35, "ab cd" overflows at c and breaks at
            // index 3, after the space.
            if (c != U' ' && float(x + step) > wrapWidth && i > start) {
                if (lastBreak > start) {
                    end = next = lastBreak;
                } else {
                    // No place to break: cut the word, keeping closing punctuation off the new line.
                    end = i;
                    // Moving the cut back one takes the previous character down with the
                    // punctuation; i - 1 > start keeps this line from becoming empty.
                    if (IsClosingPunctuation(c) && i - 1 > start) end = i - 1;
                    next = end;
                }
                break;
            }
            if (c == U' ') lastBreak = i + 1;
            x += step;
            prev = c;
        }
        const bool last = end < 0;
        if (last) end = n;
        m_lineSpans.push_back({start, end, 0});
        if (last) break;
        start = next;
        // Spaces after a newline are kept as indentation, those after a wrap are dropped. A
        // newline at the end of the text opens one more, empty line, so an "a" followed by a
        // newline has two.
        if (!hard)
            while (start < n && codes[size_t(start)] == U' ') ++start;
        if (start >= n && !hard) break;
    }

    const float lineStep =
        float(font.LineHeight(pixelSize, bold)) * (std::isfinite(m_style.lineSpacing) ? m_style.lineSpacing : 1.0f);
    // Spacing stretches the steps between lines, not the last line: three lines of height 20 at
    // spacing 1.5 take 2 * 30 + 20 = 80.
    const float height = float(m_lineSpans.size() - 1) * lineStep + float(font.LineHeight(pixelSize, bold));
    float top = 0;
    if (m_style.vAlign == VAlign::Middle)
        top = std::round((boxH - height) * 0.5f);
    else if (m_style.vAlign == VAlign::Bottom)
        top = std::round(boxH - height);
    int widest = 0;
    for (size_t k = 0; k < m_lineSpans.size(); ++k) {
        Line& line = m_lineSpans[k];
        // Trailing spaces take no room.
        int last = line.end;
        while (last > line.start && codes[size_t(last - 1)] == U' ') --last;
        int x = 0;
        char32_t prev = 0;
        const size_t first = m_glyphs.size();
        for (int i = line.start; i < last; ++i) {
            const char32_t c = codes[size_t(i)];
            if (prev) x += font.Kerning(prev, c, pixelSize, bold);
            if (c != U' ') m_glyphs.push_back({c, m_colours[size_t(i)], {float(x), 0.0f}});
            x += font.Metrics(c, pixelSize, bold).advance;
            prev = c;
        }
        line.width = x;
        widest = std::max(widest, x);
        float left = 0;
        if (m_style.hAlign == HAlign::Centre)
            left = std::round((boxW - float(x)) * 0.5f);
        else if (m_style.hAlign == HAlign::Right)
            left = std::round(boxW - float(x));
        const float lineTop = std::round(top + float(k) * lineStep);
        for (size_t g = first; g < m_glyphs.size(); ++g) m_glyphs[g].pen += glm::vec2{left, lineTop};
    }
    m_lines = int(m_lineSpans.size());
    m_size = glm::vec2{float(widest), height} / scale;
    // Half a pixel of slack lets a 100-pixel line fit a box of 99.6.
    m_overflows = float(widest) > boxW + 0.5f || height > boxH + 0.5f;
}

void TextLayout::AppendQuads(GlyphAtlas& atlas, glm::vec2 origin, glm::vec2 shift, int outline, bool useOwnColour,
                             glm::vec4 colour, float alpha) const {
    const float scale = m_pixelScale;
    for (const PlacedGlyph& placed : m_glyphs) {
        const AtlasGlyph& g = atlas.Get(placed.code, m_pixelSize, m_style.bold, outline);
        if (g.texels.Empty()) continue;
        // Shadow and outline take their own colour but are scaled by the glyph's alpha: 0.5 and
        // 0.5 give 0.25, before the label's alpha.
        glm::vec4 c = useOwnColour ? placed.colour : glm::vec4(glm::vec3(colour), colour.a * placed.colour.a);
        c.a *= alpha;
        // Whole physical pixels from the bottom-left of the window, y up.
        const float left = origin.x + placed.pen.x + float(g.offsetX) + shift.x;
        // Pens grow downward and the canvas upward, hence the subtraction.
        const float top = origin.y - placed.pen.y - float(g.offsetY) + shift.y;
        const float l = left / scale, t = top / scale, r = (left + g.texels.w) / scale, b = (top - g.texels.h) / scale;
        // The passes share one vertex list, so indices start at what is already there.
        const int base = int(m_vertices.size());
        const Rect& tx = g.texels;
        m_vertices.push_back({{l, b}, c, {tx.x, tx.Top()}});
        m_vertices.push_back({{l, t}, c, {tx.x, tx.y}});
        m_vertices.push_back({{r, t}, c, {tx.Right(), tx.y}});
        m_vertices.push_back({{r, b}, c, {tx.Right(), tx.Top()}});
        for (int k : {0, 1, 2, 0, 2, 3}) m_indices.push_back(base + k);
    }
}

void TextLayout::Draw(BatchRenderer& renderer, GlyphAtlas& atlas, const Rect& box, float alpha) const {
    if (!renderer.Drawing() || m_glyphs.empty() || !atlas.Handle()) return;
    const float scale = m_pixelScale;
    const glm::vec2 origin{std::round(box.x * scale), std::round(box.Top() * scale)};
    // Drawing can fill the glyph texture, which clears it; the quads are then made once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // If this changes during the passes, quads made earlier hold texel positions from before
        // the clear.
        const std::uint32_t generation = atlas.Generation();
        m_vertices.clear();
        m_indices.clear();
        // Later quads cover earlier ones: shadow, then outline, then the text itself. The shadow
        // uses the outline's width so that it matches the outlined shape.
        if (m_style.shadow) {
            glm::vec2 shift = glm::round(m_style.shadowOffset * scale);
            AppendQuads(atlas, origin, shift, m_outlinePixels, false, m_style.shadowColour, alpha);
        }
        if (m_outlinePixels > 0)
            AppendQuads(atlas, origin, {0.0f, 0.0f}, m_outlinePixels, false, m_style.outlineColour, alpha);
        AppendQuads(atlas, origin, {0.0f, 0.0f}, 0, true, {}, alpha);
        if (atlas.Generation() == generation) break;
    }
    const float size = float(GlyphAtlas::kSize);
    renderer.DrawTriangles(atlas.Handle(), {size, size}, BlendMode::Alpha, m_vertices, m_indices);
}

}  // namespace engine
