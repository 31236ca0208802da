// The live instance of each singleton manager type of one application.

#include "app/singletons/singleton_registry.h"

#include "engine/core/guarded.h"

namespace Varnholt {

SingletonRegistry::SingletonRegistry(engine::Application& /*app*/) {}

engine::Component* SingletonRegistry::Find(std::type_index type) const {
    auto found = m_instances.find(type);
    // An instance that was destroyed without being forgotten still has an entry, but it reads as
    // null here, so a caller can register a new one over it.
    return found == m_instances.end() ? nullptr : found->second.GetIfAlive();
}

void SingletonRegistry::Register(std::type_index type, engine::Component& instance) {
    m_instances[type] = engine::Ref<engine::Component>(instance);
}

void SingletonRegistry::Forget(std::type_index type, const engine::Component& instance) {
    auto found = m_instances.find(type);
    // The address is compared so that an instance which has already been replaced can't erase its
    // successor's entry.
    if (found != m_instances.end() && found->second.Address() == &instance) m_instances.erase(found);
}

std::string SingletonRegistry::FullName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only a pair of colons becomes a dot, and the extra step skips the second one: "A::B"
        // gives "A.B", while a lone or final colon is copied as it is.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace Varnholt
