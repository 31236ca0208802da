#pragma once
// The typed ways of reading a chart: rows straight into described records by field name, either from the
// array itself or after wrapping it in an object under a list key, as the held list records expect.
// Unknown keys are ignored, absent ones keep the record's defaults, numbers may be written as strings.

#include "base/json_record.h"
#include "base/json_value.h"
#include "data/charts/chart_error.h"
#include "data/charts/chart_source.h"

#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Varnholt::chart {

using Columns = std::initializer_list<std::string_view>;

/// A copy of the row in which numbers under text fields are written as their text, as a cell such as
/// "Rows": 1 means the text "1"; nothing when the row has no such cell and reads as it is.
template <class T>
std::optional<base::JsonValue> TextCellsAsStrings(base::JsonReader row) {
    std::optional<base::JsonValue> copy;
    boost::mp11::mp_for_each<base::json_detail::Members<T>>([&](auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
        if constexpr (std::is_same_v<Field, std::string>) {
            std::optional<base::JsonReader> cell = row.Member(member.name);
            if (!cell || !(cell->IsNumber() || cell->IsBool())) return;
            if (!copy) copy = base::JsonValue::Parse(row.Dump());
            if (copy) copy->Set(member.name, cell->CellText());
        }
    });
    return copy;
}

/// Every element of the array as a record; an element that is no object, one that lacks a `required`
/// column (the list cells a loader splits) or holds null there, or a cell of the wrong type is a ChartError
/// naming file and row.
template <class T>
std::vector<T> ReadRows(base::JsonReader array, const std::string& file, Columns required = {}) {
    if (!array.IsArray()) throw ChartError(file, std::nullopt, "the chart is not a JSON array");
    std::vector<T> rows;
    rows.reserve(array.Size());
    for (std::size_t i = 0; i < array.Size(); ++i) {
        base::JsonReader element = array.At(i);
        if (!element.IsObject()) throw ChartError(file, static_cast<int>(i), "the row is not an object");
        // A null cell holds no text either; reading would leave the field empty and hide the gap.
        for (std::string_view key : required) {
            std::optional<base::JsonReader> cell = element.Member(key);
            if (!cell || cell->IsNull()) throw ChartError(file, static_cast<int>(i), "no text in " + std::string(key));
        }
        T row{};
        std::string fault;
        bool read = false;
        try {
            std::optional<base::JsonValue> textual = TextCellsAsStrings<T>(element);
            read = base::ReadJson(textual ? textual->Reader() : element, row, fault, "");
        } catch (const std::exception& error) {
            // Whatever else reading meets is still a fault of this row.
            throw ChartError(file, static_cast<int>(i), error.what());
        }
        if (!read) {
            if (!fault.empty() && fault.front() == '.') fault.erase(0, 1);
            throw ChartError(file, static_cast<int>(i), fault);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

base::JsonValue ParseChart(const std::string& file, std::string_view text);

/// The typed-list style: the file is the array of rows.
template <class T>
std::vector<T> ReadTypedList(const ChartSource& source, const std::string& file, Columns required = {}) {
    base::JsonValue document = ParseChart(file, source.Text(file));
    return ReadRows<T>(document.Reader(), file, required);
}

/// The wrapped-list style: the file text is wrapped as {"key": text} and read into the held list record.
template <class Held, class T>
Held ReadWrappedList(const ChartSource& source, const std::string& file, std::string_view key,
                     std::vector<T> Held::*list, Columns required = {}) {
    std::string wrapped = "{\"" + std::string(key) + "\":" + source.Text(file) + "}";
    base::JsonValue document = ParseChart(file, wrapped);
    // A text such as `[], "x": 1` wraps into a valid object, yet is no array of rows on its own.
    std::size_t members = 0;
    document.Reader().ForEachMember([&](std::string_view, base::JsonReader) { ++members; });
    if (members != 1) throw ChartError(file, std::nullopt, "the chart is not a JSON array");
    Held held{};
    held.*list = ReadRows<T>(document.Member(key).value_or(base::JsonReader()), file, required);
    return held;
}

}  // namespace Varnholt::chart
