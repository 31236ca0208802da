// Senders of the chart archive's address and of the developer cheats.

#include "net/orv_server_manager.h"

namespace Varnholt {

// Goes straight to SendWebRequest with a built URL instead of through SenderPlayer and Post. That
// is why the response type is spelled out here, and why the call has no early return.
void OrvServerManager::Admin_Cdn_Address_GetRequest(Callback<AdminCdnAddressGetResponse> callback) {
    // No record: the body is an empty object, sent before the player's state is needed.
    SendWebRequest<AdminCdnAddressGetResponse>(Url(OrvServer_Define::Admin_Cdn_Address_Get), "{}", std::move(callback));
}

// The amount is a double and is sent as given; zero, negative or fractional values are not
// filtered here.
void OrvServerManager::API_Cheat_Currency_SetRequest(int currency_id, double currency_amount,
                                                     Callback<CheatCurrencySetResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::Cheat_Cheat_Currency_Set);
    if (!player) return;
    cheatCurrencySetRequest.player_uid = player->player_uid;
    cheatCurrencySetRequest.currency_id = currency_id;
    cheatCurrencySetRequest.currency_amount = currency_amount;
    // The flag is still asked of IsCheatState(), not forced to true because the endpoint is a
    // cheat.
    cheatCurrencySetRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::Cheat_Cheat_Currency_Set, cheatCurrencySetRequest, std::move(callback));
}

// Mirrors the currency cheat with an item id and count, in a record of its own.
void OrvServerManager::API_Cheat_Item_SetRequest(int item_id, double item_count,
                                                 Callback<CheatItemSetResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::Cheat_Cheat_Item_Set);
    if (!player) return;
    cheatItemSetRequest.player_uid = player->player_uid;
    cheatItemSetRequest.item_id = item_id;
    cheatItemSetRequest.item_count = item_count;
    cheatItemSetRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::Cheat_Cheat_Item_Set, cheatItemSetRequest, std::move(callback));
}

void OrvServerManager::API_Cheat_Knight_Exp_AddRequest(double add_exp, Callback<CheatIKnightExpAddResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::Cheat_Cheat_Knight_Exp_Add);
    if (!player) return;
    cheatIKnightExpAddRequest.player_uid = player->player_uid;
    // The experience goes to the knight selected at the moment of the call; the caller can't name
    // another one. Unlike the currency and item cheats, this request therefore depends on the
    // player's selection as well as on the player's uid.
    cheatIKnightExpAddRequest.char_uid = player->selected_char_uid;
    cheatIKnightExpAddRequest.add_exp = add_exp;
    cheatIKnightExpAddRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::Cheat_Cheat_Knight_Exp_Add, cheatIKnightExpAddRequest, std::move(callback));
}

}  // namespace Varnholt
