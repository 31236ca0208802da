#pragma once
// Fades a whole subtree and decides whether it is interactable and takes the pointer at all.

#include <boost/describe/class.hpp>
#include "engine/core/component.h"
#include "engine/motion/animated_look.h"

namespace engine {

class CanvasGroup : public Component, public AnimatedLook {
public:
    float alpha = 1;
    /// False: widgets below ignore presses and show their disabled looks.
    bool interactable = true;
    /// False: the pointer passes through this subtree to what lies beneath.
    bool blocksRaycasts = true;
    /// True: groups above do not affect this one.
    bool ignoreParentGroups = false;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (), (alpha, interactable, blocksRaycasts, ignoreParentGroups), (), ())

    /// Clips and fades drive the group's alpha (the colour's alpha; its other parts stay white). An
    /// object's first component with a look is the one driven, so a group that fades its subtree is
    /// added before the object's image.
    void SetAnimatedSprite(std::string_view) override {}
    glm::vec4 AnimatedColour() const override { return {1, 1, 1, alpha}; }
    void SetAnimatedColour(const glm::vec4& colour) override { alpha = colour.a; }
};

/// The alpha, interactable and blocking of all groups above and on an object, multiplied together.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
class GameObject;
GroupState GroupStateOf(const GameObject& object);

}  // namespace engine
