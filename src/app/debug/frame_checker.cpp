#include "app/debug/frame_checker.h"

#include "base/number_format.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/label.h"

namespace Varnholt {

VARNHOLT_COMPONENT(FrameChecker);

void FrameChecker::Awake() {
    if (engine::Label* label = Owner().GetComponent<engine::Label>()) label->SetColour({0.0f, 1.0f, 1.0f, 1.0f});
    StartRoutine(worstReset());
}

engine::Routine FrameChecker::worstReset() {
    for (;;) {
        co_await engine::Seconds(15.0);
        worstFps = 100.0f;
    }
}

void FrameChecker::Update() {
    auto frame = static_cast<float>(App().GetTime().unscaledDeltaTime);
    deltaTime += (frame - deltaTime) * 0.1f;
    if (deltaTime <= 0.0f) return;  // no time has passed yet: no rate to show
    msec = deltaTime * 1000.0f;
    fps = 1.0f / deltaTime;
    if (fps < worstFps) worstFps = fps;
    text = base::ToString(msec, "F1") + "ms (" + base::ToString(fps, "F1") +
           ") //worst : " + base::ToString(worstFps, "F1");
    if (engine::Label* label = Owner().GetComponent<engine::Label>()) label->SetText(text);
}

}  // namespace Varnholt
