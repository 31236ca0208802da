#pragma once
// A developer's frame-rate readout: the smoothed frame time in milliseconds, the rate, and the worst
// rate of the last 15 seconds, shown in a label on its object when it has one.

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Varnholt {

class FrameChecker : public engine::Component {
public:
    /// Smoothed seconds a frame.
    float deltaTime = 0.0f;
    float msec = 0.0f;
    float fps = 0.0f;
    float worstFps = 100.0f;
    /// "16.7ms (60.0) //worst : 58.3"
    std::string text;

    void Awake() override;
    void Update() override;

private:
    engine::Routine worstReset();
};

}  // namespace Varnholt
