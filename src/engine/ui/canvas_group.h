#pragma once
// Fades a whole subtree and decides whether it is interactable and takes the pointer at all.

#include <boost/describe/class.hpp>
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// False: widgets below ignore presses and show their disabled looks.
    bool interactable = true;
    /// False: the pointer passes through this subtree to what lies beneath.
    bool blocksRaycasts = true;
    /// True: groups above do not affect this one.
    bool ignoreParentGroups = false;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (), (alpha, interactable, blocksRaycasts, ignoreParentGroups), (), ())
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
