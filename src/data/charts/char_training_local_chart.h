#pragma once
// The training chart: which stat each training raises, its price per level and what opens it.

#include "data/charts/char_stat_local_chart.h"
#include "data/charts/character_rows.h"
#include "data/charts/chart_source.h"

#include <map>
#include <vector>

namespace Varnholt {

class CharTrainingLocalChart {
public:
    static constexpr const char* kFile = "CharTraining.json";

    CharTrainingLocalChart() = default;
    CharTrainingLocalChart(const CharTrainingLocalChart&) = delete;
    CharTrainingLocalChart& operator=(const CharTrainingLocalChart&) = delete;

    /// A row whose StatID the stat chart lacks is a fault.
    void InitData(const ChartSource& source, const CharStatLocalChart& stats);

    /// The rows by CharTrainingID.
    const std::vector<const CharTrainingData*>& GetPlayerTrainingDataList() const { return m_sorted; }
    const CharTrainingData* GetPlayerTrainingData(StatType type) const;
    const CharTrainingData* GetPlayerTrainingData(int id) const;

private:
    std::vector<CharTrainingData> m_rows;
    std::vector<const CharTrainingData*> m_sorted;
    std::map<StatType, const CharTrainingData*> m_playerTrainingDatas_Type_Dic;
    std::map<int, const CharTrainingData*> m_playerTrainingDatas_ID_Dic;
};

}  // namespace Varnholt
