#pragma once
// The skill deck slot chart: the hero level that opens each slot and its price.

#include "data/charts/chart_source.h"
#include "data/charts/skill_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class SkillSlotLocalChart {
public:
    static constexpr const char* kFile = "SkillSlot.json";

    SkillSlotLocalChart() = default;
    SkillSlotLocalChart(const SkillSlotLocalChart&) = delete;
    SkillSlotLocalChart& operator=(const SkillSlotLocalChart&) = delete;

    void InitData(const ChartSource& source);

    /// The first row that unlocks at exactly this level.
    const SkillSlotLocalData* GetSkillSlotLocalData_Level(int level) const;
    const SkillSlotLocalData* GetSkillSlotLocalData_SlotID(int slotid) const;
    /// The highest slot id open at a hero level, at least 1.
    int CheckSlotCount(int level) const;
    /// Every row in file order.
    const std::vector<SkillSlotLocalData>& SkillSlotLocalDatas_List() const { return m_rows; }

private:
    std::vector<SkillSlotLocalData> m_rows;
    std::map<int, const SkillSlotLocalData*> m_skillSlotDataDic_Level;
    std::map<int, const SkillSlotLocalData*> m_skillSlotDataDic_SlotID;
};

}  // namespace Varnholt
