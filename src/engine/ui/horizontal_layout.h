#pragma once
// Lays its children out in a row from left to right.

#include <boost/describe/class.hpp>
#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(true) {}
    BOOST_DESCRIBE_CLASS(HorizontalLayout, (LinearLayout), (), (), ())
};

}  // namespace engine
