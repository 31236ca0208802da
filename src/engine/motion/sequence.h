#pragma once
// A time line of tweens, intervals and callbacks that plays as one tween.

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/tween.h"

namespace engine {

namespace detail {

class SequenceState final : public TweenState {
public:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenState> tween;  ///< null for a callback
        std::function<void()> callback;
    };

    void Rewind() override;
    void Add(Item item);
    double lastStart = 0.0;  ///< where the latest appended item began, for Join
    std::vector<Item> items;

protected:
    void Begin() override {}
    void Render(double local, int loop) override;

private:
    void Sweep(double from, double to);
    void Reset();
    double m_position = 0.0;
    int m_loop = 0;
    bool m_fresh = true;  ///< nothing shown yet: an item at time 0 is due
};

}  // namespace detail

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceState> state);

    /// Adds a tween after everything so far.
    Sequence& Append(const Tween& tween);
    /// Adds a tween starting with the last appended one.
    Sequence& Join(const Tween& tween);
    /// Adds a tween at a time from the sequence's start.
    Sequence& Insert(double at, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);

private:
    detail::SequenceState* Body() const;
};

}  // namespace engine
