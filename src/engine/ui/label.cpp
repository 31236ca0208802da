// Labels: text laid out for the rectangle, through the renderer's text layout.

#include "engine/ui/label.h"

#include <cctype>
#include <limits>

#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_context.h"
#include "engine/templates/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// The text without colour markup, for when there is no font to lay it out with.
std::string StripMarkup(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // Closing tags are dropped wherever they stand, with or without an opening one.
        if (text.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '#') {
            std::size_t end = text.find('>', i);
            // The digits between '#' and '>' must number 6 or 8: in "<#ff0000>" the '>' is at 8,
            // and 8 - 0 - 2 = 6.
            bool hex = end != std::string_view::npos && (end - i - 2 == 8 || end - i - 2 == 6);
            // The loop stops at the first character that is no hex digit, leaving the flag false.
            for (std::size_t j = i + 2; hex && j < end; ++j) hex = std::isxdigit(static_cast<unsigned char>(text[j]));
            if (hex) {
                i = end + 1;
                continue;
            }
        }
        // Anything that is not a complete tag is kept, a lone '<' included.
        out += text[i++];
    }
    return out;
}

/// The style at the canvas's scale, since text is laid out in renderer canvas units.
TextStyle Scaled(const TextStyle& style, float scale) {
    // Saves the copy's arithmetic at the common scale; otherwise only the lengths are multiplied.
    if (scale == 1.0f) return style;
    TextStyle scaled = style;
    scaled.size *= scale;
    scaled.minSize *= scale;
    scaled.outline *= scale;
    scaled.shadowOffset *= scale;
    return scaled;
}

/// Style values of a label need no sprites or objects; notes go to the log.
class LooseFieldContext : public FieldContext {
public:
    std::optional<Sprite> FindSprite(std::string_view name, std::string& error) override {
        // SetLook logs this message when a style value asks for a sprite, and the field counts as
        // failed.
        error = fmt::format("a look has no sprite '{}'", name);
        return std::nullopt;
    }
    GameObject* FindObject(std::string_view path, std::string& error) override {
        error = fmt::format("a look has no object '{}'", path);
        return nullptr;
    }
    void Note(std::string message) override { base::Warn("{}", message); }
};

}  // namespace

void Label::SetText(std::string_view value) {
    // Writing the same text every frame leaves the layout alone.
    if (value == text) return;
    text = value;
    Changed();
}

TextStyle Label::Style() const {
    // Gathers the separate fields into one value. A field added to TextStyle has to be added here
    // and in SetStyle, or it is lost on the way to the layout.
    return {.size = size,
            .bold = bold,
            .colour = colour,
            .hAlign = hAlign,
            .vAlign = vAlign,
            .lineSpacing = lineSpacing,
            .wrap = wrap,
            .shrink = shrink,
            .minSize = minSize,
            .literal = literal,
            .outline = outline,
            .outlineColour = outlineColour,
            .shadow = shadow,
            .shadowOffset = shadowOffset,
            .shadowColour = shadowColour};
}

void Label::SetStyle(const TextStyle& style) {
    // An equal style costs no new layout.
    if (style == Style()) return;
    size = style.size;
    bold = style.bold;
    colour = style.colour;
    hAlign = style.hAlign;
    vAlign = style.vAlign;
    lineSpacing = style.lineSpacing;
    wrap = style.wrap;
    shrink = style.shrink;
    minSize = style.minSize;
    literal = style.literal;
    outline = style.outline;
    outlineColour = style.outlineColour;
    shadow = style.shadow;
    shadowOffset = style.shadowOffset;
    shadowColour = style.shadowColour;
    Changed();
}

void Label::SetSize(float value) {
    size = value;
    Changed();
}

// No Changed here: colour does not alter the size, and Layout reads the whole style again on each
// draw.
void Label::SetColour(glm::vec4 value) { colour = value; }

void Label::SetBold(bool value) {
    bold = value;
    Changed();
}

void Label::SetAlignment(HAlign h, VAlign v) {
    // Alignment moves text within the rectangle without changing the room it asks for, so the
    // layout is not marked dirty.
    hAlign = h;
    vAlign = v;
}

void Label::SetWrap(bool value) {
    wrap = value;
    Changed();
}

void Label::SetShrink(bool value, float smallest) {
    shrink = value;
    minSize = smallest;
    Changed();
}

void Label::SetLiteral(bool value) {
    literal = value;
    Changed();
}

