/*
 * Loads the farm stages and serves them by id, by position and by id range. InitData converts the
 * cells of each row, pairing id columns with their weights or amounts, and files the row under its
 * id. It then sorts pointers to the rows by FarmStageID and numbers them. BinarySearch and
 * GetRangeStages depend on that order, and the pointers depend on m_rows keeping its size.
 */
#include "data/charts/farm_stage_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/json_text_lists.h"
#include "data/charts/loose_chart.h"

#include <fmt/format.h>

namespace Varnholt {

namespace {
std::vector<int> IntList(const LooseRow& cells, std::string_view key) {
    std::optional<std::vector<int>> list = chart::ParseIntList(cells.Text(key));
    // Fail must not return here, because the next line dereferences the list.
    if (!list) cells.Fail(fmt::format("{} is not a JSON list of whole numbers", key));
    return *list;
}

/// Ids through ToInt and amounts through ToDouble, piece by piece; every id needs a readable amount.
template <class Add>
void ReadPairs(const LooseRow& cells, std::string_view idKey, std::string_view countKey, Add add) {
    std::vector<int> ids = chart::BracketSplit(cells.Text(idKey), chart::ToInt);
    std::vector<std::optional<double>> counts = chart::BracketSplit(cells.Text(countKey), chart::ToDouble);
    // The ids drive the loop: ids 7 and 8 with amounts 100 and 2.5 call add(7, 100) and add(8,
    // 2.5). Amounts beyond the last id are ignored, and pairs added before a failing piece have
    // already reached the row.
    for (std::size_t k = 0; k < ids.size(); ++k) {
        if (k >= counts.size()) cells.Fail(fmt::format("{} has fewer pieces than {}", countKey, idKey));
        if (!counts[k]) cells.Fail(fmt::format("piece {} of {} is not a number", k, countKey));
        add(ids[k], *counts[k]);
    }
}
}  // namespace

void FarmStageLocalChart::InitData(const ChartSource& source) {
    LooseChart chart(kFile, source.Text(kFile));
    // The rows get their final addresses here, before the map and the sorted list start to point
    // at them.
    m_rows.resize(static_cast<std::size_t>(chart.RowCount()));
    for (int i = 0; i < chart.RowCount(); ++i) {
        auto mark = source.AtRow(kFile, i);
        LooseRow cells = chart.Row(i);
        FarmStageData& row = m_rows[static_cast<std::size_t>(i)];
        row.FarmStageID = cells.Fast("FarmStageID");
        row.FarmStageNo = cells.Fast("FarmStageNo");
        row.NormalWaveInterval = cells.Float("NormalWaveInterval");
        row.NormalWaveCount = cells.Fast("NormalWaveCount");
        row.NormalWaveMonsterCount = cells.Fast("NormalWaveMonsterCount");
        for (int side : chart::BracketSplit(cells.Text("NormalWaveDirections"), chart::FastStringToInt))
            row.NormalWaveDirections.push_back(static_cast<StageGenerateDirections>(side));
        row.BossWaveDirection = static_cast<StageGenerateDirections>(cells.Fast("BossWaveDirection"));
        row.MonsterATK = cells.Double("MonsterATK");
        row.MonsterHP = cells.Double("MonsterHP");

        std::vector<int> monsters = IntList(cells, "NormalWaveMonsterIDs");
        std::vector<int> weights = IntList(cells, "NormalWaveMonsterWeightRates");
        // Pairs by position and stops at the shorter list, so three monsters with two weights give
        // two entries.
        for (std::size_t k = 0; k < monsters.size() && k < weights.size(); ++k)
            row.NormalWaveMonsterDatas.push_back({monsters[k], weights[k]});

        row.BossWaveTimeLimit = cells.Float("BossWaveTimeLimit");
        row.BossMonsterATK = cells.Double("BossMonsterATK");
        row.BossMonsterHP = cells.Double("BossMonsterHP");
        row.BossMonsterID = cells.Int("BossMonsterID");

        // These rewards come without a chance, so their third field is set to 0.
        ReadPairs(cells, "NormalRewardItemIDs", "NormalRewardItemCounts", [&](int id, double count) {
            row.NormalRewardItemDatas.push_back({id, count, 0});
        });
        std::optional<std::vector<std::array<int, 3>>> chances =
            chart::ParseTriples(cells.Text("NormalProbabilityRewards"));
        if (!chances) cells.Fail("NormalProbabilityRewards is not a JSON list of groups");
        // A triple [5, 20, 300] becomes id 5, amount 20.0 and third field 300; the amount is
        // widened to double to fit the same struct as the fixed rewards.
        for (const std::array<int, 3>& chance : *chances)
            row.NormalRewardProbabilityItemDatas.push_back({chance[0], static_cast<double>(chance[1]), chance[2]});
        ReadPairs(cells, "OffRewardItemIDs", "OffRewardItemCounts", [&](int id, double count) {
            row.OffRewardItemDatas.push_back({id, count});
        });

        row.FarmStageName = cells.Text("FarmStageName");
        row.ResMapKey = cells.Text("ResMapKey");
        row.ResMapName = cells.Text("ResMapName");
        chart::AddStrict(m_stageDatas_Dic, row.FarmStageID, &row, kFile, i, "FarmStageID");
    }
    m_stageDatas = chart::Pointers(m_rows);
    chart::SortBy(m_stageDatas, [](const FarmStageData* row) { return row->FarmStageID; });
    for (std::size_t i = 0; i < m_stageDatas.size(); ++i) {
        // Numbers the stages by id order, not file order: ids 10, 30, 20 in the file get 0, 2 and
        // 1. The index map uses the same numbers as keys.
        m_rows[static_cast<std::size_t>(m_stageDatas[i] - m_rows.data())].DataIdxNumber = static_cast<int>(i);
        m_stageDatas_IndexID_Dic[static_cast<int>(i)] = m_stageDatas[i];
    }
}

const FarmStageData* FarmStageLocalChart::GetStageData(int id) const { return chart::Find(m_stageDatas_Dic, id); }
// Despite its name, the parameter is the position in id order from 0, the same value as
// DataIdxNumber.
const FarmStageData* FarmStageLocalChart::GetStageData_InDexID(int id) const {
    return chart::Find(m_stageDatas_IndexID_Dic, id);
}

// Returns the position of the stage with exactly this id, or -1. dataArr must be sorted by
// FarmStageID ascending. For ids 10, 20, 30, 40 and 30 wanted, middle is 1 (20, too small), then
// low becomes 2 and middle 2 matches.
int FarmStageLocalChart::BinarySearch(const std::vector<const FarmStageData*>& dataArr, int findData, int startidx) {
    // A negative start counts as 0, and one past the end skips the loop and gives -1.
    long long low = std::max(startidx, 0);
    // Signed arithmetic lets high become -1 for an empty list, so the loop does not run.
    long long high = static_cast<long long>(dataArr.size()) - 1;
    while (low <= high) {
        long long middle = (low + high) / 2;
        int id = dataArr[static_cast<std::size_t>(middle)]->FarmStageID;
        if (id == findData) return static_cast<int>(middle);
        if (id < findData)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

// Collects the stages from the smaller to the larger id, both included, whichever way round they
// are given. With ids 1, 2, 4, 5, a call with 5 and 2 yields 2, 4, 5.
void FarmStageLocalChart::GetRangeStages(int startStage, int endStage,
                                         std::vector<const FarmStageData*>& outdata) const {
    // Cleared before the early returns, so a caller's old contents never remain.
    outdata.clear();
    if (m_stageDatas.empty()) return;
    int low = std::min(startStage, endStage);
    int high = std::max(startStage, endStage);
    int start = BinarySearch(m_stageDatas, low, 0);
    // The lower id must exist in the chart or the result stays empty; the upper one need not, as
    // the loop just stops past it.
    if (start < 0) return;
    for (std::size_t i = static_cast<std::size_t>(start);
         i < m_stageDatas.size() && m_stageDatas[i]->FarmStageID <= high; ++i)
        outdata.push_back(m_stageDatas[i]);
}

}  // namespace Varnholt
