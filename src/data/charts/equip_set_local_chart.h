#pragma once
// The equipment sets, built from the set member file and the set reward file.

#include "data/charts/chart_source.h"
#include "data/charts/item_rows.h"

#include <map>
#include <memory>
#include <vector>

namespace Varnholt {

class EquipSetLocalChart {
public:
    static constexpr const char* kListFile = "EquipSetList.json";
    static constexpr const char* kRewardFile = "EquipSetReward.json";

    EquipSetLocalChart() = default;
    EquipSetLocalChart(const EquipSetLocalChart&) = delete;
    EquipSetLocalChart& operator=(const EquipSetLocalChart&) = delete;

    /// A reward row of an unknown set is skipped.
    void InitData(const ChartSource& source);

    /// The sets in the order of their first member row.
    const std::vector<const EquipSetData*>& GetEquipmentSetDataList() const { return m_equipmentSetData_List; }
    const EquipSetData* GetEquipmentSetData(int id) const;
    /// The set that owns a reward step id.
    const EquipSetData* GetEquipmentSetData_KeyRewardId(int id) const;
    /// The reward rows in file order, with their reward lists filled.
    const std::vector<EquipSetRewardData>& GetEquipmentSetRewardList() const { return m_rewards; }

private:
    std::vector<std::unique_ptr<EquipSetData>> m_sets;
    std::vector<EquipSetRewardData> m_rewards;
    std::vector<const EquipSetData*> m_equipmentSetData_List;
    std::map<int, EquipSetData*> m_equipmentSetData_Dic;
    std::map<int, const EquipSetData*> m_equipmentSetData_KeyRewardId_Dic;
};

}  // namespace Varnholt
