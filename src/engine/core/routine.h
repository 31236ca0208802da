#pragma once
// Routines: coroutines owned by a component that the frame loop advances. Starting one runs its
// first step inside the call; it ends when its object is hidden or destroyed. Parameters go by
// value, and no capturing lambda may be a routine (its captures would die with the lambda).

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

/// What a routine is waiting for.
enum class RoutineWait { None, Frame, Seconds, RealSeconds, Condition, Child };

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }
    bool Valid() const { return static_cast<bool>(m_handle); }

    /// Awaiting a routine starts it under the same owner and resumes when it ends.
    bool await_ready() const noexcept { return !m_handle; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle m_handle;
};

/// A weak handle to a started routine, to stop it or ask whether it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}
    /// True while the routine has neither ended nor been stopped.
    bool Running() const;
    void Stop();
    explicit operator bool() const { return Running(); }

private:
    std::weak_ptr<RoutineState> m_state;
};

/// The shared state of one running routine.
struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    std::int64_t suspendedFrame = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> child;
    std::weak_ptr<RoutineState> parent;
    bool running = false;  ///< inside resume()
    bool stopped = false;
    bool done = false;
    RoutineScheduler* scheduler = nullptr;
};

/// Waits until the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Waits for scaled seconds; zero or less costs no frame.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return seconds <= 0.0; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Waits for real (unscaled) seconds.
struct RealSeconds {
    double seconds;
    explicit RealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return seconds <= 0.0; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Waits until the condition holds, checked once a frame; an already true one costs no frame.
struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

/// Waits while the condition holds.
inline Until While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}

/// Runs the routines of one application.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    /// Advances every routine whose wait is over; called once a frame.
    void Step(double time, double unscaledTime, std::int64_t frame);
    /// Ends every routine of the owner (its object was hidden or destroyed).
    void StopAll(const Component& owner);
    void StopAll();
    /// Routines that have not ended.
    std::size_t Count() const;

    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frame = 0;

    /// Runs a routine until its next wait; ends and frees it when it is done or stopped. These take their
    /// own hold on the state: a routine's end may start others and so move the list a caller points into.
    void Resume(std::shared_ptr<RoutineState> state);
    void Stop(std::shared_ptr<RoutineState> state);

private:
    bool Due(const RoutineState& state) const;
    void Finish(std::shared_ptr<RoutineState> state);

    std::vector<std::shared_ptr<RoutineState>> m_routines;
};

}  // namespace engine
