// Clears every pool of plain objects at once.

#include "app/pools/object_pool_manager.h"

namespace Varnholt {

// Clear actions live in a service of the running application, created by the first registration.
// Clearing runs over a copy, so an action may register another one without upsetting the loop.
void ObjectPoolManager::Add_ClearHandler(std::function<void()> handler) {
    engine::Application::Current().Service<Handlers>()._ClearHandlers.push_back(std::move(handler));
}

void ObjectPoolManager::Clear_AllObjectPool() {
    auto* handlers = engine::Application::Current().FindService<Handlers>();
    if (!handlers) return;
    std::vector<std::function<void()>> snapshot = handlers->_ClearHandlers;
    for (const auto& clear : snapshot) clear();
}

}  // namespace Varnholt
