#pragma once
// A queue of free engine objects of one type (a popup, an audio source) that the caller made: the
// pool itself never makes one, and hands out null when it is empty.

#include <deque>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Varnholt::Common {

template <class T>
class QueueObjectPool {
public:
    /// The next free object that still exists, or null.
    T* GetObject() {
        while (!_pool.empty()) {
            T* object = _pool.front().GetIfAlive();
            _pool.pop_front();
            if (object) return object;
        }
        return nullptr;
    }
    void PoolObject(T& object) { _pool.emplace_back(&object); }
    /// Destroys every free object; a component goes with its object.
    void ClearAll() {
        for (const engine::Ref<T>& held : _pool)
            if (T* object = held.GetIfAlive()) ObjectOf(*object).Destroy();
        _pool.clear();
    }
    std::size_t Count() const { return _pool.size(); }

private:
    static engine::GameObject& ObjectOf(T& object) {
        if constexpr (std::is_base_of_v<engine::GameObject, T>)
            return object;
        else
            return object.Owner();
    }

    std::deque<engine::Ref<T>> _pool;
};

}  // namespace Varnholt::Common
