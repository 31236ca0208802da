#pragma once
// Clips the drawing and the pointer of its subtree to its rectangle.

#include <boost/describe/class.hpp>
#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {
public:
    /// Grows (positive) or shrinks the clip, in layout units on every side.
    float padding = 0;

    BOOST_DESCRIBE_CLASS(RectMask, (), (padding), (), ())
};

}  // namespace engine
