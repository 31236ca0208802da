#pragma once
// A pool of plain objects of one type for the running application: objects are made only when none
// is free, and every one handed out has just been reset. The first use registers the pool with
// ObjectPoolManager, so that one call clears every such pool.
//
//   std::unique_ptr<HitRecord> hit = Utility::ObjectPool<HitRecord>::GetObject();
//   Utility::ObjectPool<HitRecord>::ReturnObject(std::move(hit));

#include <concepts>
#include <deque>
#include <memory>

#include "app/pools/i_pool_object.h"
#include "app/pools/object_pool_manager.h"
#include "engine/core/application.h"

namespace Varnholt::Utility {

template <class T>
requires std::derived_from<T, IPoolObject> && std::default_initializable<T>
class ObjectPool {
public:
    static std::unique_ptr<T> GetObject() {
        auto& queue = Queue()._Pool;
        std::unique_ptr<T> object;
        if (queue.empty()) {
            object = std::make_unique<T>();
        } else {
            object = std::move(queue.front());
            queue.pop_front();
        }
        object->Reset();
        return object;
    }
    static void ReturnObject(std::unique_ptr<T> object) {
        if (object) Queue()._Pool.push_back(std::move(object));
    }
    static void Clear() {
        if (auto* state = engine::Application::Current().FindService<State>()) state->_Pool.clear();
    }
    static std::size_t Count() {
        auto* state = engine::Application::Current().FindService<State>();
        return state ? state->_Pool.size() : 0;
    }

    struct State {
        explicit State(engine::Application& /*app*/) { ObjectPoolManager::Add_ClearHandler(&ObjectPool::Clear); }
        std::deque<std::unique_ptr<T>> _Pool;
    };

private:
    static State& Queue() { return engine::Application::Current().Service<State>(); }
};

}  // namespace Varnholt::Utility
