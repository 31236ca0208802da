/*
 * Spreads reward rows over the parties they name, so the party list must be loaded before this
 * chart. Each row is also kept here with its reward texts converted to lists.
 */
#include "data/charts/ally_party_reward_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

namespace Varnholt {

void AllyPartyRewardLocalChart::InitData(const ChartSource& source, AllyPartyListLocalChart& parties) {
    m_allyPartyRewardDatas =
        chart::ReadTypedList<AllyPartyRewardData>(source, kFile, {"RewardItemIDs", "RewardItemCounts"});
    for (std::size_t i = 0; i < m_allyPartyRewardDatas.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        AllyPartyRewardData& row = m_allyPartyRewardDatas[i];
        auto found = parties.m_allyPartyDatas_Dic.find(row.AllyPartyTypeEnum);
        // Using find instead of operator[] keeps an unknown id from leaving a null party in the
        // map.
        if (found == parties.m_allyPartyDatas_Dic.end())
            throw ChartError(
                kFile, static_cast<int>(i),
                fmt::format("party {} is not in {}", row.AllyPartyTypeEnum, AllyPartyListLocalChart::kFile));
        AllyPartyListData& party = *found->second;
        // These four lists stay parallel, one entry per row. Nothing sorts them, so entry k
        // matches level k + 1 only if the file lists a party's steps in rising order.
        party.AllyPartyRewardID.push_back(row.AllyPartyRewardID);
        party.AllyPartyLv.push_back(row.AllyPartyLv);
        party.AllyLvs.push_back(row.AllyLv);
        party.PartyStatValue.push_back(row.StatValue);
        party.PartyStatID = row.StatID;
        chart::ConvertRewardList(row.RewardItemIDs, row.RewardItemIDs_List);
        chart::ConvertRewardList(row.RewardItemCounts, row.RewardItemCounts_List);
        // Rewards of all steps are joined flat: steps with two items and one item give three
        // entries, so a step index does not address this list.
        party.RewardItemIDs.insert(party.RewardItemIDs.end(), row.RewardItemIDs_List.begin(),
                                   row.RewardItemIDs_List.end());
        party.RewardItemCounts.insert(party.RewardItemCounts.end(), row.RewardItemCounts_List.begin(),
                                      row.RewardItemCounts_List.end());
    }
}

}  // namespace Varnholt
