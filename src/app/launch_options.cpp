/*
 * Turns command-line arguments into a LaunchOptions in two stages. CLI11 first fills the fields
 * and checks the fixed choices; the window size and the server address are then checked by hand.
 * Every stop returns an empty result and sets the message and exit code; on success neither is
 * written, so a caller reads them only when the result is empty.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>

#include "base/log.h"

namespace Varnholt {
namespace {

// Writes width and height only once the whole text has passed, so a refused size changes neither.
bool ParseWindow(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth conversion catches trailing text: "1280x720" converts three items, "1280x720p"
    // four and "1280x" two, so only the first passes.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 320 || h < 240 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& message,
                                                int& exitCode) {
    LaunchOptions options;
    CLI::App app{"Varnholt: a knight fights on his own while you train him."};
    app.set_version_flag("--version", "Varnholt 1.0.5");
    std::string window;
    app.add_option("--server", options.serverUrl, "Play against this game server instead of the built-in one");
    app.add_option("--data-dir", options.dataDir, "Where the game keeps its data (default: the user's data folder)");
    app.add_option("--environment", options.environment, "Build environment")
        ->check(CLI::IsMember({"Develop", "QA", "Stage", "Product"}));
    app.add_option("--scene", options.scene, "Open a developer scene")
        ->check(CLI::IsMember({"animation-tool", "art-test"}));
    app.add_option("--window", window, "Window size, WIDTHxHEIGHT (default 1280x720)");
    app.add_option("--language", options.language, "Language of the texts")
        ->check(CLI::IsMember({"ko", "en", "ja", "zhcht", "pt"}));

    // CLI11 takes this vector from its back, so the arguments go in reversed; the program name
    // must not be among them.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // The help and version requests also derive from ParseError, so their handlers must stand
    // before the general one, or both would exit with code 2.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        message = app.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::CallForVersion&) {
        message = "Varnholt 1.0.5";
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        message = fmt::format("varnholt: {} (try --help)", e.what());
        exitCode = 2;
        return std::nullopt;
    }
    if (!window.empty() && !ParseWindow(window, options.windowWidth, options.windowHeight)) {
        message = fmt::format("varnholt: --window wants WIDTHxHEIGHT of at least 320x240, not \"{}\"", window);
        exitCode = 2;
        return std::nullopt;
    }
    if (!options.serverUrl.empty() && !options.serverUrl.starts_with("http://") &&
        !options.serverUrl.starts_with("https://")) {
        message = fmt::format("varnholt: --server wants an http:// or https:// address, not \"{}\"", options.serverUrl);
        exitCode = 2;
        return std::nullopt;
    }
    // Endpoint paths are joined straight onto the address, so it ends in a slash.
    if (!options.serverUrl.empty() && !options.serverUrl.ends_with('/')) options.serverUrl += '/';
    return options;
}

}  // namespace Varnholt
