#pragma once
// The chart cache: downloaded chart texts kept through the encrypted preferences, one entry a file under
// its file name, and the few tables that ship with the game in the content's "LocalChart" folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/charts/chart_source.h"

namespace Varnholt {

class ClientLocalChartManager {
public:
    /// Preference key of the version of the cached charts.
    static constexpr std::string_view kChartVersionKey = "chart_version";

    /// The cached text of a chart; "" when none is cached or there are no stores.
    static std::string GetLocalChartData(std::string_view chartname);
    /// Caches the file at `path` under `chartname` and returns its text without white space. Throws
    /// std::runtime_error naming the file when it can't be read; nothing is stored then.
    static std::string SaveLocalChartData(std::string_view chartname, const std::filesystem::path& path);
    /// Caches every file under its file name, and the version when given, in one transaction: when any
    /// file can't be read or the store fails, nothing changes and the old cache stays whole. False then,
    /// with `error` naming the cause.
    static bool SaveArchive(const std::vector<std::filesystem::path>& files, const std::optional<std::string>& version,
                            std::string& error);
    /// The cached texts of every chart file that has one.
    static ChartTexts CachedTexts();

    /// The text of a table that ships with the game; "" (logged) when it is missing.
    static std::string ReadJsonData(std::string_view chartname);
    /// The folder of those tables.
    static std::filesystem::path DefaultPath();
};

}  // namespace Varnholt
