#pragma once
// The stat chart: every stat's kind, base value, bounds and display format. Loading it also seeds the
// caller's table of stat base values.

#include "data/charts/character_rows.h"
#include "data/charts/chart_source.h"

#include <map>
#include <string>
#include <vector>

namespace Varnholt {

class CharStatLocalChart {
public:
    static constexpr const char* kFile = "CharStat.json";

    CharStatLocalChart() = default;
    CharStatLocalChart(const CharStatLocalChart&) = delete;
    CharStatLocalChart& operator=(const CharStatLocalChart&) = delete;

    /// `statBases`, when given, gains each stat's StatDefValue under its StatType; one already there is a fault.
    void InitData(const ChartSource& source, std::map<StatType, double>* statBases);

    /// The rows by CharStatID.
    const std::vector<const CharStatData*>& GetPlayerStatList() const { return m_sorted; }
    const CharStatData* GetPlayerStatData(int id) const;
    const CharStatData* GetPlayerStatData(StatType type) const;

private:
    std::vector<CharStatData> m_rows;
    std::vector<const CharStatData*> m_sorted;
    std::map<int, const CharStatData*> m_statDataID_Dic;
    std::map<StatType, const CharStatData*> m_statDataType_Dic;
};

/// The display pattern of a percent stat with this smallest unit: 0.01 gives "{0:0.#0}%", 1 gives "{0:0}%".
std::string StatUnitPattern(double smallestUnit);

}  // namespace Varnholt
