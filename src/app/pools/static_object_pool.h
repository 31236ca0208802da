#pragma once
// A pool of its own child objects, as they are when it wakes: handed out first in first out, either
// until they are returned or for a time after which they come back by themselves. It never grows.

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Varnholt {

/// One pooled object; timed entries say when they come back and how.
struct AutoPoolStruct {
    engine::Ref<engine::GameObject> PoolObject;
    /// Game time at which a timed entry comes back.
    double PoolTime = 0.0;
    /// The active state the object is given when a timed entry comes back.
    bool SetActive = false;
};

class StaticObjectPool : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    /// The next free object, or null; its active state is left as it is.
    engine::GameObject* GetObject();
    /// The next free object for `timer` seconds; it comes back in the active state it has now.
    engine::GameObject* GetAutoPoolObject(float timer);
    /// The same, coming back with the given active state.
    engine::GameObject* GetAutoPoolObject(float timer, bool active);
    /// Returns an object that was handed out without a timer; others are ignored.
    void PoolObject(engine::GameObject& object);

    std::vector<engine::GameObject*> PoolObjectList() const;
    std::size_t FreeCount() const { return m_poolObject.size(); }

private:
    /// The next free entry whose object still exists; destroyed ones leave the pool.
    std::shared_ptr<AutoPoolStruct> TakeFree();
    engine::GameObject* HandOutTimed(float timer, std::optional<bool> active);

    std::vector<engine::Ref<engine::GameObject>> m_objectLists;
    std::deque<std::shared_ptr<AutoPoolStruct>> m_poolObject;
    std::list<std::shared_ptr<AutoPoolStruct>> m_autoPoolObject;
    std::map<const engine::GameObject*, std::shared_ptr<AutoPoolStruct>> m_getedObject;

    BOOST_DESCRIBE_CLASS(StaticObjectPool, (), (), (), ())
};

}  // namespace Varnholt
