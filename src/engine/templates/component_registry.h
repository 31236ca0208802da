#pragma once
// The component types that templates can name: a factory and the template fields of each. A type lists
// its fields once with Boost.Describe (BOOST_DESCRIBE_CLASS inside the class, members of any access;
// a described base's fields are inherited, which also gets past the 52 members a macro allows), and a
// .cpp file registers it with VARNHOLT_COMPONENT(Type). Event fields are left out: callbacks are code.
// Described records among the fields are flattened into dotted names, and lists of them are filled
// from child elements (see record_shape.h).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/templates/record_shape.h"

namespace engine {

struct ComponentType {
    std::string name;
    /// An element tag that makes a child object carrying this component ("Text"); may be empty.
    std::string shortcut;
    /// Types that the shortcut adds first, in order ("Image" for a button). The element's attributes
    /// go to the first of this type and its companions that has the field.
    std::vector<std::string> companions;
    std::function<Component&(GameObject&)> add;
    /// The component as the owner its shape's fields and lists are set on.
    std::function<void*(Component&)> self;
    const RecordShape* shape = nullptr;

    const FieldInfo* Field(std::string_view field) const { return shape ? shape->Field(field) : nullptr; }
    const ListInfo* List(std::string_view list) const { return shape ? shape->List(list) : nullptr; }
};

/// The template fields of T, flattened; a field's owner is a T (`&component`).
template <class T>
const std::vector<FieldInfo>& DescribeFields() {
    return ShapeOf<T>().fields;
}

class ComponentRegistry {
public:
    /// The process-wide registry: types register from static initialisers.
    static ComponentRegistry& Instance();

    /// Adds a type; a name or shortcut taken twice keeps the first and logs an error.
    void Add(ComponentType type);

    /// Registers T under `name`; its shortcut is `shortcut`, else T's `kTemplateShortcut` if it has one.
    /// T's companions are its `kTemplateCompanions` (a range of names) if it has them.
    template <class T>
    void Register(std::string_view name, std::string_view shortcut = {}) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        if constexpr (requires { std::string_view(T::kTemplateShortcut); })
            if (shortcut.empty()) shortcut = T::kTemplateShortcut;
        std::vector<std::string> companions;
        if constexpr (requires { T::kTemplateCompanions; })
            for (std::string_view companion : T::kTemplateCompanions) companions.emplace_back(companion);
        Add({std::string(name), std::string(shortcut), std::move(companions),
             [](GameObject& object) -> Component& { return object.AddComponent<T>(); },
             [](Component& component) -> void* { return static_cast<T*>(&component); }, &ShapeOf<T>()});
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* FindShortcut(std::string_view tag) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, ComponentType, std::less<>> m_types;
    std::map<std::string, std::string, std::less<>> m_shortcuts;
};

namespace detail {
/// The name a registration macro gives a type: its spelling without namespaces.
std::string_view UnqualifiedName(std::string_view spelled);

struct ComponentRegistrar {
    template <class T>
    ComponentRegistrar(T* /*tag*/, std::string_view spelled, std::string_view shortcut) {
        ComponentRegistry::Instance().Register<T>(UnqualifiedName(spelled), shortcut);
    }
};
}  // namespace detail

}  // namespace engine

#define VARNHOLT_REGISTRAR_JOIN2(a, b) a##b
#define VARNHOLT_REGISTRAR_JOIN(a, b) VARNHOLT_REGISTRAR_JOIN2(a, b)

/// Registers a component type with the template loader, under its name; use once, in its .cpp file.
#define VARNHOLT_COMPONENT(Type)                                                                          \
    static const ::engine::detail::ComponentRegistrar VARNHOLT_REGISTRAR_JOIN(varnholtComponentRegistrar, \
                                                                              __COUNTER__) {              \
        static_cast<Type*>(nullptr), #Type, {}                                                            \
    }

/// The same, with the element tag that makes a child object carrying it (`<Text .../>`).
#define VARNHOLT_COMPONENT_SHORTCUT(Type, Tag)                                                            \
    static const ::engine::detail::ComponentRegistrar VARNHOLT_REGISTRAR_JOIN(varnholtComponentRegistrar, \
                                                                              __COUNTER__) {              \
        static_cast<Type*>(nullptr), #Type, Tag                                                           \
    }
