#pragma once
// Splits clicks on its object by mouse button: left, right and middle each run their own action (a
// developer tool's grid cell, say, where a right click clears).

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace Varnholt {

class UIClickEventer : public engine::Component, public engine::PointerHandler {
public:
    std::function<void()> onLeftClick;
    std::function<void()> onRightClick;
    std::function<void()> onMiddleClick;

    bool TakesPress() const override { return true; }
    bool TakesOtherButtons() const override { return true; }
    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace Varnholt
