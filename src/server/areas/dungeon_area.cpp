// The four dungeons' paths. A start checks the ticket (Bounty is free) and issues a battle token; a
// finish needs an open token of its player and mode and ends it, and only a success spends a ticket,
// pays and raises the record. A sweep needs a record, spends its tickets and pays as many runs at the
// record without changing it. Finishes are keyed on their token, so a re-sent one gets the stored reply.

#include <fmt/format.h>

#include <cmath>

#include "base/enum_names.h"
#include "data/charts/dungeon_bounty_local_chart.h"
#include "data/charts/dungeon_phantom_local_chart.h"
#include "data/charts/dungeon_savage_local_chart.h"
#include "data/charts/dungeon_savage_reward_local_chart.h"
#include "data/charts/dungeon_well_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "net/records/battle_records.h"
#include "net/records/endpoint_paths.h"
#include "player/rules/dungeon_rules.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/dungeon_payout.h"
#include "server/rules/knight_growth.h"
#include "server/rules/need_chart.h"
#include "server/rules/quest_rules.h"
#include "server/storage/dungeon_store.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// A cleared run or sweep counts for the dungeon quests of every mode and of its own.
void CountClears(RequestContext& context, DungeonType type, int runs) {
    const int uid = context.caller.playerUid;
    CountQuest(context, uid, QuestSubTypeNameEnum::DungeonClear, runs);
    // The last branch takes Bounty and would also take any type not named above it, so a new mode
    // needs its own branch here. A sweep of 5 Well runs adds 5 to the general quest and 5 to the
    // Well one.
    QuestSubTypeNameEnum kind = type == DungeonType::Savage    ? QuestSubTypeNameEnum::DungeonClearSavage2
                                : type == DungeonType::Phantom ? QuestSubTypeNameEnum::DungeonClearPhantom2
                                : type == DungeonType::Well    ? QuestSubTypeNameEnum::DungeonClearWell2
                                                               : QuestSubTypeNameEnum::DungeonClearBounty2;
    CountQuest(context, uid, kind, runs);
}

/// A token nobody can guess: 128 random bits in hexadecimal.
std::string NewToken(RequestContext& context) {
    // Zero padding gives a small draw its full eight digits: 1 prints as 00000001. Without it the
    // token's length would vary, and different draws could join into the same text.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", context.random.NextBits(), context.random.NextBits(),
                       context.random.NextBits(), context.random.NextBits());
}

// Ties a fresh token to the caller, the mode and a stage, drawing again for as long as the store
// turns the token down. Savage and Well pass stage 0 because their finishes never read it; Bounty
// and Phantom compare it with what the client claims.
std::string IssueToken(RequestContext& context, DungeonType type, int stageId) {
    DungeonStore store(context.db);
    std::string token = NewToken(context);
    while (!store.Issue(context.caller.playerUid, token, static_cast<int>(type), stageId)) token = NewToken(context);
    return token;
}

/// The start's ticket check: the mode needs at least one (Bounty none).
void NeedTicket(RequestContext& context, DungeonType type) {
    // An item id of 0 means the mode has no ticket. Nothing is spent here: the ticket count goes
    // to PayDungeon when a run succeeds, so a lost run costs none.
    const int ticket = TicketItem(context, type);
    if (ticket != 0 && context.players.Amount(context.caller.playerUid, ticket) < 1)
        throw Refusal(ErrorCode::NotEnoughGoods, fmt::format("a {} run needs a ticket", base::EnumName(type)));
}

/// Checks and ends the finish's token; returns it as it stood.
DungeonToken EndToken(RequestContext& context, DungeonType type, const std::string& token, int finishType) {
    // The client's number is checked before the store is touched, so an unknown ending refuses the
    // request with the token still open.
    const auto how = static_cast<BattleFinish_Type>(finishType);
    if (how != BattleFinish_Type::Success && how != BattleFinish_Type::Fail && how != BattleFinish_Type::GiveUp)
        throw Refusal(ErrorCode::BadValue, fmt::format("{} is no way for a battle to end", finishType));
    DungeonStore store(context.db);
    std::optional<DungeonToken> held = store.Token(context.caller.playerUid, token);
    // An unknown token, one already ended and one of another mode all get the same refusal. The
    // lookup is by the caller's uid as well as the token.
    if (!held || !held->open || held->dungeonType != static_cast<int>(type))
        throw Refusal(ErrorCode::StaleReward,
                      fmt::format("no open {} run has that battle token", base::EnumName(type)));
    // The token ends for Fail and GiveUp as well as Success, so one start allows one finish. The
    // copy returned was read before this, and its stageId is what the Bounty and Phantom finishes
    // check against.
    store.Close(context.caller.playerUid, token);
    return *held;
}

