#pragma once
// Shows where a scroll view stands: a handle inside this track, as long as the share of the content that is
// in view and placed at the scroll position. It follows the nearest ScrollView at or above its object, and
// takes no input: drags on it reach the scroll view.

#include <boost/describe/class.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class UIRect;

class ScrollIndicator : public Component {
public:
    /// Moved and sized inside this object's rectangle by its anchors.
    Ref<UIRect> handle;
    /// Along the vertical scroll (else the horizontal one).
    bool vertical = true;
    /// The shortest the handle gets, as a share of the track, so that a long list keeps a handle to see.
    float minimumShare = 0.15f;

    BOOST_DESCRIBE_CLASS(ScrollIndicator, (), (handle, vertical, minimumShare), (), ())

    /// Places the handle for the scroll view's position now; the late step does so every frame.
    void Show();
    void Start() override { Show(); }
    void LateUpdate() override { Show(); }
};

}  // namespace engine
