#pragma once
// The Bounty dungeon chart: a ladder of steps in id order, closed into a ring.

#include "data/charts/chart_source.h"
#include "data/charts/dungeon_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class DungeonBountyLocalChart {
public:
    static constexpr const char* kFile = "DungeonBounty.json";

    DungeonBountyLocalChart() = default;
    DungeonBountyLocalChart(const DungeonBountyLocalChart&) = delete;
    DungeonBountyLocalChart& operator=(const DungeonBountyLocalChart&) = delete;

    /// Wave n reads the keys Wave0{n}MonsterIDs and Wave0{n}MonsterCounts, so wave 10 reads Wave010....
    void InitData(const ChartSource& source);

    /// The steps by DungeonBountyID.
    const std::vector<const DungeonBountyData*>& GetDungeonBountyDatas_List() const {
        return m_dungeonBountyDatas_List;
    }
    const DungeonBountyData* GetDungeonBountyData(int id) const;

private:
    std::vector<DungeonBountyData> m_rows;
    std::vector<const DungeonBountyData*> m_dungeonBountyDatas_List;
    std::map<int, const DungeonBountyData*> m_dungeonBountyDatas_Dic;
};

}  // namespace Varnholt
