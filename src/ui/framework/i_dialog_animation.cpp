// Moves, turns, scales and fades one element of a dialog as it enters or leaves.

#include "ui/framework/i_dialog_animation.h"

#include "engine/core/application.h"
#include "engine/motion/tween_runner.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt {

VARNHOLT_COMPONENT(IDialogAnimation);

engine::GameObject& IDialogAnimation::Target() const {
    if (engine::GameObject* target = m_AnimationTarget.GetIfAlive()) return *target;
    return Owner();
}

void IDialogAnimation::Awake() {
    engine::GameObject& target = Target();
    m_rectTransform = target.GetComponent<engine::UIRect>();
    // The layout stays where it is; the animation shifts, turns and sizes the drawn element.
    m_startPos = target.GetTransform().LocalPosition();
    m_startRotate = target.GetTransform().EulerAngles();
    m_startScale = target.GetTransform().LocalScale();
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    m_canvasGroup = group ? group : &Owner().AddComponent<engine::CanvasGroup>();
}

void IDialogAnimation::StopAnimations() {
    for (engine::Tween* tween : {&m_moveTween, &m_rotateTween, &m_scaleTween, &m_fadeTween}) {
        tween->Kill();
        *tween = {};
    }
}

void IDialogAnimation::PlayInAnimation() { Play(true); }
void IDialogAnimation::PlayOutAnimation() { Play(false); }

void IDialogAnimation::Play(bool in) {
    StopAnimations();
    // Turning round ends the other direction, and says so, so that an exit waiting for it completes.
    bool& otherDoing = in ? m_doingOutAnimation : m_doingInAnimation;
    if (otherDoing) {
        otherDoing = false;
        (in ? OnOutAnimationsFinish : OnInAnimationsFinish).Invoke();
    }
    (in ? OnInAnimationsStart : OnOutAnimationsStart).Invoke();
    IDialogAnimations& set = in ? m_InAnimation : m_OutAnimation;
    bool used = in ? m_useInAnimation : m_useOutAnimation;
    if (used) set.SetTotalDuration();
    float total = set.TotalDuration();
    if (total > 0) {
        (in ? m_endTime_InAnimation : m_endTime_OutAnimation) = App().GetTime().time + total;
        (in ? m_doingInAnimation : m_doingOutAnimation) = true;
    }
    // A hidden element takes no steps; its set reports its end once it is shown again.
    if (used && (total <= 0 || Owner().ActiveInHierarchy())) StartParts(set, in, total <= 0);
    if (total <= 0) (in ? OnInAnimationsFinish : OnOutAnimationsFinish).Invoke();
}

void IDialogAnimation::StartParts(const IDialogAnimations& set, bool in, bool jump) {
    // The target may live apart from this object, so the setters hold it weakly.
    engine::Ref<engine::GameObject> target(Target());
    auto play = [this, in, jump](const BaseAnimationStruct& part, const std::function<void(glm::vec3)>& setter,
                                 glm::vec3 away, glm::vec3 rest) {
        glm::vec3 from = in ? away : rest;
        glm::vec3 to = in ? rest : away;
        if (!part.m_useAnimation) return engine::Tween{};
        if (jump) {
            // No time at all: the part is simply at its end.
            setter(to);
            return engine::Tween{};
        }
        return StartPart(part, setter, from, to);
    };
    if (set.m_MoveAni.m_useAnimation) {
        glm::vec3 away = set.m_MoveAni.GetTargetPosition(m_rectTransform.GetIfAlive(), m_startPos);
        m_moveTween = play(
            set.m_MoveAni,
            [target](glm::vec3 value) {
                if (engine::GameObject* live = target.GetIfAlive()) live->GetTransform().SetLocalPosition(value);
            },
            away, m_startPos);
    }
    m_rotateTween = play(
        set.m_RotateAni,
        [target](glm::vec3 value) {
            if (engine::GameObject* live = target.GetIfAlive()) live->GetTransform().SetEulerAngles(value);
        },
        set.m_RotateAni.m_Rotate, m_startRotate);
    m_scaleTween = play(
        set.m_ScaleAni,
        [target](glm::vec3 value) {
            if (engine::GameObject* live = target.GetIfAlive()) live->GetTransform().SetLocalScale(value);
        },
        set.m_ScaleAni.m_Scale, m_startScale);
    if (set.m_FadeAni.m_useAnimation) {
        // The fade runs from its first alpha to its last in both directions, and starts from the
        // first at once, also while it waits out its delay.
        engine::Ref<engine::CanvasGroup> group = m_canvasGroup;
        auto fade = [group](glm::vec3 value) {
            if (engine::CanvasGroup* live = group.GetIfAlive()) live->alpha = value.x;
        };
        glm::vec3 first(set.m_FadeAni.m_StartAlpha), last(set.m_FadeAni.m_EndAlpha);
        fade(first);
        if (jump)
            fade(last);
        else
            m_fadeTween = StartPart(set.m_FadeAni, fade, first, last);
    }
}

engine::Tween IDialogAnimation::StartPart(const BaseAnimationStruct& part, std::function<void(glm::vec3)> setter,
                                          glm::vec3 from, glm::vec3 to) {
    engine::Tween tween = engine::TweenRunner::Of(App()).FromTo<glm::vec3>(setter, from, to, part.m_Duration);
    tween.SetDelay(part.m_StartDelay).SetOwner(Owner());
    if (part.m_Linear)
        tween.SetEase(engine::Ease::Linear);
    else
        tween.SetEase(part.m_AnimationCurve);  // not clamped: a curve may overshoot on the way
    // A curve need not end at 1; the part still comes to rest exactly on its end value.
    tween.OnComplete([setter, to] { setter(to); });
    return tween;
}

void IDialogAnimation::LateUpdate() {
    double now = App().GetTime().time;
    // The flag drops before the event, so that a handler may start the next run.
    if (m_doingInAnimation && m_endTime_InAnimation <= now) {
        m_doingInAnimation = false;
        OnInAnimationsFinish.Invoke();
    }
    if (m_doingOutAnimation && m_endTime_OutAnimation <= now) {
        m_doingOutAnimation = false;
        OnOutAnimationsFinish.Invoke();
    }
}

}  // namespace Varnholt
