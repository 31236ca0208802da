// The show and hide motions and the single close of a global popup.

#include "ui/global/global_popup_base.h"

#include "app/define.h"
#include "app/util/math_datas.h"
#include "engine/core/application.h"
#include "engine/ui/canvas_group.h"

namespace Varnholt {

// Runs a popup from show to hide and then calls the end action given to BeginShow. Hide acts once
// for each show: it starts the hide motion, or, while the show motion runs, leaves a flag that
// makes that motion go on into the hide. Without contents there is no motion, and Hide finishes at
// once.
void GlobalPopupBase::BeginShow(EndHideAction endHideAction, bool backKey) {
    m_endHideAction = std::move(endHideAction);
    if (engine::GameObject* close = m_closeBtn.GetIfAlive()) close->SetActive(false);
    m_closing = false;
    m_hideAfterShow = false;
    // The handler holds a checked reference, so a back press after the popup is gone does nothing.
    if (backKey && Define::EnableBackBtn)
        m_backKey.Hold([self = engine::Ref<GlobalPopupBase>(this)] {
            if (self) self->OnBackKey();
        });
    if (!m_contents) {
        Pose(1, 1);
        return;
    }
    if (!m_routine.Running()) m_routine = StartRoutine(ShowMotion());
}

void GlobalPopupBase::Hide() {
    // A second press during the hide ends here, so it cannot start another motion.
    if (m_closing) return;
    m_closing = true;
    ClearActions();
    // Released before the motion, so the back key is not held while the popup shrinks.
    m_backKey.Release();
    if (!m_contents) {
        Finish();
        return;
    }
    // The show motion ends first; the hide follows it.
    if (m_routine.Running()) {
        m_hideAfterShow = true;
        return;
    }
    m_routine = StartRoutine(HideMotion());
}

// Takes the scale as a share of m_maxSize and adds the canvas group if the contents lack one.
void GlobalPopupBase::Pose(float scale01, float alpha) {
    engine::GameObject* contents = m_contents.GetIfAlive();
    if (!contents) return;
    contents->GetTransform().SetLocalScale(m_maxSize * scale01);
    auto* group = contents->GetComponent<engine::CanvasGroup>();
    if (!group) group = &contents->AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
}

engine::Routine GlobalPopupBase::ShowMotion() {
    const double start = App().GetTime().time;
    const double duration = m_showSeconds;
    auto grow = [this](float s) {
        engine::GameObject* contents = m_contents.GetIfAlive();
        if (!contents) return;
        // Grows from m_minSize, not from zero: with sizes 0.5 and 1, s = 0.5 gives 0.75.
        contents->GetTransform().SetLocalScale(m_minSize + (m_maxSize - m_minSize) * s);
        auto* group = contents->GetComponent<engine::CanvasGroup>();
        if (!group) group = &contents->AddComponent<engine::CanvasGroup>();
        group->alpha = s;
    };
    grow(0);
    while (App().GetTime().time <= start + duration) {
        // The angle runs from 0 to 90 degrees, so the motion starts fast and slows down: halfway,
        // s is about 0.71.
        grow(MathDatas::Sin(static_cast<float>((App().GetTime().time - start) / duration * 90.0)));
        co_await engine::NextFrame();
    }
    // A frame seldom falls exactly on the end time, so the full size is set outright.
    grow(1);
    if (m_hideAfterShow) {
        m_hideAfterShow = false;
        engine::Routine hide = HideMotion();
        co_await hide;
    }
}

engine::Routine GlobalPopupBase::HideMotion() {
    const double start = App().GetTime().time;
    const double duration = m_hideSeconds;
    Pose(1, 1);
    while (App().GetTime().time <= start + duration) {
        float s = MathDatas::Sin(static_cast<float>((App().GetTime().time - start) / duration * 90.0));
        Pose(1 - s, 1 - s);
        co_await engine::NextFrame();
    }
    Pose(0, 0);
    Finish();
}

void GlobalPopupBase::Finish() {
    EndHideAction endHide = std::move(m_endHideAction);
    // Emptied explicitly, as a moved-from callable need not be empty, and before the call, so the
    // action cannot run twice.
    m_endHideAction = {};
    if (endHide) endHide(*this);
}

}  // namespace Varnholt
