/*
 * Runs the game one frame at a time and decides when its objects start, step and die. Frame sets
 * the clocks, then alternates between systems registered per phase and components held in step
 * lists. Starts and destructions are queued as Refs and drained at fixed points of the frame, so
 * hooks can ask for either while a list is being walked. RunPendingStarts joins a component to its
 * step lists after its Start, and Leave takes it out again. Shutdown uses the same destruction
 * path, and the destructor then frees what is left.
 */
#include "engine/core/application.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "base/caught.h"
#include "base/log.h"

namespace engine {
namespace {
thread_local Application* g_current = nullptr;

constexpr int kStartRounds = 64;  // starts that start more objects settle within a frame
}  // namespace

// The demangler allocates its result with malloc, hence the free, which also accepts the null left
// by a failure. In that case the raw type name is returned.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

// Rethrowing is the way to see what an exception_ptr holds: a std::exception adds its message, and
// anything else is reported by place alone.
void ReportFailure(const char* what, const Object& where, std::exception_ptr failure) {
    std::string place = where.Name();
    if (auto* component = dynamic_cast<const Component*>(&where))
        place = component->Owner().Path() + " (" + TypeName(typeid(*component)) + ")";
    else if (auto* object = dynamic_cast<const GameObject*>(&where))
        place = object->Path();
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        base::Caught("{} of {} failed: {}", what, place, e.what());
    } catch (...) {
        base::Caught("{} of {} failed", what, place);
    }
}

// Applications on a thread nest: each remembers the one it covers and puts it back when destroyed,
// so they must be destroyed in reverse order of creation.
Application::Application() : m_previous(g_current) { g_current = this; }

Application::~Application() {
    Shutdown();
    m_routines.StopAll();
    m_roots.clear();
    // Services outlive the objects because hooks may still use them. Each slot leaves the vector
    // before its service is released, so a lookup made during that release no longer finds it. The
    // current application is restored last, which keeps Current() working until then.
    while (!m_services.empty()) {
        ServiceSlot last = std::move(m_services.back());
        m_services.pop_back();
    }
    g_current = m_previous;
}

Application& Application::Current() {
    if (!g_current) throw std::logic_error("no application is running");
    return *g_current;
}

bool Application::HasCurrent() { return g_current != nullptr; }

void Application::Frame(double realSeconds) {
    Time& t = m_time;
    // With maximumDeltaTime 0.1 and timeScale 0.5, a stall of 2 seconds counts as 0.1 real and
    // 0.05 scaled seconds. Negative input counts as 0.
    double real = std::clamp(realSeconds, 0.0, t.maximumDeltaTime);
    double scaled = real * t.timeScale;
    t.unscaledDeltaTime = real;
    t.unscaledTime += real;
    t.deltaTime = scaled;
    // Kept aside because the fixed loop overwrites time and deltaTime with its own clock; both are
    // put back before the frame step.
    double frameTime = t.time + scaled;
    t.time = frameTime;
    ++t.frameCount;
    m_routines.time = t.time;
    m_routines.unscaledTime = t.unscaledTime;
    m_routines.frame = t.frameCount;

    RunPhase(Phase::Input);
    RunPhase(Phase::Results);
    // Placed after input and results, so that an object made by their handlers can start and take
    // its first steps in this same frame.
    RunPendingStarts();

    m_fixedAccumulator += scaled;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over; the next such
    // frame has 0.06 and runs three. The small tolerance keeps rounding from delaying that third
    // step by a frame. The step must be positive, or the accumulator would never drain.
    while (m_fixedAccumulator >= t.fixedDeltaTime - 1e-9) {
        m_fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        t.time = t.fixedTime;
        t.deltaTime = t.fixedDeltaTime;
        m_stepLists[static_cast<int>(Step::Fixed)].Walk(Step::Fixed);
        RunPhase(Phase::FixedBodies);
        RunPhase(Phase::FixedContacts);
    }
    t.inFixedStep = false;
    t.time = frameTime;
    t.deltaTime = scaled;

    m_stepLists[static_cast<int>(Step::Frame)].Walk(Step::Frame);
    m_routines.Step(t.time, t.unscaledTime, t.frameCount);
    RunPhase(Phase::Tweens);
    m_stepLists[static_cast<int>(Step::Late)].Walk(Step::Late);
    // Objects destroyed during the frame still finish its steps, but are gone before layout and
    // drawing.
    RunDestruction();
    RunPhase(Phase::Layout);
    if (Drawing()) RunPhase(Phase::Draw);
}

