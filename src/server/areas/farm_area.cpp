// The farming stage's paths: a start rolls the stage's reward tables, uploads pay the kills' reward ids,
// a finish closes a boss attempt (a clear pays the boss entry, counts the clear and moves the knight up the
// ladder), the battle query lists those counts, and the access-time heartbeat records absences, which the
// offline reward's claim pays once.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/charts/farm_stage_local_chart.h"
#include "net/records/battle_records.h"
#include "net/records/endpoint_paths.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/farm_rules.h"
#include "server/rules/knight_growth.h"
#include "server/rules/quest_rules.h"
#include "server/storage/farm_store.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// Heartbeats come a little over a minute apart; only a longer gap than this is an absence.
constexpr double kAbsenceGap = 120;
/// The client offers no reward for a minute or less away, so the server pays none either.
constexpr std::int64_t kLeastOffLineSeconds = 60;

/// A reward id nobody can guess: 128 random bits in hexadecimal.
std::string NewRewardId(RequestContext& context) {
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", context.random.NextBits(), context.random.NextBits(),
                       context.random.NextBits(), context.random.NextBits());
}

void RollEntry(RequestContext& context, FarmStore& store, int generation, bool boss,
               std::vector<FarmStageMonsterInfo_ServerData>& list, std::vector<ItemResponseInfo_ServerData> items) {
    FarmStageMonsterInfo_ServerData entry{NewRewardId(context), std::move(items)};
    while (!store.AddEntry(context.caller.playerUid, generation, boss, entry)) entry.reward_id = NewRewardId(context);
    list.push_back(std::move(entry));
}

/// The higher of two stages by their place on the ladder; an id the chart lacks counts as none.
int HigherStage(RequestContext& context, int current, const FarmStageData& stage) {
    const FarmStageData* held = context.content.Tables().Get<FarmStageLocalChart>()->GetStageData(current);
    return !held || stage.DataIdxNumber > held->DataIdxNumber ? stage.FarmStageID : current;
}

BattleFarmStartResponse Start(const BattleFarmStartRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const FarmStageData& stage = FarmStage(context, request.farm_stage_id);
    if (!FarmStageOpen(context, knight, stage))
        throw Refusal(ErrorCode::StageLocked, fmt::format("farm stage {} is not open yet", stage.FarmStageID));
    knight.farm_progress_stage_id = stage.FarmStageID;
    knight.farm_reach_max_stage_id = HigherStage(context, knight.farm_reach_max_stage_id, stage);
    context.players.PutKnight(knight);

    FarmStore store(context.db);
    const int generation = store.BeginTable(context.caller.playerUid, stage.FarmStageID);
    const FarmRewardFactors factors = RewardBoosts(context, knight);
    BattleFarmStartResponse reply;
    for (int i = 0; i < kFarmNormalEntries; ++i)
        RollEntry(context, store, generation, false, reply.normal_reward_list,
                  RollFarmItems(context, stage, 1, factors));
    for (int i = 0; i < kFarmBossEntries; ++i)
        RollEntry(context, store, generation, true, reply.boss_reward_list,
                  RollFarmItems(context, stage, kFarmBossKillWorth, factors));
    reply.farm_stage_id = stage.FarmStageID;
    reply.knight = knight;
    return reply;
}

/// An entry of a valid table of the stage, of the wanted kind; refused as stale otherwise.
FarmRewardEntry ValidEntry(RequestContext& context, FarmStore& store, const std::string& rewardId, int stageId,
                           bool boss) {
    std::optional<FarmRewardEntry> entry = store.Entry(context.caller.playerUid, rewardId);
    if (!entry || entry->boss != boss || entry->stageId != stageId || (boss && entry->spent))
        throw Refusal(ErrorCode::StaleReward,
                      fmt::format("reward id '{}' pays nothing on farm stage {}", rewardId, stageId));
    return *entry;
}

