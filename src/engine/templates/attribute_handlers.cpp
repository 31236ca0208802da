// Object attributes that other modules own, by attribute name.

#include "engine/templates/attribute_handlers.h"

#include <array>

#include "base/log.h"

namespace engine {

namespace {
// Maps template attribute names to handlers in one process-wide table. Register turns down
// reserved names, empty handlers and names already taken, each with a logged error and the table
// unchanged.
constexpr std::array<std::string_view, 9> kReserved = {"name",     "active", "layer", "tag",     "position",
                                                       "rotation", "scale",  "style", "template"};
}

AttributeHandlers& AttributeHandlers::Instance() {
    // Built on the first call, so static initialisers can register whatever order their files
    // start in.
    static AttributeHandlers handlers;
    return handlers;
}

void AttributeHandlers::Register(std::string_view attribute, AttributeHandler handler) {
    if (std::find(kReserved.begin(), kReserved.end(), attribute) != kReserved.end()) {
        base::Error("the template attribute '{}' belongs to the loader and cannot be given a handler", attribute);
        return;
    }
    if (!handler) {
        base::Error("an empty handler for the template attribute '{}' was not registered", attribute);
        return;
    }
    if (!m_handlers.try_emplace(std::string(attribute), std::move(handler)).second)
        base::Error("the template attribute '{}' has a handler already; the first is kept", attribute);
}

const AttributeHandler* AttributeHandlers::Find(std::string_view attribute) const {
    auto found = m_handlers.find(attribute);
    // Null means no handler. Map entries stay in place, so the pointer remains good when more
    // names are registered.
    return found == m_handlers.end() ? nullptr : &found->second;
}

}  // namespace engine