// The row follows the knight's farm progress, not his Savage record, so the same number of kills
// can pay differently once he has reached a further farm stage.
const DungeonSavageRewardData& SavageRow(RequestContext& context, const KnightInfo_ServerData& knight) {
    const auto& chart = Need<DungeonSavageRewardLocalChart>(context, "savage reward");
    const DungeonSavageRewardData* row = chart.GetDungeonSavageRewardData(knight.farm_reach_max_stage_id);
    if (!row)
        throw Refusal(ErrorCode::BadValue,
                      fmt::format("no savage reward row for farm stage {}", knight.farm_reach_max_stage_id));
    return *row;
}

/// What one Savage run of `kills` pays: the row's fixed rewards a kill, and its chance drops rolled a kill
/// at a time.
DungeonPicks SavagePay(RequestContext& context, const KnightInfo_ServerData& knight, int kills, int runs) {
    // With 40 kills and 3 runs the fixed counts are multiplied by 120 and the chance drops are
    // rolled for 120 kills. Each product is widened before it is multiplied, since two large int
    // values could overflow.
    const DungeonSavageRewardData& row = SavageRow(context, knight);
    DungeonPicks picks;
    picks.Add(row.RewardItemIDsList, row.RewardItemCountsList, static_cast<double>(kills) * runs);
    picks.AddChances(context, row.IndieProbabilityRewards, static_cast<std::int64_t>(kills) * runs);
    return picks;
}

// Phantom rows pay fixed counts alone, with nothing rolled, so this needs no context and a sweep
// of n runs pays exactly n times one run.
DungeonPicks PhantomPay(const DungeonPhantomData& row, int runs) {
    DungeonPicks picks;
    picks.Add(row.RewardItemIDsList, row.RewardItemCountsList, runs);
    return picks;
}

// A null tier means the damage reached no tier. The picks then stay empty, and the run still goes
// through PayDungeon like any other.
DungeonPicks WellPay(const DungeonWellData* tier, int runs) {
    DungeonPicks picks;
    if (tier) picks.Add(tier->RewardItemIDsList, tier->RewardItemCountsList, runs);
    return picks;
}

/// A sweep's count: at least 1 and no more than the tickets held.
void NeedSweepCount(RequestContext& context, DungeonType type, int count) {
    // This test has to come first: a count of -3 would pass the ticket comparison below, because
    // no holding is less than -3, and would then multiply the rewards by a negative number.
    if (count < 1) throw Refusal(ErrorCode::BadValue, "a sweep spends at least one ticket");
    if (context.players.Amount(context.caller.playerUid, TicketItem(context, type)) < count)
        throw Refusal(ErrorCode::NotEnoughGoods, fmt::format("not enough tickets for {} sweeps", count));
}

// Savage.

DungeonSavageBattleStartResponse SavageStart(const DungeonSavageBattleStartRequest& request, RequestContext& context) {
    const KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    // Called for its refusal alone. A knight whose farm stage has no reward row is stopped here,
    // before a token is issued, instead of at the finish after he has fought.
    SavageRow(context, knight);
    NeedTicket(context, DungeonType::Savage);
    DungeonSavageBattleStartResponse reply;
    reply.battle_token = IssueToken(context, DungeonType::Savage, 0);
    // The entrance quest counts at the start, so a run that is later lost or given up has counted
    // too. The clear quests wait for a successful finish.
    CountQuest(context, context.caller.playerUid, QuestSubTypeNameEnum::DungeonEntrance, 1);
    return reply;
}

