// The power-saving screen.

#include "ui/content/settings/global_power_saving_dialog.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/stage_rows.h"
#include "engine/core/application.h"
#include "engine/platform/battery.h"
#include "engine/platform/clock.h"
#include "engine/platform/local_date_time.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_transform.h"
#include "live/local_time_text.h"

namespace Varnholt {

// Shows battery, time, date and farm stage, redrawn once a second while the dialog is open, and
// closes when a knob is slid to the end of its track. The knob's pointer events record where the
// finger is, a routine started by the press moves the knob there each frame, and the release
// decides between closing and sliding back. Finger, start mark and end mark are all turned into x
// positions in the track's own space, so they can be compared directly. `OnEnter` resets both the
// timer and the knob, so the dialog can be opened again.
VARNHOLT_COMPONENT(GlobalPowerSavingDialog);

// The limits belong to the band above them: exactly 0.3 gets the middle colour and exactly 0.7 the
// last.
glm::vec4 GlobalPowerSavingDialog::BatteryColour(float level) {
    if (level < 0.3f) return {0.93f, 0.27f, 0.27f, 1.0f};
    if (level < 0.7f) return {0.96f, 0.78f, 0.19f, 1.0f};
    return {0.36f, 0.76f, 0.35f, 1.0f};
}

// The fraction is cut off, not rounded, so 0.999 reads 99% and only a full level reads 100%.
// Levels outside 0 to 1 are held to 0% or 100%.
std::string GlobalPowerSavingDialog::BatteryText(float level) {
    float percent = std::clamp(level * 100.0f, 0.0f, 100.0f);
    return fmt::format("{}%", static_cast<int>(percent));
}

// Hours 0 and 12 both show as 12: 0:07 gives "am 12:07", 12:30 gives "pm 12:30" and 13:05 gives
// "pm 1:05".
std::string GlobalPowerSavingDialog::ClockText(int hour, int minute) {
    int dial = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{} {}:{:02}", hour > 11 ? "pm" : "am", dial, minute);
}

void GlobalPowerSavingDialog::OnLoad() {
    if (m_hooked) return;
    UIPushBtn* push = m_sliderPushBtn.GetIfAlive();
    if (!push) return;
    // Set only once the button is found, so a load without it leaves the hooks to a later load.
    m_hooked = true;
    // The callbacks hold this reference and check it, so one that fires after the dialog is gone
    // does nothing.
    engine::Ref<GlobalPowerSavingDialog> self(this);
    push->SetOnPushStart([self] {
        if (GlobalPowerSavingDialog* dialog = self.GetIfAlive()) dialog->StartSlice();
    });
    push->SetOnPushEnd([self] {
        if (GlobalPowerSavingDialog* dialog = self.GetIfAlive()) dialog->EndSlice();
    });
    push->SetDownDelay(0);
    // The knob's own pointer events tell where the finger is.
    engine::GameObject& knob = push->Owner();
    engine::EventTrigger* trigger = knob.GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = &knob.AddComponent<engine::EventTrigger>();
    auto follow = [self](const engine::PointerEvent& event) {
        if (GlobalPowerSavingDialog* dialog = self.GetIfAlive()) dialog->SetPointer(event.position);
    };
    // The press is followed as well as the drag; otherwise a press without movement would send the
    // knob to where the last touch ended.
    trigger->onPointerDown.Add(Owner(), follow);
    trigger->onDrag.Add(Owner(), follow);
}

void GlobalPowerSavingDialog::OnEnter() {
    // Any earlier loop is stopped first so that two never run together. The flag must be cleared
    // before the new routine starts, because the loop tests it before its first redraw.
    m_refreshTimer.Stop();
    m_blockRefreshUILoop = false;
    m_refreshTimer = StartRoutine(RefreshTimer());
    m_doSlice = false;
    // Putting the knob at the start mark gives it an offset of 0. The fallback value is never used
    // for placing, since `PutKnob` returns when the start can't be measured.
    PutKnob(TrackX(m_sliderStartPos).value_or(0));
}

void GlobalPowerSavingDialog::OnExit() {
    m_refreshTimer.Stop();
    m_blockRefreshUILoop = true;
}

void GlobalPowerSavingDialog::OnUnload() { m_blockRefreshUILoop = true; }

// Draws before it waits, so the first values don't lag a second behind the opening.
engine::Routine GlobalPowerSavingDialog::RefreshTimer() {
    while (!m_blockRefreshUILoop) {
        RefreshUI();
        co_await engine::Seconds(1.0);
    }
}

void GlobalPowerSavingDialog::RefreshUI() {
    if (engine::Label* text = m_batteryPer_Text.GetIfAlive()) {
        engine::BatteryInfo battery = engine::GetBatteryInfo();
        // A negative percentage or a missing battery counts as full, giving "100%" and the last
        // colour.
        float level = battery.percent >= 0 && battery.status != engine::BatteryStatus::NoBattery
                          ? static_cast<float>(battery.percent) / 100.0f
                          : 1.0f;
        if (engine::Image* gauge = m_batteryPer_BGImage.GetIfAlive()) {
            gauge->fillAmount = level;
            gauge->colour = BatteryColour(level);
        }
        text->SetText(BatteryText(level));
    }
    double now = WallNow();
    const engine::Clock* clock = App().FindService<engine::Clock>();
    // Without a clock service the offset is 0, so the time is shown with no local shift.
    engine::LocalDateTime local = engine::LocalDateTime::At(now, clock ? clock->UtcOffsetSeconds(now) : 0);
    if (engine::Label* time = m_nowTime.GetIfAlive()) time->SetText(ClockText(local.hour, local.minute));
    if (engine::Label* today = m_today.GetIfAlive())
        today->SetText(fmt::format("{}/{}/{}", local.month, local.day, local.year));
    if (engine::Label* stage = m_currentFarmStage.GetIfAlive()) {
        const FarmStageData* row =
            DungeonDataManager::isAlive() ? DungeonDataManager::Instance()->GetFarmProgressStageData() : nullptr;
        // With no stage to report the label is emptied, so an old stage doesn't linger.
        stage->SetText(row ? fmt::format("stage {}", row->FarmStageID) : std::string());
    }
}

// Gives no value when the track is gone or the point can't be converted; callers then leave the
// knob where it is.
std::optional<float> GlobalPowerSavingDialog::TrackX(glm::vec2 canvasPoint) const {
    engine::GameObject* track = m_targetRectTr.GetIfAlive();
    if (!track) return std::nullopt;
    std::optional<glm::vec2> local = engine::UIPointToLocal(*track, canvasPoint);
    if (!local) return std::nullopt;
    return local->x;
}

// Measures the centre of the object's rectangle after its transforms, then converts it like any
// canvas point.
std::optional<float> GlobalPowerSavingDialog::TrackX(const engine::Ref<engine::GameObject>& object) const {
    engine::GameObject* found = object.GetIfAlive();
    engine::UIRect* rect = found ? found->GetComponent<engine::UIRect>() : nullptr;
    if (!rect) return std::nullopt;
    return TrackX(engine::TransformedBounds(engine::UIToCanvasMatrix(*found), rect->CanvasRect()).Centre());
}

// The knob is laid out at the track's start; its transform moves it along the track from there.
void GlobalPowerSavingDialog::PutKnob(float trackX) {
    engine::GameObject* knob = m_sliderIcon.GetIfAlive();
    std::optional<float> start = TrackX(m_sliderStartPos);
    if (!knob || !start) return;
    glm::vec3 position = knob->GetTransform().LocalPosition();
    // The offset is the distance from the start mark: with the start at -100, a target of 20 gives
    // 120. The knob's parent must share the track's scale for the two to agree.
    position.x = trackX - *start;
    position.z = 0;
    knob->GetTransform().SetLocalPosition(position);
}

void GlobalPowerSavingDialog::StartSlice() {
    // Must be set before the routine starts, since `PlaySlice` runs only while it is true.
    m_doSlice = true;
    m_playSlice.Stop();
    m_playSlice = StartRoutine(PlaySlice());
}

engine::Routine GlobalPowerSavingDialog::PlaySlice() {
    while (m_doSlice) {
        // The marks are measured again each frame, so the limits follow the track if its layout
        // changes during a slide.
        std::optional<float> x = TrackX(m_pointer), start = TrackX(m_sliderStartPos), end = TrackX(m_sliderEndPos);
        // `std::clamp` needs its upper bound no lower than its lower one; `std::max` ensures that,
        // and an end mark left of the start pins the knob to the start.
        if (x && start && end) PutKnob(std::clamp(*x, *start, std::max(*start, *end)));
        co_await engine::NextFrame();
    }
}

// Judges by where the knob stands, not by the finger, undoing the sum in `PutKnob`. With the start
// at -100, the end at 100 and an offset of 190, the knob is at 90 and 10 short, so the dialog
// closes if the allowed distance is 10 or more.
void GlobalPowerSavingDialog::EndSlice() {
    m_doSlice = false;
    m_playSlice.Stop();
    std::optional<float> start = TrackX(m_sliderStartPos), end = TrackX(m_sliderEndPos);
    engine::GameObject* knob = m_sliderIcon.GetIfAlive();
    if (!start || !end || !knob) return;
    float knobX = *start + knob->GetTransform().LocalPosition().x;
    // When closing, the knob stays where it was let go; the next `OnEnter` puts it back.
    if (*end - knobX <= m_unLockCheckDistance)
        IDialog::RequestDialogExit<GlobalPowerSavingDialog>(false);
    else
        PutKnob(*start);
}

}  // namespace Varnholt
