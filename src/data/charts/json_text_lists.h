#pragma once
// The cells that hold JSON text themselves: a list of integers, or groups of [id, count, ratio] triples.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnholt::chart {

/// The integers of a JSON list such as [101,102]; nothing when the text is not one.
std::optional<std::vector<int>> ParseIntList(std::string_view text);

/// The first inner list of every non-empty group of a text such as [[[101,5,300]],[[102,1,50]]], when it
/// holds three numbers or more; further inner lists and numbers are ignored. Empty or "null" text gives
/// no triples; text that is not such JSON gives nothing.
std::optional<std::vector<std::array<int, 3>>> ParseTriples(std::string_view text);

}  // namespace Varnholt::chart
