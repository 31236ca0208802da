#pragma once
// Owns and advances the tweens of one application, after the routines of each frame. It is a service
// of the application, made the first time it is asked for.

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/motion/sequence.h"
#include "engine/motion/tween.h"
#include "engine/motion/value_tween.h"

namespace engine {

class TweenRunner {
public:
    explicit TweenRunner(Application& app);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// The runner of an application, made on first use.
    static TweenRunner& Of(Application& app) { return app.Service<TweenRunner>(); }

    /// Tweens a value from its current one (read when the delay has passed) to `end`.
    template <class T>
    Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, double duration) {
        return Add(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end), duration);
    }
    /// Tweens a value that has no getter from `start` to `end`.
    template <class T>
    Tween FromTo(std::function<void(T)> setter, T start, T end, double duration) {
        return To<T>([start] { return start; }, std::move(setter), end, duration);
    }

    // Transform targets; the object owns the tween.
    Tween Move(Transform& transform, glm::vec3 end, double duration);
    Tween MoveLocal(Transform& transform, glm::vec3 end, double duration);
    Tween MoveLocalY(Transform& transform, float end, double duration);
    Tween Scale(Transform& transform, glm::vec3 end, double duration);
    Tween Scale(Transform& transform, float end, double duration) { return Scale(transform, glm::vec3(end), duration); }
    /// Local Euler angles in degrees.
    Tween Rotate(Transform& transform, glm::vec3 end, double duration);
    /// World Euler angles in degrees.
    Tween RotateWorld(Transform& transform, glm::vec3 end, double duration);

    /// An empty sequence, played from the next tween step.
    Sequence CreateSequence();

    /// Kills every tween owned by `owner`; returns how many.
    int Kill(const Object& owner, bool complete = false);
    void KillAll(bool complete = false);
    /// Live tweens (sequence members are counted with their sequence).
    std::size_t Count() const;
    std::size_t Count(const Object& owner) const;

    /// Advances every tween by the frame's scaled or real time.
    void Step(double scaled, double unscaled);

private:
    Tween Add(std::shared_ptr<detail::TweenState> state, double duration);

    std::vector<std::shared_ptr<detail::TweenState>> m_tweens;
    std::vector<std::shared_ptr<detail::TweenState>> m_added;
    Application& m_app;
    Application::SystemId m_system = 0;
};

/// The runner of the current application.
inline TweenRunner& Tweens() { return TweenRunner::Of(Application::Current()); }

}  // namespace engine
