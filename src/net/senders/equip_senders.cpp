// Senders of equipment: wearing, first-acquisition rewards, combining, enhancing and collection sets.

#include "net/orv_server_manager.h"

namespace Varnholt {

// Fills one request per equipment endpoint and hands it to Post together with the caller's
// callback. Each sender first takes its session record from SenderPlayer or SenderKnight; a null
// means the missing record has been logged, so the sender returns with nothing posted and the
// callback never called. The request objects are not locals and keep their values between calls,
// which is why every sender writes its fields again before posting. Senders that act on the hero
// take char_uid from the knight record, the others need only the signed-in player.
void OrvServerManager::API_Knight_Equip_SetRequest(int equip_type, int equip_id,
                                                   Callback<KnightEquipGetAllResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Equip_Set);
    if (!hero) return;
    // SenderKnight runs the SenderPlayer check before it looks at the knight, so a non-null hero
    // also means playerInfoData is filled and can be dereferenced here.
    knightEquipSetRequest.player_uid = playerInfoData->player_uid;
    knightEquipSetRequest.char_uid = hero->char_uid;
    knightEquipSetRequest.equip_type = equip_type;
    knightEquipSetRequest.equip_id = equip_id;
    knightEquipSetRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Equip_Set, knightEquipSetRequest, std::move(callback));
}

// Only the equip_type says what to take off; no equip_id is sent. The reply type is the same as
// for wearing, so one handler can serve both calls.
void OrvServerManager::API_Knight_Equip_UnSetRequest(int equip_type, Callback<KnightEquipGetAllResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Equip_UnSet);
    if (!hero) return;
    knightEquipUnSetRequest.player_uid = playerInfoData->player_uid;
    knightEquipUnSetRequest.char_uid = hero->char_uid;
    knightEquipUnSetRequest.equip_type = equip_type;
    knightEquipUnSetRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Equip_UnSet, knightEquipUnSetRequest, std::move(callback));
}

void OrvServerManager::API_Equip_Reward_FirstRequest(const std::vector<int>& equip_id_list,
                                                     Callback<EquipRewardFirstResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Equip_Reward_First);
    if (!hero) return;
    equipRewardFirstRequest.player_uid = playerInfoData->player_uid;
    equipRewardFirstRequest.char_uid = hero->char_uid;
    // The assignment replaces the whole list left by the previous call. After a call with 1, 2, 5,
    // a call with 3, 4 sends just 3, 4, and an empty list goes out empty.
    equipRewardFirstRequest.equip_id_list = equip_id_list;
    equipRewardFirstRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Equip_Reward_First, equipRewardFirstRequest, std::move(callback));
}

// Needs no knight record, since the request names the player and the equipment but no char_uid.
// The count is passed on unchanged, so its range is up to the caller.
void OrvServerManager::API_Equip_CombineRequest(int equip_id, int combine_count,
                                                Callback<EquipCombineResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Equip_Combine);
    if (!player) return;
    equipCombineRequest.player_uid = player->player_uid;
    equipCombineRequest.equip_id = equip_id;
    equipCombineRequest.combine_count = combine_count;
    equipCombineRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Equip_Combine, equipCombineRequest, std::move(callback));
}

// Names an equip_type instead of a single equip_id and carries no count, so the choice of what to
// combine is not made here.
void OrvServerManager::API_Equip_Combine_BatchRequest(int equip_type, Callback<EquipCombineBatchResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Equip_Combine_Batch);
    if (!player) return;
    equipCombineBatchRequest.player_uid = player->player_uid;
    equipCombineBatchRequest.equip_type = equip_type;
    equipCombineBatchRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Equip_Combine_Batch, equipCombineBatchRequest, std::move(callback));
}

void OrvServerManager::API_Equip_EnhanceRequest(int equip_id, int equip_ehance_count,
                                                Callback<EquipEnhanceResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Equip_Enhance);
    if (!player) return;
    equipEnhanceRequest.player_uid = player->player_uid;
    equipEnhanceRequest.equip_id = equip_id;
    equipEnhanceRequest.equip_ehance_count = equip_ehance_count;
    equipEnhanceRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Equip_Enhance, equipEnhanceRequest, std::move(callback));
}

// A plain read: the player's uid is the whole request, and the cheat state is not attached as it
// is in the other senders here.
void OrvServerManager::API_Equip_Collection_GetRequest(Callback<EquipCollectionGetResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Equip_Collection_Get);
    if (!player) return;
    equipCollectionGetRequest.player_uid = player->player_uid;
    Post(OrvServer_Define::API_Equip_Collection_Get, equipCollectionGetRequest, std::move(callback));
}

// Unlike the matching read, this needs the knight record too, because the request carries
// char_uid. With a player but no knight it logs and sends nothing.
void OrvServerManager::API_Equip_Collection_SetRequest(int equip_set_id,
                                                       Callback<EquipCollectionSetResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Equip_Collection_Set);
    if (!hero) return;
    equipCollectionSetRequest.player_uid = playerInfoData->player_uid;
    equipCollectionSetRequest.char_uid = hero->char_uid;
    equipCollectionSetRequest.equip_set_id = equip_set_id;
    equipCollectionSetRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Equip_Collection_Set, equipCollectionSetRequest, std::move(callback));
}

}  // namespace Varnholt
