#pragma once
// A named object of the tree: a transform, ordered children, components, an active flag, a layer
// and a tag. The tree owns objects; everything else holds a Ref.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Application;

class GameObject : public Object {
public:
    GameObject(Application& app, std::string_view name);
    ~GameObject() override;

    Application& App() const { return m_app; }
    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Shows or hides the object; wake, enable and disable hooks run before this returns.
    void SetActive(bool active);

    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    /// Objects that survive a scene change.
    bool Persistent() const;
    void SetPersistent();

    GameObject* Parent() const { return m_parent; }
    std::size_t ChildCount() const { return m_children.size(); }
    GameObject& Child(std::size_t index) const { return *m_children.at(index); }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_children; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    /// Moves the object under another parent (null: to the roots) at the end of its children. With
    /// `keepWorldPose` the local values change so that it stays where it is on screen.
    void SetParent(GameObject* parent, bool keepWorldPose = false);

    /// Makes a child at the end of this object's children; active unless told otherwise.
    GameObject& CreateChild(std::string_view name);
    /// Finds a descendant by a path of names separated by '/', hidden ones included.
    GameObject* Find(std::string_view path) const;
    /// The names from the root down, separated by '/'.
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// The answer to a component lookup by type, remembered until the object's components change, so that a
    /// frame's many lookups cost a short scan. `find` computes it on a miss.
    void* Lookup(const std::type_info& type, void* (*find)(const ComponentList&)) const;
    /// Forgets remembered lookups; called whenever a component is added or goes.
    void ComponentsChanged() const { m_lookups.clear(); }

    /// Destruction waits for the end of the frame.
    void Destroy();
    bool DestroyPending() const { return m_destroyPending; }

private:
    friend class Application;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component, StepMask steps, int order);
    void RefreshActive(bool parentActive);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void DetachChild(GameObject& child, std::unique_ptr<GameObject>& out);
    void CollectComponents(std::vector<Component*>& out, bool includeHidden) const;

    Application& m_app;
    Transform m_transform;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyPending = false;
    bool m_persistent = false;
    mutable std::vector<std::pair<const std::type_info*, void*>> m_lookups;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), detail::StepsOf<T>(), detail::StepOrderOf<T>());
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    return static_cast<T*>(Lookup(typeid(T), &detail::FindFirst<T>));
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : m_components)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroying())
            found.push_back(typed);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeHidden) const {
    std::vector<Component*> all;
    CollectComponents(all, includeHidden);
    std::vector<T*> found;
    for (Component* component : all)
        if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeHidden) const {
    auto found = GetComponentsInChildren<T>(includeHidden);
    return found.empty() ? nullptr : found.front();
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->m_parent)
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
