// Tween animations: the described tween is made once and kept for replays.

#include "engine/motion/tween_animation.h"

#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/motion/animated_look.h"
#include "engine/motion/tween_runner.h"
#include "engine/templates/component_registry.h"

namespace engine {

// Turns template fields into one tween and lets callers play, pause, rewind or replay it. Start
// and Play lead to Make, which picks a runner call by kind and stores the handle in m_tween; the
// runner then advances the tween each frame, and the other methods act on that handle. The tween
// outlives its own end and is killed in OnDestroy.
VARNHOLT_COMPONENT(TweenAnimation);

namespace {

AnimatedLook* LookOf(const GameObject& object) {
    // With several looks on one object, the first in component order wins; null means there is
    // none.
    for (const auto& component : object.Components())
        if (auto* look = dynamic_cast<AnimatedLook*>(component.get())) return look;
    return nullptr;
}

}  // namespace

void TweenAnimation::Make() {
    // An active tween is reused as it stands, so fields changed after the first Play have no
    // effect until it is killed and made again.
    if (m_tween.IsActive()) return;
    TweenRunner& runner = TweenRunner::Of(App());
    Transform& transform = GetTransform();
    glm::vec3 end(endValue);
    switch (kind) {
        case Kind::Move: m_tween = runner.Move(transform, end, duration); break;
        case Kind::LocalMove: m_tween = runner.MoveLocal(transform, end, duration); break;
        case Kind::Scale: m_tween = runner.Scale(transform, end, duration); break;
        case Kind::Rotate: m_tween = runner.Rotate(transform, end, duration); break;
        case Kind::Fade:
        case Kind::Colour: {
            AnimatedLook* look = LookOf(Owner());
            if (!look) {
                base::Error("the tween animation of {} fades a colour, but nothing there has one", Owner().Path());
                return;
            }
            if (kind == Kind::Fade)
                m_tween = runner.To<float>([look] { return look->AnimatedColour().a; },
                                           [look](float alpha) {
                                               // The colour is read afresh at each write and only
                                               // alpha is replaced, so red, green and blue changed
                                               // by other code during the fade survive.
                                               glm::vec4 colour = look->AnimatedColour();
                                               colour.a = alpha;
                                               look->SetAnimatedColour(colour);
                                           },
                                           endValue.x, duration);
            else
                m_tween = runner.To<glm::vec4>([look] { return look->AnimatedColour(); },
                                               [look](glm::vec4 colour) { look->SetAnimatedColour(colour); }, endValue,
                                               duration);
            // The look is a component of this object, so the object owns the tween.
            m_tween.SetOwner(Owner());
            break;
        }
    }
    m_tween.SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetRelative(relative).SetUnscaled(unscaled);
    // The runner kills a completed tween that has auto-kill on and drops it from its list, which
    // would leave Restart and Rewind nothing to replay.
    m_tween.SetAutoKill(false);
    if (from) m_tween.From();
}

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::Play() {
    Make();
    m_tween.Play();
}

void TweenAnimation::Pause() { m_tween.Pause(); }

void TweenAnimation::Restart() {
    if (!m_tween.IsActive()) {
        Play();
        return;
    }
    m_tween.Restart();
}

void TweenAnimation::Rewind() { m_tween.Rewind(); }

void TweenAnimation::OnDestroy() { m_tween.Kill(); }

}  // namespace engine
