/*
 * Keeps the object tree and its active state in step. An object is owned by its parent's child
 * list or, without a parent, by the application's roots, and moves between them as a unique_ptr.
 * SetActive and SetParent both end in RefreshActive, which caches parent flag and own flag
 * combined, runs Activate or Deactivate on the components and then goes down to the children.
 * Hooks run in the middle of these walks and may change the tree, so the code holds Refs and
 * checks state again after a hook.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/application.h"

namespace engine {

GameObject::GameObject(Application& app, std::string_view name) : m_app(app), m_transform(*this) {
    SetName(name);
    ++app.m_objectCount;
}

GameObject::~GameObject() {
    // Done before the members go, so Refs to this object already test false while its components
    // and children are freed; the base destructor runs only after them.
    MarkDead();
    for (auto& component : m_components) component->m_owner = this;  // stays valid while freed
    --m_app.m_objectCount;
}

// Only the root's flag counts: a child moved under another root takes that root's answer.
bool GameObject::Persistent() const {
    const GameObject* root = this;
    while (root->m_parent) root = root->m_parent;
    return root->m_persistent;
}

void GameObject::SetPersistent() {
    if (m_parent) base::Warn("{} is not a root; its root survives scene changes instead", Path());
    GameObject* root = this;
    while (root->m_parent) root = root->m_parent;
    root->m_persistent = true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // An object awaiting destruction records the flag but is not woken again; hiding it still goes
    // through.
    if (m_destroyPending && active) return;
    RefreshActive(m_parent ? m_parent->m_activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && m_activeSelf;
    // Children depend only on this flag and their own, so an unchanged value means the whole
    // subtree can be skipped.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    // Hooks may add or remove components and children: walk handles taken before.
    std::vector<Ref<Component>> components;
    components.reserve(m_components.size());
    for (auto& component : m_components) components.emplace_back(component.get());
    for (const Ref<Component>& component : components) {
        Component* c = component.GetIfAlive();
        // A hook may have flipped the flag through a nested call, which already handled the
        // components; going on here would run hooks for a state that is over.
        if (!c || m_activeInHierarchy != now) continue;
        if (now) {
            Activate(*c);
        } else {
            if (c->m_enabled) Deactivate(*c);  // a disabled one had its disable hook already
            // Outside the enabled check, so the routines of a disabled component end too when its
            // object is hidden.
            m_app.m_routines.StopAll(*c);
        }
    }
    std::vector<Ref<GameObject>> children;
    children.reserve(m_children.size());
    for (auto& child : m_children) children.emplace_back(child.get());
    // A hook may have moved a child, and SetParent then refreshed it in its new place. The current
    // flag is passed, not `now`, since a nested call may have changed it.
    for (const Ref<GameObject>& child : children)
        if (GameObject* c = child.GetIfAlive(); c && c->m_parent == this) c->RefreshActive(m_activeInHierarchy);
}

void GameObject::Activate(Component& component) {
    if (component.m_wakeHeld || component.m_destroying) return;
    Ref<Component> alive(&component);
    if (!component.m_awoken) {
        // Set before the hook, so that hiding and showing the object from inside it can't wake the
        // component twice.
        component.m_awoken = true;
        Guarded("wake", component, [&] { component.Awake(); });
        if (!alive || !component.IsActiveAndEnabled()) return;
    }
    // Reached by components woken earlier. A disabled one still gets its wake hook above, but no
    // enable hook until it is enabled.
    if (!component.m_enabled) return;
    Guarded("enable", component, [&] { component.OnEnable(); });
    if (!alive || !component.IsActiveAndEnabled()) return;
    if (component.m_started)
        m_app.Join(component);
    else
        m_app.QueueStart(component);
}

void GameObject::Deactivate(Component& component) {
    if (!component.m_awoken || component.m_wakeHeld) return;
    m_app.Leave(component);
    Guarded("disable", component, [&] { component.OnDisable(); });
}

Component& GameObject::Attach(std::unique_ptr<Component> component, StepMask steps, int order) {
    Component& added = *component;
    added.m_owner = this;
    added.m_steps = steps;
    added.m_stepOrder = order;
    m_components.push_back(std::move(component));
    // Lookup remembers misses as well, so a null kept for this type must go before the wake hook
    // can ask for it.
    ComponentsChanged();
    // On a hidden object neither branch runs; RefreshActive activates the component once the
    // object is shown.
    if (m_app.m_awakeHolds > 0)
        m_app.HoldAwake(added);
    else if (m_activeInHierarchy && !m_destroyPending)
        Activate(added);
    return added;
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = m_parent ? m_parent->m_children : m_app.m_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = m_parent ? m_parent->m_children : m_app.m_roots;
    std::size_t from = SiblingIndex();
    // Past the end means last: with 4 siblings, 9 becomes 3.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    auto moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts after the removal, so it is the final position: moving A to 2 in A B C D
    // gives B C A D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(moving));
}

// Finds the list through the child's m_parent, so it must run before that changes. `out` then owns
// the object and stays empty if it wasn't found.
void GameObject::DetachChild(GameObject& child, std::unique_ptr<GameObject>& out) {
    auto& siblings = child.m_parent ? child.m_parent->m_children : m_app.m_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == siblings.end()) return;
    out = std::move(*it);
    siblings.erase(it);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == m_parent) return;
    for (GameObject* p = parent; p; p = p->m_parent)
        if (p == this) {
            base::Error("{} can't become a child of its own descendant", Path());
            return;
        }
    // Read before the move, while the old parent still determines the world pose.
    glm::vec3 position = m_transform.Position(), euler = m_transform.EulerAngles(), scale = m_transform.LossyScale();
    std::unique_ptr<GameObject> self;
    DetachChild(*this, self);
    if (!self) return;
    m_parent = parent;
    (parent ? parent->m_children : m_app.m_roots).push_back(std::move(self));
    m_transform.MarkDirty();
    if (keepWorldPose) {
        glm::vec3 parentScale = parent ? parent->m_transform.LossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 becomes local 3. An axis where the parent is 0
        // keeps the world value, as it can't be divided.
        for (int i = 0; i < 3; ++i)
            if (parentScale[i] != 0.0f) scale[i] /= parentScale[i];
        m_transform.SetLocalScale(scale);
        m_transform.SetEulerAngles(euler);
        m_transform.SetPosition(position);
    }
    // Last, so that hooks set off by a hidden or shown new parent see the object in its final
    // place.
    RefreshActive(parent ? parent->m_activeInHierarchy : true);
}

GameObject& GameObject::CreateChild(std::string_view name) {
    if (m_app.ShuttingDown())
        throw std::logic_error(fmt::format("{} can't be created: the game is shutting down", name));
    auto child = std::make_unique<GameObject>(m_app, name);
    GameObject& created = *child;
    created.m_parent = this;
    // Copying is enough: a new object has no components whose hooks would need to run.
    created.m_activeInHierarchy = m_activeInHierarchy;
    m_children.push_back(std::move(child));
    return created;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty names, so "/a//b" equals "a/b"; an empty path returns this object itself.
        if (name.empty()) continue;
        const GameObject* next = nullptr;
        // The first child of that name wins and there is no going back: if it lacks the next name,
        // a later namesake isn't tried.
        for (const auto& child : at->m_children)
            if (child->Name() == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    std::string path = Name();
    for (const GameObject* p = m_parent; p; p = p->m_parent) path = p->Name() + "/" + path;
    return path;
}

void GameObject::Destroy() { m_app.Destroy(*this); }

void* GameObject::Lookup(const std::type_info& type, void* (*find)(const ComponentList&)) const {
    // Types compare by the address of their type_info: one program, one object a type.
    for (const auto& [key, found] : m_lookups)
        if (key == &type) return found;
    void* found = find(m_components);
    m_lookups.emplace_back(&type, found);
    return found;
}

// Goes depth first, an object's own components before its children's, which decides what
// GetComponentInChildren returns. Without includeHidden a hidden object cuts off its whole
// subtree.
void GameObject::CollectComponents(std::vector<Component*>& out, bool includeHidden) const {
    if (!includeHidden && !m_activeInHierarchy) return;
    for (const auto& component : m_components)
        if (!component->m_destroying) out.push_back(component.get());
    for (const auto& child : m_children) child->CollectComponents(out, includeHidden);
}

}  // namespace engine
