#pragma once
// Where the running program's file lies, for finding what was built beside it.

#include <filesystem>

namespace engine {

/// The folder of the running program (its bin/), or empty when it can't be told.
std::filesystem::path ProgramFolder();

}  // namespace engine
