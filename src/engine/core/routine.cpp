/*
 * Advances coroutines one wait at a time, keeping a shared RoutineState for each. Start takes the
 * coroutine out of its Routine and runs the first step; awaiting a wait type then records in the
 * state what to wait for, and Step resumes the routine once Due agrees. Awaiting another Routine
 * starts it as a child and parks the parent until Finish on the child resumes it. Started routines
 * end through Finish, which destroys the coroutine.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "base/caught.h"
#include "base/log.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

Routine Routine::promise_type::get_return_object() {
    // The promise holds the state and the state holds the handle; destroying the coroutine in
    // Finish breaks that circle.
    state = std::make_shared<RoutineState>();
    state->handle = Handle::from_promise(*this);
    return Routine(state->handle);
}

// The exception stops here and the coroutine moves to its final suspend point, so Resume finishes
// it like a normal end and an awaiting parent goes on.
void Routine::promise_type::unhandled_exception() {
    Component* owner = state ? state->owner.GetIfAlive() : nullptr;
    if (owner)
        ReportFailure("a routine", *owner, std::current_exception());
    else
        base::Caught("a routine failed after its owner was gone");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    std::shared_ptr<RoutineState> parentState = parent.promise().state;
    Handle child = Release();
    std::shared_ptr<RoutineState> childState = child.promise().state;
    RoutineScheduler* scheduler = parentState->scheduler;
    Component* owner = parentState->owner.GetIfAlive();
    // Returning false from here lets the parent continue at once, with the child dropped unrun.
    if (!scheduler || !owner) {
        child.destroy();
        return false;
    }
    // Linked before Start, which runs the child's first step. If the child ends there, Finish sees
    // the parent still running and leaves resuming it to the `false` returned below.
    childState->parent = parentState;
    parentState->child = childState;
    parentState->wait = RoutineWait::Child;
    scheduler->Start(*owner, Routine(child));
    // A child that ended in its first step lets the parent go on without a frame.
    if (childState->done) {
        parentState->child.reset();
        parentState->wait = RoutineWait::None;
        return false;
    }
    return true;
}

bool RoutineHandle::Running() const {
    auto state = m_state.lock();
    return state && !state->done && !state->stopped;
}

void RoutineHandle::Stop() {
    if (auto state = m_state.lock(); state && state->scheduler) state->scheduler->Stop(state);
}

namespace {
RoutineState& StateOf(Routine::Handle handle) { return *handle.promise().state; }
}  // namespace

void NextFrame::await_suspend(Routine::Handle handle) const {
    RoutineState& state = StateOf(handle);
    state.wait = RoutineWait::Frame;
    // Due wants a greater frame number: a wait begun in frame 7 ends in 8, even if the routine was
    // started during the walk of frame 7.
    state.suspendedFrame = state.scheduler->frame;
}

void Seconds::await_suspend(Routine::Handle handle) const {
    RoutineState& state = StateOf(handle);
    state.wait = RoutineWait::Seconds;
    // Counts from the time of the latest Step: at 10.0 a wait of 0.5 ends at the first step whose
    // time is 10.5 or more.
    state.until = state.scheduler->time + seconds;
}

void RealSeconds::await_suspend(Routine::Handle handle) const {
    RoutineState& state = StateOf(handle);
    state.wait = RoutineWait::RealSeconds;
    state.until = state.scheduler->unscaledTime + seconds;
}

void Until::await_suspend(Routine::Handle handle) {
    RoutineState& state = StateOf(handle);
    state.wait = RoutineWait::Condition;
    state.condition = std::move(condition);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& state) { return !state->done; }));
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    std::shared_ptr<RoutineState> state = handle.promise().state;
    state->owner = Ref<Component>(&owner);
    state->scheduler = this;
    // Listed before its first step. A routine that ends in that step stays listed as done until
    // the next Step, which is why Count skips such entries.
    m_routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(std::shared_ptr<RoutineState> state) {
    if (state->done || state->stopped || state->running) return;
    // Cleared before resuming, because the coroutine writes its next wait into the same fields
    // before resume() returns.
    state->wait = RoutineWait::None;
    state->condition = nullptr;
    state->running = true;
    state->handle.resume();
    state->running = false;
    // Also completes a Stop that arrived while the routine was running, since a coroutine can't be
    // destroyed in the middle of a step.
    if (state->handle.done() || state->stopped) Finish(state);
}

void RoutineScheduler::Stop(std::shared_ptr<RoutineState> state) {
    if (state->done) return;
    state->stopped = true;
    if (state->running) return;  // it ends when it next waits
    Finish(state);
}

void RoutineScheduler::Finish(std::shared_ptr<RoutineState> state) {
    if (state->done && !state->handle) return;
    state->done = true;
    if (state->child) {
        std::shared_ptr<RoutineState> child = std::move(state->child);
        // Cuts the link first, so that the child's end doesn't try to resume this routine.
        child->parent.reset();
        Stop(child);
    }
    if (state->handle) {
        // The handle is emptied before destroy(), as destructors of the coroutine's locals may
        // call back into the scheduler. The by-value `state` outlives the promise's own hold.
        Routine::Handle handle = std::exchange(state->handle, {});
        handle.destroy();
    }
    std::shared_ptr<RoutineState> parent = state->parent.lock();
    // A stopped child releases its parent just as a finished one does.
    if (parent && parent->child == state && !parent->done) {
        parent->child.reset();
        if (!parent->running) Resume(parent);
    }
}

bool RoutineScheduler::Due(const RoutineState& state) const {
    switch (state.wait) {
        case RoutineWait::Frame: return frame > state.suspendedFrame;
        case RoutineWait::Seconds: return time >= state.until;
        case RoutineWait::RealSeconds: return unscaledTime >= state.until;
        // A condition that throws counts as not yet true and is asked again next frame.
        case RoutineWait::Condition: try { return state.condition && state.condition();
            } catch (const std::exception& e) {
                base::Caught("a routine's wait condition failed: {}", e.what());
                return false;
            } catch (...) {
                base::Caught("a routine's wait condition failed");
                return false;
            }
        // A parent waiting for a child is never due; only the child's Finish wakes it.
        case RoutineWait::Child:
        case RoutineWait::None: return false;
    }
    return false;
}

void RoutineScheduler::Step(double nowTime, double nowUnscaled, std::int64_t nowFrame) {
    // Set before the walk, because waits begun during it measure from these values.
    time = nowTime;
    unscaledTime = nowUnscaled;
    frame = nowFrame;
    // Routines started during the walk are appended and looked at in turn.
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        // Holds a copy, since resuming may append to the list and move its storage.
        std::shared_ptr<RoutineState> state = m_routines[i];
        if (state->done) continue;
        Component* owner = state->owner.GetIfAlive();
        // Disabling only the component doesn't end its routines; hiding or losing the object does.
        if (!owner || !owner->Owner().ActiveInHierarchy()) {
            Stop(state);
            continue;
        }
        if (Due(*state)) Resume(state);
    }
    std::erase_if(m_routines, [](const auto& state) { return state->done; });
}

void RoutineScheduler::StopAll(const Component& owner) {
    // A copy, not a reference into the list: stopping one may start others and move the list.
    for (std::size_t i = 0; i < m_routines.size(); ++i)
        if (std::shared_ptr<RoutineState> state = m_routines[i]; state->owner.Address() == &owner) Stop(state);
}

void RoutineScheduler::StopAll() {
    std::vector<std::shared_ptr<RoutineState>> all = m_routines;
    for (const auto& state : all) {
        // Without its parent link a stopped child can't resume the parent, which would run more of
        // its code during the shutdown.
        state->parent.reset();
        Stop(state);
    }
    m_routines.clear();
}

}  // namespace engine