DungeonSavageBattleFinishResponse SavageFinish(const DungeonSavageBattleFinishRequest& request,
                                               RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    // Ownership of the knight is checked above, before the token is ended. From here on the ending
    // is known to be one of the three valid values, so anything but Success skips the payout.
    EndToken(context, DungeonType::Savage, request.battle_token, request.battle_finish_type);
    DungeonSavageBattleFinishResponse reply;
    if (request.battle_finish_type == static_cast<int>(BattleFinish_Type::Success)) {
        // A run can kill no more monsters than the chart sends.
        const auto rows =
            static_cast<int>(Need<DungeonSavageLocalChart>(context, "savage").GetDungeonSavageData_List().size());
        // The kill count is the client's own claim, so the chart's row count caps it: with 50
        // rows, 0 to 50 is accepted. A success with 0 kills is allowed; it pays no rewards but
        // still passes one ticket to PayDungeon.
        if (request.monster_kill_count < 0 || request.monster_kill_count > rows)
            throw Refusal(ErrorCode::BadValue, fmt::format("a Savage run kills 0 to {} monsters", rows));
        // Raised before the knight goes to PayDungeon, as nothing later in this method is given
        // the record to store. The payout itself uses this run's kills, so a run below the record
        // pays less and leaves the record as it was.
        knight.savage_monster_best_kill_count =
            std::max(knight.savage_monster_best_kill_count, request.monster_kill_count);
        PayDungeon(context, knight, DungeonType::Savage, 1, SavagePay(context, knight, request.monster_kill_count, 1),
                   reply, reply.pick_item_list);
    }
    reply.knight = knight;
    if (request.battle_finish_type == static_cast<int>(BattleFinish_Type::Success))
        CountClears(context, DungeonType::Savage, 1);
    // Must follow CountClears, or the reply would miss the progress this run has just made.
    reply.quest_list = ChangedQuests(context, context.caller.playerUid);
    return reply;
}

DungeonSavageBattleSweepResponse SavageSweep(const DungeonSavageBattleSweepRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    // A success with 0 kills leaves the record at 0, so it doesn't open the sweep.
    if (knight.savage_monster_best_kill_count <= 0) throw Refusal(ErrorCode::BadValue, "a sweep needs a record");
    NeedSweepCount(context, DungeonType::Savage, request.sweep_count);
    DungeonSavageBattleSweepResponse reply;
    // The record stands in for the kills of each run: a record of 25 swept 3 times pays for 75
    // kills and 3 tickets. The knight's record is not touched.
    PayDungeon(context, knight, DungeonType::Savage, request.sweep_count,
               SavagePay(context, knight, knight.savage_monster_best_kill_count, request.sweep_count), reply,
               reply.pick_item_list);
    reply.knight = knight;
    CountClears(context, DungeonType::Savage, request.sweep_count);
    reply.quest_list = ChangedQuests(context, context.caller.playerUid);
    return reply;
}

// Bounty.

/// The stage a run of this knight fights: the one at his record's list position, the last past the end.
const DungeonBountyData& BountyStage(RequestContext& context, const KnightInfo_ServerData& knight, int bountyId) {
    const auto& rows = Need<DungeonBountyLocalChart>(context, "bounty").GetDungeonBountyDatas_List();
    // The record is a position in the list, not a DungeonBountyID, which is why the id is compared
    // only after the row is found. A record of 2 points at the third row. The negative test comes
    // first so that such an index never reaches the subscript.
    const int index = BountyStageIndex(knight.bounty_best_id, rows.size());
    if (index < 0 || rows[static_cast<std::size_t>(index)]->DungeonBountyID != bountyId)
        throw Refusal(ErrorCode::StageLocked, fmt::format("bounty stage {} is not the one to fight", bountyId));
    return *rows[static_cast<std::size_t>(index)];
}

// There is no ticket check because Bounty is free. What limits the start is BountyStage, which
// refuses any stage but the one the knight's record points at.
DungeonBountyBattleStartResponse BountyStart(const DungeonBountyBattleStartRequest& request, RequestContext& context) {
    const KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const DungeonBountyData& stage = BountyStage(context, knight, request.bounty_id);
    DungeonBountyBattleStartResponse reply;
    reply.battle_token = IssueToken(context, DungeonType::Bounty, stage.DungeonBountyID);
    CountQuest(context, context.caller.playerUid, QuestSubTypeNameEnum::DungeonEntrance, 1);
    return reply;
}

