#pragma once
// The ally friendship chart: the points each friendship level needs and the cooldown cut it gives.

#include "data/charts/ally_rows.h"
#include "data/charts/chart_source.h"

#include <map>
#include <vector>

namespace Varnholt {

class AllyFriendshipLocalChart {
public:
    static constexpr const char* kFile = "AllyFriendship.json";

    AllyFriendshipLocalChart() = default;
    AllyFriendshipLocalChart(const AllyFriendshipLocalChart&) = delete;
    AllyFriendshipLocalChart& operator=(const AllyFriendshipLocalChart&) = delete;

    void InitData(const ChartSource& source);

    const AllyFriendshipData* GetAllyFriendshipData(int friendshipLv) const;
    const std::vector<AllyFriendshipData>& AllyFriendshipDatas_List() const { return m_allyFriendshipDatas_List; }

private:
    std::vector<AllyFriendshipData> m_allyFriendshipDatas_List;
    std::map<int, const AllyFriendshipData*> m_allyFriendshipDatas_Dic;
};

}  // namespace Varnholt
