// Senders of the four dungeon modes: Savage, Phantom, Bounty and Well, each with its start, finish and
// (but Bounty) sweep. The finishes carry `retry_count` 0, which the transport raises when it sends again.

#include "net/orv_server_manager.h"

namespace Varnholt {

namespace {

/// The fields that every dungeon finish carries; each sender adds its mode's own.
template <class Request>
void FillFinish(Request& request, const PlayerInfo_ServerData& player, const OrvServerManager::AllyKillCounts& allies,
                int battle_finish_type, std::string battle_token, int monster_kill_count, bool cheat) {
    // A template because the finish requests are separate types: any type with these eight fields
    // will do, and one that lacks a field fails to compile. The mode's own fields are left
    // untouched, so the sender must set them itself, or the record would carry those of an earlier
    // battle.
    request.player_uid = player.player_uid;
    request.char_uid = player.selected_char_uid;
    // The list is replaced, not added to, so kills from an earlier finish don't pile up in the
    // record.
    request.ally_monster_kill_count_list = allies;
    request.battle_finish_type = battle_finish_type;
    // The token arrives by value and is moved into the record, which saves a copy of the string.
    request.battle_token = std::move(battle_token);
    request.monster_kill_count = monster_kill_count;
    request.retry_count = 0;
    // Passed in by the caller, because this free function has no manager on which to ask
    // IsCheatState().
    request.is_cheat = cheat;
}

}  // namespace

// Sends just the player and the selected knight. The mode has no id to choose, and this start
// leaves any other field of its record alone.
void OrvServerManager::API_Dungeon_Savage_Battle_StartRequest(Callback<DungeonSavageBattleStartResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Savage_Battle_Start);
    if (!player) return;
    dungeonSavageBattleStartRequest.player_uid = player->player_uid;
    dungeonSavageBattleStartRequest.char_uid = player->selected_char_uid;
    Post(OrvServer_Define::API_Dungeon_Savage_Battle_Start, dungeonSavageBattleStartRequest, std::move(callback));
}

// The argument order differs from the other modes: here monster_kill_count comes before
// battle_finish_type, while Phantom, Bounty and Well take it last. Both are ints, so a call copied
// from another mode would compile with the two swapped.
void OrvServerManager::API_Dungeon_Savage_Battle_FinishRequest(const AllyKillCounts& allies, int monster_kill_count,
                                                               int battle_finish_type, std::string battle_token,
                                                               Callback<DungeonSavageBattleFinishResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Savage_Battle_Finish);
    if (!player) return;
    DungeonSavageBattleFinishRequest& request = dungeonSavageBattleFinishRequest;
    // The arguments follow FillFinish's order, not this method's: the finish type comes before the
    // token and the kill count after it. The token is moved away here, so battle_token must not be
    // read after this call.
    FillFinish(request, *player, allies, battle_finish_type, std::move(battle_token), monster_kill_count,
               IsCheatState());
    Post(OrvServer_Define::API_Dungeon_Savage_Battle_Finish, request, std::move(callback));
}

// A sweep stands apart from the start and finish pair: it carries no battle token, finish type or
// total kill count, just how many sweeps and the kills by ally. The count is passed on unchecked,
// zero and negative values included.
void OrvServerManager::API_Dungeon_Savage_Battle_SweepRequest(int sweep_count, const AllyKillCounts& allies,
                                                              Callback<DungeonSavageBattleSweepResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Savage_Battle_Sweep);
    if (!player) return;
    dungeonSavageBattleSweepRequest.player_uid = player->player_uid;
    dungeonSavageBattleSweepRequest.char_uid = player->selected_char_uid;
    dungeonSavageBattleSweepRequest.sweep_count = sweep_count;
    dungeonSavageBattleSweepRequest.ally_monster_kill_count_list = allies;
    Post(OrvServer_Define::API_Dungeon_Savage_Battle_Sweep, dungeonSavageBattleSweepRequest, std::move(callback));
}

// The phantom is named by the caller at the start and again at the finish; nothing here remembers
// it between the two, so the caller must pass the same id both times.
void OrvServerManager::API_Dungeon_Phantom_Battle_StartRequest(int phantom_id,
                                                               Callback<DungeonPhantomBattleStartResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Phantom_Battle_Start);
    if (!player) return;
    dungeonPhantomBattleStartRequest.player_uid = player->player_uid;
    dungeonPhantomBattleStartRequest.char_uid = player->selected_char_uid;
    dungeonPhantomBattleStartRequest.phantom_id = phantom_id;
    Post(OrvServer_Define::API_Dungeon_Phantom_Battle_Start, dungeonPhantomBattleStartRequest, std::move(callback));
}

void OrvServerManager::API_Dungeon_Phantom_Battle_FinishRequest(int phantom_id, const AllyKillCounts& allies,
                                                                int battle_finish_type, std::string battle_token,
                                                                int monster_kill_count,
                                                                Callback<DungeonPhantomBattleFinishResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Phantom_Battle_Finish);
    if (!player) return;
    DungeonPhantomBattleFinishRequest& request = dungeonPhantomBattleFinishRequest;
    FillFinish(request, *player, allies, battle_finish_type, std::move(battle_token), monster_kill_count,
               IsCheatState());
    // The one field that Phantom adds to the common ones. FillFinish doesn't touch it, so it may
    // be set before or after that call, but it has to be set.
    request.phantom_id = phantom_id;
    Post(OrvServer_Define::API_Dungeon_Phantom_Battle_Finish, request, std::move(callback));
}

