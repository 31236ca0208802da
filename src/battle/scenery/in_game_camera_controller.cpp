// The battle camera's follow, shake, start slide and ally dim.

#include "battle/scenery/in_game_camera_controller.h"

#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/motion/tween_runner.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(InGameCameraController);

void InGameCameraController::Start() {
    // The shake swings around this height and returns to it, so it must be read while the camera
    // is at rest.
    m_originYPos = GetTransform().LocalPosition().y;
    m_addFarmStartValue = 0.0f;
}

// Writes x alone and leaves y to Shake, so a shake and the follow can run together. The start
// slide comes in through the added offset.
void InGameCameraController::LateUpdate() {
    engine::GameObject* target = m_flowTarget.GetIfAlive();
    if (!target) return;
    engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    position.x = target->GetTransform().Position().x + m_addFarmStartValue;
    transform.SetPosition(position);
}

void InGameCameraController::DOShake() {
    if (m_shakeDuration == 0.0f) return;
    // Two shakes running at once would both write y. A zero duration returns before this and
    // leaves a running shake alone.
    m_shakeRoutine.Stop();
    m_shakeRoutine = StartRoutine(Shake());
}

void InGameCameraController::PlayFarmStartDirection() {
    if (m_farmStartDuration == 0.0f) return;
    m_farmStartRoutine.Stop();
    m_farmStartRoutine = StartRoutine(FarmStartSlide());
}

engine::Routine InGameCameraController::Shake() {
    const engine::Time& time = App().GetTime();
    const double start = time.time;
    const double end = start + m_shakeDuration;
    engine::Transform& transform = GetTransform();
    // `time` is a reference, so it shows the new time after each wait.
    while (time.time < end) {
        const float t = static_cast<float>((time.time - start) / m_shakeDuration);
        glm::vec3 local = transform.LocalPosition();
        // With duration 0.2, 0.05 s in gives t = 0.25; if the curve is 0.5 there and the value
        // 0.1, the camera sits 0.05 above rest.
        local.y = m_originYPos + m_shakeValue * m_shakeCurve.Evaluate(t);
        transform.SetLocalPosition(local);
        co_await engine::NextFrame();
    }
    // Back exactly at rest, whatever the curve's last key.
    glm::vec3 local = transform.LocalPosition();
    local.y = m_originYPos;
    transform.SetLocalPosition(local);
    m_shakeRoutine = {};
}

engine::Routine InGameCameraController::FarmStartSlide() {
    const engine::Time& time = App().GetTime();
    const double start = time.time;
    const double end = start + m_farmStartDuration;
    while (time.time < end) {
        const float t = static_cast<float>((time.time - start) / m_farmStartDuration);
        // Sets only the offset, which LateUpdate adds to the target's x; the slide is therefore
        // not seen while there is no target.
        m_addFarmStartValue = m_farmStartMovePos * m_farmStartCurve.Evaluate(t);
        co_await engine::NextFrame();
    }
    // The camera ends on the target's x, so a curve whose last value is not 0 makes it jump there.
    m_addFarmStartValue = 0.0f;
    m_farmStartRoutine = {};
}

void InGameCameraController::SetDimAlpha(float alpha) {
    if (engine::SpriteRenderer* dim = m_mySpriteRenderer.GetIfAlive()) {
        glm::vec4 colour = dim->Colour();
        colour.a = alpha;
        dim->SetColour(colour);
    }
}

void InGameCameraController::DoFade(bool visible, float duration) {
    engine::SpriteRenderer* dim = m_mySpriteRenderer.GetIfAlive();
    if (!dim) return;
    // An earlier fade left running would fight over the alpha, and the end of a clear would switch
    // off a dim that is being shown again.
    m_fadeTween.Kill();
    // The callbacks run in later frames, so they hold a reference they can test instead of a bare
    // `this`.
    engine::Ref<InGameCameraController> self(this);
    auto getAlpha = [self]() {
        engine::SpriteRenderer* target = self ? self->m_mySpriteRenderer.GetIfAlive() : nullptr;
        return target ? target->Colour().a : 0.0f;
    };
    auto setAlpha = [self](float alpha) {
        if (self) self->SetDimAlpha(alpha);
    };
    engine::TweenRunner& tweens = engine::TweenRunner::Of(App());
    if (visible) {
        m_fadeTween = tweens.To<float>(getAlpha, setAlpha, 0.0f, duration).SetOwner(dim->Owner()).OnComplete([self] {
            if (!self) return;
            if (engine::SpriteRenderer* target = self->m_mySpriteRenderer.GetIfAlive())
                target->Owner().SetActive(false);
        });
    } else {
        // A finished clear switched this object off, so it has to be on again before the dim can
        // be seen.
        dim->Owner().SetActive(true);
        m_fadeTween = tweens.To<float>(getAlpha, setAlpha, m_fadeValue, duration).SetOwner(dim->Owner());
    }
}

}  // namespace Varnholt
