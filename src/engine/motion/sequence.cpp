// Sequences: children are moved along the sequence's own time line, callbacks fire as it passes them.

#include "engine/motion/sequence.h"

#include <algorithm>

#include "base/log.h"

namespace engine {
namespace detail {

// Plays child tweens and callbacks along one time line. The Sequence methods check what they are
// given and store it through Add as items sorted by start time, which also stretches the duration.
// When the sequence itself is moved, TweenState::Goto calls Render, which plays out the loops
// passed since the last call and uses Sweep to move the children and fire callbacks. The last
// position, loop and fresh flag carry over between calls, so Rewind has to reset them together
// with the children.
void SequenceState::Add(Item item) {
    double end = item.at;
    if (item.tween) {
        // An endless child would make the sequence's duration infinite, and nothing could be
        // appended after it.
        if (item.tween->loops < 0) {
            base::Warn("a tween that loops for ever was put in a sequence; it plays once");
            item.tween->loops = 1;
        }
        // The end is worked out once, here, so a child's delay and loops must be set before it is
        // added. A child at 3 with delay 0.5 and two loops of 1 second ends at 5.5.
        end += item.tween->TotalDuration();
    }
    duration = std::max(duration, end);
    // Stable by time, so that equal times keep the order they were added in.
    auto place = std::upper_bound(items.begin(), items.end(), item.at,
                                  [](double at, const Item& other) { return at < other.at; });
    items.insert(place, std::move(item));
}

void SequenceState::Reset() {
    // Latest first, so that the earliest child's start value is the one left showing.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->tween) it->tween->Rewind();
}

// Does not call Render as TweenState::Rewind does, because sweeping back to 0 would fire the
// callbacks on the way.
void SequenceState::Rewind() {
    Reset();
    elapsed = 0.0;
    complete = false;
    started = false;
    m_position = 0.0;
    m_loop = 0;
    m_fresh = true;
}

// A callback is due when it lies after `from` and up to `to`, or, going backwards, before `from`
// and down to `to`. Leaving out the starting point stops a callback at 1 from firing twice in the
// steps 0 to 1 and 1 to 2. A fresh forward sweep includes its start, so a callback at 0 fires.
void SequenceState::Sweep(double from, double to) {
    bool inclusive = m_fresh;
    m_fresh = false;
    auto moveChildren = [&](double at) {
        auto moveChild = [&](const Item& item) {
            if (!item.tween) return;
            TweenState& child = *item.tween;
            // A child not yet reached is left alone, since Goto(0) would start one without a delay
            // and capture its start value too early.
            if (!child.started && at < item.at) return;
            // A child of 1 second at 2 is sent to 0.5 when the sequence is at 2.5, and to its end
            // at 1 from 3 onwards.
            double target = std::clamp(at - item.at, 0.0, child.TotalDuration());
            if (child.started && child.elapsed == target) return;
            child.Goto(target);
        };
        // Going backwards the latest child moves first, so where children drive the same value the
        // earliest has the last word.
        if (to >= from)
            for (std::size_t i = 0; i < items.size() && !killed; ++i) moveChild(items[i]);
        else
            for (std::size_t i = items.size(); i-- > 0 && !killed;) moveChild(items[i]);
    };
    // Children are brought up to each callback's time before it fires, so that what happened
    // earlier on the time line is reported earlier.
    if (to >= from) {
        for (std::size_t i = 0; i < items.size() && !killed; ++i) {
            const Item& item = items[i];
            if (item.tween || !((inclusive ? item.at >= from : item.at > from) && item.at <= to)) continue;
            moveChildren(item.at);
            if (item.callback && !killed) item.callback();
        }
    } else {
        for (std::size_t i = items.size(); i-- > 0 && !killed;) {
            const Item& item = items[i];
            if (item.tween || !(item.at < from && item.at >= to)) continue;
            moveChildren(item.at);
            if (item.callback && !killed) item.callback();
        }
    }
    if (!killed) moveChildren(to);
}

// A long step plays each skipped loop to its end. With duration 2 and restarting loops, going from
// 1.5 to loop 2 at 1 sweeps 1.5 to 2, 0 to 2, then 0 to 1, with a reset between loops.
void SequenceState::Render(double local, int loop) {
    while (m_loop < loop && !killed) {
        bool forward = !(loopType == LoopType::Yoyo && m_loop % 2 == 1);
        double end = forward ? duration : 0.0;
        Sweep(m_position, end);
        ++m_loop;
        // A yoyo turns round where it stands, so its children keep their state. Other loop types
        // rewind the children and become fresh again, so that callbacks at 0 fire in each loop.
        if (loopType == LoopType::Yoyo) {
            m_position = end;
        } else {
            Reset();
            m_position = 0.0;
            m_fresh = true;
        }
    }
    Sweep(m_position, local);
    m_position = local;
}

}  // namespace detail

Sequence::Sequence(std::shared_ptr<detail::SequenceState> state) : Tween(std::move(state)) {}

// The cast relies on the constructor accepting nothing but a SequenceState. A default-made
// Sequence gives null, which the building methods test for.
detail::SequenceState* Sequence::Body() const { return static_cast<detail::SequenceState*>(State().get()); }

namespace {

bool Adoptable(const Tween& tween) {
    const auto& state = tween.State();
    if (!state || state->killed || state->inSequence || state->started) {
        base::Error("a tween that is gone, started or in another sequence cannot join a sequence");
        return false;
    }
    return true;
}

}  // namespace

// Negative times become 0, and a sequence cannot be put into itself. Insert also sets lastStart,
// so a following Join starts alongside this tween.
Sequence& Sequence::Insert(double at, const Tween& tween) {
    if (!Body() || !Adoptable(tween) || tween.State() == State()) return *this;
    tween.State()->inSequence = true;
    Body()->lastStart = std::max(at, 0.0);
    Body()->Add({std::max(at, 0.0), tween.State(), {}});
    return *this;
}

// The duration is the latest end so far: after a 2 second tween joined by a 1 second one, the next
// starts at 2.
Sequence& Sequence::Append(const Tween& tween) { return Body() ? Insert(Body()->duration, tween) : *this; }

Sequence& Sequence::Join(const Tween& tween) {
    if (!Body() || !Adoptable(tween)) return *this;
    double at = Body()->lastStart;
    Insert(at, tween);
    return *this;
}

// Adds no item: a pause is only a longer duration, which the next Append or AppendCallback starts
// from.
Sequence& Sequence::AppendInterval(double seconds) {
    if (Body()) Body()->duration += std::max(seconds, 0.0);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Body() ? InsertCallback(Body()->duration, std::move(callback)) : *this;
}

// A callback past the current end lengthens the sequence to reach it, but lastStart stays with the
// last tween.
Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    if (Body()) Body()->Add({std::max(at, 0.0), nullptr, std::move(callback)});
    return *this;
}

}  // namespace engine
