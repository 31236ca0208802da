#pragma once
// Queues of free engine objects by key: a key's queue is made when the first object is returned
// under it.

#include <map>

#include "app/pools/queue_object_pool.h"

namespace Varnholt::Common {

template <class TKey, class TType>
class KeyedObjectPool {
public:
    /// The next free object of the key, or null when the key has none.
    TType* GetObject(const TKey& key) {
        auto found = _pool.find(key);
        return found == _pool.end() ? nullptr : found->second.GetObject();
    }
    void PoolObject(const TKey& key, TType& object) { _pool[key].PoolObject(object); }
    /// Destroys the key's free objects and forgets the key.
    void Clear(const TKey& key) {
        auto found = _pool.find(key);
        if (found == _pool.end()) return;
        found->second.ClearAll();
        _pool.erase(found);
    }
    void ClearAll() {
        for (auto& [key, pool] : _pool) pool.ClearAll();
        _pool.clear();
    }

private:
    std::map<TKey, QueueObjectPool<TType>> _pool;
};

}  // namespace Varnholt::Common
