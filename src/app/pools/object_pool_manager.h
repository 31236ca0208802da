#pragma once
// Clears every pool of plain objects at once: each pool type in use registers its clear action.
// The actions belong to the running application.

#include <functional>
#include <vector>

#include "engine/core/application.h"

namespace Varnholt {

class ObjectPoolManager {
public:
    static void Add_ClearHandler(std::function<void()> handler);
    /// Runs every registered clear action, in the order they were added.
    static void Clear_AllObjectPool();

    struct Handlers {
        explicit Handlers(engine::Application& /*app*/) {}
        std::vector<std::function<void()>> _ClearHandlers;
    };
};

}  // namespace Varnholt
