// The item chart facade and farm drops.

#include "player/item_manager.h"

#include "data/charts/item_local_chart.h"
#include "data/table_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {

// The chart handle can be empty, and then this and the three lookups below give null, so callers
// must test the result before using it.
const ItemData* ItemManager::GetItemData(int itemid) const {
    return m_itemLocalChart ? m_itemLocalChart->GetItemData(itemid) : nullptr;
}

const ItemData* ItemManager::GetItemData(ItemSortTypeName type) const {
    return m_itemLocalChart ? m_itemLocalChart->GetItemData(type) : nullptr;
}

ChartSpritePtr ItemManager::GetItemSprite(int itemid) const {
    return m_itemLocalChart ? m_itemLocalChart->GetItemSprite(itemid) : nullptr;
}

ChartSpritePtr ItemManager::GetItemSprite(ItemSortTypeName type) const {
    return m_itemLocalChart ? m_itemLocalChart->GetItemSprite(type) : nullptr;
}

void ItemManager::SetFarmMonsterReward(int itemId, double itemamount, float itemDropMonsterPos_x,
                                       float itemDropMonsterPos_y, float itemDropMonsterPos_z) {
    // An id of -1 leaves quietly as an ordinary "no drop", while any other id without a chart row
    // is logged below, because it points to mismatched data.
    if (itemId == -1) return;
    const ItemData* row = GetItemData(itemId);
    if (!row) {
        base::Warn("a monster dropped the item {}, which the item chart lacks", itemId);
        return;
    }
    const PlayerStateLinks& links = PlayerDataManager::Instance()->links;
    if (links.playDropIcon)
        links.playDropIcon(itemId, glm::vec3(itemDropMonsterPos_x, itemDropMonsterPos_y, itemDropMonsterPos_z));
    // The message is a member reused for each drop, so both fields are written before every send;
    // a skipped one would still carry the previous drop's value.
    m_dungeonPharmingRewardMsg.RewardItemData = row;
    m_dungeonPharmingRewardMsg.RewardCount = itemamount;
    App().GetBus().Send(m_dungeonPharmingRewardMsg);
}

}  // namespace Varnholt
