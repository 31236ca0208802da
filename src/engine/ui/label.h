#pragma once
// Text in the object's rectangle: wraps or shrinks to fit, shows `<#RRGGBBAA>...</color>` markup
// unless literal, and says whether it overflows its box.

#include <array>
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/motion/animated_look.h"
#include "engine/render/text_layout.h"
#include "engine/ui/ui_drawable.h"

namespace engine {

class Label : public Component, public UIDrawable, public LayoutSource, public AnimatedLook {
public:
    static constexpr std::array<std::string_view, 1> kTemplateCompanions = {"UIRect"};

    const std::string& Text() const { return text; }
    void SetText(std::string_view text);
    /// The style made of the fields below; the setters change them and redo the layout.
    TextStyle Style() const;
    void SetStyle(const TextStyle& style);
    void SetSize(float size);
    void SetColour(glm::vec4 colour);
    void SetBold(bool bold);
    void SetAlignment(HAlign h, VAlign v);
    void SetWrap(bool wrap);
    void SetShrink(bool shrink, float minSize);
    void SetLiteral(bool literal);
    bool Literal() const { return literal; }
    void SetLineSpacing(float spacing);
    void SetOutline(float width, glm::vec4 colour);
    void SetShadow(bool on, glm::vec2 offset, glm::vec4 colour);
    /// Changes only how the text looks (colour, boldness, outline and shadow), keeping its size,
    /// alignment and fitting: a tab's selected and unselected look.
    void SetLook(const TextStyle& look);
    /// The same from a theme style for labels, by name (found through UISystem::findStyle); each value
    /// the style lists is set, so a style for a look lists only colours and outlines. False, and
    /// logged, when there is no such style for labels or a value is wrong.
    bool SetLook(std::string_view styleName);

    /// Labels ignore the pointer unless this is set.
    bool raycastTarget = false;
    /// Template fields: the text and the style, by the names templates give them.
    BOOST_DESCRIBE_CLASS(Label, (), (raycastTarget), (),
                         (text, size, bold, colour, hAlign, vAlign, lineSpacing, wrap, shrink, minSize, literal,
                          outline, outlineColour, shadow, shadowOffset, shadowColour))

    /// True when the text does not fit its box (laid out now if needed); false without a font.
    bool Overflows();
    /// The text without markup, as shown.
    std::string Shown();
    /// The layout, brought up to date for the current rectangle.
    const TextLayout& Layout();

    void DrawUI(UIDrawContext& context, const Rect& rect) override;
    bool TakesRaycast(const Rect& rect, glm::vec2 point) const override;
    float DrawnAlpha() const override { return colour.a; }
    glm::vec2 PreferredSize(float width) override;

    /// Clips and tweens drive the colour; a label has no sprite to change.
    void SetAnimatedSprite(std::string_view) override {}
    glm::vec4 AnimatedColour() const override { return colour; }
    void SetAnimatedColour(const glm::vec4& c) override { SetColour(c); }

private:
    void Changed();
    Font* FindFont() const;
    float PixelScale() const;

    std::string text;
    float size = 24;
    bool bold = false;
    glm::vec4 colour{1.0f};
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    float lineSpacing = 1;
    bool wrap = true;
    bool shrink = false;
    float minSize = 10;
    bool literal = false;
    float outline = 0;
    glm::vec4 outlineColour{0, 0, 0, 1};
    bool shadow = false;
    glm::vec2 shadowOffset{2, -2};
    glm::vec4 shadowColour{0, 0, 0, 0.5f};
    TextLayout m_layout;
    TextLayout m_measure;  ///< for preferred sizes, so that measuring does not spoil the drawn layout
};

}  // namespace engine
