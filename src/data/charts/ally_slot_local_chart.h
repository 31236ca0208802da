#pragma once
// The ally deck slot chart: the hero level that opens each slot and its price.

#include "data/charts/ally_rows.h"
#include "data/charts/chart_source.h"

#include <map>
#include <vector>

namespace Varnholt {

class AllySlotLocalChart {
public:
    static constexpr const char* kFile = "AllySlot.json";

    AllySlotLocalChart() = default;
    AllySlotLocalChart(const AllySlotLocalChart&) = delete;
    AllySlotLocalChart& operator=(const AllySlotLocalChart&) = delete;

    void InitData(const ChartSource& source);

    /// The first row that unlocks at exactly this level.
    const AllySlotLocalData* GetAllySlotData_Level(int level) const;
    const AllySlotLocalData* GetAllySlotData_SlotId(int slotid) const;
    /// The highest slot id open at a hero level, at least 1.
    int CheckSlotCount(int level) const;
    /// Every row in file order.
    const std::vector<AllySlotLocalData>& AllySlotLocalDatas_List() const { return m_rows; }

private:
    std::vector<AllySlotLocalData> m_rows;
    std::map<int, const AllySlotLocalData*> m_allySlotDataDic_Level;
    std::map<int, const AllySlotLocalData*> m_allySlotDataDic_SlotID;
};

}  // namespace Varnholt
