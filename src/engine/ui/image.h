#pragma once
// A sprite or a plain colour over the object's rectangle: simple, nine-sliced or filled, optionally
// additive; by default it takes the pointer.

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/motion/animated_look.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_drawable.h"

namespace engine {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)

class Image : public Component, public UIDrawable, public LayoutSource, public AnimatedLook {
public:
    static constexpr std::array<std::string_view, 1> kTemplateCompanions = {"UIRect"};

    /// An empty sprite draws a solid rectangle of the colour.
    Sprite sprite;
    glm::vec4 colour{1.0f};
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool additive = false;
    /// Simple images keep the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    bool raycastTarget = true;

    BOOST_DESCRIBE_CLASS(Image, (),
                         (sprite, colour, type, fillMethod, fillOrigin, fillAmount, fillClockwise, additive,
                          preserveAspect, raycastTarget),
                         (), ())

    /// The look a widget shows over the image's own sprite and colour (pressed, disabled): a tint
    /// multiplied with `colour`, and a sprite drawn in place of `sprite` while it is set. Widgets write
    /// only these, so the sprite and colour the game sets stay.
    glm::vec4 lookTint{1.0f};
    Sprite lookSprite;

    void SetSprite(const Sprite& s) {
        sprite = s;
        m_pictureHidden = false;
    }
    void SetColour(glm::vec4 c) { colour = c; }
    /// What is drawn: the look's sprite or the own one, and the colour times the look's tint.
    const Sprite& DrawnSprite() const { return lookSprite ? lookSprite : sprite; }
    glm::vec4 DrawnColour() const { return colour * lookTint; }
    /// Sizes the rectangle to the sprite's natural canvas size.
    void SetNativeSize();
    /// The rectangle the picture covers inside `rect` (smaller when the aspect is kept).
    Rect DrawnRect(const Rect& rect) const;

    void DrawUI(UIDrawContext& context, const Rect& rect) override;
    bool TakesRaycast(const Rect& rect, glm::vec2 point) const override;
    float DrawnAlpha() const override { return m_pictureHidden && !sprite ? 0.0f : DrawnColour().a; }
    glm::vec2 PreferredSize(float width) override;

    /// Clips and tweens: a sprite by name through UISystem::findSprite (an empty name shows nothing
    /// until a sprite is set again), and the colour.
    void SetAnimatedSprite(std::string_view spriteName) override;
    glm::vec4 AnimatedColour() const override { return colour; }
    void SetAnimatedColour(const glm::vec4& c) override { colour = c; }

private:
    bool m_pictureHidden = false;  ///< a clip took the sprite away, so no plain rectangle shows either
};

}  // namespace engine
