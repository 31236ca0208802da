#pragma once
// The ad-buff chart: the stat each ad buff raises, by how much, and how often it may be watched.

#include "data/charts/chart_source.h"
#include "data/charts/live_rows.h"

#include <vector>

namespace Varnholt {

class AdBuffLocalChart {
public:
    static constexpr const char* kFile = "AdBuff.json";

    void InitData(const ChartSource& source);

    /// The buffs in file order.
    const std::vector<AdBuffData>& GetAdBuffDataList() const { return m_adBuffDataList.DataList; }

private:
    AdBuffDataList m_adBuffDataList;
};

}  // namespace Varnholt
