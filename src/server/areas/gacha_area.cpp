// The draws: equipment, skills and allies picked from the gacha charts, the draw levels they climb, and
// the rewards of those levels.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "data/charts/chart_tables.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/gacha_local_chart.h"
#include "net/records/endpoint_paths.h"
#include "net/records/growth_records.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/account_rules.h"
#include "server/rules/owned_entries.h"
#include "server/rules/player_views.h"
#include "server/rules/quest_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

// Throws instead of returning null, so callers can chain straight into the chart's getters without
// a check of their own.
const GachaLocalChart& Chart(RequestContext& context) {
    const GachaLocalChart* chart = context.content.Tables().Get<GachaLocalChart>();
    if (!chart) throw Refusal(ErrorCode::BadValue, "the gacha chart is missing");
    return *chart;
}

/// The cost row of the request, which must belong to one of the types [first, last].
const GachaCostData& CostRow(RequestContext& context, int costId, GachaTypeName first, GachaTypeName last) {
    // The type check compares the enums' integer values, so [first, last] takes in every type
    // numbered between the two ends. A row with the right id but another type is refused, which
    // stops one endpoint from running another's draw option.
    for (const GachaCostData& row : Chart(context).GetGachaCostDatas())
        if (row.GachaCostID == costId) {
            if (row.GachaTypeEnum < static_cast<int>(first) || row.GachaTypeEnum > static_cast<int>(last))
                throw Refusal(ErrorCode::BadValue, fmt::format("draw option {} is not of this gacha", costId));
            // Checked before anything is paid: a row with a count of 0 would otherwise charge its
            // cost and give no cards.
            if (row.GachaCount <= 0)
                throw Refusal(ErrorCode::BadValue, fmt::format("draw option {} draws nothing", costId));
            return row;
        }
    throw Refusal(ErrorCode::BadValue, fmt::format("there is no draw option {}", costId));
}

// Looks up the player's progress for one gacha type. A player without a row gets a fresh record at
// level 1, which exists only in memory until RunDraw stores it. Level numbers therefore start at
// 1, and the chart's first rows must match that.
PlayerGachaInfo_ServerData GachaRecord(RequestContext& context, int playerUid, int type) {
    std::vector<PlayerGachaInfo_ServerData> found = PlayerStore::Tables().gachas.Select(
        context.db, playerUid, "AND gacha_type = ?", {static_cast<std::int64_t>(type)});
    if (!found.empty()) return found.front();
    PlayerGachaInfo_ServerData fresh;
    fresh.gacha_type = type;
    fresh.gacha_level = 1;
    return fresh;
}

// Returns null both for a missing group and for a level the chart lacks. Draw relies on the second
// case to tell that there is no next level, and ClaimLevel refuses on either.
const GachaLvData* LevelRow(const GachaTypeDataGroup* group, int level) {
    if (!group) return nullptr;
    for (const GachaLvData* row : group->GachaLvDatas)
        if (row && row->GachaLv == level) return row;
    return nullptr;
}

/// Pays for the draw: the cost item (gems free before paid), or for an ad row its interval and daily limit.
void PayForDraw(RequestContext& context, int playerUid, const GachaCostData& cost, PlayerGachaInfo_ServerData& record,
                std::vector<PlayerCurrencyInfo_ServerData>& currencies) {
    // The ad branch spends no item. It changes only the record in memory, and RunDraw writes that
    // back together with the draw's own progress.
    if (cost.CostTypeNameEnum == CostTypeName::Ad) {
        // The daily count must be reset before the limit is tested below, or the first ad draw of
        // a new day would be measured against the previous day's count.
        if (record.gacha_today_buy_count != 0 && context.now >= record.gacha_ad_init_timestamp)
            record.gacha_today_buy_count = 0;
        // The end of the interval is itself still too early. With an AdInterval of 600, a draw at
        // 1000 sets the limit to 1600, so 1600 is refused and any later time passes.
        if (context.now <= record.gacha_ad_limit_timestamp)
            throw Refusal(ErrorCode::BadValue, "the next ad draw is not ready yet");
        // A LimitBuyCount of 0 or less refuses every ad draw of that row.
        if (record.gacha_today_buy_count >= cost.LimitBuyCount)
            throw Refusal(ErrorCode::BadValue, "no ad draws are left today");
        ++record.gacha_today_buy_count;
        record.gacha_ad_limit_timestamp = context.now + cost.AdInterval;
        // Marks when the daily count expires: the start of the day after this draw, by the
        // context's clock.
        record.gacha_ad_init_timestamp = context.clock.NextDayStart(context.now);
        return;
    }
    SpendItem(context, playerUid, cost.CostItemSortTypeEnum, cost.CostItemCount, currencies);
}

