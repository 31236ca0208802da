/*
 * Loads the Savage reward rows and turns their text columns into lists of numbers. Each row keeps
 * its text beside the lists, and the id map points into the row vector, which therefore must not
 * be resized after InitData.
 */
#include "data/charts/dungeon_savage_reward_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/json_text_lists.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void DungeonSavageRewardLocalChart::InitData(const ChartSource& source) {
    m_dungeonSavageRewardDatas_List = chart::ReadTypedList<DungeonSavageRewardData>(
        source, kFile, {"RewardItemIDs", "RewardItemCounts", "IndieProbabilityRewards"});
    for (std::size_t i = 0; i < m_dungeonSavageRewardDatas_List.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        DungeonSavageRewardData& row = m_dungeonSavageRewardDatas_List[i];
        int index = static_cast<int>(i);
        row.RewardItemIDs = chart::StripBrackets(row.RewardItemIDs);
        row.RewardItemIDsList = chart::BracketSplit(row.RewardItemIDs, chart::FastStringToInt);
        row.RewardItemCounts = chart::StripBrackets(row.RewardItemCounts);
        row.RewardItemCountsList = chart::BracketSplit(row.RewardItemCounts, chart::FastStringToInt);
        std::optional<std::vector<std::array<int, 3>>> chances = chart::ParseTriples(row.IndieProbabilityRewards);
        // Unreadable text ends the whole load with the file and row index, while an empty list of
        // chances passes and adds no ids.
        if (!chances) throw ChartError(kFile, index, "IndieProbabilityRewards is not a JSON list of groups");
        // Only the first number of a triple is kept here: [101, 5, 30] and [102, 1, 70] add 101
        // and 102. An id that occurs twice is added twice.
        for (const std::array<int, 3>& chance : *chances) row.RewardItemIDsIRList.push_back(chance[0]);
        chart::AddStrict(m_dungeonSavageRewardDatas_Dic, row.SavageRewardID, &row, kFile, index, "SavageRewardID");
    }
}

const DungeonSavageRewardData* DungeonSavageRewardLocalChart::GetDungeonSavageRewardData(int id) const {
    return chart::Find(m_dungeonSavageRewardDatas_Dic, id);
}

}  // namespace Varnholt
