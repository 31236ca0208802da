/*
 * Parses a chart's text into a JSON document; text that does not parse becomes a ChartError
 * without a row.
 */
#include "data/charts/typed_chart.h"

namespace Varnholt::chart {

base::JsonValue ParseChart(const std::string& file, std::string_view text) {
    std::string fault;
    std::optional<base::JsonValue> document = base::JsonValue::Parse(text, file, &fault);
    if (!document) throw ChartError(file, std::nullopt, fault);
    return std::move(*document);
}

}  // namespace Varnholt::chart