/// One draw's cards: whole chart rows of the type at the level reached, weighted by AcquiredRate. The
/// count climbs card by card, so a level that ends mid-draw gives the rest of the cards from the next.
template <class Row>
std::vector<Row> Draw(RequestContext& context, int playerUid, const std::vector<Row>& rows, int count,
                      PlayerGachaInfo_ServerData& record, std::vector<PlayerGachaRewardInfo_ServerData>& rewards) {
    const GachaTypeDataGroup* group = Chart(context).GetGachaTypeDataGroup(record.gacha_type);
    std::vector<Row> picks;
    for (int card = 0; card < count; ++card) {
        // The total is recomputed for each card because the previous card may have raised the
        // level and so changed which rows take part.
        std::int64_t total = 0;
        for (const Row& row : rows)
            if (row.GachaTypeEnum == record.gacha_type && row.GachaLv == record.gacha_level && row.AcquiredRate > 0)
                total += row.AcquiredRate;
        // This also protects the remainder below, since dividing by a total of 0 is undefined.
        if (total <= 0)
            throw Refusal(ErrorCode::BadValue,
                          fmt::format("gacha {} has no cards at level {}", record.gacha_type, record.gacha_level));
        // Two random values form one 64-bit number, which keeps the remainder's lean towards low
        // values negligible as long as the total is far below 2^64.
        std::uint64_t bits = (static_cast<std::uint64_t>(context.random.NextBits()) << 32) | context.random.NextBits();
        std::int64_t roll = static_cast<std::int64_t>(bits % static_cast<std::uint64_t>(total));
        // Walks the rows, taking each weight off the roll until it drops below 0. With weights 70,
        // 25 and 5 the total is 100; a roll of 80 becomes 10 after the first row and -15 after the
        // second, so the second is picked. The filter must match the one used for the total: then
        // the roll, at most total - 1, always lands on a row.
        for (const Row& row : rows) {
            if (row.GachaTypeEnum != record.gacha_type || row.GachaLv != record.gacha_level || row.AcquiredRate <= 0)
                continue;
            roll -= row.AcquiredRate;
            if (roll < 0) {
                picks.push_back(row);
                break;
            }
        }
        // The count is never reset when a level ends, so GachaAccumCount is compared with all
        // cards drawn from this type so far. It stops growing at kMaxOwnedCount.
        if (record.gacha_count < kMaxOwnedCount) ++record.gacha_count;
        const GachaLvData* level = LevelRow(group, record.gacha_level);
        // Say level 1 ends at 10 and the count stands at 8: a draw of 5 takes its first two cards
        // at level 1 and the other three at level 2. One card climbs at most one level.
        if (level && record.gacha_count >= level->GachaAccumCount) {
            // The level is done: its reward waits to be claimed, and the next level opens if there is one.
            if (level->RewardItemID != 0) rewards.push_back({playerUid, record.gacha_type, record.gacha_level, 0});
            // On the last level the record stays put while the count remains at or over the mark,
            // so each further card adds the same reward to the list again. RunDraw drops those
            // repeats.
            if (LevelRow(group, record.gacha_level + 1)) ++record.gacha_level;
        }
    }
    return picks;
}

