#pragma once
// The monster chart: every monster's lanes, attack, speeds and figure.

#include "data/charts/chart_source.h"
#include "data/charts/stage_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class MonsterLocalChart {
public:
    static constexpr const char* kFile = "Monster.json";

    MonsterLocalChart() = default;
    MonsterLocalChart(const MonsterLocalChart&) = delete;
    MonsterLocalChart& operator=(const MonsterLocalChart&) = delete;

    void InitData(const ChartSource& source);

    const MonsterData* GetMonsterData(int id) const;
    /// The rows in file order.
    const std::vector<MonsterData>& GetMonsterDatas() const { return m_monsterDatas; }

private:
    std::vector<MonsterData> m_monsterDatas;
    std::map<int, const MonsterData*> m_monsterDatas_Dic;
};

}  // namespace Varnholt
