#pragma once
// The Savage dungeon reward chart: what each kill pays, by the farm stage the hero has reached.

#include "data/charts/chart_source.h"
#include "data/charts/dungeon_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class DungeonSavageRewardLocalChart {
public:
    static constexpr const char* kFile = "DungeonSavageReward.json";

    DungeonSavageRewardLocalChart() = default;
    DungeonSavageRewardLocalChart(const DungeonSavageRewardLocalChart&) = delete;
    DungeonSavageRewardLocalChart& operator=(const DungeonSavageRewardLocalChart&) = delete;

    void InitData(const ChartSource& source);

    const DungeonSavageRewardData* GetDungeonSavageRewardData(int id) const;
    const std::vector<DungeonSavageRewardData>& GetDungeonSavageRewardDatas() const {
        return m_dungeonSavageRewardDatas_List;
    }

private:
    std::vector<DungeonSavageRewardData> m_dungeonSavageRewardDatas_List;
    std::map<int, const DungeonSavageRewardData*> m_dungeonSavageRewardDatas_Dic;
};

}  // namespace Varnholt
