// Senders of the farming stage, the access-time heartbeat and the offline reward.

#include "net/orv_server_manager.h"

#include "engine/platform/clock.h"

#include <cmath>
#include <limits>

namespace Varnholt {

namespace {

/// Whole seconds of a wall-clock reading; a reading beyond 64 bits saturates rather than overflowing.
std::int64_t WholeSeconds(double seconds) {
    // NaN has to be caught first: it compares false with both limits below, so it would reach the
    // cast, where converting it to an integer is undefined.
    if (std::isnan(seconds)) return 0;
    constexpr double kLimit = 9.2e18;  // below the largest 64-bit value, which a double can't hold exactly
    // The bound lies a little under 2^63, about 9.223e18, so readings between the two also become
    // the maximum. Positive infinity ends here as well, and negative infinity at the next line.
    if (seconds >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (seconds <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    // Floor rounds down on both sides of zero, where the cast alone would cut toward zero: 1.9
    // gives 1, and -1.5 gives -2 rather than -1.
    return static_cast<std::int64_t>(std::floor(seconds));
}

}  // namespace

// The knight is the one selected when the call is made, read from the player's record; the caller
// chooses just the stage.
void OrvServerManager::API_Battle_Farm_StartRequest(int stageid, Callback<BattleFarmStartResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Battle_Farm_Start);
    if (!player) return;
    battleFarmStartRequest.player_uid = player->player_uid;
    battleFarmStartRequest.char_uid = player->selected_char_uid;
    battleFarmStartRequest.farm_stage_id = stageid;
    battleFarmStartRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Battle_Farm_Start, battleFarmStartRequest, std::move(callback));
}

// Turns the queue of rewards into the request's list and derives the kill count from the same
// queue, so the two agree. Queue entries with counts 3 and 5 give a list of two and a kill count
// of 8. An empty queue is still posted, with an empty list and a count of 0.
void OrvServerManager::API_Battle_Farm_Reward_MonsterRequest(int stageid, const FarmRewardQueue& rewardQueue,
                                                             const AllyKillCounts& allies, int /*killCount*/,
                                                             Callback<BattleFarmRewardMonsterResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Battle_Farm_Reward_Monster);
    if (!player) return;
    // A reference, not a copy: what is written through it lands in the lasting record.
    BattleFarmRewardMonsterRequest& request = battleFarmRewardMonsterRequest;
    request.player_uid = player->player_uid;
    request.char_uid = player->selected_char_uid;
    request.farm_stage_id = stageid;
    // The loop below appends, so without this the rewards of the previous call would be sent
    // again.
    request.reward_id_list.clear();
    request.ally_monster_kill_count_list = allies;
    request.is_cheat = IsCheatState();
    // The kill count is what the queue holds, whatever the battle counted; a sum past 32 bits saturates.
    std::int64_t kills = 0;
    for (const auto& [rewardId, count] : rewardQueue) {
        // Summed in 64 bits, so that counts whose total passes the range of int don't overflow on
        // the way.
        kills += count;
        request.reward_id_list.push_back({rewardId, count});
    }
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    // Brings the sum into the range of int before the cast: 3,000,000,000 becomes 2,147,483,647,
    // where the cast alone would typically wrap to a negative number.
    request.monster_kill_count = static_cast<int>(kills > kMax ? kMax : kills < kMin ? kMin : kills);
    Post(OrvServer_Define::API_Battle_Farm_Reward_Monster, request, std::move(callback));
}

// Here the kill count is the caller's own figure, unlike the reward request above, which ignores
// the one it is given.
void OrvServerManager::API_Battle_Farm_FinishRequest(int stageid, int battle_finish_type, std::string rewardid,
                                                     const AllyKillCounts& allies, int monster_kill_count,
                                                     Callback<BattleFarmFinishResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Battle_Farm_Finish);
    if (!player) return;
    battleFarmFinishRequest.player_uid = player->player_uid;
    battleFarmFinishRequest.char_uid = player->selected_char_uid;
    battleFarmFinishRequest.farm_stage_id = stageid;
    battleFarmFinishRequest.battle_finish_type = battle_finish_type;
    battleFarmFinishRequest.reward_id = std::move(rewardid);
    battleFarmFinishRequest.ally_monster_kill_count_list = allies;
    battleFarmFinishRequest.monster_kill_count = monster_kill_count;
    // Set on each call, so that a finish starts from 0 whatever the record held before.
    battleFarmFinishRequest.retry_count = 0;
    battleFarmFinishRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Battle_Farm_Finish, battleFarmFinishRequest, std::move(callback));
}

void OrvServerManager::API_Player_Access_Time_SetRequest(std::int64_t prev_access_timestamp,
                                                         Callback<PlayerAccessTimeSetResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Player_Access_Time_Set);
    if (!player) return;
    const engine::Clock* clock = App().FindService<engine::Clock>();
    // Both checks come before the first write to the record, so a refused call leaves it
    // unchanged.
    if (!clock) {
        base::Error("{} needs the device clock; nothing is sent", OrvServer_Define::API_Player_Access_Time_Set);
        return;
    }
    playerAccessTimeSetRequest.player_uid = player->player_uid;
    playerAccessTimeSetRequest.prev_access_timestamp = prev_access_timestamp;
    // The local reading taken back through its zone offset is the same instant as the UTC one: two
    // readings of one clock, equal but for the moment between them.
    playerAccessTimeSetRequest.client_local_timestamp = WholeSeconds(clock->Now());
    // A second reading of the clock, so the two fields can differ by one when a second ends
    // between them: 1000.9999 gives 1000, and 1001.0001 gives 1001.
    playerAccessTimeSetRequest.client_utc_timestamp = WholeSeconds(clock->Now());
    Post(OrvServer_Define::API_Player_Access_Time_Set, playerAccessTimeSetRequest, std::move(callback));
}

// The caller's count of offline seconds is not sent; the request says just who asks and whether it
// is the ad variant.
void OrvServerManager::API_Offline_RewardRequest(int /*offline_seconds*/, bool is_ad_offline_reward,
                                                 Callback<OfflineRewardResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Offline_Reward);
    if (!hero) return;
    offlineRewardRequest.player_uid = playerInfoData->player_uid;
    offlineRewardRequest.char_uid = hero->char_uid;
    offlineRewardRequest.is_ad_offline_reward = is_ad_offline_reward;
    offlineRewardRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Offline_Reward, offlineRewardRequest, std::move(callback));
}

}  // namespace Varnholt
