// The shared time line of tweens and the handle that controls them.

#include "engine/motion/tween.h"

#include <cmath>
#include <limits>

#include "base/caught.h"
#include "base/log.h"

namespace engine {
namespace detail {
namespace {

// Keeps the time line that tweens and sequences share, and the handle that controls it. Goto turns
// a time into a loop and a position within it, passes them to the virtual Render and then raises
// the callbacks; Kill, Rewind and the handle's methods work on the same shared state. User
// callbacks run through Call, which reports exceptions instead of letting them break off the step.
// Since a callback may kill the tween or destroy its owner, both are tested again after the start
// callback.
void Call(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& failure) {
        base::Caught("a tween's {} callback failed: {}", what, failure.what());
    } catch (...) {
        base::Caught("a tween's {} callback failed", what);
    }
}

}  // namespace

bool TweenState::OwnerGone() const {
    // Without an owner the weak pointer is empty and would look just like a destroyed one, hence
    // the separate flag.
    if (!hasOwner) return false;
    auto life = owner.lock();
    return !life || !life->alive;
}

// The delay counts once, not per loop: delay 0.5 with three loops of 2 seconds gives 6.5. An
// endless tween of zero duration is not infinite, because it finishes at once.
double TweenState::TotalDuration() const {
    if (loops < 0 && duration > 0.0) return std::numeric_limits<double>::infinity();
    return delay + duration * std::max(loops, 1);
}

float TweenState::Progress(double local) const {
    // A zero duration counts as fully done, which also avoids dividing by zero.
    float t = duration > 0.0 ? static_cast<float>(local / duration) : 1.0f;
    return curve ? curve->Evaluate(t) : Evaluate(ease, t);
}

void TweenState::Rewind() {
    elapsed = 0.0;
    complete = false;
    // The start is shown only if the tween has begun, as before that no start value was captured.
    // Clearing `started` afterwards makes the next Goto call Begin and onStart again.
    if (started) Render(0.0, 0);
    started = false;
}

void TweenState::Goto(double to) {
    if (killed || OwnerGone()) return;
    elapsed = std::max(to, 0.0);
    // A finished tween stays put on its own, but inside a sequence it must still follow when a
    // yoyo runs back over it.
    if (complete && !inSequence) return;
    if (!started) {
        if (elapsed < delay) return;
        started = true;
        Begin();
        Call(onStart, "start");
        if (killed || OwnerGone()) return;
    }
    double into = elapsed - delay;
    bool finished = false;
    double local = 0.0;
    int loop = 0;
    if (duration <= 0.0) {
        finished = true;
    } else {
        int count = loops < 0 ? -1 : std::max(loops, 1);
        // The end is handled apart from the division below. With three loops of 2 seconds, 6
        // seconds would divide into loop 3 at 0, the start of a loop that does not exist; this
        // gives loop 2 at 2.
        if (count > 0 && into >= duration * count) {
            finished = true;
            loop = count - 1;
            local = duration;
        } else {
            double whole = std::floor(into / duration);
            // The loop number is capped to fit an int, while the local time uses the uncapped
            // count. With duration 2, 5 seconds in is loop 2 at 1.
            loop = whole > 1e9 ? 1000000000 : static_cast<int>(whole);
            local = into - whole * duration;
        }
        // Odd yoyo loops run backwards: 2.5 seconds into loops of 2 is loop 1 at 0.5, mirrored to
        // 1.5.
        if (loopType == LoopType::Yoyo && loop % 2 == 1) local = duration - local;
    }
    Render(local, loop);
    Call(onUpdate, "update");
    if (finished && !complete) {
        // Set before the callback, so that a Restart made inside onComplete is not overwritten.
        complete = true;
        Call(onComplete, "complete");
    } else if (!finished) {
        // A child moved back from its end inside a sequence can complete again later.
        complete = false;
    }
}

void TweenState::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !OwnerGone() && !complete) {
        // An endless tween that has not begun is first moved to the end of its delay, so that
        // Begin has captured a start value before the Render below.
        if (loops < 0 && duration > 0.0 && !started) Goto(delay);
        if (killed || OwnerGone()) return;
        if (loops < 0 && duration > 0.0) {
            // Looping for ever never completes by time: the loop in progress is shown at its end.
            double whole = std::floor(std::max(elapsed - delay, 0.0) / duration);
            int loop = whole > 1e9 ? 1000000000 : static_cast<int>(whole);
            // An odd yoyo loop ends at its start value, so it is shown at 0 instead of the full
            // duration.
            Render(loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0 : duration, loop);
            Call(onUpdate, "update");
            complete = true;
            Call(onComplete, "complete");
        } else {
            Goto(TotalDuration());
        }
    }
    killed = true;
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
    if (m_state) {
        m_state->ease = ease;
        // Progress prefers the curve, so an ease set later would have no effect unless the curve
        // is dropped.
        m_state->curve.reset();
    }
    return *this;
}
Tween& Tween::SetEase(Curve curve) {
    if (m_state) m_state->curve = std::make_shared<const Curve>(std::move(curve));
    return *this;
}
Tween& Tween::SetDelay(double seconds) {
    if (m_state) m_state->delay = std::max(seconds, 0.0);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (m_state) {
        // Any negative count means for ever and is stored as -1; 0 becomes 1.
        m_state->loops = count < 0 ? -1 : std::max(count, 1);
        m_state->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (m_state) m_state->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (m_state) m_state->relative = relative;
    return *this;
}
Tween& Tween::From() {
    if (m_state) m_state->from = true;
    return *this;
}
// Holds the owner's life token weakly, so the tween does not keep it alive. The raw address may
// outlast the object and must only be compared.
Tween& Tween::SetOwner(const Object& owner) {
    if (m_state) {
        m_state->hasOwner = true;
        m_state->owner = owner.Life();
        m_state->ownerAddress = &owner;
    }
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (m_state) m_state->autoKill = autoKill;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    if (m_state) m_state->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (m_state) m_state->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (m_state) m_state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!m_state) return;
    // The sequence goes on moving its children through their shared state, so a single child
    // cannot be taken out by killing it.
    if (m_state->inSequence) {
        base::Caught("a tween inside a sequence is killed with its sequence");
        return;
    }
    m_state->Kill(complete);
}
void Tween::Pause() {
    if (m_state) m_state->paused = true;
}
void Tween::Play() {
    if (m_state) m_state->paused = false;
}
// A killed tween cannot be brought back. Rewind is virtual, so restarting a sequence also resets
// its children and loop position.
void Tween::Restart() {
    if (!m_state || m_state->killed) return;
    m_state->Rewind();
    m_state->paused = false;
}
// Unlike Restart, this leaves the paused flag as it is: a running tween plays on from the start.
void Tween::Rewind() {
    if (m_state && !m_state->killed) m_state->Rewind();
}

bool Tween::IsActive() const { return m_state && !m_state->killed && !m_state->OwnerGone(); }
bool Tween::IsPlaying() const { return IsActive() && !m_state->paused && !m_state->complete; }
// Stays true after the tween is killed, unlike IsActive.
bool Tween::IsComplete() const { return m_state && m_state->complete; }
double Tween::Elapsed() const { return m_state ? m_state->elapsed : 0.0; }
double Tween::Duration() const { return m_state ? m_state->TotalDuration() : 0.0; }

}  // namespace engine
