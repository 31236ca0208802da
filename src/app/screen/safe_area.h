#pragma once
// Fits its object's UI rectangle to the part of the screen free of notches and rounded corners, by anchors,
// when it wakes; the rectangle's offsets stay as they are.

#include "engine/core/component.h"

namespace Varnholt {

class SafeArea : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Varnholt
