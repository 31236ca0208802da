// The tween runner: one a running application.

#include "engine/motion/tween_runner.h"

#include <algorithm>

#include "base/caught.h"
#include "base/log.h"

namespace engine {
// Advances an application's tweens once a frame and forgets those that are finished. The
// constructor registers a system that passes scaled and unscaled frame time to Step, and the
// destructor removes it because the callback holds this. New tweens wait in m_added until the next
// Step moves them to m_tweens, so the list being walked does not grow under the loop. Killing only
// marks a tween; the entry is erased at the end of a Step, which is why the other methods test the
// killed, inSequence and owner state themselves.
TweenRunner::TweenRunner(Application& app) : m_app(app) {
    m_system = m_app.AddSystem(Phase::Tweens, [this] {
        const Time& time = m_app.GetTime();
        Step(time.deltaTime, time.unscaledDeltaTime);
    });
}

TweenRunner::~TweenRunner() { m_app.RemoveSystem(m_system); }

Tween TweenRunner::Add(std::shared_ptr<detail::TweenState> state, double duration) {
    // A negative duration becomes zero, so -2 is stored as 0.
    state->duration = std::max(duration, 0.0);
    m_added.push_back(state);
    return Tween(std::move(state));
}

Sequence TweenRunner::CreateSequence() {
    auto state = std::make_shared<detail::SequenceState>();
    m_added.push_back(state);
    return Sequence(std::move(state));
}

void TweenRunner::Step(double scaled, double unscaled) {
    // Tweens made during this step take their first step in the next frame.
    m_tweens.insert(m_tweens.end(), m_added.begin(), m_added.end());
    m_added.clear();
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        // The copied pointer keeps the state alive for its whole turn, whatever the tween's
        // callbacks do with their handles.
        std::shared_ptr<detail::TweenState> tween = m_tweens[i];
        // A tween whose owner is gone must not step, since its getter and setter may hold raw
        // pointers into that object. Sequence members are skipped because the runner steps their
        // sequence instead.
        if (tween->killed || tween->inSequence || tween->OwnerGone()) continue;
        try {
            tween->Step(tween->unscaled ? unscaled : scaled);
        } catch (const std::exception& failure) {
            base::Caught("a tween failed and was killed: {}", failure.what());
            // Killing the failed tween stops it from throwing again every frame, and the loop
            // carries on with the rest.
            tween->killed = true;
        }
        if (tween->complete && tween->autoKill) tween->killed = true;
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->killed || tween->inSequence || tween->OwnerGone(); });
}

int TweenRunner::Kill(const Object& owner, bool complete) {
    int killed = 0;
    // Both lists are searched, so a tween made this frame that has not yet stepped is killed and
    // counted too.
    for (auto* list : {&m_tweens, &m_added})
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Index and copied pointer both stay valid if completing a tween adds another one and
            // m_added reallocates.
            std::shared_ptr<detail::TweenState> tween = (*list)[i];
            if (tween->killed || tween->inSequence || tween->ownerAddress != &owner) continue;
            tween->Kill(complete);
            ++killed;
        }
    return killed;
}

void TweenRunner::KillAll(bool complete) {
    for (auto* list : {&m_tweens, &m_added})
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<detail::TweenState> tween = (*list)[i];
            if (!tween->inSequence) tween->Kill(complete);
        }
}

std::size_t TweenRunner::Count() const {
    // Marked entries linger until the next Step erases them, so list sizes alone would count too
    // many.
    auto live = [](const auto& tween) { return !tween->killed && !tween->inSequence && !tween->OwnerGone(); };
    return static_cast<std::size_t>(std::count_if(m_tweens.begin(), m_tweens.end(), live) +
                                    std::count_if(m_added.begin(), m_added.end(), live));
}

std::size_t TweenRunner::Count(const Object& owner) const {
    auto live = [&](const auto& tween) {
        return !tween->killed && !tween->inSequence && !tween->OwnerGone() && tween->ownerAddress == &owner;
    };
    return static_cast<std::size_t>(std::count_if(m_tweens.begin(), m_tweens.end(), live) +
                                    std::count_if(m_added.begin(), m_added.end(), live));
}

Tween TweenRunner::Move(Transform& transform, glm::vec3 end, double duration) {
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->Position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, end, duration)
        .SetOwner(transform.Owner());
}

Tween TweenRunner::MoveLocal(Transform& transform, glm::vec3 end, double duration) {
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->LocalPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); }, end,
                         duration)
        .SetOwner(transform.Owner());
}

Tween TweenRunner::MoveLocalY(Transform& transform, float end, double duration) {
    Transform* t = &transform;
    return To<float>([t] { return t->LocalPosition().y; },
                     [t](float y) {
                         // Only y is tweened; x and z are read again at each write, so another
                         // tween or script can move them at the same time.
                         glm::vec3 p = t->LocalPosition();
                         p.y = y;
                         t->SetLocalPosition(p);
                     },
                     end, duration)
        .SetOwner(transform.Owner());
}

Tween TweenRunner::Scale(Transform& transform, glm::vec3 end, double duration) {
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->LocalScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, end, duration)
        .SetOwner(transform.Owner());
}

Tween TweenRunner::Rotate(Transform& transform, glm::vec3 end, double duration) {
    Transform* t = &transform;
    // Angles are blended as plain numbers, not along the shortest turn. From 350 to 10 the gap is
    // -340, so half progress gives 180.
    return To<glm::vec3>([t] { return t->LocalEulerAngles(); }, [t](glm::vec3 v) { t->SetLocalEulerAngles(v); }, end,
                         duration)
        .SetOwner(transform.Owner());
}

Tween TweenRunner::RotateWorld(Transform& transform, glm::vec3 end, double duration) {
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->EulerAngles(); }, [t](glm::vec3 v) { t->SetEulerAngles(v); }, end, duration)
        .SetOwner(transform.Owner());
}

}  // namespace engine
