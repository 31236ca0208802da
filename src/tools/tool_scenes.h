#pragma once
// The developer scenes that `--scene` opens in place of the game: "animation-tool" (the animation
// editor over the game's real table) and "art-test" (the hero walking over a map).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Host;
}

namespace Varnholt::Tool {

/// The scene names, for messages.
const std::vector<std::string>& ToolSceneNames();

/// Installs the content and builds the scene on the host's application. False, with `error` saying why,
/// for an unknown name or content that cannot be read.
bool BuildToolScene(engine::Host& host, std::string_view scene, const std::filesystem::path& content,
                    std::string& error);

}  // namespace Varnholt::Tool
