/*
 * Loads the item rows, indexes them by id and by kind, and resolves the sprite an item shows.
 * Sprites of unlinked items are found at load, while those of linked items are looked up in the
 * other charts at each request. LinkCharts therefore has to run before linked items can show a
 * picture.
 */
#include "data/charts/item_local_chart.h"

#include "data/charts/ally_local_chart.h"
#include "data/charts/chart_index.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/loose_chart.h"
#include "data/charts/skill_local_chart.h"

namespace Varnholt {

void ItemLocalChart::InitData(const ChartSource& source) {
    std::shared_ptr<const ChartAtlas> atlas = source.Atlas(kFile, "ContentResources/GlobalContent", "GlobalAtlas");
    LooseChart chart(kFile, source.Text(kFile));
    // Sized once before the loop, because both maps keep pointers to these elements and later
    // growth could move them.
    m_rows.resize(static_cast<std::size_t>(chart.RowCount()));
    for (int i = 0; i < chart.RowCount(); ++i) {
        auto mark = source.AtRow(kFile, i);
        LooseRow cells = chart.Row(i);
        ItemData& row = m_rows[static_cast<std::size_t>(i)];
        row.ItemID = cells.Fast("ItemID");
        row.ItemTypeEnum = cells.Fast("ItemTypeEnum");
        row.ItemSortTypeEnum = cells.Fast("ItemSortTypeEnum");
        row.ItemSortTypeName = cells.Enum<ItemSortTypeName>("ItemSortTypeName");
        row.LinkChart = cells.Enum<LinkChart>("LinkChart");
        row.LinkID = cells.Fast("LinkID");
        row.ItemName = cells.Text("ItemName");
        row.ItemDesc = cells.Text("ItemDesc");
        row.ItemIcon = cells.Text("ItemIcon");
        // Converted from the number rather than from a name cell: 10 becomes Equip.
        row.ItemTypeNameEnum = static_cast<ItemTypeName>(row.ItemTypeEnum);
        row.ItemSprite = FindSprite(atlas, row.ItemIcon);
        chart::AddStrict(m_itemData_ID_Dic, row.ItemID, &row, kFile, i, "ItemID");
        // try_emplace leaves an existing entry alone, so the first row of a kind wins.
        m_itemData_Type_Dic.try_emplace(row.ItemSortTypeName, &row);
    }
}

void ItemLocalChart::LinkCharts(const EquipLocalChart* equips, const SkillLocalChart* skills,
                                const AllyLocalChart* allies) {
    // Only the pointers are stored, so the charts must outlive their use here; their contents are
    // read when a sprite is requested.
    m_equipmentLocalChart = equips;
    m_skillLocalChart = skills;
    m_allyLocalChart = allies;
}

const ItemData* ItemLocalChart::GetItemData(int id) const { return chart::Find(m_itemData_ID_Dic, id); }
const ItemData* ItemLocalChart::GetItemData(ItemSortTypeName type) const {
    return chart::Find(m_itemData_Type_Dic, type);
}

ChartSpritePtr ItemLocalChart::GetItemSprite(int id) const {
    const ItemData* item = GetItemData(id);
    if (!item) return nullptr;
    // A linked item shows its linked row's picture and never falls back to its own.
    switch (item->LinkChart) {
        case LinkChart::None: return item->ItemSprite;
        case LinkChart::Equip: {
            const EquipData* equip =
                m_equipmentLocalChart ? m_equipmentLocalChart->GetEquipData(item->LinkID) : nullptr;
            return equip ? equip->EquipmentSprite : nullptr;
        }
        case LinkChart::Skill: {
            // A Skill item with LinkID 7 shows the SkillSprite of skill 7; an unlinked chart or an
            // absent row gives null.
            const SkillData* skill = m_skillLocalChart ? m_skillLocalChart->GetSkillData(item->LinkID) : nullptr;
            return skill ? skill->SkillSprite : nullptr;
        }
        case LinkChart::Ally: {
            const AllyData* ally = m_allyLocalChart ? m_allyLocalChart->GetAllyData(item->LinkID) : nullptr;
            return ally ? ally->AllyIconSprite : nullptr;
        }
    }
    // Reached only when LinkChart holds a value outside the four members.
    return nullptr;
}

ChartSpritePtr ItemLocalChart::GetItemSprite(ItemSortTypeName type) const {
    const ItemData* item = GetItemData(type);
    // Goes back through the id overload so that links are followed for this lookup too.
    return item ? GetItemSprite(item->ItemID) : nullptr;
}

}  // namespace Varnholt