DungeonBountyBattleFinishResponse BountyFinish(const DungeonBountyBattleFinishRequest& request,
                                               RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const DungeonToken token = EndToken(context, DungeonType::Bounty, request.battle_token, request.battle_finish_type);
    // The token remembers the stage it was issued for, so a client can't start one stage and claim
    // another. This holds for lost runs too, as it is tested before the ending is looked at.
    if (token.stageId != request.bounty_id)
        throw Refusal(ErrorCode::BadValue, fmt::format("that token is not of bounty stage {}", request.bounty_id));
    DungeonBountyBattleFinishResponse reply;
    if (request.battle_finish_type == static_cast<int>(BattleFinish_Type::Success)) {
        // The stage must still be the one to fight: Bounty is free, so a stage that another open token
        // cleared meanwhile would otherwise pay again.
        const DungeonBountyData& stage = BountyStage(context, knight, request.bounty_id);
        // The record is the list position of the next stage, and only rises.
        knight.bounty_best_id = std::max(knight.bounty_best_id, stage.IsDataIndex + 1);
        DungeonPicks picks;
        picks.Add(stage.RewardItemIDs, stage.RewardItemCounts, 1);
        // The 0 is the ticket count, as Bounty has none to spend. On a first clear of the row at
        // position 2 the record has just gone from 2 to 3, so the next start fights the fourth
        // row.
        PayDungeon(context, knight, DungeonType::Bounty, 0, std::move(picks), reply, reply.pick_reward_item_list);
    }
    reply.knight = knight;
    if (request.battle_finish_type == static_cast<int>(BattleFinish_Type::Success))
        CountClears(context, DungeonType::Bounty, 1);
    reply.quest_list = ChangedQuests(context, context.caller.playerUid);
    return reply;
}

// Phantom.

const DungeonPhantomData& PhantomToFight(RequestContext& context, const KnightInfo_ServerData& knight) {
    // ChallengePhantom picks the row to fight from the record. This differs from the sweep, which
    // looks up the record's own row, the one already beaten.
    const DungeonPhantomData* row =
        ChallengePhantom(Need<DungeonPhantomLocalChart>(context, "phantom"), knight.phantom_best_id);
    if (!row) throw Refusal(ErrorCode::BadValue, "the phantom chart has no row for this record");
    return *row;
}

DungeonPhantomBattleStartResponse PhantomStart(const DungeonPhantomBattleStartRequest& request,
                                               RequestContext& context) {
    const KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const DungeonPhantomData& first = PhantomToFight(context, knight);
    // The stage lock is tested before the ticket, so a client that names the wrong phantom is told
    // so even when it holds no ticket.
    if (first.DungeonPhantomID != request.phantom_id)
        throw Refusal(ErrorCode::StageLocked, fmt::format("phantom {} is not the one to fight", request.phantom_id));
    NeedTicket(context, DungeonType::Phantom);
    DungeonPhantomBattleStartResponse reply;
    // A run can climb several phantoms, so the token keeps the first one as the lower bound for
    // what the finish may claim.
    reply.battle_token = IssueToken(context, DungeonType::Phantom, first.DungeonPhantomID);
    CountQuest(context, context.caller.playerUid, QuestSubTypeNameEnum::DungeonEntrance, 1);
    return reply;
}

