#pragma once
// The farm stage chart: the ladder of farming stages in id order, with waves, bosses and rewards.

#include "data/charts/chart_source.h"
#include "data/charts/stage_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class FarmStageLocalChart {
public:
    static constexpr const char* kFile = "FarmStage.json";

    FarmStageLocalChart() = default;
    FarmStageLocalChart(const FarmStageLocalChart&) = delete;
    FarmStageLocalChart& operator=(const FarmStageLocalChart&) = delete;

    void InitData(const ChartSource& source);

    const FarmStageData* GetStageData(int id) const;
    /// The stage of that rank on the ladder (DataIdxNumber).
    const FarmStageData* GetStageData_InDexID(int id) const;
    /// The stages by FarmStageID.
    const std::vector<const FarmStageData*>& GetFarmStageAllList() const { return m_stageDatas; }
    /// Position of the stage `findData` in `dataArr` (sorted by id), searching from `startidx`; -1 when absent.
    static int BinarySearch(const std::vector<const FarmStageData*>& dataArr, int findData, int startidx);
    /// The stages with ids from the lower to the higher of the two, starting at the lower, which must exist.
    void GetRangeStages(int startStage, int endStage, std::vector<const FarmStageData*>& outdata) const;

private:
    std::vector<FarmStageData> m_rows;
    std::vector<const FarmStageData*> m_stageDatas;
    std::map<int, const FarmStageData*> m_stageDatas_Dic;
    std::map<int, const FarmStageData*> m_stageDatas_IndexID_Dic;
};

}  // namespace Varnholt
