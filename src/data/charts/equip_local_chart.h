#pragma once
// The equipment chart: every piece by id and each type's pieces by grade, linked to the next grade.

#include "data/charts/chart_source.h"
#include "data/charts/item_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class EquipLocalChart {
public:
    static constexpr const char* kFile = "Equip.json";

    EquipLocalChart() = default;
    EquipLocalChart(const EquipLocalChart&) = delete;
    EquipLocalChart& operator=(const EquipLocalChart&) = delete;

    void InitData(const ChartSource& source);

    const EquipData* GetEquipData(int id) const;
    /// That type's rows by grade; null for a type without rows.
    const std::vector<const EquipData*>* GetEquipDataList(EquipTypeName type) const;
    /// The next grade of the same type; null for the highest grade and for the only row of a type.
    const EquipData* GetNextEquipData(int id) const;

private:
    std::vector<EquipData> m_rows;
    std::map<int, const EquipData*> m_equipData_Dic;
    std::map<EquipTypeName, std::vector<const EquipData*>> m_equipDataList_Dic;
};

/// The grade label of `star` stars of a rarity: the rarity's letter up to three times, then a "+" each.
std::string EquipGradeLabel(RarityType rarity, int star);

}  // namespace Varnholt