BattleFarmRewardMonsterResponse RewardMonster(const BattleFarmRewardMonsterRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const FarmStageData& stage = FarmStage(context, request.farm_stage_id);
    if (request.reward_id_list.empty()) throw Refusal(ErrorCode::BadValue, "the upload names no reward id");
    std::int64_t kills = 0;
    for (const FarmStageRewardRequestIDData_ServerData& reward : request.reward_id_list) {
        if (reward.reward_count <= 0) throw Refusal(ErrorCode::BadValue, "a reward count must be at least 1");
        kills += reward.reward_count;
    }
    if (kills > kFarmMostKillsAnUpload)
        throw Refusal(ErrorCode::BadValue, fmt::format("an upload pays at most {} kills", kFarmMostKillsAnUpload));

    FarmStore store(context.db);
    const FarmRewardFactors factors = RewardBoosts(context, knight);
    FarmPayout payout;
    for (const FarmStageRewardRequestIDData_ServerData& reward : request.reward_id_list)
        payout.Add(context, ValidEntry(context, store, reward.reward_id, stage.FarmStageID, false).entry.reward_list,
                   reward.reward_count, &factors);
    BattleFarmRewardMonsterResponse reply;
    payout.Pay(context, knight, reply.currency_list, reply.item_list, reply.equip_list);
    reply.knight = knight;
    CountQuest(context, context.caller.playerUid, QuestSubTypeNameEnum::MonsterClear, static_cast<double>(kills));
    reply.quest_list = ChangedQuests(context, context.caller.playerUid);
    return reply;
}

BattleFarmFinishResponse Finish(const BattleFarmFinishRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const FarmStageData& stage = FarmStage(context, request.farm_stage_id);
    const auto type = static_cast<BattleFinish_Type>(request.battle_finish_type);
    if (type != BattleFinish_Type::Success && type != BattleFinish_Type::Fail && type != BattleFinish_Type::GiveUp)
        throw Refusal(ErrorCode::BadValue, fmt::format("{} is no way for a battle to end", request.battle_finish_type));
    BattleFarmFinishResponse reply;
    reply.farm_stage_id = stage.FarmStageID;
    if (type == BattleFinish_Type::Success) {
        // A clear pays its boss entry once; the table's other boss ids pay nothing after it.
        FarmStore store(context.db);
        FarmRewardEntry boss = ValidEntry(context, store, request.reward_id, stage.FarmStageID, true);
        store.SpendTable(context.caller.playerUid, boss.generation);
        store.AddClear(context.caller.playerUid, stage.FarmStageID);
        const int clearedBefore = knight.farm_clear_max_stage_id;
        knight.farm_clear_max_stage_id = HigherStage(context, knight.farm_clear_max_stage_id, stage);
        if (knight.farm_clear_max_stage_id != clearedBefore)
            CountQuest(context, knight.player_uid, QuestSubTypeNameEnum::BestStageUpdate, 1);
        knight.farm_progress_stage_id = NextFarmStage(context, stage).FarmStageID;
        FarmPayout payout;
        payout.Add(context, boss.entry.reward_list, 1, nullptr);
        payout.Pay(context, knight, reply.currency_list, reply.item_list, reply.equip_list);
    }
    reply.knight = knight;
    reply.quest_list = ChangedQuests(context, context.caller.playerUid);
    return reply;
}

/// The knight and how often each farm stage's boss was beaten. The game itself never asks for it.
BattleFarmGetAllResponse GetAll(const BattleFarmGetAllRequest& request, RequestContext& context) {
    BattleFarmGetAllResponse reply;
    reply.knight = OwnKnight(context, request.char_uid);
    reply.battle_farm_list = FarmStore(context.db).Clears(context.caller.playerUid);
    return reply;
}

