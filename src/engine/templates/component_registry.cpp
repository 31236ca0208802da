// The component types that templates can name.

#include "engine/templates/component_registry.h"

#include "base/log.h"

namespace engine {

// Stores component types by name, and shortcuts in a second map from tag to type name, so
// FindShortcut looks up twice. Creation on first use lets static initialisers add types in any
// order.
ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(ComponentType type) {
    if (type.name.empty() || !type.add || !type.self || !type.shape) {
        base::Error("a component type without name or factory was not registered");
        return;
    }
    // Checked before the shortcut, so a rejected type cannot claim a tag.
    if (m_types.contains(type.name)) {
        base::Error("the component type '{}' is registered twice; the first is kept", type.name);
        return;
    }
    if (!type.shortcut.empty()) {
        auto [where, added] = m_shortcuts.try_emplace(type.shortcut, type.name);
        if (!added) {
            base::Error("the shortcut <{}> of '{}' belongs to '{}' already", type.shortcut, type.name, where->second);
            // A clash costs the type only its shortcut; it is still registered by name.
            type.shortcut.clear();
        }
    }
    // The key is a string of its own because `type`, name included, is moved into the entry.
    std::string name = type.name;
    m_types.emplace(std::move(name), std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto found = m_types.find(name);
    return found == m_types.end() ? nullptr : &found->second;
}

const ComponentType* ComponentRegistry::FindShortcut(std::string_view tag) const {
    auto found = m_shortcuts.find(tag);
    return found == m_shortcuts.end() ? nullptr : Find(found->second);
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, type] : m_types) names.push_back(name);
    return names;
}

namespace detail {
std::string_view UnqualifiedName(std::string_view spelled) {
    std::size_t colon = spelled.rfind("::");
    // "engine::WorldCamera" gives "WorldCamera". The result is a view into `spelled` and lives no
    // longer than its characters.
    return colon == std::string_view::npos ? spelled : spelled.substr(colon + 2);
}
}  // namespace detail

}  // namespace engine