/// What the three draws share: the cost row, payment, the picks and the stored gacha records.
template <class Row, class Response>
std::vector<Row> RunDraw(RequestContext& context, int playerUid, const GachaCostData& cost,
                         const std::vector<Row>& rows, Response& reply) {
    // Payment and draw both change this one record, so it is loaded once and stored once after
    // both, carrying the ad counters, card count and level together.
    PlayerGachaInfo_ServerData record = GachaRecord(context, playerUid, cost.GachaTypeEnum);
    PayForDraw(context, playerUid, cost, record, reply.currency_list);
    std::vector<PlayerGachaRewardInfo_ServerData> reached;
    std::vector<Row> picks = Draw(context, playerUid, rows, cost.GachaCount, record, reached);
    const PlayerTables& t = PlayerStore::Tables();
    t.gachas.Put(context.db, playerUid, record);
    for (const PlayerGachaRewardInfo_ServerData& reward : reached) {
        // A level reached again after the chart changed keeps its claim.
        std::vector<PlayerGachaRewardInfo_ServerData> known = t.gachaRewards.Select(
            context.db, playerUid, "AND gacha_type = ? AND gacha_level = ?",
            {static_cast<std::int64_t>(reward.gacha_type), static_cast<std::int64_t>(reward.gacha_level)});
        // Skipping known rows also protects a claimed level: writing the fresh entry, whose
        // timestamp is 0, would make it claimable again. Because each new reward is stored before
        // the next is looked up, repeats within one draw are caught too.
        if (!known.empty()) continue;
        t.gachaRewards.Put(context.db, playerUid, reward);
        reply.player_gacha_reward_list.push_back(reward);
    }
    reply.player_gacha_list.push_back(record);
    // Read after the payment, so the reply shows the player as stored at that point.
    reply.player = context.players.Player(playerUid);
    return picks;
}

// The Sword to Ring range lets one endpoint serve several equipment types, while the cost row
// decides which of them is drawn. RunDraw fills the shared parts of the reply, and this function
// adds the gained equipment and the quests.
GachaEquipResponse DrawEquip(const GachaEquipRequest& request, RequestContext& context) {
    const GachaCostData& cost = CostRow(context, request.gacha_cost_id, GachaTypeName::Sword, GachaTypeName::Ring);
    GachaEquipResponse reply;
    reply.pick_equip_list = RunDraw(context, request.player_uid, cost, Chart(context).GetGachaEquipDatas(), reply);
    // Duplicates are merged so that each id is gained once with its full count: picks 7, 3, 7 give
    // 3 once and 7 twice, in ascending id order. The pick list itself keeps the order of the draw.
    std::map<int, int> gained;
    for (const GachaEquipData& pick : reply.pick_equip_list) ++gained[pick.EquipID];
    for (const auto& [id, count] : gained)
        reply.equip_list.push_back(GainEquip(context, request.player_uid, id, count));
    double cards = static_cast<double>(reply.pick_equip_list.size());
    // Quests advance by cards, not by requests: a ten-card draw adds 10 to both counters. Both
    // must be counted before ChangedQuests gathers the list for the reply.
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::GachaAll, cards);
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::GachaEquip, cards);
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

GachaSkillResponse DrawSkill(const GachaSkillRequest& request, RequestContext& context) {
    // Passing the same type as both ends narrows the range to exactly that type.
    const GachaCostData& cost = CostRow(context, request.gacha_cost_id, GachaTypeName::Skill, GachaTypeName::Skill);
    GachaSkillResponse reply;
    reply.pick_skill_list = RunDraw(context, request.player_uid, cost, Chart(context).GetGachaSkillDatas(), reply);
    std::map<int, int> gained;
    for (const GachaSkillData& pick : reply.pick_skill_list) ++gained[pick.SkillID];
    for (const auto& [id, count] : gained)
        reply.skill_list.push_back(GainSkill(context, request.player_uid, id, count));
    // The number of picks, duplicates included, rather than the number of different skills gained.
    double cards = static_cast<double>(reply.pick_skill_list.size());
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::GachaAll, cards);
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::GachaSkill, cards);
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