GameObject& Application::CreateObject(std::string_view name, GameObject* parent) {
    if (m_shuttingDown) throw std::logic_error(fmt::format("{} can't be created: the game is shutting down", name));
    if (parent) return parent->CreateChild(name);
    m_roots.push_back(std::make_unique<GameObject>(*this, name));
    return *m_roots.back();
}

// "UIRoot/Canvas/Dialog" picks the root UIRoot and hands it "Canvas/Dialog". The first root with a
// matching name decides: a later root of the same name isn't tried, even when the rest of the path
// isn't found.
GameObject* Application::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : m_roots)
        if (root->Name() == rootName)
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    return nullptr;
}

void Application::Destroy(GameObject& object) {
    if (object.m_destroyPending) return;
    object.m_destroyPending = true;
    m_destroyObjects.emplace_back(&object);
}

// Nothing marks the component as queued, so it can be listed twice; RunDestruction skips the
// second entry because the Ref is dead by then.
void Application::Destroy(Component& component) {
    if (component.m_destroying) return;
    m_destroyComponents.emplace_back(&component);
}

void Application::DestroyNonPersistentRoots() {
    for (const auto& root : m_roots)
        if (!root->m_persistent) Destroy(*root);
}

Application::AwakeHold::AwakeHold(Application& app) : m_app(app) { ++m_app.m_awakeHolds; }

// Holds nest, and only the end of the outermost one wakes anything. The list is moved out first,
// so components held during these wakes gather in a fresh one.
Application::AwakeHold::~AwakeHold() {
    if (--m_app.m_awakeHolds > 0) return;
    std::vector<Ref<Component>> held = std::move(m_app.m_heldAwake);
    m_app.m_heldAwake.clear();
    // All flags are cleared before the first wake, so that a component reached early through
    // another's hook no longer counts as held.
    for (const Ref<Component>& component : held)
        if (Component* c = component.GetIfAlive()) c->m_wakeHeld = false;
    for (const Ref<Component>& component : held) {
        Component* c = component.GetIfAlive();
        if (c && c->Owner().ActiveInHierarchy() && !c->Owner().DestroyPending()) c->Owner().Activate(*c);
    }
}

void Application::HoldAwake(Component& component) {
    component.m_wakeHeld = true;
    m_heldAwake.emplace_back(&component);
}

Application::SystemId Application::AddSystem(Phase phase, std::function<void()> system) {
    SystemId id = m_nextSystem++;
    m_systems[static_cast<int>(phase)].push_back({id, std::move(system)});
    return id;
}

// Only marks the entry, since the system may be removing itself in the middle of its phase. Ids
// begin at 1, which leaves 0 free as the mark.
void Application::RemoveSystem(SystemId id) {
    for (auto& systems : m_systems)
        for (System& system : systems)
            if (system.id == id) system.id = 0;  // compacted after the phase's walk
}