DungeonPhantomBattleFinishResponse PhantomFinish(const DungeonPhantomBattleFinishRequest& request,
                                                 RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const DungeonToken token =
        EndToken(context, DungeonType::Phantom, request.battle_token, request.battle_finish_type);
    DungeonPhantomBattleFinishResponse reply;
    if (request.battle_finish_type == static_cast<int>(BattleFinish_Type::Success)) {
        // The last phantom beaten lies on the ladder at or above the run's first one.
        const DungeonPhantomData* last =
            Need<DungeonPhantomLocalChart>(context, "phantom").GetDungeonPhantomData(request.phantom_id);
        // With a token issued at phantom 12, a claim of 15 is accepted if the chart has it, and 11
        // is refused. The comparison relies on phantom ids rising up the ladder. The null test
        // also protects the uses of last below.
        if (!last || request.phantom_id < token.stageId)
            throw Refusal(ErrorCode::BadValue,
                          fmt::format("phantom {} was not beaten in this run", request.phantom_id));
        knight.phantom_best_id = std::max(knight.phantom_best_id, last->DungeonPhantomID);
        // Pays the row of the last phantom beaten, once, and not a sum over those passed on the
        // way. However far the run climbed, it costs one ticket.
        PayDungeon(context, knight, DungeonType::Phantom, 1, PhantomPay(*last, 1), reply, reply.pick_item_list);
    }
    reply.knight = knight;
    if (request.battle_finish_type == static_cast<int>(BattleFinish_Type::Success))
        CountClears(context, DungeonType::Phantom, 1);
    reply.quest_list = ChangedQuests(context, context.caller.playerUid);
    return reply;
}

DungeonPhantomBattleSweepResponse PhantomSweep(const DungeonPhantomBattleSweepRequest& request,
                                               RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    if (knight.phantom_best_id <= 0) throw Refusal(ErrorCode::BadValue, "a sweep needs a record");
    // The payout is taken from the stored record in any case; the request's phantom has to match
    // it, so a client with an outdated record is refused instead of being paid for a phantom it
    // didn't ask for.
    if (request.phantom_id != knight.phantom_best_id)
        throw Refusal(ErrorCode::BadValue, "a Phantom sweep pays the phantom of the record");
    const DungeonPhantomData* row =
        Need<DungeonPhantomLocalChart>(context, "phantom").GetDungeonPhantomData(knight.phantom_best_id);
    if (!row) throw Refusal(ErrorCode::BadValue, "the phantom chart has no row for this record");
    NeedSweepCount(context, DungeonType::Phantom, request.sweep_count);
    DungeonPhantomBattleSweepResponse reply;
    PayDungeon(context, knight, DungeonType::Phantom, request.sweep_count, PhantomPay(*row, request.sweep_count), reply,
               reply.pick_item_list);
    reply.knight = knight;
    CountClears(context, DungeonType::Phantom, request.sweep_count);
    reply.quest_list = ChangedQuests(context, context.caller.playerUid);
    return reply;
}

// Well.

DungeonWellBattleStartResponse WellStart(const DungeonWellBattleStartRequest& request, RequestContext& context) {
    // The knight isn't needed here; the call is made because it refuses one that isn't the
    // caller's.
    OwnKnight(context, request.char_uid);
    NeedTicket(context, DungeonType::Well);
    DungeonWellBattleStartResponse reply;
    // Stage 0, because a Well run has no stage chosen beforehand: its tier follows from the damage
    // reported at the finish.
    reply.battle_token = IssueToken(context, DungeonType::Well, 0);
    CountQuest(context, context.caller.playerUid, QuestSubTypeNameEnum::DungeonEntrance, 1);
    return reply;
}

DungeonWellBattleFinishResponse WellFinish(const DungeonWellBattleFinishRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    EndToken(context, DungeonType::Well, request.battle_token, request.battle_finish_type);
    DungeonWellBattleFinishResponse reply;
    if (request.battle_finish_type == static_cast<int>(BattleFinish_Type::Success)) {
        // An infinite total would become a record no later run could beat, and NaN fails every
        // comparison the tier search and the record rely on.
        if (!std::isfinite(request.clear_damage) || request.clear_damage < 0)
            throw Refusal(ErrorCode::BadValue, "a damage total is finite and not negative");
        const auto& tiers = Need<DungeonWellLocalChart>(context, "well").DungeonWellDatas();
        // The record keeps the best damage, while the payout below uses this run's damage. A
        // weaker run therefore pays its own lower tier and doesn't lower the record.
        knight.well_best_damage = std::max(knight.well_best_damage, request.clear_damage);
        PayDungeon(context, knight, DungeonType::Well, 1, WellPay(WellTierReached(tiers, request.clear_damage), 1),
                   reply, reply.pick_item_list);
    }
    reply.knight = knight;
    if (request.battle_finish_type == static_cast<int>(BattleFinish_Type::Success))
        CountClears(context, DungeonType::Well, 1);
    reply.quest_list = ChangedQuests(context, context.caller.playerUid);
    return reply;
}

