#pragma once
// The Well dungeon chart: the damage totals that earn each reward tier.

#include "data/charts/chart_source.h"
#include "data/charts/dungeon_rows.h"

#include <vector>

namespace Varnholt {

class DungeonWellLocalChart {
public:
    static constexpr const char* kFile = "DungeonWell.json";

    void InitData(const ChartSource& source);

    /// The tiers in file order.
    const std::vector<DungeonWellData>& DungeonWellDatas() const { return m_dungeonWellDatas; }

private:
    std::vector<DungeonWellData> m_dungeonWellDatas;
};

}  // namespace Varnholt
