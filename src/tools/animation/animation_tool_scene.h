#pragma once
// The animation editor's scene, built on an application whose packages are installed: the list panel,
// the grid, the detail panel, the preview and the notice line over the game's real animation table,
// with an empty working table that saves go into.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Application;
}

namespace Varnholt::Tool {

struct AnimationToolSceneOptions {
    /// Saves the next drawn frame to a file and reports whether it was written.
    std::function<void(const std::filesystem::path&, std::function<void(bool)>)> captureScreen;
    /// Where screenshots go; empty: the desktop.
    std::filesystem::path screenshotFolder;
};

/// False, with `error` saying why, when the theme or the animation table cannot be read.
bool BuildAnimationToolScene(engine::Application& app, const AnimationToolSceneOptions& options, std::string& error);

}  // namespace Varnholt::Tool
