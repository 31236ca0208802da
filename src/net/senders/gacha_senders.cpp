// Senders of the three gacha draws and of the gacha level rewards.

#include "net/orv_server_manager.h"

namespace Varnholt {

// Posts the three gacha draws and the claim of a gacha level reward, each to its own endpoint with
// its own request and response type. All of them need only the signed-in player: without one,
// SenderPlayer logs the endpoint and the sender returns without calling back. The draws differ in
// nothing but endpoint and types, so a change to one usually belongs in all three.
void OrvServerManager::API_Gacha_EquipRequest(int gacha_cost_id, Callback<GachaEquipResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Gacha_Equip);
    if (!player) return;
    gachaEquipRequest.player_uid = player->player_uid;
    gachaEquipRequest.gacha_cost_id = gacha_cost_id;
    gachaEquipRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Gacha_Equip, gachaEquipRequest, std::move(callback));
}

void OrvServerManager::API_Gacha_SkillRequest(int gacha_cost_id, Callback<GachaSkillResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Gacha_Skill);
    if (!player) return;
    gachaSkillRequest.player_uid = player->player_uid;
    gachaSkillRequest.gacha_cost_id = gacha_cost_id;
    gachaSkillRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Gacha_Skill, gachaSkillRequest, std::move(callback));
}

// The draw is described by gacha_cost_id alone; neither a count nor a price is sent beside it.
void OrvServerManager::API_Gacha_AllyRequest(int gacha_cost_id, Callback<GachaAllyResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Gacha_Ally);
    if (!player) return;
    gachaAllyRequest.player_uid = player->player_uid;
    gachaAllyRequest.gacha_cost_id = gacha_cost_id;
    gachaAllyRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Gacha_Ally, gachaAllyRequest, std::move(callback));
}

// The reward is picked by the pair of gacha_type and gacha_level, so level 3 of type 1 and level 3
// of type 2 are separate requests. Nothing here checks that the level has been reached.
void OrvServerManager::API_Gacha_Reward_LevelUpRequest(int gacha_type, int gacha_level,
                                                       Callback<GachaRewardLevelUpResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Gacha_Reward_LevelUp);
    if (!player) return;
    gachaRewardLevelUpRequest.player_uid = player->player_uid;
    gachaRewardLevelUpRequest.gacha_type = gacha_type;
    gachaRewardLevelUpRequest.gacha_level = gacha_level;
    gachaRewardLevelUpRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Gacha_Reward_LevelUp, gachaRewardLevelUpRequest, std::move(callback));
}

}  // namespace Varnholt
