#pragma once
// Moves a damaged file out of the way without ever overwriting or deleting anything.

#include <filesystem>
#include <optional>

namespace engine {

/// Renames `file` to a free name beside it ("<name>.<reason>-<UTC time>[-n]") and returns that name, or nothing
/// (with an error logged) when it can't be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, const char* reason);

/// Renames `from` to `to` only if `to` does not exist yet; false (errno set) otherwise.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace engine
