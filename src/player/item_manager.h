#pragma once
// The facade over the item chart: rows and icons by item id or kind, and the farm drops that monsters
// leave (an icon and a message; the wallet changes only when the server's amounts arrive).

#include "app/messages/dungeon_messages.h"
#include "app/singletons/mono_singleton.h"
#include "data/charts/chart_enums.h"
#include "data/charts/chart_sprites.h"
#include "player/chart_handle.h"

namespace Varnholt {

class ItemLocalChart;
struct ItemData;

class ItemManager : public MonoSingleton<ItemManager> {
public:
    const ItemData* GetItemData(int itemid) const;
    /// The first row of the kind in chart order.
    const ItemData* GetItemData(ItemSortTypeName type) const;
    ChartSpritePtr GetItemSprite(int itemid) const;
    ChartSpritePtr GetItemSprite(ItemSortTypeName type) const;

    /// A monster's drop: plays the item's icon at the position and sends the farm reward message.
    /// An id of -1 (no drop) or without a row does nothing.
    void SetFarmMonsterReward(int itemId, double itemamount, float itemDropMonsterPos_x, float itemDropMonsterPos_y,
                              float itemDropMonsterPos_z);

private:
    ChartHandle<ItemLocalChart> m_itemLocalChart;
    Event::DungeonPharmingRewardMsg m_dungeonPharmingRewardMsg;
};

}  // namespace Varnholt
