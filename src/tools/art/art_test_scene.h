#pragma once
// The art test scene: the hero on the first farm map with the battle camera, walking with the arrow
// keys once the tables have loaded. On a data folder with no charts cached it first caches those of the
// built archive, so that the tables can load without a server.

#include <filesystem>
#include <string>

namespace engine {
class Application;
}

namespace Varnholt::Tool {

/// Caches the charts of `archive` when the cache holds none; false, with `error`, when that fails.
bool FillEmptyChartCache(const std::filesystem::path& archive, std::string& error);

/// Builds the scene on an application whose packages, content folder and preferences are installed.
bool BuildArtTestScene(engine::Application& app, const std::filesystem::path& content, std::string& error);

}  // namespace Varnholt::Tool
