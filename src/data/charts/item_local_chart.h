#pragma once
// The item chart: every currency, ticket, rune and collectible by item id, with its kind and, for
// equipment, skills and allies, a link into their own chart, whose sprite the item then shows.

#include "data/charts/chart_source.h"
#include "data/charts/item_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class EquipLocalChart;
class SkillLocalChart;
class AllyLocalChart;

class ItemLocalChart {
public:
    static constexpr const char* kFile = "Item.json";

    ItemLocalChart() = default;
    ItemLocalChart(const ItemLocalChart&) = delete;
    ItemLocalChart& operator=(const ItemLocalChart&) = delete;

    void InitData(const ChartSource& source);
    /// The charts that linked items take their sprites from; they load after this one. Any may be null.
    void LinkCharts(const EquipLocalChart* equips, const SkillLocalChart* skills, const AllyLocalChart* allies);

    const ItemData* GetItemData(int id) const;
    /// The first row of that kind in file order.
    const ItemData* GetItemData(ItemSortTypeName type) const;
    /// The item's own sprite, or for a linked item the sprite of the linked row (none when it is missing).
    ChartSpritePtr GetItemSprite(int id) const;
    ChartSpritePtr GetItemSprite(ItemSortTypeName type) const;

private:
    std::vector<ItemData> m_rows;
    std::map<int, const ItemData*> m_itemData_ID_Dic;
    std::map<ItemSortTypeName, const ItemData*> m_itemData_Type_Dic;
    const EquipLocalChart* m_equipmentLocalChart = nullptr;
    const SkillLocalChart* m_skillLocalChart = nullptr;
    const AllyLocalChart* m_allyLocalChart = nullptr;
};

}  // namespace Varnholt
