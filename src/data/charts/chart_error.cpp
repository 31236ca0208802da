/*
 * Builds the message of a chart fault and keeps its file and row.
 */
#include "data/charts/chart_error.h"

#include <fmt/format.h>

namespace Varnholt {

namespace {
std::string Describe(const std::string& file, std::optional<int> row, const std::string& what) {
    return row ? fmt::format("{}: row {}: {}", file, *row, what) : fmt::format("{}: {}", file, what);
}
}  // namespace

// The base class is initialised first, so Describe reads file before it is moved away.
ChartError::ChartError(std::string file, std::optional<int> row, const std::string& what)
    : std::runtime_error(Describe(file, row, what)), m_file(std::move(file)), m_row(row) {}

}  // namespace Varnholt
