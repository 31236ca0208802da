#pragma once
// What the game was started with: the command-line options and their checked values.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Varnholt {

struct LaunchOptions {
    std::string serverUrl;          ///< empty: run the local server in-process
    std::filesystem::path dataDir;  ///< empty: the default data folder
    std::string environment = "Product";
    std::string scene;  ///< empty, "animation-tool" or "art-test"
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string language;  ///< empty: the saved or the system language
};

/// Parses the arguments. Returns nothing with `exitCode` set when the program should stop: 0 after
/// --help (the text is in `message`), 2 with one line in `message` for bad options.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& message,
                                                int& exitCode);

}  // namespace Varnholt
