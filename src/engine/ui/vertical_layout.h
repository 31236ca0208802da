#pragma once
// Lays its children out in a column from top to bottom.

#include <boost/describe/class.hpp>
#include "engine/ui/layout_group.h"

namespace engine {

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(false) {}
    BOOST_DESCRIBE_CLASS(VerticalLayout, (LinearLayout), (), (), ())
};

}  // namespace engine
