/*
 * Owns the Savage wave rows in a vector and finds them by id through a map of pointers into it;
 * InitData fills both.
 */
#pragma once
// The Savage dungeon chart: one row per wave.

#include "data/charts/chart_source.h"
#include "data/charts/dungeon_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class DungeonSavageLocalChart {
public:
    static constexpr const char* kFile = "DungeonSavage.json";

    DungeonSavageLocalChart() = default;
    // A copied map would still point at the rows of the source object, so copying is ruled out.
    DungeonSavageLocalChart(const DungeonSavageLocalChart&) = delete;
    DungeonSavageLocalChart& operator=(const DungeonSavageLocalChart&) = delete;

    void InitData(const ChartSource& source);

    /// The waves in file order.
    const std::vector<DungeonSavageData>& GetDungeonSavageData_List() const { return m_dungeonSavageDatas_List; }
    const DungeonSavageData* GetDungeonSavageData(int id) const;

private:
    std::vector<DungeonSavageData> m_dungeonSavageDatas_List;
    std::map<int, const DungeonSavageData*> m_dungeonSavageDatas_Dic;
};

}  // namespace Varnholt
