#pragma once
// One running game: the object tree, the clocks, the frame order, routines and the message bus.
// Everything hangs off this object, so that a test can make a fresh one.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/bus.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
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

    /// Makes an object; once shutdown has begun it throws, so nothing is made again.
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

    /// An engine service that lives as long as this application (physics, audio): made on first use
    /// from the application, and freed after the last object, newest first.
    template <class T>
    T& Service();
    /// The service when it has been made or provided, else null.
    template <class T>
    T* FindService() const;
    /// Installs a service made elsewhere, such as the clock, the random source or the HTTP client that
    /// a test injects. It replaces one of the same type.
    template <class T>
    void ProvideService(std::shared_ptr<T> service);

    /// The first component of the type among the roots, in tree order.
    template <class T>
    T* FindComponent(bool includeHidden = false) const;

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
    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    std::vector<ServiceSlot> m_services;
    double m_fixedAccumulator = 0.0;
    std::size_t m_objectCount = 0;
    bool m_paused = false;
    bool m_drawing = true;
    bool m_shuttingDown = false;
    bool m_quitRequested = false;
    Application* m_previous = nullptr;
};

template <class T>
T& Application::Service() {
    if (T* found = FindService<T>()) return *found;
    if (m_shuttingDown) throw std::logic_error("no service is made once the game is shutting down");
    auto made = std::make_shared<T>(*this);
    T& service = *made;
    m_services.push_back({std::type_index(typeid(T)), std::move(made)});
    return service;
}

template <class T>
T* Application::FindService() const {
    for (const ServiceSlot& slot : m_services)
        if (slot.type == std::type_index(typeid(T))) return static_cast<T*>(slot.object.get());
    return nullptr;
}

template <class T>
void Application::ProvideService(std::shared_ptr<T> service) {
    std::erase_if(m_services, [](const ServiceSlot& slot) { return slot.type == std::type_index(typeid(T)); });
    m_services.push_back({std::type_index(typeid(T)), std::move(service)});
}

template <class T>
T* Application::FindComponent(bool includeHidden) const {
    for (const auto& root : m_roots)
        if (T* found = root->GetComponentInChildren<T>(includeHidden)) return found;
    return nullptr;
}

}  // namespace engine
