#pragma once
// Object attributes that other modules own (the UI's `rect`): a module registers a handler for an
// attribute name, and the template loader hands it the value once the element's components exist and
// their own fields are filled, before references are resolved and before anything wakes.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

/// Applies an attribute to its object; false with `error` set when the value is wrong.
using AttributeHandler = std::function<bool(GameObject& object, std::string_view value, std::string& error)>;

class AttributeHandlers {
public:
    /// The process-wide table: modules register from static initialisers.
    static AttributeHandlers& Instance();

    /// A name taken twice keeps the first and logs an error. The loader's own attributes (name,
    /// active, layer, tag, position, rotation, scale, style, template) cannot be taken.
    void Register(std::string_view attribute, AttributeHandler handler);
    const AttributeHandler* Find(std::string_view attribute) const;

private:
    std::map<std::string, AttributeHandler, std::less<>> m_handlers;
};

/// Registers a handler from a static initialiser: `static AttributeRegistrar rect{"rect", &ApplyRect};`
struct AttributeRegistrar {
    AttributeRegistrar(std::string_view attribute, AttributeHandler handler) {
        AttributeHandlers::Instance().Register(attribute, std::move(handler));
    }
};

}  // namespace engine
