#pragma once
// Moves, turns, scales and fades one element of a dialog as it enters or leaves, on the engine's
// tweens, and reports when the whole set of a direction is over (its longest part, delay included).
//
//   <Object name="Panel"><IDialogAnimation m_useOutAnimation="true"
//       m_OutAnimation.m_ScaleAni.m_useAnimation="true" m_OutAnimation.m_ScaleAni.m_Duration="0.2"
//       m_OutAnimation.m_ScaleAni.m_Scale="0 0 1"/></Object>

#include <boost/describe.hpp>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/motion/tween.h"
#include "ui/framework/dialog_animation_structs.h"

namespace engine {
class CanvasGroup;
class UIRect;
}  // namespace engine

namespace Varnholt {

class IDialogAnimation : public engine::Component {
public:
    /// The element that moves, turns and scales; unset: this object. The fade is always this object's.
    engine::Ref<engine::GameObject> m_AnimationTarget;
    bool m_useInAnimation = false;
    bool m_useOutAnimation = false;
    IDialogAnimations m_InAnimation;
    IDialogAnimations m_OutAnimation;

    engine::Event<> OnInAnimationsStart;
    engine::Event<> OnInAnimationsFinish;
    engine::Event<> OnOutAnimationsStart;
    engine::Event<> OnOutAnimationsFinish;

    void PlayInAnimation();
    void PlayOutAnimation();
    bool IsDoingInAnimation() const { return m_doingInAnimation; }
    bool IsDoingOutAnimation() const { return m_doingOutAnimation; }
    /// Stops the four parts where they stand.
    void StopAnimations();

    /// The resting values taken at wake.
    glm::vec3 StartPosition() const { return m_startPos; }
    glm::vec3 StartRotation() const { return m_startRotate; }
    glm::vec3 StartScale() const { return m_startScale; }

    void Awake() override;
    /// The end of a set is checked after the tweens of the frame have run, so its values are reached.
    void LateUpdate() override;

private:
    void Play(bool in);
    /// Starts the parts of a set that play; with `jump` each is put on its end value at once.
    void StartParts(const IDialogAnimations& set, bool in, bool jump);
    engine::GameObject& Target() const;
    engine::Tween StartPart(const BaseAnimationStruct& part, std::function<void(glm::vec3)> setter, glm::vec3 from,
                            glm::vec3 to);

    bool m_doingInAnimation = false;
    double m_endTime_InAnimation = 0;
    bool m_doingOutAnimation = false;
    double m_endTime_OutAnimation = 0;
    engine::Ref<engine::UIRect> m_rectTransform;
    glm::vec3 m_startPos{0.0f};
    glm::vec3 m_startRotate{0.0f};
    glm::vec3 m_startScale{1.0f};
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Tween m_moveTween, m_rotateTween, m_scaleTween, m_fadeTween;

    BOOST_DESCRIBE_CLASS(IDialogAnimation, (),
                         (m_AnimationTarget, m_useInAnimation, m_useOutAnimation, m_InAnimation, m_OutAnimation), (),
                         ())
};

}  // namespace Varnholt
