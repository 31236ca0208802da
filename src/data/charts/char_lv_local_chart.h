#pragma once
// The level chart: the experience each hero level takes and the reward for reaching it.

#include "data/charts/character_rows.h"
#include "data/charts/chart_source.h"

#include <map>
#include <vector>

namespace Varnholt {

class CharLvLocalChart {
public:
    static constexpr const char* kFile = "CharLv.json";

    CharLvLocalChart() = default;
    CharLvLocalChart(const CharLvLocalChart&) = delete;
    CharLvLocalChart& operator=(const CharLvLocalChart&) = delete;

    void InitData(const ChartSource& source);

    const CharLvData* GetLevelData(int level) const;
    /// The row of level + 1 while that is below the highest level; the highest level is never returned.
    const CharLvData* GetNextLevelData(int level) const;
    /// The rows in file order.
    const std::vector<CharLvData>& GetLevelDataList() const { return m_expDatas; }
    int MaxLevel() const { return m_maxLevel; }

private:
    std::vector<CharLvData> m_expDatas;
    std::map<int, const CharLvData*> m_expDatas_Dic;
    int m_maxLevel = 0;
};

}  // namespace Varnholt
