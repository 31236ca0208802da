#pragma once
// A played test: the commands of a .play file, each with the place it came from.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Varnholt::Drive {

struct Command {
    std::string name;               ///< "tap", "wait", ...
    std::vector<std::string> args;  ///< words; a quoted word may hold spaces
    std::string file;
    int line = 0;

    /// "file:line" for messages.
    std::string Where() const;
};

struct Scenario {
    std::vector<Command> commands;
};

/// Reads a scenario, following `include FILE` (relative to the including file) in place. Blank lines
/// and lines starting with '#' are skipped. On failure returns nothing and sets `error`.
std::optional<Scenario> ReadScenario(const std::filesystem::path& file, std::string& error);

/// Splits a line into words; "double quotes" keep spaces and \" stands for a quote.
std::optional<std::vector<std::string>> SplitWords(const std::string& line);

}  // namespace Varnholt::Drive
