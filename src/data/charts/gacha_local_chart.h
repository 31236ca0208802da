#pragma once
// The gacha charts: draw prices and levels grouped by gacha type, and the three draw tables.

#include "data/charts/chart_source.h"
#include "data/charts/gacha_rows.h"

#include <map>
#include <memory>
#include <vector>

namespace Varnholt {

class GachaLocalChart {
public:
    static constexpr const char* kCostFile = "GachaCost.json";
    static constexpr const char* kLvFile = "GachaLv.json";
    static constexpr const char* kEquipFile = "GachaEquip.json";
    static constexpr const char* kSkillFile = "GachaSkill.json";
    static constexpr const char* kAllyFile = "GachaAlly.json";

    GachaLocalChart() = default;
    GachaLocalChart(const GachaLocalChart&) = delete;
    GachaLocalChart& operator=(const GachaLocalChart&) = delete;

    void InitData(const ChartSource& source);

    /// The price rows in file order.
    const std::vector<GachaCostData>& GetGachaCostDatas() const { return m_gachaCostDataList.GachaCostDatas; }
    /// The level rows in file order, those of types without prices included.
    const std::vector<GachaLvData>& GetGachaLvDatas() const { return m_gachaLvDataList.GachaLvDatas; }
    /// The group of a type; null for a type without price rows.
    const GachaTypeDataGroup* GetGachaTypeDataGroup(GachaTypeName type) const;
    /// The first group made whose GachaTypeEnum is `type`.
    const GachaTypeDataGroup* GetGachaTypeDataGroup(int type) const;
    /// The draw tables, each by its id.
    const std::vector<GachaEquipData>& GetGachaEquipDatas() const { return m_gachaEquipDataList.GachaEquipDatas; }
    const std::vector<GachaSkillData>& GetGachaSkillDatas() const { return m_gachaSkillDataList.GachaSkillDatas; }
    const std::vector<GachaAllyData>& GetGachaAllyDatas() const { return m_gachaAllyDataList.GachaAllyDatas; }

private:
    GachaLvDataList m_gachaLvDataList;
    GachaCostDataList m_gachaCostDataList;
    GachaEquipDataList m_gachaEquipDataList;
    GachaSkillDataList m_gachaSkillDataList;
    GachaAllyDataList m_gachaAllyDataList;
    std::vector<std::unique_ptr<GachaTypeDataGroup>> m_groups;  // in the order they were made
    std::map<GachaTypeName, GachaTypeDataGroup*> m_gachaTypeDataGroup;
};

}  // namespace Varnholt
