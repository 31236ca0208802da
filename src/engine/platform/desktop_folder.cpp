// Where screenshots are saved: the player's desktop, when there is one.

#include "engine/platform/desktop_folder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace engine {

namespace {

// The error_code overload makes a missing or unreadable path plain false instead of an exception,
// so DesktopFolder can go on to its next candidate.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code code;
    return !path.empty() && std::filesystem::is_directory(path, code);
}

// Reads XDG_DESKTOP_DIR="$HOME/..." from user-dirs.dirs, which holds either an absolute path or one that
// starts with $HOME.
std::optional<std::filesystem::path> FromUserDirs(const std::string& home) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path config =
        configHome && *configHome == '/' ? std::filesystem::path(configHome) : std::filesystem::path(home) / ".config";
    // With no such file the stream starts out failed, the loop never runs and the result is empty.
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    const std::string prefix = "XDG_DESKTOP_DIR=\"";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        size_t end = line.find('"', prefix.size());
        if (end == std::string::npos) return std::nullopt;
        std::string value = line.substr(prefix.size(), end - prefix.size());
        if (value.rfind("$HOME", 0) == 0) {
            // "$HOME" is five characters, so with home "/home/u" the value "$HOME/Desktop" keeps
            // "/Desktop" and becomes "/home/u/Desktop".
            value = home + value.substr(5);
        } else if (value.empty() || value[0] != '/') {
            return std::nullopt;
        }
        return std::filesystem::path(value);
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path DesktopFolder(const std::filesystem::path& fallback) {
    const char* homeVariable = std::getenv("HOME");
    // An unset HOME becomes an empty string, which skips both lookups that depend on it.
    std::string home = homeVariable ? homeVariable : "";
    if (const char* desktop = std::getenv("XDG_DESKTOP_DIR"); desktop && *desktop == '/' && IsFolder(desktop)) {
        return desktop;
    }
    if (!home.empty()) {
        // A folder that is named but doesn't exist falls through to ~/Desktop.
        if (std::optional<std::filesystem::path> named = FromUserDirs(home); named && IsFolder(*named)) return *named;
        if (std::filesystem::path desktop = std::filesystem::path(home) / "Desktop"; IsFolder(desktop)) return desktop;
    }
    // Returned unchecked, so the caller vouches for it.
    return fallback;
}

}  // namespace engine