// Both the phantom's id and the sweep count are ints side by side, with the id first; the Savage
// and Well sweeps begin with the count instead.
void OrvServerManager::API_Dungeon_Phantom_Battle_SweepRequest(int phantom_id, int sweep_count,
                                                               const AllyKillCounts& allies,
                                                               Callback<DungeonPhantomBattleSweepResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Phantom_Battle_Sweep);
    if (!player) return;
    dungeonPhantomBattleSweepRequest.player_uid = player->player_uid;
    dungeonPhantomBattleSweepRequest.char_uid = player->selected_char_uid;
    dungeonPhantomBattleSweepRequest.phantom_id = phantom_id;
    dungeonPhantomBattleSweepRequest.sweep_count = sweep_count;
    dungeonPhantomBattleSweepRequest.ally_monster_kill_count_list = allies;
    Post(OrvServer_Define::API_Dungeon_Phantom_Battle_Sweep, dungeonPhantomBattleSweepRequest, std::move(callback));
}

void OrvServerManager::API_Dungeon_Bounty_Battle_StartRequest(int bounty_id,
                                                              Callback<DungeonBountyBattleStartResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Bounty_Battle_Start);
    if (!player) return;
    dungeonBountyBattleStartRequest.player_uid = player->player_uid;
    dungeonBountyBattleStartRequest.char_uid = player->selected_char_uid;
    dungeonBountyBattleStartRequest.bounty_id = bounty_id;
    // A constant here, and a different constant in the finish below; neither is measured from the
    // battle.
    dungeonBountyBattleStartRequest.sleep_seconds = 0;
    dungeonBountyBattleStartRequest.is_cheat = false;  // this start never says it comes from a developer build
    Post(OrvServer_Define::API_Dungeon_Bounty_Battle_Start, dungeonBountyBattleStartRequest, std::move(callback));
}

// Bounty has the most fields of its own among the finishes: the id from the caller and two
// constants, all set after the common ones.
void OrvServerManager::API_Dungeon_Bounty_Battle_FinishRequest(int bounty_id, const AllyKillCounts& allies,
                                                               int battle_finish_type, std::string battle_token,
                                                               int monster_kill_count,
                                                               Callback<DungeonBountyBattleFinishResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Bounty_Battle_Finish);
    if (!player) return;
    DungeonBountyBattleFinishRequest& request = dungeonBountyBattleFinishRequest;
    FillFinish(request, *player, allies, battle_finish_type, std::move(battle_token), monster_kill_count,
               IsCheatState());
    request.bounty_id = bounty_id;
    request.clear_ms = 0;  // the clear time is not measured
    // Fixed for each finish, so the value says nothing about how long this particular battle took.
    request.sleep_seconds = 10;
    Post(OrvServer_Define::API_Dungeon_Bounty_Battle_Finish, request, std::move(callback));
}

// Like the Savage start, it names no stage: the player and the selected knight are the whole of
// what is filled in.
void OrvServerManager::API_Dungeon_Well_Battle_StartRequest(Callback<DungeonWellBattleStartResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Well_Battle_Start);
    if (!player) return;
    dungeonWellBattleStartRequest.player_uid = player->player_uid;
    dungeonWellBattleStartRequest.char_uid = player->selected_char_uid;
    Post(OrvServer_Define::API_Dungeon_Well_Battle_Start, dungeonWellBattleStartRequest, std::move(callback));
}

// Well reports the damage dealt beside the usual finish fields. It is a double and the first
// argument, where Phantom and Bounty have their int id; an int passed there by mistake would
// convert silently.
void OrvServerManager::API_Dungeon_Well_Battle_FinishRequest(double clear_damage, const AllyKillCounts& allies,
                                                             int battle_finish_type, std::string battle_token,
                                                             int monster_kill_count,
                                                             Callback<DungeonWellBattleFinishResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Well_Battle_Finish);
    if (!player) return;
    DungeonWellBattleFinishRequest& request = dungeonWellBattleFinishRequest;
    FillFinish(request, *player, allies, battle_finish_type, std::move(battle_token), monster_kill_count,
               IsCheatState());
    // Sent as given, with no rounding or limit applied here.
    request.clear_damage = clear_damage;
    Post(OrvServer_Define::API_Dungeon_Well_Battle_Finish, request, std::move(callback));
}

// Fills the same four fields as the Savage sweep, in a separate record, so sweeps of the two modes
// don't overwrite each other's values.
void OrvServerManager::API_Dungeon_Well_Battle_SweepRequest(int sweep_count, const AllyKillCounts& allies,
                                                            Callback<DungeonWellBattleSweepResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Dungeon_Well_Battle_Sweep);
    if (!player) return;
    dungeonWellBattleSweepRequest.player_uid = player->player_uid;
    dungeonWellBattleSweepRequest.char_uid = player->selected_char_uid;
    dungeonWellBattleSweepRequest.sweep_count = sweep_count;
    dungeonWellBattleSweepRequest.ally_monster_kill_count_list = allies;
    Post(OrvServer_Define::API_Dungeon_Well_Battle_Sweep, dungeonWellBattleSweepRequest, std::move(callback));
}

}  // namespace Varnholt
