#pragma once
// A pool of objects built from one template: free objects wait hidden under the pool's object, and
// a new one is built from the template only when none is free. Instances are always built afresh
// from the template's description, never copied from a live object.

#include <deque>

#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/templates/object_template.h"

namespace Varnholt::Common {

class ObjectPool : public engine::Component {
public:
    /// Keeps the template and builds `count` free objects from it.
    void PreloadObject(int count, const engine::ObjectTemplate& description);
    /// A free object, or a new one; shown and moved to the top level. Null without a template.
    engine::GameObject* GetObject();
    /// Hides the object under the pool and queues it as free.
    void PoolObject(engine::GameObject& object);
    /// Destroys the free objects (those under the pool); handed-out ones are kept.
    void ClearAll();

    std::size_t FreeCount() const { return _pool.size(); }

    /// Raised for each object the pool builds, before it is used.
    engine::Event<engine::GameObject&> onCreateObject;

private:
    engine::GameObject* CreateObject();

    engine::ObjectTemplate m_template;
    std::deque<engine::Ref<engine::GameObject>> _pool;

    BOOST_DESCRIBE_CLASS(ObjectPool, (), (), (), (m_template))
};

}  // namespace Varnholt::Common
