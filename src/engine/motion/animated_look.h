#pragma once
// What a drawable component offers a clip player, so that clips can change its sprite and colour
// without the motion code knowing the drawing code.

#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

class AnimatedLook {
public:
    virtual ~AnimatedLook() = default;
    /// Shows the sprite of that name; an empty name shows none.
    virtual void SetAnimatedSprite(std::string_view spriteName) = 0;
    virtual glm::vec4 AnimatedColour() const = 0;
    virtual void SetAnimatedColour(const glm::vec4& colour) = 0;
};

}  // namespace engine
