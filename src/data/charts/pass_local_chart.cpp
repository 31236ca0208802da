/*
 * Loads the pass steps and arranges them three ways: by subtype and product, by product alone, and
 * by PassID. The first loop converts each row and files a pointer to it; the second sorts each
 * pass and links its steps, which has to wait until every row is filed. All pointers lead into
 * m_rows, so that vector must keep its size after reading.
 */
#include "data/charts/pass_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

namespace Varnholt {

namespace {
void ReadRewardText(std::string& text, std::vector<int>& list) {
    // The stripped text replaces the column's own text, and the list is then split from that.
    text = chart::StripBrackets(text);
    list = chart::BracketSplit(text, chart::FastStringToInt);
}
}  // namespace

void PassLocalChart::InitData(const ChartSource& source) {
    m_rows = chart::ReadTypedList<PassData>(source, kFile,
                                            {"FreeRewardIDs", "FreeRewardCounts", "PaidRewardIDs", "PaidRewardCounts"});
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        PassData& row = m_rows[i];
        row.QuestSubTypeNameEnum = chart::ParseEnum<QuestSubTypeNameEnum>(
            row.QuestSubTypeName, fmt::format("{}: row {}: QuestSubTypeName", kFile, i));
        ReadRewardText(row.FreeRewardIDs, row.FreeRewardIDsList);
        ReadRewardText(row.FreeRewardCounts, row.FreeRewardCountsList);
        ReadRewardText(row.PaidRewardIDs, row.PaidRewardIDsList);
        ReadRewardText(row.PaidRewardCounts, row.PaidRewardCountsList);

        // The lookup creates an empty group at the first row of a subtype, so the group's own
        // subtype is set right after.
        PassGroupData& group = m_passGroupDatas_Dic[row.QuestSubTypeNameEnum];
        group.QuestSubTypeNameEnum = row.QuestSubTypeNameEnum;
        // The position offered is the list's current size, where a new pass is about to go. For a
        // known product the offer is ignored and the stored position stands.
        auto [position, added] =
            group.PassDataList_Dic.try_emplace(row.ShopProductID, static_cast<int>(group.PassDataList_List.size()));
        if (added) group.PassDataList_List.push_back(PassDataList{.PassProductID = row.ShopProductID});
        PassDataList& pass = group.PassDataList_List[static_cast<std::size_t>(position->second)];
        // A MinPassID of 0 counts as unset, so a step id of 0 never shows in it.
        if (row.PassID != 0 && (pass.MinPassID == 0 || row.PassID < pass.MinPassID)) pass.MinPassID = row.PassID;
        pass.passDatas.push_back(&row);
        // The first row of a product decides its subtype; later rows do not replace it, and
        // GetPassDataList searches that group alone.
        m_passDatasKind_Dic.try_emplace(row.ShopProductID, row.QuestSubTypeNameEnum);
        chart::AddStrict(m_passDatas_Dic, row.PassID, &row, kFile, static_cast<int>(i), "PassID");
    }
    for (auto& [subtype, group] : m_passGroupDatas_Dic)
        for (PassDataList& pass : group.PassDataList_List) {
            // Steps with Sequence 3, 1, 2 become 1, 2, 3, and the links then run 1 to 2, 2 to 3,
            // and 3 to null.
            chart::SortBy(pass.passDatas, [](const PassData* step) { return step->Sequence; });
            for (std::size_t k = 0; k < pass.passDatas.size(); ++k) {
                // The list holds const pointers, so the writable row is reached by its offset from
                // the start of m_rows: a pointer to the third row gives index 2.
                PassData& step = m_rows[static_cast<std::size_t>(pass.passDatas[k] - m_rows.data())];
                step.NextPassData = k + 1 < pass.passDatas.size() ? pass.passDatas[k + 1] : nullptr;
            }
        }
}

const PassGroupData* PassLocalChart::GetPassGroupDatas(QuestSubTypeNameEnum questSubTypeNameEnum) const {
    auto found = m_passGroupDatas_Dic.find(questSubTypeNameEnum);
    return found == m_passGroupDatas_Dic.end() ? nullptr : &found->second;
}

QuestSubTypeNameEnum PassLocalChart::GetSubType_ProductID(int id) const {
    auto found = m_passDatasKind_Dic.find(id);
    return found == m_passDatasKind_Dic.end() ? QuestSubTypeNameEnum::Max : found->second;
}

const PassData* PassLocalChart::GetPassData(int id) const { return chart::Find(m_passDatas_Dic, id); }

const PassDataList* PassLocalChart::GetPassDataList(int productId) const {
    // An unknown product yields Max, for which there is normally no group, so the lookup ends in
    // null.
    const PassGroupData* group = GetPassGroupDatas(GetSubType_ProductID(productId));
    if (!group) return nullptr;
    auto found = group->PassDataList_Dic.find(productId);
    return found == group->PassDataList_Dic.end() ? nullptr
                                                  : &group->PassDataList_List[static_cast<std::size_t>(found->second)];
}

}  // namespace Varnholt
