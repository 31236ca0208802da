/*
 * Builds equipment sets by joining two charts. The member rows create the sets and list their
 * pieces; the reward rows then add levels, stat values and reward counts to the sets they name.
 * The sets are owned by m_sets, while the list and both maps only point at them.
 */
#include "data/charts/equip_set_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void EquipSetLocalChart::InitData(const ChartSource& source) {
    std::vector<EquipSetListData> members =
        chart::ReadWrappedList(source, kListFile, "DataList", &EquipSetListDataList::DataList).DataList;
    m_rewards = chart::ReadWrappedList(source, kRewardFile, "DataList", &EquipSetRewardDataList::DataList,
                                       {"RewardItemIDs", "RewardItemCounts"})
                    .DataList;

    for (std::size_t i = 0; i < members.size(); ++i) {
        auto mark = source.AtRow(kListFile, static_cast<int>(i));
        const EquipSetListData& member = members[i];
        // A reference to the map slot: a new key yields a null pointer, which marks the first
        // member of a set, and assigning through it files the new set.
        EquipSetData*& set = m_equipmentSetData_Dic[member.EquipSetTypeEnum];
        if (!set) {
            // Each set has its own allocation, so its address holds while m_sets grows.
            m_sets.push_back(std::make_unique<EquipSetData>());
            set = m_sets.back().get();
            set->EquipSetID = member.EquipSetTypeEnum;
            m_equipmentSetData_List.push_back(set);
        }
        set->EquipSetEquipIDs.push_back(member.EquipID);
        // Written for each member, so the last row's name stays.
        set->EquipSetName = member.EquipSetName;
    }
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        auto mark = source.AtRow(kRewardFile, static_cast<int>(i));
        EquipSetRewardData& reward = m_rewards[i];
        auto found = m_equipmentSetData_Dic.find(reward.EquipSetTypeEnum);
        if (found == m_equipmentSetData_Dic.end()) continue;
        EquipSetData& set = *found->second;
        // Levels, stat values and reward ids gain one entry per reward row, so the same index in
        // each means the same step. The item counts are appended flat and may add several per row.
        set.EquipSetEquipLvs.push_back(reward.EquipLv);
        set.EquipSetStatID = reward.StatID;
        set.EquipSetStatValues.push_back(reward.StatValue);
        chart::ConvertRewardList(reward.RewardItemIDs, reward.RewardItemIDs_List);
        chart::ConvertRewardList(reward.RewardItemCounts, reward.RewardItemCounts_List);
        set.EquipSetRewardItemCounts.insert(set.EquipSetRewardItemCounts.end(), reward.RewardItemCounts_List.begin(),
                                            reward.RewardItemCounts_List.end());
        set.SetRewardIDs.push_back(reward.EquipSetRewardID);
        // If a reward id occurs again, try_emplace keeps the set that was filed first.
        m_equipmentSetData_KeyRewardId_Dic.try_emplace(reward.EquipSetRewardID, &set);
    }
}

const EquipSetData* EquipSetLocalChart::GetEquipmentSetData(int id) const {
    return chart::Find(m_equipmentSetData_Dic, id);
}
const EquipSetData* EquipSetLocalChart::GetEquipmentSetData_KeyRewardId(int id) const {
    return chart::Find(m_equipmentSetData_KeyRewardId_Dic, id);
}

}  // namespace Varnholt
