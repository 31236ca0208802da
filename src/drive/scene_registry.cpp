/*
 * Keeps scene builders in one map sorted by name, filled by registrations and searched by lookups
 * and by the texts that list the names.
 */
#include "drive/scene_registry.h"

#include <fmt/format.h>

#include <map>

namespace Varnholt::Drive {
namespace {
// Built on first use, because registrations run while other files' static objects are initialised,
// in no fixed order.
std::map<std::string, SceneBuilder, std::less<>>& Scenes() {
    static std::map<std::string, SceneBuilder, std::less<>> scenes;
    return scenes;
}
}  // namespace

void RegisterScene(std::string name, SceneBuilder builder) { Scenes()[std::move(name)] = std::move(builder); }

const SceneBuilder* FindScene(std::string_view name) {
    // The transparent comparator lets a string_view be looked up without building a string.
    auto found = Scenes().find(name);
    return found == Scenes().end() ? nullptr : &found->second;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Scenes()) names.push_back(name);
    return names;
}

std::string DescribeScenes() {
    std::vector<std::string> names = SceneNames();
    return names.empty() ? std::string("none is registered") : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace Varnholt::Drive
