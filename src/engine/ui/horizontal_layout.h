#pragma once
// Lays its children out in a row from left to right.

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(true) {}
};

}  // namespace engine
