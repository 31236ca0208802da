#pragma once
// The Phantom dungeon chart: each step's phantom boss, time limit and reward.

#include "data/charts/chart_source.h"
#include "data/charts/dungeon_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class DungeonPhantomLocalChart {
public:
    static constexpr const char* kFile = "DungeonPhantom.json";

    DungeonPhantomLocalChart() = default;
    DungeonPhantomLocalChart(const DungeonPhantomLocalChart&) = delete;
    DungeonPhantomLocalChart& operator=(const DungeonPhantomLocalChart&) = delete;

    void InitData(const ChartSource& source);

    /// The steps in file order.
    const std::vector<DungeonPhantomData>& GetDungeonPhantomDatas_List() const { return m_dungeonPhantomDatas_List; }
    const DungeonPhantomData* GetDungeonPhantomData(int id) const;

private:
    std::vector<DungeonPhantomData> m_dungeonPhantomDatas_List;
    std::map<int, const DungeonPhantomData*> m_dungeonPhantomDatas_Dic;
};

}  // namespace Varnholt
