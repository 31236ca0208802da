#pragma once
// A quiet screen over the game while it plays on underneath: the clock and date, the farming stage and
// the battery, redrawn once a second, left by sliding the knob to the end of its track.

#include <boost/describe.hpp>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/widgets/ui_push_btn.h"

namespace Varnholt {

class GlobalPowerSavingDialog : public IDialog {
public:
    engine::Ref<engine::Image> m_batteryPer_BGImage;
    engine::Ref<engine::Label> m_batteryPer_Text;
    engine::Ref<engine::Label> m_nowTime;
    engine::Ref<engine::Label> m_today;
    engine::Ref<engine::Label> m_currentFarmStage;
    engine::Ref<UIPushBtn> m_sliderPushBtn;
    engine::Ref<engine::GameObject> m_sliderIcon;
    engine::Ref<engine::GameObject> m_targetRectTr;
    engine::Ref<engine::GameObject> m_sliderStartPos;
    engine::Ref<engine::GameObject> m_sliderEndPos;
    float m_unLockCheckDistance = 5;

    /// The battery level (0 to 1) as the screen reads it: its gauge colour and its percent text.
    static glm::vec4 BatteryColour(float level);
    static std::string BatteryText(float level);
    /// "am 9:05" for 09:05; noon and midnight read 12.
    static std::string ClockText(int hour, int minute);

    void RefreshUI();
    void StartSlice();
    void EndSlice();
    /// The pointer, in canvas units, as the knob last heard it.
    void SetPointer(glm::vec2 canvasPoint) { m_pointer = canvasPoint; }

protected:
    void OnLoad() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUnload() override;

private:
    engine::Routine RefreshTimer();
    engine::Routine PlaySlice();
    /// The x of an object's centre, or of the pointer, in the track's own space.
    std::optional<float> TrackX(glm::vec2 canvasPoint) const;
    std::optional<float> TrackX(const engine::Ref<engine::GameObject>& object) const;
    void PutKnob(float trackX);

    engine::RoutineHandle m_refreshTimer;
    bool m_blockRefreshUILoop = false;
    engine::RoutineHandle m_playSlice;
    bool m_doSlice = false;
    glm::vec2 m_pointer{0.0f};
    bool m_hooked = false;

    BOOST_DESCRIBE_CLASS(GlobalPowerSavingDialog, (IDialog),
                         (m_batteryPer_BGImage, m_batteryPer_Text, m_nowTime, m_today, m_currentFarmStage,
                          m_sliderPushBtn, m_sliderIcon, m_targetRectTr, m_sliderStartPos, m_sliderEndPos,
                          m_unLockCheckDistance),
                         (), ())
};

}  // namespace Varnholt
