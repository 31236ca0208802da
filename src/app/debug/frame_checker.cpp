/*
 * Measures a smoothed frame time every frame and writes it, with the rate and the recent worst
 * rate, to a label. Awake finds or builds that label and starts the routine that resets the worst
 * rate; Update then does the measuring and looks the label up again each time. Without a label the
 * figures are still kept.
 */
#include "app/debug/frame_checker.h"

#include "base/number_format.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace Varnholt {

VARNHOLT_COMPONENT(FrameChecker);

void FrameChecker::Awake() {
    engine::Label* label = Owner().GetComponent<engine::Label>();
    if (!label) label = MakeReadout();
    if (label) label->SetColour({0.0f, 1.0f, 1.0f, 1.0f});
    StartRoutine(worstReset());
}

engine::Label* FrameChecker::MakeReadout() {
    if (!engine::UISystem::Of(App())) return nullptr;  // nothing is drawn without a UI
    // A canvas of its own, drawn over every other, cutscenes included, as a developer's overlay is.
    engine::GameObject& readout = Owner().CreateChild("FrameReadout");
    readout.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    readout.AddComponent<engine::UIRect>().Fill();
    // Kept as a reference that can tell whether the object is still alive, since Readout and
    // OnDestroy may run after it has gone.
    m_readout = engine::Ref<engine::GameObject>(readout);
    // Four hundredths of the screen's height, in whole units, for the strip and its letters alike.
    float screen = readout.GetComponent<engine::Canvas>()->LayoutSize().y;
    // Integer division drops the fraction: a height of 720 gives 2880 / 100 = 28, and 1080 gives
    // 43. A canvas with no height yet counts as 720.
    float height = static_cast<float>(static_cast<int>(screen > 0 ? screen : 720.0f) * 4 / 100);
    engine::GameObject& strip = readout.CreateChild("Text");
    engine::UIRect& rect = strip.AddComponent<engine::UIRect>();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // Both anchors lie on the top edge, so the strip spans the full width and hangs down by its
    // height.
    rect.SetOffsets({0.0f, -height}, {0.0f, 0.0f});
    engine::Label& label = strip.AddComponent<engine::Label>();
    label.SetAlignment(engine::HAlign::Left, engine::VAlign::Top);
    label.SetSize(height);
    label.SetShrink(true, 6);
    label.SetLiteral(true);
    return &label;
}

engine::Label* FrameChecker::Readout() const {
    if (engine::Label* own = Owner().GetComponent<engine::Label>()) return own;
    engine::GameObject* readout = m_readout.GetIfAlive();
    engine::GameObject* strip = readout ? readout->Find("Text") : nullptr;
    return strip ? strip->GetComponent<engine::Label>() : nullptr;
}

void FrameChecker::OnDestroy() {
    if (engine::GameObject* readout = m_readout.GetIfAlive()) readout->Destroy();
}

engine::Routine FrameChecker::worstReset() {
    for (;;) {
        co_await engine::Seconds(15.0);
        // The next Update lowers this to the current rate. Rates above 100 never replace it, so a
        // fast game shows 100 as its worst.
        worstFps = 100.0f;
    }
}

void FrameChecker::Update() {
    auto frame = static_cast<float>(App().GetTime().unscaledDeltaTime);
    // Each frame moves the average a tenth of the way: from 0.020, one frame of 0.100 gives 0.028,
    // or 35.7 frames a second instead of 10. The worst rate is taken from this average, so it
    // softens single spikes too.
    deltaTime += (frame - deltaTime) * 0.1f;
    if (deltaTime <= 0.0f) return;  // no time has passed yet: no rate to show
    msec = deltaTime * 1000.0f;
    fps = 1.0f / deltaTime;
    if (fps < worstFps) worstFps = fps;
    text = base::ToString(msec, "F1") + "ms (" + base::ToString(fps, "F1") +
           ") //worst : " + base::ToString(worstFps, "F1");
    if (engine::Label* label = Readout()) label->SetText(text);
}

}  // namespace Varnholt
