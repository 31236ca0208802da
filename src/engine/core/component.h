#pragma once
// The base of every behaviour attached to an object. A component overrides the hooks it needs;
// only components that override a step are visited in that step.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Application;
class GameObject;
class Transform;

class Component;
using ComponentList = std::vector<std::unique_ptr<Component>>;

namespace detail {
/// The first live component of the list that is a T, as a T*.
template <class T>
void* FindFirst(const ComponentList& components);
}  // namespace detail

enum class Step : std::uint8_t { Fixed, Frame, Late, Count };
using StepMask = std::uint8_t;
constexpr StepMask StepBit(Step step) { return static_cast<StepMask>(1u << static_cast<unsigned>(step)); }

class Component : public Object {
public:
    Component() = default;

    GameObject& Owner() const { return *m_owner; }
    Transform& GetTransform() const;
    Application& App() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object is active in the tree.
    bool IsActiveAndEnabled() const;

    /// The first component of the type on the same object.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(LookupSibling(typeid(T), &detail::FindFirst<T>));
    }

    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Hooks, in the order they first run. Wake runs once, when the object is first active (after a
    // template has filled the fields); start runs once, before the first frame step.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// True once the component is on its way out (destroyed, waiting for the frame's end).
    bool IsDestroying() const { return m_destroying; }

    /// Steps this component takes part in, and its order within them (lower first).
    StepMask Steps() const { return m_steps; }
    int StepOrder() const { return m_stepOrder; }

private:
    void* LookupSibling(const std::type_info& type, void* (*find)(const ComponentList&)) const;

    friend class GameObject;
    friend class Application;
    friend class StepList;

    GameObject* m_owner = nullptr;
    StepMask m_steps = 0;
    int m_stepOrder = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startPending = false;
    bool m_stepping = false;  ///< registered in its step lists
    bool m_destroying = false;
    bool m_wakeHeld = false;  ///< waits for a template to be filled
};

namespace detail {
// A derived class that declares the hook gives the member pointer its own class type.
template <class T>
constexpr StepMask StepsOf() {
    StepMask mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= StepBit(Step::Fixed);
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= StepBit(Step::Frame);
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= StepBit(Step::Late);
    return mask;
}
template <class T>
void* FindFirst(const ComponentList& components) {
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroying()) return typed;
    return nullptr;
}

template <class T>
constexpr int StepOrderOf() {
    if constexpr (requires { T::kStepOrder; })
        return T::kStepOrder;
    else
        return 0;
}
}  // namespace detail

}  // namespace engine
