#pragma once
// The enhance chart: which stat each enhance raises, how far and at what price per level.

#include "data/charts/char_stat_local_chart.h"
#include "data/charts/character_rows.h"
#include "data/charts/chart_source.h"

#include <map>
#include <vector>

namespace Varnholt {

class CharEnhanceLocalChart {
public:
    static constexpr const char* kFile = "CharEnhance.json";

    CharEnhanceLocalChart() = default;
    CharEnhanceLocalChart(const CharEnhanceLocalChart&) = delete;
    CharEnhanceLocalChart& operator=(const CharEnhanceLocalChart&) = delete;

    /// A row whose StatID the stat chart lacks is a fault.
    void InitData(const ChartSource& source, const CharStatLocalChart& stats);

    /// The rows by CharEnhanceID.
    const std::vector<const CharEnhanceData*>& GetPlayerIntensionDataList() const { return m_charEnhanceDatas_List; }
    const CharEnhanceData* GetPlayerEnhanceData(StatType type) const;
    const CharEnhanceData* GetPlayerEnhanceData(int id) const;

private:
    std::vector<CharEnhanceData> m_rows;
    std::vector<const CharEnhanceData*> m_charEnhanceDatas_List;
    std::map<StatType, const CharEnhanceData*> m_charEnhanceDatas_Type_Dic;
    std::map<int, const CharEnhanceData*> m_charEnhanceDatas_ID_Dic;
};

}  // namespace Varnholt
