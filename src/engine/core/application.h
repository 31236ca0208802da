#pragma once
// One running game: the object tree, the clocks, the frame order, routines and the message bus.
// Everything hangs off this object, so that a test can make a fresh one.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/bus.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/step_list.h"
#include "engine/core/time.h"

namespace engine {

/// The places in a frame where engine systems run, in frame order.
enum class Phase {
    Input,          ///< pointer and keyboard events are dispatched
    Results,        ///< HTTP and outside-service results are delivered
    FixedBodies,    ///< after the scripts' fixed step: bodies move
    FixedContacts,  ///< then trigger contacts are found and reported
    Tweens,         ///< after routines
    Layout,         ///< after destruction
    Draw,
    Count
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;

    /// The application of this thread; there is one at a time.
    static Application& Current();
    static bool HasCurrent();

    /// Runs one frame of the given real seconds: capped, scaled, then every step in order.
    void Frame(double realSeconds);

    GameObject& CreateObject(std::string_view name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_roots; }
    /// Finds an object by its path from a root ("UIRoot/Canvas/Dialog").
    GameObject* Find(std::string_view path) const;

    /// Destroys an object or a component at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Destroys every root that is not persistent (a scene change).
    void DestroyNonPersistentRoots();

    /// While held, new components wait to wake until the hold ends, so that a template can be built
    /// whole and its fields filled first.
    class AwakeHold {
    public:
        explicit AwakeHold(Application& app);
        ~AwakeHold();
        AwakeHold(const AwakeHold&) = delete;

    private:
        Application& m_app;
    };

    using SystemId = int;
    SystemId AddSystem(Phase phase, std::function<void()> system);
    void RemoveSystem(SystemId id);

    Time& GetTime() { return m_time; }
    const Time& GetTime() const { return m_time; }
    Bus& GetBus() { return m_bus; }
    RoutineScheduler& Routines() { return m_routines; }

    /// Raises the pause hook on every active component; drawing stops while paused.
    void SetPaused(bool paused);
    bool Paused() const { return m_paused; }
    /// Set when a frame should be drawn; a frame runs the same with drawing off.
    void SetDrawing(bool drawing) { m_drawing = drawing; }
    bool Drawing() const { return m_drawing && !m_paused; }

    /// Raises the quit hook, then tears down every object: scene roots first, then persistent
    /// ones in reverse order of creation. Nothing may be created afterwards.
    void Shutdown();
    bool ShuttingDown() const { return m_shuttingDown; }
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    /// Counts, for tests and the benchmark.
    std::size_t ObjectCount() const { return m_objectCount; }

private:
    friend class GameObject;
    friend class Component;

    void RunPhase(Phase phase);
    void RunPendingStarts();
    void RunDestruction();
    void DestroyNow(GameObject& object);
    void Join(Component& component);
    void Leave(Component& component);
    void QueueStart(Component& component);
    void HoldAwake(Component& component);
    void Broadcast(const std::function<void(Component&)>& hook);

    Time m_time;
    Bus m_bus;
    RoutineScheduler m_routines;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    StepList m_stepLists[static_cast<int>(Step::Count)];
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<Ref<GameObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;
    std::vector<Ref<Component>> m_heldAwake;
    int m_awakeHolds = 0;
    struct System {
        SystemId id;
        std::function<void()> run;
    };
    std::vector<System> m_systems[static_cast<int>(Phase::Count)];
    SystemId m_nextSystem = 1;
    double m_fixedAccumulator = 0.0;
    std::size_t m_objectCount = 0;
    bool m_paused = false;
    bool m_drawing = true;
    bool m_shuttingDown = false;
    bool m_quitRequested = false;
    Application* m_previous = nullptr;
};

/// Logs an exception that ended a hook, routine or callback of the given object.
void ReportFailure(const char* what, const Object& where, std::exception_ptr failure);

/// Runs a hook or callback, logging an exception in place of letting it end the frame.
template <class Call>
void Guarded(const char* what, const Object& where, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportFailure(what, where, std::current_exception());
    }
}

}  // namespace engine
