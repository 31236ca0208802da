// A label's text broken into lines and placed glyphs, redone only when its inputs change.
#include "engine/render/text_layout.h"

#include "base/log.h"
#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/text_markup.h"

#include <cmath>
#include <limits>

namespace engine {

bool TextLayout::Update(Font& font, std::string_view text, const TextStyle& style, glm::vec2 boxSize,
                        float pixelScale) {
    if (!std::isfinite(pixelScale) || pixelScale <= 0) pixelScale = 1;
    if (font_ == &font && fontGeneration_ == font.Generation() && pixelScale_ == pixelScale && box_ == boxSize &&
        style_ == style && text_ == text)
        return false;
    font_ = &font;
    fontGeneration_ = font.Generation();
    pixelScale_ = pixelScale;
    box_ = boxSize;
    style_ = style;
    text_.assign(text);

    if (!ParseMarkup(text, style.literal, style.colour, decoded_, colours_))
        base::Warn("Label text is not valid UTF-8; the bad bytes show as U+FFFD: \"{}\"", EncodeUtf8(decoded_));
    shown_ = EncodeUtf8(decoded_);

    auto toPixels = [&](float size) {
        float px = std::isfinite(size) ? std::round(size * pixelScale) : 1.0f;
        return int(std::clamp(px, 1.0f, 512.0f));
    };
    const int largest = toPixels(style.size);
    int chosen = largest;
    if (style.shrink) {
        // The largest size that fits, by bisection: text grows with its size.
        const int smallest = std::min(toPixels(style.minSize), largest);
        LayOut(font, largest);
        if (overflows_) {
            int lo = smallest, hi = largest - 1;
            chosen = smallest;
            while (lo <= hi) {
                int mid = (lo + hi) / 2;
                LayOut(font, mid);
                if (overflows_) {
                    hi = mid - 1;
                } else {
                    chosen = mid;
                    lo = mid + 1;
                }
            }
        }
    }
    if (chosen != pixelSize_ || !style.shrink) LayOut(font, chosen);
    return true;
}

void TextLayout::LayOut(Font& font, int pixelSize) {
    const bool bold = style_.bold;
    const float scale = pixelScale_;
    const float boxW = box_.x * scale, boxH = box_.y * scale;
    const float wrapWidth = style_.wrap && boxW > 0 ? boxW : std::numeric_limits<float>::infinity();
    const std::vector<char32_t>& codes = decoded_;
    const int n = int(codes.size());
    pixelSize_ = pixelSize;
    outlinePixels_ =
        std::isfinite(style_.outline) ? int(std::clamp(std::round(style_.outline * scale), 0.0f, 64.0f)) : 0;
    usedSize_ = float(pixelSize) / scale;
    glyphs_.clear();
    lineSpans_.clear();
    if (n == 0) {
        size_ = {0.0f, 0.0f};
        lines_ = 0;
        overflows_ = false;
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
            if (c != U' ' && float(x + step) > wrapWidth && i > start) {
                if (lastBreak > start) {
                    end = next = lastBreak;
                } else {
                    // No place to break: cut the word, keeping closing punctuation off the new line.
                    end = i;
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
        lineSpans_.push_back({start, end, 0});
        if (last) break;
        start = next;
        if (!hard)
            while (start < n && codes[size_t(start)] == U' ') ++start;
        if (start >= n && !hard) break;
    }

    const float lineStep =
        float(font.LineHeight(pixelSize, bold)) * (std::isfinite(style_.lineSpacing) ? style_.lineSpacing : 1.0f);
    const float height = float(lineSpans_.size() - 1) * lineStep + float(font.LineHeight(pixelSize, bold));
    float top = 0;
    if (style_.vAlign == VAlign::Middle)
        top = std::round((boxH - height) * 0.5f);
    else if (style_.vAlign == VAlign::Bottom)
        top = std::round(boxH - height);
    int widest = 0;
    for (size_t k = 0; k < lineSpans_.size(); ++k) {
        Line& line = lineSpans_[k];
        // Trailing spaces take no room.
        int last = line.end;
        while (last > line.start && codes[size_t(last - 1)] == U' ') --last;
        int x = 0;
        char32_t prev = 0;
        const size_t first = glyphs_.size();
        for (int i = line.start; i < last; ++i) {
            const char32_t c = codes[size_t(i)];
            if (prev) x += font.Kerning(prev, c, pixelSize, bold);
            if (c != U' ') glyphs_.push_back({c, colours_[size_t(i)], {float(x), 0.0f}});
            x += font.Metrics(c, pixelSize, bold).advance;
            prev = c;
        }
        line.width = x;
        widest = std::max(widest, x);
        float left = 0;
        if (style_.hAlign == HAlign::Centre)
            left = std::round((boxW - float(x)) * 0.5f);
        else if (style_.hAlign == HAlign::Right)
            left = std::round(boxW - float(x));
        const float lineTop = std::round(top + float(k) * lineStep);
        for (size_t g = first; g < glyphs_.size(); ++g) glyphs_[g].pen += glm::vec2{left, lineTop};
    }
    lines_ = int(lineSpans_.size());
    size_ = glm::vec2{float(widest), height} / scale;
    overflows_ = float(widest) > boxW + 0.5f || height > boxH + 0.5f;
}

void TextLayout::AppendQuads(GlyphAtlas& atlas, glm::vec2 origin, glm::vec2 shift, int outline, bool useOwnColour,
                             glm::vec4 colour, float alpha) const {
    const float scale = pixelScale_;
    for (const PlacedGlyph& placed : glyphs_) {
        const AtlasGlyph& g = atlas.Get(placed.code, pixelSize_, style_.bold, outline);
        if (g.texels.Empty()) continue;
        glm::vec4 c = useOwnColour ? placed.colour : glm::vec4(glm::vec3(colour), colour.a * placed.colour.a);
        c.a *= alpha;
        // Whole physical pixels from the bottom-left of the window, y up.
        const float left = origin.x + placed.pen.x + float(g.offsetX) + shift.x;
        const float top = origin.y - placed.pen.y - float(g.offsetY) + shift.y;
        const float l = left / scale, t = top / scale, r = (left + g.texels.w) / scale, b = (top - g.texels.h) / scale;
        const int base = int(vertices_.size());
        const Rect& tx = g.texels;
        vertices_.push_back({{l, b}, c, {tx.x, tx.Top()}});
        vertices_.push_back({{l, t}, c, {tx.x, tx.y}});
        vertices_.push_back({{r, t}, c, {tx.Right(), tx.y}});
        vertices_.push_back({{r, b}, c, {tx.Right(), tx.Top()}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
}

void TextLayout::Draw(BatchRenderer& renderer, GlyphAtlas& atlas, const Rect& box, float alpha) const {
    if (!renderer.Drawing() || glyphs_.empty() || !atlas.Handle()) return;
    const float scale = pixelScale_;
    const glm::vec2 origin{std::round(box.x * scale), std::round(box.Top() * scale)};
    // Drawing can fill the glyph texture, which clears it; the quads are then made once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::uint32_t generation = atlas.Generation();
        vertices_.clear();
        indices_.clear();
        if (style_.shadow) {
            glm::vec2 shift = glm::round(style_.shadowOffset * scale);
            AppendQuads(atlas, origin, shift, outlinePixels_, false, style_.shadowColour, alpha);
        }
        if (outlinePixels_ > 0)
            AppendQuads(atlas, origin, {0.0f, 0.0f}, outlinePixels_, false, style_.outlineColour, alpha);
        AppendQuads(atlas, origin, {0.0f, 0.0f}, 0, true, {}, alpha);
        if (atlas.Generation() == generation) break;
    }
    const float size = float(GlyphAtlas::kSize);
    renderer.DrawTriangles(atlas.Handle(), {size, size}, BlendMode::Alpha, vertices_, indices_);
}

}  // namespace engine
