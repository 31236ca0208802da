#pragma once
// The string table: every text the player reads, by key, in the five languages. The strings that ship
// with the game come first, the downloaded ones join the same table later, and a key's first row wins.

#include <boost/describe/enum.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_reader.h"

namespace Varnholt {

enum class LocalizeType { English = 0, Korean = 1, Japanese = 2, ChineseTraditional = 3, Portuguesa = 4 };
BOOST_DESCRIBE_ENUM(LocalizeType, English, Korean, Japanese, ChineseTraditional, Portuguesa)

/// The language of a stored number; none for anything outside the five.
std::optional<LocalizeType> LocalizeTypeFromInt(int value);

struct StringLocalData {
    std::string LocalStringID;
    /// The row's texts; a language whose cell could not be read is absent.
    std::map<LocalizeType, std::string> LocalizeString;
};

class StringLocalChart {
public:
    static constexpr std::string_view kDeviceFile = "DeviceLocalString.json";

    /// Adds the rows of the table that ships with the game.
    void SetDeviceLocalString();
    /// Adds the rows of the downloaded string chart from the cache.
    void InitData();
    /// Adds the rows of a JSON text; `file` names it in log lines. Anything but an array is logged.
    void SetLocalData_Json(std::string_view text, std::string_view file);

    /// The row of a key, or null.
    const StringLocalData* GetLocalString(std::string_view id) const;
    std::size_t Count() const { return m_stringLocalDatas_Dic.size(); }

private:
    void AddRow(base::JsonReader row, int index, std::string_view file);

    std::map<std::string, StringLocalData, std::less<>> m_stringLocalDatas_Dic;
};

}  // namespace Varnholt