void Application::RunPhase(Phase phase) {
    auto& systems = m_systems[static_cast<int>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (systems[i].id != 0) {
            try {
                systems[i].run();
            } catch (const std::exception& e) {
                base::Caught("an engine system failed: {}", e.what());
            } catch (...) {
                base::Caught("an engine system failed");
            }
        }
    std::erase_if(systems, [](const System& system) { return system.id == 0; });
}

void Application::RunPendingStarts() {
    // A Start that creates further objects fills the queue again: if A makes B and B makes C,
    // three rounds start them all in one frame. Whatever remains after the last round waits for
    // the next frame.
    for (int round = 0; round < kStartRounds && !m_pendingStarts.empty(); ++round) {
        std::vector<Ref<Component>> starting = std::move(m_pendingStarts);
        m_pendingStarts.clear();
        for (const Ref<Component>& ref : starting) {
            Component* component = ref.GetIfAlive();
            if (!component) continue;
            // Cleared before the checks, so that a component hidden at this moment can be queued
            // again later.
            component->m_startPending = false;
            if (!component->IsActiveAndEnabled() || component->m_started) continue;
            // Set before the call, so that a component queued again from within its own Start
            // isn't started twice.
            component->m_started = true;
            Guarded("start", *component, [component] { component->Start(); });
            // Start may have disabled or hidden the component, so its state is checked again
            // before it joins.
            if (ref && component->IsActiveAndEnabled()) Join(*component);
        }
    }
}

void Application::QueueStart(Component& component) {
    if (component.m_startPending) return;
    component.m_startPending = true;
    m_pendingStarts.emplace_back(&component);
}

// A component overriding Fixed and Late has mask 1 + 4 = 5 and enters lists 0 and 2. Leave reads
// the same mask, so it must not change while the component is stepping.
void Application::Join(Component& component) {
    if (component.m_stepping || component.m_steps == 0) return;
    for (int step = 0; step < static_cast<int>(Step::Count); ++step)
        if (component.m_steps & StepBit(static_cast<Step>(step))) m_stepLists[step].Add(component);
    component.m_stepping = true;
}

void Application::Leave(Component& component) {
    if (!component.m_stepping) return;
    for (int step = 0; step < static_cast<int>(Step::Count); ++step)
        if (component.m_steps & StepBit(static_cast<Step>(step))) m_stepLists[step].Remove(component);
    component.m_stepping = false;
}

void Application::RunDestruction() {
    // Destroy hooks may destroy more; keep going until nothing is left.
    while (!m_destroyComponents.empty() || !m_destroyObjects.empty()) {
        std::vector<Ref<Component>> components = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (const Ref<Component>& ref : components) {
            Component* component = ref.GetIfAlive();
            if (!component || component->m_destroying) continue;
            GameObject& owner = component->Owner();
            // Must come before the flag below, because IsActiveAndEnabled is false once
            // m_destroying is set and the component would miss its deactivation.
            if (component->IsActiveAndEnabled()) owner.Deactivate(*component);
            component->m_destroying = true;
            // The owner is told twice: now, as lookups skip a component being destroyed, and again
            // once it has left the list.
            owner.ComponentsChanged();
            m_routines.StopAll(*component);
            if (component->m_awoken) Guarded("destroy", *component, [component] { component->OnDestroy(); });
            std::erase_if(owner.m_components, [component](const auto& c) { return c.get() == component; });
            owner.ComponentsChanged();
        }
        std::vector<Ref<GameObject>> objects = std::move(m_destroyObjects);
        m_destroyObjects.clear();
        for (const Ref<GameObject>& ref : objects)
            if (GameObject* object = ref.GetIfAlive()) DestroyNow(*object);
    }
}

void Application::DestroyNow(GameObject& object) {
    // Shutdown comes here without Destroy, so the mark is set here too; a hook that destroys the
    // same object again then queues nothing.
    object.m_destroyPending = true;
    object.RefreshActive(false);  // disable hooks, routines end
    std::vector<Component*> all;
    object.CollectComponents(all, true);
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (const Ref<Component>& ref : refs) {
        Component* component = ref.GetIfAlive();
        if (!component) continue;
        component->m_destroying = true;
        component->Owner().ComponentsChanged();
        m_routines.StopAll(*component);
        if (component->m_awoken) Guarded("destroy", *component, [component] { component->OnDestroy(); });
    }
    Ref<GameObject> alive(&object);
    if (!alive) return;
    std::unique_ptr<GameObject> owned;
    object.DetachChild(object, owned);
}

void Application::Broadcast(const std::function<void(Component&)>& hook) {
    std::vector<Component*> all;
    for (const auto& root : m_roots) root->CollectComponents(all, false);
    // Refs let a hook destroy components further down the list; those are skipped when their turn
    // comes.
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (const Ref<Component>& ref : refs)
        if (Component* component = ref.GetIfAlive(); component && component->m_awoken && component->m_enabled)
            Guarded("application hook", *component, [&] { hook(*component); });
}

// Repeating the current state raises no hook. Frame doesn't look at the flag except through
// Drawing, so clocks and steps go on while paused.
void Application::SetPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Application::Shutdown() {
    if (m_shuttingDown) return;
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    // Set after the quit hooks, which can therefore still create objects and services; the destroy
    // hooks that follow can't.
    m_shuttingDown = true;
    RunDestruction();
    // Scene objects go first, then the persistent ones, newest first.
    std::vector<Ref<GameObject>> order;
    for (const auto& root : m_roots)
        if (!root->m_persistent) order.emplace_back(root.get());
    for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it)
        if ((*it)->m_persistent) order.emplace_back(it->get());
    for (const Ref<GameObject>& ref : order)
        if (GameObject* object = ref.GetIfAlive()) DestroyNow(*object);
    // Destroy hooks run by the loop above may have queued more.
    RunDestruction();
    m_routines.StopAll();
}

}  // namespace engine
