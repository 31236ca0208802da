#pragma once
// Farm stage chart rows for tests, and their registration with the table registry.

#include <fmt/format.h>

#include <memory>
#include <string>

#include "data/charts/chart_source.h"
#include "data/charts/farm_stage_local_chart.h"
#include "data/table_manager.h"

namespace Varnholt::test {

/// The rewards of a stage row: gold 10 and experience 3 a kill, stones and a sword by chance.
inline constexpr const char* kFarmStageRewards = R"("NormalRewardItemIDs": "[202,101]",
      "NormalRewardItemCounts": "[10,3]", "NormalProbabilityRewards": "[[[302,2,150]],[[1110,1,150]]]")";

/// One row; the chart sorts by id, so the ranks follow the ids whatever the file order.
inline std::string FarmStageRow(int id, const std::string& rewards = kFarmStageRewards) {
    return fmt::format(R"({{"FarmStageID": {0}, "FarmStageNo": {1}, "NormalWaveInterval": 4, "NormalWaveCount": 5,
      "NormalWaveMonsterCount": 10, "NormalWaveDirections": "[1,2,1,2,1]", "BossWaveDirection": 2, "MonsterATK": 10,
      "MonsterHP": 20, "NormalWaveMonsterIDs": "[101]", "NormalWaveMonsterWeightRates": "[1]", "BossWaveTimeLimit": 30,
      "BossMonsterATK": 1, "BossMonsterHP": 2, "BossMonsterID": 102, {2}, "OffRewardItemIDs": "[202,302]",
      "OffRewardItemCounts": "[2.5,1]", "FarmStageName": "FarmStage_Name_{0:03d}", "ResMapKey": "Map",
      "ResMapName": "Map_1"}})",
                       id, (id - 1) % 10 + 1, rewards);
}

/// Stages 1 to `count`, written last first.
inline std::string FarmStageRows(int count) {
    std::string rows;
    for (int id = count; id >= 1; --id) rows += (rows.empty() ? "" : ",") + FarmStageRow(id);
    return "[" + rows + "]";
}

inline void RegisterFarmStages(const std::string& json) {
    ChartTexts texts{{"FarmStage.json", json}};
    ChartSource source(texts);
    auto chart = std::make_shared<FarmStageLocalChart>();
    chart->InitData(source);
    TableManager::Instance()->Register(chart);
}

}  // namespace Varnholt::test
