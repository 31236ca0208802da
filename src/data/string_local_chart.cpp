// The string table: every text the player reads, by key, in the five languages.

#include "data/string_local_chart.h"

#include <array>
#include <utility>

#include "base/json_value.h"
#include "base/log.h"
#include "data/charts/chart_tables.h"
#include "data/client_local_chart_manager.h"

namespace Varnholt {

namespace {

// Turns JSON rows into a dictionary from key to the texts by language. The device strings and the
// full string table have separate entry points, but both pass through SetLocalData_Json and AddRow
// and add to the same dictionary without clearing it. Cell and WithLineBreaks prepare each text on
// the way in, so a lookup only has to find the row. This list pairs each chart column with its
// language.
constexpr std::array<std::pair<std::string_view, LocalizeType>, 5> kColumns = {{
    {"ko", LocalizeType::Korean},
    {"en", LocalizeType::English},
    {"ja", LocalizeType::Japanese},
    {"zhcht", LocalizeType::ChineseTraditional},
    {"pt", LocalizeType::Portuguesa},
}};

/// A cell as text: strings as they are, numbers as their JSON text; nothing for a missing or null one.
std::optional<std::string> Cell(base::JsonReader row, std::string_view key) {
    std::optional<base::JsonReader> cell = row.Member(key);
    // Objects and arrays count as no text too, so a malformed cell is treated like a missing one.
    if (!cell || cell->IsNull() || cell->IsObject() || cell->IsArray()) return std::nullopt;
    return cell->CellText();
}

/// The chart writes a line break as a backslash and an n.
std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The four characters a, backslash, n, b become three, with a real line break in the
        // middle. A backslash at the end of the text or before another character is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

std::optional<LocalizeType> LocalizeTypeFromInt(int value) {
    // The range check relies on Portuguesa having the highest value. It must come before the cast,
    // which would accept a number that names no language.
    if (value < 0 || value > static_cast<int>(LocalizeType::Portuguesa)) return std::nullopt;
    return static_cast<LocalizeType>(value);
}

void StringLocalChart::SetDeviceLocalString() {
    SetLocalData_Json(ClientLocalChartManager::ReadJsonData(kDeviceFile), kDeviceFile);
}

void StringLocalChart::InitData() {
    SetLocalData_Json(ClientLocalChartManager::GetLocalChartData(kStringTableFile), kStringTableFile);
}

void StringLocalChart::SetLocalData_Json(std::string_view text, std::string_view file) {
    if (text.empty()) {
        base::Error("The string table {} is empty", file);
        return;
    }
    std::optional<base::JsonValue> document = base::JsonValue::Parse(text, file);
    // A text that can't be parsed adds nothing and leaves the rows read earlier in place.
    if (!document) return;
    base::JsonReader rows = document->Reader();
    if (!rows.IsArray()) {
        base::Error("The string table {} is not an array of rows", file);
        return;
    }
    // Rows are counted from 0, so "row 0" in a log line is the first row of the file.
    for (std::size_t i = 0; i < rows.Size(); ++i) AddRow(rows.At(i), static_cast<int>(i), file);
}

void StringLocalChart::AddRow(base::JsonReader row, int index, std::string_view file) {
    std::optional<std::string> id = Cell(row, "LocalstringID");
    if (!id) {
        // Without a key the row can't be found, so it is left out.
        base::Error("{}: row {} has no LocalstringID; skipped", file, index);
        return;
    }
    StringLocalData data{*id, {}};
    for (const auto& [column, language] : kColumns) {
        std::optional<std::string> cell = Cell(row, column);
        if (!cell) {
            base::Error("{}: row {} ({}) has no text in {}", file, index, *id, column);
            break;
        }
        data.LocalizeString.emplace(language, WithLineBreaks(*cell));
    }
    // The first row for a key stays and a later one is dropped with a log line. This holds across
    // files as well, since they fill the same dictionary.
    if (m_stringLocalDatas_Dic.contains(*id)) {
        base::Log("Duplicate string key {}", *id);
        return;
    }
    m_stringLocalDatas_Dic.emplace(*id, std::move(data));
}

const StringLocalData* StringLocalChart::GetLocalString(std::string_view id) const {
    auto found = m_stringLocalDatas_Dic.find(id);
    // The pointer leads into the dictionary, so it must not be used after the table is gone.
    return found == m_stringLocalDatas_Dic.end() ? nullptr : &found->second;
}

}  // namespace Varnholt
