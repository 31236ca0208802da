#pragma once
// The battle camera: it follows the hero's x in the late step, shakes on hard hits, slides ahead at
// the start of a farm stage, and lays a half-transparent dim over the battle while allies perform.

#include <boost/describe/class.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/motion/curve.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_camera.h"

namespace Varnholt {

class InGameCameraController : public engine::Component {
public:
    /// The object whose x the camera follows (the hero).
    void SetFlowTarget(engine::Ref<engine::GameObject> flowtarget) { m_flowTarget = flowtarget; }
    engine::Ref<engine::GameObject> FlowTarget() const { return m_flowTarget; }
    /// A short vertical shake; a new one restarts it.
    void DOShake();
    /// The slide ahead of the hero when a farm stage begins; a new one restarts it.
    void PlayFarmStartDirection();
    /// `visible` true clears the dim (and hides it at the end), false shows it at `m_fadeValue`.
    void DoFade(bool visible, float duration);

    engine::Ref<engine::WorldCamera> Camera() const { return m_myCamera; }
    engine::Ref<engine::SpriteRenderer> Dim() const { return m_mySpriteRenderer; }
    float OriginYPos() const { return m_originYPos; }
    float AddFarmStartValue() const { return m_addFarmStartValue; }
    bool Shaking() const { return m_shakeRoutine.Running(); }
    bool Sliding() const { return m_farmStartRoutine.Running(); }

    void Start() override;
    void LateUpdate() override;

    float m_fadeValue = 0.5f;
    engine::Curve m_shakeCurve;
    float m_shakeValue = 0.1f;
    float m_shakeDuration = 0.2f;
    engine::Curve m_farmStartCurve;
    float m_farmStartMovePos = 1.0f;
    float m_farmStartDuration = 1.0f;

private:
    engine::Routine Shake();
    engine::Routine FarmStartSlide();
    void SetDimAlpha(float alpha);

    engine::Ref<engine::WorldCamera> m_myCamera;
    engine::Ref<engine::SpriteRenderer> m_mySpriteRenderer;
    float m_originYPos = 0.68f;
    engine::RoutineHandle m_shakeRoutine;
    float m_addFarmStartValue = 0.0f;
    engine::Ref<engine::GameObject> m_flowTarget;
    engine::RoutineHandle m_farmStartRoutine;
    engine::Tween m_fadeTween;

    BOOST_DESCRIBE_CLASS(InGameCameraController, (),
                         (m_fadeValue, m_shakeCurve, m_shakeValue, m_shakeDuration, m_farmStartCurve,
                          m_farmStartMovePos, m_farmStartDuration),
                         (), (m_myCamera, m_mySpriteRenderer, m_originYPos, m_flowTarget))
};

}  // namespace Varnholt
