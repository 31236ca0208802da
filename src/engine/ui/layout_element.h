#pragma once
// Overrides the preferred size a layout group sees for this object, or takes it out of layout.

#include <boost/describe/class.hpp>
#include "engine/core/component.h"

namespace engine {

class LayoutElement : public Component {
public:
    /// Negative: use the object's own preferred size on that axis.
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Share of the spare room along a row or column when the group expands its children (0: none).
    float flexibleWidth = 0;
    float flexibleHeight = 0;
    bool ignoreLayout = false;

    BOOST_DESCRIBE_CLASS(LayoutElement, (),
                         (preferredWidth, preferredHeight, flexibleWidth, flexibleHeight, ignoreLayout), (), ())
};

}  // namespace engine
