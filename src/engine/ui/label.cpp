// Labels: text laid out for the rectangle, through the renderer's text layout.

#include "engine/ui/label.h"

#include <cctype>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// The text without colour markup, for when there is no font to lay it out with.
std::string StripMarkup(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '#') {
            std::size_t end = text.find('>', i);
            bool hex = end != std::string_view::npos && (end - i - 2 == 8 || end - i - 2 == 6);
            for (std::size_t j = i + 2; hex && j < end; ++j) hex = std::isxdigit(static_cast<unsigned char>(text[j]));
            if (hex) {
                i = end + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

/// The style at the canvas's scale, since text is laid out in renderer canvas units.
TextStyle Scaled(const TextStyle& style, float scale) {
    if (scale == 1.0f) return style;
    TextStyle scaled = style;
    scaled.size *= scale;
    scaled.minSize *= scale;
    scaled.outline *= scale;
    scaled.shadowOffset *= scale;
    return scaled;
}

}  // namespace

void Label::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    Changed();
}

void Label::SetStyle(const TextStyle& style) {
    if (style == m_style) return;
    m_style = style;
    Changed();
}

void Label::SetSize(float size) {
    m_style.size = size;
    Changed();
}

void Label::SetColour(glm::vec4 colour) { m_style.colour = colour; }

void Label::SetBold(bool bold) {
    m_style.bold = bold;
    Changed();
}

void Label::SetAlignment(HAlign h, VAlign v) {
    m_style.hAlign = h;
    m_style.vAlign = v;
}

void Label::SetWrap(bool wrap) {
    m_style.wrap = wrap;
    Changed();
}

void Label::SetShrink(bool shrink, float minSize) {
    m_style.shrink = shrink;
    m_style.minSize = minSize;
    Changed();
}

void Label::SetLiteral(bool literal) {
    m_style.literal = literal;
    Changed();
}

void Label::SetLineSpacing(float spacing) {
    m_style.lineSpacing = spacing;
    Changed();
}

void Label::SetOutline(float width, glm::vec4 colour) {
    m_style.outline = width;
    m_style.outlineColour = colour;
    Changed();
}

void Label::SetShadow(bool on, glm::vec2 offset, glm::vec4 colour) {
    m_style.shadow = on;
    m_style.shadowOffset = offset;
    m_style.shadowColour = colour;
}

void Label::Changed() {
    if (auto* rect = GetComponent<UIRect>()) rect->MarkLayoutDirty();
}

Font* Label::FindFont() const {
    UISystem* ui = UISystem::Of(App());
    return ui ? ui->GetFont() : nullptr;
}

float Label::PixelScale() const {
    UISystem* ui = UISystem::Of(App());
    return ui ? ui->GetViewport().scale : 1.0f;
}

const TextLayout& Label::Layout() {
    Font* font = FindFont();
    auto* rect = GetComponent<UIRect>();
    if (!font || !rect) return m_layout;
    Canvas* canvas = rect->RootCanvas();
    float scale = canvas ? canvas->Scale() : 1.0f;
    m_layout.Update(*font, m_text, Scaled(m_style, scale), rect->CanvasRect().Size() * scale, PixelScale());
    return m_layout;
}

bool Label::Overflows() { return FindFont() && Layout().Overflows(); }

std::string Label::Shown() {
    if (FindFont()) return Layout().Shown();
    return m_style.literal ? m_text : StripMarkup(m_text);
}

void Label::DrawUI(UIDrawContext& context, const Rect& rect) {
    if (m_style.colour.a <= 0.0f || m_text.empty() || !context.glyphs || !FindFont()) return;
    const TextLayout& layout = Layout();
    layout.Draw(context.renderer, *context.glyphs, context.ToCanvas(rect), 1);
}

bool Label::TakesRaycast(const Rect& rect, glm::vec2 point) const { return raycastTarget && rect.Contains(point); }

glm::vec2 Label::PreferredSize(float width) {
    Font* font = FindFont();
    if (!font) return {0, 0};
    constexpr float kOpen = 100000.0f;
    TextStyle style = m_style;
    style.shrink = false;
    if (width < 0) style.wrap = false;
    m_measure.Update(*font, m_text, style, {width < 0 ? kOpen : width, kOpen}, PixelScale());
    return m_measure.Size();
}

}  // namespace engine
