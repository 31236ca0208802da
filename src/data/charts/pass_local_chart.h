#pragma once
// The pass chart: pass steps grouped by what they count and by pass product, each pass in step order.

#include "data/charts/chart_source.h"
#include "data/charts/live_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class PassLocalChart {
public:
    static constexpr const char* kFile = "Pass.json";

    PassLocalChart() = default;
    PassLocalChart(const PassLocalChart&) = delete;
    PassLocalChart& operator=(const PassLocalChart&) = delete;

    void InitData(const ChartSource& source);

    const std::map<QuestSubTypeNameEnum, PassGroupData>& GetPassAllDatas() const { return m_passGroupDatas_Dic; }
    const PassGroupData* GetPassGroupDatas(QuestSubTypeNameEnum questSubTypeNameEnum) const;
    /// The subtype that the pass product counts; Max (41) when no step names that product.
    QuestSubTypeNameEnum GetSubType_ProductID(int id) const;
    const PassData* GetPassData(int id) const;
    /// The pass of a product, whatever it counts; null when no step names it.
    const PassDataList* GetPassDataList(int productId) const;

private:
    std::vector<PassData> m_rows;
    std::map<QuestSubTypeNameEnum, PassGroupData> m_passGroupDatas_Dic;
    std::map<int, QuestSubTypeNameEnum> m_passDatasKind_Dic;
    std::map<int, const PassData*> m_passDatas_Dic;
};

}  // namespace Varnholt
