#pragma once
// The scenes a scenario can ask for with `scene NAME`, each built by a function registered under its name.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Random;
}
namespace engine {
class DataFolder;
class Host;
}  // namespace engine

namespace Varnholt::Drive {

/// What a scene builder gets: the running host, the scenario's data folder and its seeded random source.
struct SceneContext {
    engine::Host& host;
    engine::DataFolder& data;
    base::Random& random;
};

using SceneBuilder = std::function<void(SceneContext& context)>;

/// Adds or replaces the builder of a scene.
void RegisterScene(std::string name, SceneBuilder builder);
/// The builder of a scene, or null when none has that name.
const SceneBuilder* FindScene(std::string_view name);
/// Every registered name, sorted, for messages.
std::vector<std::string> SceneNames();
/// The names joined for a message ("tap-test, widgets"), or "none is registered".
std::string DescribeScenes();

/// Registers a scene from a file's static object: `const SceneRegistration kWidgets{"widgets", &BuildWidgets};`
struct SceneRegistration {
    SceneRegistration(std::string name, SceneBuilder builder) { RegisterScene(std::move(name), std::move(builder)); }
};

}  // namespace Varnholt::Drive
