#pragma once
// The ally parties: members from the party list file; the party reward chart adds their level steps.

#include "data/charts/ally_rows.h"
#include "data/charts/chart_source.h"

#include <map>
#include <memory>
#include <vector>

namespace Varnholt {

class AllyPartyListLocalChart {
public:
    static constexpr const char* kFile = "AllyPartyList.json";

    AllyPartyListLocalChart() = default;
    AllyPartyListLocalChart(const AllyPartyListLocalChart&) = delete;
    AllyPartyListLocalChart& operator=(const AllyPartyListLocalChart&) = delete;

    void InitData(const ChartSource& source);

    const AllyPartyListData* GetAllyPartyData(int id) const;
    /// The parties in the order of their first member row.
    const std::vector<const AllyPartyListData*>& GetAllyPartyDataList() const { return m_allyPartyDatas_List; }

private:
    friend class AllyPartyRewardLocalChart;  // fills in the level steps while it loads

    std::vector<std::unique_ptr<AllyPartyListData>> m_parties;
    std::vector<const AllyPartyListData*> m_allyPartyDatas_List;
    std::map<int, AllyPartyListData*> m_allyPartyDatas_Dic;
};

}  // namespace Varnholt
