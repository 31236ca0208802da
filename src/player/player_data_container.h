#pragma once
// What the player holds: name, level, experience, every wallet amount and the stat pipeline's maps.
// One lives with the player data manager for the whole run and is never cleared.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/charts/chart_enums.h"
#include "player/player_stat_records.h"

namespace Varnholt {

struct PlayerDataContainer {
    std::string PlayerName;
    std::int32_t PlayerLevel = 0;
    std::int32_t PlayerAttendance_Count = 0;
    /// The lifetime experience total, as the server keeps it and the level bar reads it.
    double PlayerExp = 0;
    std::int32_t PlayerLP = 0;
    std::int32_t PlayerAFP = 0;
    /// Free gems (item 201).
    double PlayerDia = 0;
    double PlayerGold = 0;
    /// Paid gems (item 211).
    double PlayerDia_Pay = 0;
    std::int32_t PlayerMileage = 0;
    std::int32_t PlayerSavageTicket = 0;
    std::int32_t PlayerPhantomTicket = 0;
    std::int32_t PlayerWellTicket = 0;
    double PlayerStoneChar = 0;
    double PlayerStoneEquip = 0;
    double PlayerStoneSkill = 0;

    /// The amount event of each kind, made on first subscription.
    std::map<ItemSortTypeName, std::unique_ptr<ItemRefreshEvent>> m_itemRefreshEvent;
    /// Every registered contribution of each stat, in registration order; shared with its contributor.
    std::map<StatType, std::vector<std::shared_ptr<StatElementValue>>> m_addStatValues;
    /// The base of each stat that the server decides.
    std::map<StatType, double> m_serverOperStatValues;
    /// Each stat's current value, once computed or subscribed to.
    std::map<StatType, std::unique_ptr<CurrnetStat>> m_statCurrentValues;
};

}  // namespace Varnholt
