// A pool of its own child objects, handed out until returned or for a time.

#include "app/pools/static_object_pool.h"

#include "engine/core/application.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

// Awake enters each child of the pool's object as free, and nothing is built later, so taking
// returns null once no living free child is left. An object from GetObject stays out until
// PoolObject brings it back, while a timed one waits in a separate list until Update finds its
// time reached. Handing out leaves the active state alone; only a timed return sets it.
VARNHOLT_COMPONENT(StaticObjectPool);

void StaticObjectPool::Awake() {
    for (const auto& child : Owner().Children()) {
        m_objectLists.emplace_back(child.get());
        m_poolObject.push_back(std::make_shared<AutoPoolStruct>(AutoPoolStruct{child.get(), 0.0, false}));
    }
}

std::shared_ptr<AutoPoolStruct> StaticObjectPool::TakeFree() {
    while (!m_poolObject.empty()) {
        std::shared_ptr<AutoPoolStruct> entry = std::move(m_poolObject.front());
        m_poolObject.pop_front();
        // Entries whose object was destroyed while free are dropped here, so callers can use the
        // object without a null check.
        if (entry->PoolObject) return entry;
    }
    return nullptr;
}

engine::GameObject* StaticObjectPool::GetObject() {
    std::shared_ptr<AutoPoolStruct> entry = TakeFree();
    if (!entry) return nullptr;
    engine::GameObject* object = entry->PoolObject.GetIfAlive();
    m_getedObject.try_emplace(object, entry);
    return object;
}

engine::GameObject* StaticObjectPool::GetAutoPoolObject(float timer) { return HandOutTimed(timer, std::nullopt); }

engine::GameObject* StaticObjectPool::GetAutoPoolObject(float timer, bool active) {
    return HandOutTimed(timer, active);
}

engine::GameObject* StaticObjectPool::HandOutTimed(float timer, std::optional<bool> active) {
    std::shared_ptr<AutoPoolStruct> entry = TakeFree();
    if (!entry) return nullptr;
    engine::GameObject* object = entry->PoolObject.GetIfAlive();
    // The deadline is in application time: taken at 10 with a timer of 2, the object returns in
    // the first Update at 12 or later.
    entry->PoolTime = App().GetTime().time + static_cast<double>(timer);
    // Without an explicit flag, the object returns to the active state it had when taken.
    entry->SetActive = active.value_or(object->ActiveSelf());
    m_autoPoolObject.push_front(entry);
    return object;
}

void StaticObjectPool::PoolObject(engine::GameObject& object) {
    auto found = m_getedObject.find(&object);
    // An object that GetObject has never handed out is ignored.
    if (found == m_getedObject.end()) return;
    m_poolObject.push_back(found->second);
}

void StaticObjectPool::Update() {
    double now = App().GetTime().time;
    for (auto it = m_autoPoolObject.begin(); it != m_autoPoolObject.end();) {
        const std::shared_ptr<AutoPoolStruct>& entry = *it;
        if (entry->PoolTime > now) {
            ++it;
            continue;
        }
        // This copy keeps the entry alive, since erasing destroys the list element that the
        // reference above points to.
        std::shared_ptr<AutoPoolStruct> due = entry;
        it = m_autoPoolObject.erase(it);
        engine::GameObject* object = due->PoolObject.GetIfAlive();
        if (!object) continue;  // destroyed while out: it leaves the pool
        m_poolObject.push_back(due);
        object->SetActive(due->SetActive);
    }
}

std::vector<engine::GameObject*> StaticObjectPool::PoolObjectList() const {
    std::vector<engine::GameObject*> objects;
    for (const auto& object : m_objectLists)
        if (engine::GameObject* live = object.GetIfAlive()) objects.push_back(live);
    return objects;
}

}  // namespace Varnholt
