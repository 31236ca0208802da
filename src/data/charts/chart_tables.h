#pragma once
// All chart tables of one load, built in their fixed order from the chart texts. The client's table
// registry and the server both load through here; a failing chart ends the load with an error that names
// its file and row, and the tables built before it stay available.

#include "data/charts/ad_buff_local_chart.h"
#include "data/charts/ally_enhance_local_chart.h"
#include "data/charts/ally_friendship_local_chart.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_party_list_local_chart.h"
#include "data/charts/ally_party_reward_local_chart.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/char_enhance_local_chart.h"
#include "data/charts/char_lv_local_chart.h"
#include "data/charts/char_promo_ability_local_chart.h"
#include "data/charts/char_promo_ability_stat_local_chart.h"
#include "data/charts/char_promo_local_chart.h"
#include "data/charts/char_promo_stat_local_chart.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/char_training_local_chart.h"
#include "data/charts/chart_error.h"
#include "data/charts/chart_source.h"
#include "data/charts/dungeon_bounty_local_chart.h"
#include "data/charts/dungeon_phantom_local_chart.h"
#include "data/charts/dungeon_savage_local_chart.h"
#include "data/charts/dungeon_savage_reward_local_chart.h"
#include "data/charts/dungeon_well_local_chart.h"
#include "data/charts/equip_enhance_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/equip_set_local_chart.h"
#include "data/charts/farm_stage_local_chart.h"
#include "data/charts/gacha_local_chart.h"
#include "data/charts/game_rule_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/monster_local_chart.h"
#include "data/charts/pass_local_chart.h"
#include "data/charts/quest_local_chart.h"
#include "data/charts/shop_local_chart.h"
#include "data/charts/skill_enhance_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace Varnholt {

/// The file of the string table, which its own loader reads after the charts.
inline constexpr std::string_view kStringTableFile = "Localstring.json";

/// The 39 files the chart loaders read, in load order, then the string table's: every file of the archive.
const std::vector<std::string_view>& ChartFiles();

/// Where loading writes what is not a table: the game constants and the stat base values. Either may be null.
struct ChartTargets {
    GameRules* gameRules = nullptr;
    std::map<StatType, double>* statBases = nullptr;
};

class ChartTables {
public:
    ChartTables() = default;
    ChartTables(const ChartTables&) = delete;
    ChartTables& operator=(const ChartTables&) = delete;

    /// The table of that type; null when the load ended before it.
    template <class T>
    const T* Get() const {
        return std::get<std::unique_ptr<T>>(m_tables).get();
    }

private:
    friend class ChartLoader;

    std::tuple<
        std::unique_ptr<GameRuleLocalChart>, std::unique_ptr<ItemLocalChart>, std::unique_ptr<CharStatLocalChart>,
        std::unique_ptr<CharTrainingLocalChart>, std::unique_ptr<CharEnhanceLocalChart>,
        std::unique_ptr<CharPromoLocalChart>, std::unique_ptr<CharPromoStatLocalChart>,
        std::unique_ptr<CharPromoAbilityStatLocalChart>, std::unique_ptr<CharPromoAbilityLocalChart>,
        std::unique_ptr<AdBuffLocalChart>, std::unique_ptr<MonsterLocalChart>, std::unique_ptr<CharLvLocalChart>,
        std::unique_ptr<EquipLocalChart>, std::unique_ptr<EquipEnhanceLocalChart>, std::unique_ptr<EquipSetLocalChart>,
        std::unique_ptr<SkillLocalChart>, std::unique_ptr<SkillEnhanceLocalChart>, std::unique_ptr<SkillSlotLocalChart>,
        std::unique_ptr<GachaLocalChart>, std::unique_ptr<FarmStageLocalChart>, std::unique_ptr<AllyLocalChart>,
        std::unique_ptr<AllyEnhanceLocalChart>, std::unique_ptr<AllyFriendshipLocalChart>,
        std::unique_ptr<AllyPartyListLocalChart>, std::unique_ptr<AllyPartyRewardLocalChart>,
        std::unique_ptr<AllySlotLocalChart>, std::unique_ptr<DungeonSavageLocalChart>,
        std::unique_ptr<DungeonSavageRewardLocalChart>, std::unique_ptr<DungeonBountyLocalChart>,
        std::unique_ptr<DungeonPhantomLocalChart>, std::unique_ptr<DungeonWellLocalChart>,
        std::unique_ptr<QuestLocalChart>, std::unique_ptr<ShopLocalChart>, std::unique_ptr<PassLocalChart>>
        m_tables;
};

struct ChartLoadResult {
    /// Never null; after a failure it holds the tables built before the failing one.
    std::unique_ptr<ChartTables> tables;
    /// The first fault, naming its file and, where one is to blame, its row.
    std::optional<ChartError> error;

    bool Ok() const { return !error; }
};

/// Builds every chart table in the fixed load order from `texts` (file name to JSON text). `sprites` is
/// the client's atlas source, null on the server. The first fault is logged and ends the load.
ChartLoadResult LoadCharts(const ChartTexts& texts, ChartSpriteSource* sprites, const ChartTargets& targets);

}  // namespace Varnholt
