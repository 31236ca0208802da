#pragma once
// A developer's frame-rate readout: the smoothed frame time in milliseconds, the rate, and the worst
// rate of the last 15 seconds, shown in a label on its object, or else in a strip of its own along the
// top of the screen, over everything (start-up adds it to the scene manager, which is no UI object).

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Label;
}

namespace Varnholt {

class FrameChecker : public engine::Component {
public:
    /// Smoothed seconds a frame.
    float deltaTime = 0.0f;
    float msec = 0.0f;
    float fps = 0.0f;
    float worstFps = 100.0f;
    /// The strip's canvas draws over every other: the intro's, the dialogs' and the log viewer's.
    static constexpr int kSortOrder = 1000;
    /// "16.7ms (60.0) //worst : 58.3"
    std::string text;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Where the readout shows: the label on this object, else the strip laid over the screen; null
    /// when there is neither (no UI).
    engine::Label* Readout() const;

private:
    engine::Routine worstReset();
    /// A strip a twenty-fifth of the screen high along its top, on a canvas of its own.
    engine::Label* MakeReadout();

    engine::Ref<engine::GameObject> m_readout;
};

}  // namespace Varnholt