PlayerAccessTimeSetResponse AccessTime(const PlayerAccessTimeSetRequest& request, RequestContext& context) {
    if (request.prev_access_timestamp < 0) throw Refusal(ErrorCode::BadValue, "an access time is never negative");
    std::optional<PlayerInfo_ServerData> player = context.players.Player(context.caller.playerUid);
    if (!player) throw Refusal(ErrorCode::NoAccount, "the player does not exist");
    const KnightInfo_ServerData knight = OwnKnight(context, player->selected_char_uid);

    FarmStore store(context.db);
    FarmAccessRecord record = store.Access(player->player_uid);
    const double now = std::floor(context.now);
    // A run's first heartbeat sends 0, or a time of another run; it hears of absences not yet claimed.
    bool report = request.prev_access_timestamp == 0 ||
                  static_cast<double>(request.prev_access_timestamp) != std::floor(record.lastAccess);
    report = report && record.offlineSeconds > 0;
    if (record.lastAccess > 0 && now - record.lastAccess > kAbsenceGap) {
        const double gap = std::min(now - record.lastAccess, 9.0e15);
        record.offlineSeconds =
            std::min<std::int64_t>(record.offlineSeconds + static_cast<std::int64_t>(gap), std::int64_t{1} << 53);
        report = true;
    }
    if (report) record.offlineStageId = knight.farm_reach_max_stage_id;
    record.lastAccess = now;
    store.PutAccess(player->player_uid, record);

    PlayerAccessTimeSetResponse reply;
    reply.last_access_timestamp = static_cast<std::int64_t>(now);
    if (report)
        reply.offline_reward_seconds =
            static_cast<int>(std::min<std::int64_t>(record.offlineSeconds, std::numeric_limits<int>::max()));
    return reply;
}

/// The claim of the time away: whole minutes up to the cap, at the rate of the stage that was reach-max
/// when the absence was last reported, doubled after an ad. It pays once: the absence is then used up.
OfflineRewardResponse OfflineReward(const OfflineRewardRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    FarmStore store(context.db);
    FarmAccessRecord record = store.Access(context.caller.playerUid);
    const std::int64_t cap = std::max(0, context.content.Rules().FarmStage_OffReward_MaxTime);
    const std::int64_t minutes = std::min(record.offlineSeconds, cap) / 60;
    if (record.offlineSeconds <= kLeastOffLineSeconds || minutes <= 0)
        throw Refusal(ErrorCode::NothingToClaim, "no time away waits to be claimed");
    const FarmStageData& stage =
        FarmStage(context, record.offlineStageId > 0 ? record.offlineStageId : knight.farm_reach_max_stage_id);
    std::vector<ItemResponseInfo_ServerData> perMinute;
    for (const RewardOffItemData& entry : stage.OffRewardItemDatas)
        perMinute.push_back({entry.RewardOffItemID, entry.RewardOffItemCount});
    FarmPayout payout;
    payout.Add(context, perMinute, static_cast<double>(minutes) * (request.is_ad_offline_reward ? 2 : 1), nullptr);
    record.offlineSeconds = 0;
    store.PutAccess(context.caller.playerUid, record);

    OfflineRewardResponse reply;
    std::vector<EquipDataInfo_ServerData> equips;  // the charts give no equipment for time away
    payout.Pay(context, knight, reply.currency_list, reply.item_list, equips);
    reply.knight = knight;
    return reply;
}

}  // namespace

void AddFarmArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Battle_Farm_Start),
               TypedRoute<BattleFarmStartRequest, BattleFarmStartResponse>(Access::Bearer, Start));
    routes.Add(
        std::string(EndpointPaths::API_Battle_Farm_Reward_Monster),
        TypedRoute<BattleFarmRewardMonsterRequest, BattleFarmRewardMonsterResponse>(Access::Bearer, RewardMonster));
    // Only a clear is keyed on its boss reward id: a failed finish pays nothing and may carry any id.
    routes.Add(std::string(EndpointPaths::API_Battle_Farm_Finish),
               TypedRoute<BattleFarmFinishRequest, BattleFarmFinishResponse>(
                   Access::Bearer, Finish, [](const BattleFarmFinishRequest& request) {
                       return request.battle_finish_type == static_cast<int>(BattleFinish_Type::Success)
                                  ? request.reward_id
                                  : std::string();
                   }));
    routes.Add(std::string(EndpointPaths::API_Battle_Get_All),
               TypedRoute<BattleFarmGetAllRequest, BattleFarmGetAllResponse>(Access::Bearer, GetAll));
    routes.Add(std::string(EndpointPaths::API_Player_Access_Time_Set),
               TypedRoute<PlayerAccessTimeSetRequest, PlayerAccessTimeSetResponse>(Access::Bearer, AccessTime));
    routes.Add(std::string(EndpointPaths::API_Offline_Reward),
               TypedRoute<OfflineRewardRequest, OfflineRewardResponse>(Access::Bearer, OfflineReward));
}

}  // namespace server
