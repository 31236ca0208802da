// Senders of the account, player and knight endpoints beyond the sign-in chain: chat blocks, nicknames,
// other players' profiles and the knight queries for slots and equipment.

#include "net/orv_server_manager.h"

namespace Varnholt {

// The usual shape of a sender: SenderPlayer gives the player's record or null, and on null the
// method returns with nothing posted and the callback not called from here. The request record
// outlives the call and is filled field by field before Post, so a field added to it must be set
// here too, or it keeps the value of an earlier call.
void OrvServerManager::API_Player_Chat_BlockRequest(int block_player_uid, Callback<PlayerChatBlockResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Player_Chat_Block);
    if (!player) return;
    playerChatBlockRequest.player_uid = player->player_uid;
    playerChatBlockRequest.block_player_uid = block_player_uid;
    playerChatBlockRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Player_Chat_Block, playerChatBlockRequest, std::move(callback));
}

void OrvServerManager::API_Player_Chat_UnBlockRequest(int unblock_player_uid,
                                                      Callback<PlayerChatUnBlockResponse> callback) {
    // The same endpoint constant goes to SenderPlayer and to Post, so a sender copied from this
    // one needs both changed together.
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Player_Chat_UnBlock);
    if (!player) return;
    playerChatUnBlockRequest.player_uid = player->player_uid;
    playerChatUnBlockRequest.unblock_player_uid = unblock_player_uid;
    playerChatUnBlockRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Player_Chat_UnBlock, playerChatUnBlockRequest, std::move(callback));
}

// The name is passed on as given: an empty or overlong one is not stopped here.
void OrvServerManager::API_Player_Set_NameRequest(std::string playername, Callback<PlayerSetNameResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Player_Set_Name);
    if (!player) return;
    playerSetNameRequest.player_uid = player->player_uid;
    playerSetNameRequest.player_name = std::move(playername);
    // A fixed false, whatever IsCheatState() would answer; the chat block senders above do ask it.
    playerSetNameRequest.is_cheat = false;
    Post(OrvServer_Define::API_Player_Set_Name, playerSetNameRequest, std::move(callback));
}

// Carries the same three fields as the plain rename, but through its own endpoint, record and
// response type, so neither call disturbs the other's record.
void OrvServerManager::API_Player_Paid_Set_NameRequest(std::string playername,
                                                       Callback<PlayerPaidSetNameResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Player_Paid_Set_Name);
    if (!player) return;
    playerPaidSetNameRequest.player_uid = player->player_uid;
    playerPaidSetNameRequest.player_name = std::move(playername);
    playerPaidSetNameRequest.is_cheat = false;
    Post(OrvServer_Define::API_Player_Paid_Set_Name, playerPaidSetNameRequest, std::move(callback));
}

// The uid comes from the caller and not from the player's own record, so there is no SenderPlayer
// step and the request goes out even before that record exists.
void OrvServerManager::API_OtherPlayer_Get_AllRequest(int player_uid, Callback<PlayerGetAllResponse> callback) {
    playerGetAllRequest.player_uid = player_uid;
    Post(OrvServer_Define::API_Player_Get_All, playerGetAllRequest, std::move(callback));
}

void OrvServerManager::API_Knight_CreateRequest(Callback<KnightCreateResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Knight_Create);
    if (!player) return;
    knightCreateRequest.player_uid = player->player_uid;
    knightCreateRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Create, knightCreateRequest, std::move(callback));
}

void OrvServerManager::API_Knight_Get_All_UseOnlySlotRequest(Callback<KnightGetAllResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Knight_Get_All);
    // A selected_char_uid of 0 counts as no knight selected: the query is dropped without a
    // message from here, and the callback is not called.
    if (!player || player->selected_char_uid == 0) return;
    knightGetAllRequest.player_uid = player->player_uid;
    knightGetAllRequest.char_uid = player->selected_char_uid;
    Post(OrvServer_Define::API_Knight_Get_All, knightGetAllRequest, std::move(callback));
}

// Shares its endpoint and record with the query above. Both senders write both uids each time, so
// neither can send a uid that the other left behind.
void OrvServerManager::API_OtherKnight_Get_AllRequest(int player_uid, int char_uid,
                                                      Callback<KnightGetAllResponse> callback) {
    knightGetAllRequest.player_uid = player_uid;
    knightGetAllRequest.char_uid = char_uid;
    Post(OrvServer_Define::API_Knight_Get_All, knightGetAllRequest, std::move(callback));
}

// The equip type is ignored: whatever the caller passes, the request is the same.
void OrvServerManager::API_Knight_Equip_Get_AllRequest(int /*equip_type*/,
                                                       Callback<KnightEquipGetAllResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Equip_Get_All);
    if (!hero) return;
    // playerInfoData is used without a test of its own, which relies on SenderKnight returning a
    // knight only when the player's record is there.
    knightEquipGetAllRequest.player_uid = playerInfoData->player_uid;
    knightEquipGetAllRequest.char_uid = hero->char_uid;
    knightEquipGetAllRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Equip_Get_All, knightEquipGetAllRequest, std::move(callback));
}

}  // namespace Varnholt
