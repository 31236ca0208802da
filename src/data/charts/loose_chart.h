#pragma once
// The loose-row way of reading a chart: each cell is taken as text under its key and converted by the
// column's own rule. A key the row lacks, a null cell, or a cell the rule cannot read, is a fault naming
// file and row.

#include "base/json_value.h"
#include "data/charts/chart_convert.h"

#include <string>
#include <string_view>

namespace Varnholt {

class LooseRow {
public:
    LooseRow(base::JsonReader row, const std::string& file, int index) : m_row(row), m_file(file), m_index(index) {}

    int Index() const { return m_index; }
    bool Has(std::string_view key) const { return m_row.Member(key).has_value(); }
    /// Whether the row has the key with a value other than null.
    bool HasText(std::string_view key) const {
        std::optional<base::JsonReader> cell = m_row.Member(key);
        return cell && !cell->IsNull();
    }

    std::string Text(std::string_view key) const;
    int Int(std::string_view key) const { return chart::ToInt(Text(key)); }
    int Fast(std::string_view key) const { return chart::FastStringToInt(Text(key)); }
    float Float(std::string_view key) const { return chart::ToFloat(Text(key)); }
    double Double(std::string_view key) const;
    template <class E>
    E Enum(std::string_view key) const {
        return chart::ParseEnum<E>(Text(key), Where(key));
    }

    /// "File: row N: key", for log lines about this cell.
    std::string Where(std::string_view key) const;
    /// Throws a ChartError about this row.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    base::JsonReader m_row;
    const std::string& m_file;
    int m_index;
};

class LooseChart {
public:
    /// Parses the text; anything but an array of objects is a ChartError.
    LooseChart(std::string file, const std::string& text);

    int RowCount() const { return static_cast<int>(m_document.Reader().Size()); }
    LooseRow Row(int index) const {
        return LooseRow(m_document.Reader().At(static_cast<std::size_t>(index)), m_file, index);
    }

private:
    std::string m_file;
    base::JsonValue m_document;
};

}  // namespace Varnholt
