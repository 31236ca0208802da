#pragma once
// The live instance of each singleton manager type of one application. Kept as a service of the
// application, so that a fresh application starts with no managers.

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/application.h"
#include "engine/core/component.h"

namespace Varnholt {

class SingletonRegistry {
public:
    explicit SingletonRegistry(engine::Application& app);

    static SingletonRegistry& Of(engine::Application& app) { return app.Service<SingletonRegistry>(); }

    /// The registered instance of the type, or null when there is none or it has gone.
    engine::Component* Find(std::type_index type) const;
    void Register(std::type_index type, engine::Component& instance);
    /// Forgets the instance of the type when it is this one.
    void Forget(std::type_index type, const engine::Component& instance);

    /// A type's name with its namespaces joined by dots ("Varnholt.SceneManager"), the name of the
    /// object made for it.
    static std::string FullName(const std::type_info& type);

private:
    std::map<std::type_index, engine::Ref<engine::Component>> m_instances;
};

}  // namespace Varnholt
