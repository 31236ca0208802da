#pragma once
// Where screenshots are saved: the player's desktop, when there is one.

#include <filesystem>

namespace engine {

/// The desktop named in the user's XDG folder settings (or $XDG_DESKTOP_DIR), else ~/Desktop, else
/// `fallback` (the data folder). Only a folder that exists counts.
std::filesystem::path DesktopFolder(const std::filesystem::path& fallback);

}  // namespace engine
