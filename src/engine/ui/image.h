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
#include "engine/render/batch_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_drawable.h"

namespace engine {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)

class Image : public Component, public UIDrawable, public LayoutSource {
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

    void SetSprite(const Sprite& s) { sprite = s; }
    void SetColour(glm::vec4 c) { colour = c; }
    /// Sizes the rectangle to the sprite's natural canvas size.
    void SetNativeSize();
    /// The rectangle the picture covers inside `rect` (smaller when the aspect is kept).
    Rect DrawnRect(const Rect& rect) const;

    void DrawUI(UIDrawContext& context, const Rect& rect) override;
    bool TakesRaycast(const Rect& rect, glm::vec2 point) const override;
    float DrawnAlpha() const override { return colour.a; }
    glm::vec2 PreferredSize(float width) override;
};

}  // namespace engine