DungeonWellBattleSweepResponse WellSweep(const DungeonWellBattleSweepRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    const DungeonWellData* tier =
        WellTierReached(Need<DungeonWellLocalChart>(context, "well").DungeonWellDatas(), knight.well_best_damage);
    // A successful run can leave a record above 0 that is still below the first tier. There would
    // be nothing to pay for such a sweep, so it is refused before any ticket is counted.
    if (!tier) throw Refusal(ErrorCode::BadValue, "a sweep needs a record that reaches the first tier");
    NeedSweepCount(context, DungeonType::Well, request.sweep_count);
    DungeonWellBattleSweepResponse reply;
    PayDungeon(context, knight, DungeonType::Well, request.sweep_count, WellPay(tier, request.sweep_count), reply,
               reply.pick_item_list);
    reply.knight = knight;
    CountClears(context, DungeonType::Well, request.sweep_count);
    reply.quest_list = ChangedQuests(context, context.caller.playerUid);
    return reply;
}

// Taking the handler as a plain function pointer lets the compiler deduce both record types from
// it, so the calls below name neither. The lambda supplies the token as the request's key. Without
// it a re-sent finish would run again, find its token closed and be refused by EndToken, though
// the first one had been paid.
template <class Request, class Response>
void AddFinish(RouteTable& routes, std::string_view path, Response (*handler)(const Request&, RequestContext&)) {
    routes.Add(std::string(path), TypedRoute<Request, Response>(Access::Bearer, handler, [](const Request& request) {
                   return request.battle_token;
               }));
}

}  // namespace

// The finishes go through AddFinish for their key; starts and sweeps are added without one. Bounty
// has no sweep route, having neither tickets to spend nor a stage to repeat at a record.
void AddDungeonArea(RouteTable& routes) {
    routes.Add(
        std::string(EndpointPaths::API_Dungeon_Savage_Battle_Start),
        TypedRoute<DungeonSavageBattleStartRequest, DungeonSavageBattleStartResponse>(Access::Bearer, SavageStart));
    AddFinish(routes, EndpointPaths::API_Dungeon_Savage_Battle_Finish, SavageFinish);
    routes.Add(
        std::string(EndpointPaths::API_Dungeon_Savage_Battle_Sweep),
        TypedRoute<DungeonSavageBattleSweepRequest, DungeonSavageBattleSweepResponse>(Access::Bearer, SavageSweep));
    routes.Add(
        std::string(EndpointPaths::API_Dungeon_Bounty_Battle_Start),
        TypedRoute<DungeonBountyBattleStartRequest, DungeonBountyBattleStartResponse>(Access::Bearer, BountyStart));
    AddFinish(routes, EndpointPaths::API_Dungeon_Bounty_Battle_Finish, BountyFinish);
    routes.Add(
        std::string(EndpointPaths::API_Dungeon_Phantom_Battle_Start),
        TypedRoute<DungeonPhantomBattleStartRequest, DungeonPhantomBattleStartResponse>(Access::Bearer, PhantomStart));
    AddFinish(routes, EndpointPaths::API_Dungeon_Phantom_Battle_Finish, PhantomFinish);
    routes.Add(
        std::string(EndpointPaths::API_Dungeon_Phantom_Battle_Sweep),
        TypedRoute<DungeonPhantomBattleSweepRequest, DungeonPhantomBattleSweepResponse>(Access::Bearer, PhantomSweep));
    routes.Add(std::string(EndpointPaths::API_Dungeon_Well_Battle_Start),
               TypedRoute<DungeonWellBattleStartRequest, DungeonWellBattleStartResponse>(Access::Bearer, WellStart));
    AddFinish(routes, EndpointPaths::API_Dungeon_Well_Battle_Finish, WellFinish);
    routes.Add(std::string(EndpointPaths::API_Dungeon_Well_Battle_Sweep),
               TypedRoute<DungeonWellBattleSweepRequest, DungeonWellBattleSweepResponse>(Access::Bearer, WellSweep));
}

}  // namespace server