GachaAllyResponse DrawAlly(const GachaAllyRequest& request, RequestContext& context) {
    const GachaCostData& cost = CostRow(context, request.gacha_cost_id, GachaTypeName::Ally, GachaTypeName::Ally);
    GachaAllyResponse reply;
    reply.pick_ally_list = RunDraw(context, request.player_uid, cost, Chart(context).GetGachaAllyDatas(), reply);
    std::map<int, int> gained;
    for (const GachaAllyData& pick : reply.pick_ally_list) ++gained[pick.AllyID];
    // Each different ally yields one entry in the reply, however many copies of it were drawn.
    for (const auto& [id, count] : gained) reply.ally_list.push_back(GainAlly(context, request.player_uid, id, count));
    double cards = static_cast<double>(reply.pick_ally_list.size());
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::GachaAll, cards);
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::GachaAlly, cards);
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

/// Pays a reached level's reward once: equipment goes to the collection, anything else to the wallet.
GachaRewardLevelUpResponse ClaimLevel(const GachaRewardLevelUpRequest& request, RequestContext& context) {
    // A claim needs the row RunDraw stored when the level was reached; the player's current level
    // is not consulted.
    const PlayerTables& t = PlayerStore::Tables();
    std::vector<PlayerGachaRewardInfo_ServerData> known = t.gachaRewards.Select(
        context.db, request.player_uid, "AND gacha_type = ? AND gacha_level = ?",
        {static_cast<std::int64_t>(request.gacha_type), static_cast<std::int64_t>(request.gacha_level)});
    if (known.empty())
        throw Refusal(ErrorCode::BadValue, fmt::format("level {} of gacha {} has not been reached", request.gacha_level,
                                                       request.gacha_type));
    PlayerGachaRewardInfo_ServerData record = known.front();
    if (record.rewarded_timestamp != 0) throw Refusal(ErrorCode::BadValue, "that level's reward was claimed already");
    // The reward comes from the chart as it is at claim time, not from anything saved when the
    // level was reached.
    const GachaLvData* level = LevelRow(Chart(context).GetGachaTypeDataGroup(request.gacha_type), request.gacha_level);
    if (!level || level->RewardItemID == 0) throw Refusal(ErrorCode::BadValue, "that level has no reward");

    GachaRewardLevelUpResponse reply;
    // A chart count of 0 or less still pays one item.
    int count = std::max(level->RewardItemCount, 1);
    const EquipLocalChart* equips = context.content.Tables().Get<EquipLocalChart>();
    // Only the item id decides where the reward goes: an id found in the equipment chart is
    // equipment, and without that chart everything goes through GainItem.
    if (equips && equips->GetEquipData(level->RewardItemID))
        reply.equip_list.push_back(GainEquip(context, request.player_uid, level->RewardItemID, count));
    else
        reply.item_list.push_back(
            {level->RewardItemID, GainItem(context, request.player_uid, level->RewardItemID, count)});
    // Never 0, which means unclaimed, and never past the field's range.
    record.rewarded_timestamp = static_cast<int>(std::clamp(context.now, 1.0, 2147483647.0));
    // Storing the non-zero timestamp is what closes the claim; without it the next request would
    // find 0 and pay again.
    t.gachaRewards.Put(context.db, request.player_uid, record);
    reply.player_gacha_reward_list.push_back(record);
    reply.player = context.players.Player(request.player_uid);
    return reply;
}

}  // namespace

// Registers the three draws and the level claim, all under Bearer access.
void AddGachaArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Gacha_Equip),
               TypedRoute<GachaEquipRequest, GachaEquipResponse>(Access::Bearer, DrawEquip));
    routes.Add(std::string(EndpointPaths::API_Gacha_Skill),
               TypedRoute<GachaSkillRequest, GachaSkillResponse>(Access::Bearer, DrawSkill));
    routes.Add(std::string(EndpointPaths::API_Gacha_Ally),
               TypedRoute<GachaAllyRequest, GachaAllyResponse>(Access::Bearer, DrawAlly));
    routes.Add(std::string(EndpointPaths::API_Gacha_Reward_LevelUp),
               TypedRoute<GachaRewardLevelUpRequest, GachaRewardLevelUpResponse>(Access::Bearer, ClaimLevel));
}

}  // namespace server