void Label::SetLineSpacing(float value) {
    lineSpacing = value;
    Changed();
}

void Label::SetOutline(float width, glm::vec4 value) {
    outline = width;
    outlineColour = value;
    Changed();
}

void Label::SetShadow(bool on, glm::vec2 offset, glm::vec4 value) {
    shadow = on;
    shadowOffset = offset;
    // Like the colour, a shadow is picked up on the next draw without marking the layout.
    shadowColour = value;
}

void Label::SetLook(const TextStyle& look) {
    // Has to be compared before the fields are overwritten. Size, wrapping and alignment are not
    // part of a look and stay as they are.
    bool widthChanges = look.bold != bold || look.outline != outline;
    colour = look.colour;
    bold = look.bold;
    outline = look.outline;
    outlineColour = look.outlineColour;
    shadow = look.shadow;
    shadowOffset = look.shadowOffset;
    shadowColour = look.shadowColour;
    if (widthChanges) Changed();
}

bool Label::SetLook(std::string_view styleName) {
    UISystem* ui = UISystem::Of(App());
    // Qualified because the member function Style hides the type's name inside this class.
    const engine::Style* style = ui && ui->findStyle ? ui->findStyle(styleName) : nullptr;
    if (!style || style->component != "Label") {
        base::Error("{} shows the look \"{}\", which is no style for labels", Owner().Path(), styleName);
        return false;
    }
    const ComponentType* type = ComponentRegistry::Instance().Find("Label");
    if (!type) return false;
    LooseFieldContext context;
    bool ok = true;
    // A value that fails is logged and skipped; the others still apply, so false can mean a partly
    // applied look.
    for (const auto& [field, value] : style->values) {
        std::string error;
        const FieldInfo* info = type->Field(field);
        // The order matters: `info` and `type->self` are tested before they are used, and `error`
        // is filled only by a setter that ran.
        if (!info || !type->self || !info->set(type->self(*this), value, context, error)) {
            base::Error("{}: look \"{}\": {}: {}", Owner().Path(), styleName, field, info ? error : "no such field");
            ok = false;
        }
    }
    // The setters reached through the registry need not mark the layout, so it is done once for
    // all values.
    Changed();
    return ok;
}

void Label::Changed() {
    // A label without a UIRect has no layout to mark.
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
    // Without a font or rectangle the caller gets the layout as last updated, which is empty if
    // there was none.
    if (!font || !rect) return m_layout;
    Canvas* canvas = rect->RootCanvas();
    float scale = canvas ? canvas->Scale() : 1.0f;
    // Style and rectangle grow by the same canvas scale: at scale 2, size 22 becomes 44 in a box
    // twice as large. The returned reference is to a member that the next call updates.
    m_layout.Update(*font, text, Scaled(Style(), scale), rect->CanvasRect().Size() * scale, PixelScale());
    return m_layout;
}

bool Label::Overflows() { return FindFont() && Layout().Overflows(); }

std::string Label::Shown() {
    // With a font this is the layout's own result; without one, only the markup is taken out, and
    // literal text keeps it.
    if (FindFont()) return Layout().Shown();
    return literal ? text : StripMarkup(text);
}

void Label::DrawUI(UIDrawContext& context, const Rect& rect) {
    // The text colour's alpha decides for the whole label: at zero, outline and shadow are not
    // drawn either.
    if (colour.a <= 0.0f || text.empty() || !context.glyphs || !FindFont()) return;
    const TextLayout& layout = Layout();
    layout.Draw(context.renderer, *context.glyphs, context.ToCanvas(rect), 1);
}

bool Label::TakesRaycast(const Rect& rect, glm::vec2 point) const { return raycastTarget && rect.Contains(point); }

glm::vec2 Label::PreferredSize(float width) {
    Font* font = FindFont();
    if (!font) return {0, 0};
    constexpr float kOpen = 100000.0f;
    TextStyle style = Style();
    // Measures the natural size; with shrinking on, the result would depend on the space offered.
    style.shrink = false;
    // A negative width means no limit, so lines are not wrapped.
    if (width < 0) style.wrap = false;
    // Uses a layout of its own, so measuring does not disturb the one used for drawing. The style
    // stays unscaled, which keeps the size in the units of UIRect.
    m_measure.Update(*font, text, style, {width < 0 ? kOpen : width, kOpen}, PixelScale());
    return m_measure.Size();
}

// Known to templates by name.
VARNHOLT_COMPONENT_SHORTCUT(Label, "Text");

}  // namespace engine
