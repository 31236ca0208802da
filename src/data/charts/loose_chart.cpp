#include "data/charts/loose_chart.h"

#include "base/number_format.h"
#include "data/charts/chart_error.h"

#include <fmt/format.h>

namespace Varnholt {

std::string LooseRow::Text(std::string_view key) const {
    std::optional<base::JsonReader> cell = m_row.Member(key);
    if (!cell) Fail(fmt::format("no column {}", key));
    // A null cell holds no text; reading it as "" would pass for 0 in a number column.
    if (cell->IsNull()) Fail(fmt::format("no text in {}", key));
    std::string text = cell->CellText();
    // A number is read as its shortest text, so 5.0 in the file reads as 5, as whole-number columns expect.
    if (cell->IsNumber() && text.find_first_of(".eE") != std::string::npos)
        if (std::optional<double> number = cell->CellNumber()) return base::ToString(*number);
    return text;
}

double LooseRow::Double(std::string_view key) const {
    std::string text = Text(key);
    std::optional<double> value = chart::ToDouble(text);
    if (!value) Fail(fmt::format("{} '{}' is not a number", key, text));
    return *value;
}

std::string LooseRow::Where(std::string_view key) const { return fmt::format("{}: row {}: {}", m_file, m_index, key); }

void LooseRow::Fail(const std::string& what) const { throw ChartError(m_file, m_index, what); }

namespace {
base::JsonValue ParseRows(const std::string& file, const std::string& text) {
    std::string fault;
    std::optional<base::JsonValue> document = base::JsonValue::Parse(text, file, &fault);
    if (!document) throw ChartError(file, std::nullopt, fault);
    base::JsonReader root = document->Reader();
    if (!root.IsArray()) throw ChartError(file, std::nullopt, "the chart is not a JSON array");
    for (std::size_t i = 0; i < root.Size(); ++i)
        if (!root.At(i).IsObject()) throw ChartError(file, static_cast<int>(i), "the row is not an object");
    return std::move(*document);
}
}  // namespace

LooseChart::LooseChart(std::string file, const std::string& text)
    : m_file(std::move(file)), m_document(ParseRows(m_file, text)) {}

}  // namespace Varnholt
