#pragma once
// A handle to a running tween or sequence: settings are chained onto it, and it controls the tween
// afterwards. A handle outlives its tween safely; calls on a finished one do nothing.

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/motion/curve.h"
#include "engine/motion/ease.h"

namespace engine {

/// How a tween repeats: from the start, back and forth, or on from where the last loop ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental)

namespace detail {

/// The time line every tween and sequence shares: delay, duration, loops, callbacks and owner.
class TweenState {
public:
    virtual ~TweenState() = default;

    /// Moves the tween to `elapsed` seconds since it was created (delay included).
    void Goto(double elapsed);
    /// Advances by `seconds`; does nothing while paused.
    void Step(double seconds) {
        if (!paused) Goto(elapsed + seconds);
    }
    /// Back to before its start (the start values stay captured); callbacks fire again.
    virtual void Rewind();
    /// Delay plus every loop; infinite when looping for ever.
    double TotalDuration() const;
    bool OwnerGone() const;
    void Kill(bool complete);

    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;  ///< -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::shared_ptr<const Curve> curve;  ///< replaces the ease when set
    bool unscaled = false;
    bool relative = false;
    bool from = false;
    bool autoKill = true;
    bool paused = false;
    bool hasOwner = false;
    std::weak_ptr<LifeToken> owner;
    const Object* ownerAddress = nullptr;  ///< identity only, for killing by owner
    std::function<void()> onStart, onUpdate, onComplete;

    double elapsed = 0.0;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool inSequence = false;

protected:
    /// Captures the start value; runs once, when the delay has passed.
    virtual void Begin() {}
    /// Shows the tween at `local` seconds into a loop (already mirrored for a yoyo) of loop `loop`.
    virtual void Render(double local, int loop) = 0;
    /// The eased fraction at `local` seconds into a loop.
    float Progress(double local) const;
};

}  // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : m_state(std::move(state)) {}

    Tween& SetEase(Ease ease);
    /// Shapes the progress by a curve over 0..1 in place of an ease.
    Tween& SetEase(Curve curve);
    Tween& SetDelay(double seconds);
    /// `count` loops in all; -1 repeats for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, unaffected by the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// Runs from the given end value back to the current one.
    Tween& From();
    /// The tween dies quietly, with no callback, once the owner is destroyed.
    Tween& SetOwner(const Object& owner);
    /// When false the tween stays after completing, to be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    /// Stops the tween; with `complete` it first jumps to its end and raises on-complete.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    /// Rewinds and plays again (a tween kept with SetAutoKill(false) may be restarted after it ended).
    void Restart();
    void Rewind();

    /// Not killed (a completed tween that is kept counts as active).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    double Elapsed() const;
    double Duration() const;

    const std::shared_ptr<detail::TweenState>& State() const { return m_state; }
    explicit operator bool() const { return IsActive(); }

private:
    std::shared_ptr<detail::TweenState> m_state;
};

}  // namespace engine
