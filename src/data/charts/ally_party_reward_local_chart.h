#pragma once
// The ally party reward chart: each party's level steps, written into the parties of the party list.

#include "data/charts/ally_party_list_local_chart.h"
#include "data/charts/ally_rows.h"
#include "data/charts/chart_source.h"

#include <vector>

namespace Varnholt {

class AllyPartyRewardLocalChart {
public:
    static constexpr const char* kFile = "AllyPartyReward.json";

    /// A step of a party that the party list lacks is a fault.
    void InitData(const ChartSource& source, AllyPartyListLocalChart& parties);

    /// The rows in file order, reward lists filled.
    const std::vector<AllyPartyRewardData>& AllyPartyRewardDatas() const { return m_allyPartyRewardDatas; }

private:
    std::vector<AllyPartyRewardData> m_allyPartyRewardDatas;
};

}  // namespace Varnholt
