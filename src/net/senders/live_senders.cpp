// Senders of the live services: advertisement buffs, quests, mail, the pass and the shop.

#include "net/orv_server_manager.h"

namespace Varnholt {

// Posts the requests for advertisement buffs, quests, mail, the pass and the shop. Every sender
// starts from SenderPlayer and reads no knight record; where a hero is needed, as for quest
// progress and quest rewards, selected_char_uid comes from the player record. A missing player is
// logged and ends the call with no post and no callback. The cheat state is attached by some
// senders and not by others, so check the individual request before relying on it.
void OrvServerManager::API_Buff_Ad_SetRequest(int buff_id, Callback<BuffAdSetResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Buff_Ad_Set);
    if (!player) return;
    buffAdSetRequest.player_uid = player->player_uid;
    buffAdSetRequest.buff_id = buff_id;
    buffAdSetRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Buff_Ad_Set, buffAdSetRequest, std::move(callback));
}

// Asks with the player's uid alone, whereas progress and reward below also name the selected hero.
void OrvServerManager::API_Quest_Get_AllRequest(Callback<QuestGetAllResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Quest_Get_All);
    if (!player) return;
    questGetAllRequest.player_uid = player->player_uid;
    Post(OrvServer_Define::API_Quest_Get_All, questGetAllRequest, std::move(callback));
}

// quest_add_count is the amount to add, not the new total: a quest at 5 that advances by 3 is
// reported with 3. Sending the total would count earlier progress twice. Being a double, it can
// carry amounts beyond the range of int.
void OrvServerManager::API_Quest_ProceedRequest(int quest_id, double quest_add_count,
                                                Callback<QuestProceedResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Quest_Proceed);
    if (!player) return;
    questProceedRequest.player_uid = player->player_uid;
    questProceedRequest.char_uid = player->selected_char_uid;
    questProceedRequest.quest_id = quest_id;
    questProceedRequest.quest_add_count = quest_add_count;
    Post(OrvServer_Define::API_Quest_Proceed, questProceedRequest, std::move(callback));
}

// Claims a single quest by id. The selected hero is read at the moment of sending, so changing the
// selection beforehand changes the char_uid that goes out.
void OrvServerManager::API_Quest_RewardRequest(int quest_id, Callback<QuestRewardResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Quest_Reward);
    if (!player) return;
    questRewardRequest.player_uid = player->player_uid;
    questRewardRequest.char_uid = player->selected_char_uid;
    questRewardRequest.quest_id = quest_id;
    Post(OrvServer_Define::API_Quest_Reward, questRewardRequest, std::move(callback));
}

void OrvServerManager::API_Mail_Get_AllRequest(Callback<MailGetAllResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Mail_Get_All);
    if (!player) return;
    mailGetAllRequest.player_uid = player->player_uid;
    Post(OrvServer_Define::API_Mail_Get_All, mailGetAllRequest, std::move(callback));
}

// Receives by mailbox type rather than by mail: the caller passes the types, and no mail uids are
// sent.
void OrvServerManager::API_Mail_Receive_AllRequest(const std::vector<int>& mailbox_type,
                                                   Callback<MailGetReceiveAllResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Mail_Receive_All);
    if (!player) return;
    mailGetReceiveAllRequest.player_uid = player->player_uid;
    // Copying through iterators needs only convertible elements, not the same vector type on both
    // sides. It also clears out the types of the previous call, so 1, 2 followed by 2 sends just
    // 2.
    mailGetReceiveAllRequest.mailbox_type_list.assign(mailbox_type.begin(), mailbox_type.end());
    mailGetReceiveAllRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Mail_Receive_All, mailGetReceiveAllRequest, std::move(callback));
}

// The counterpart for one mail, named by its mail_uid, with a response type of its own.
void OrvServerManager::API_Mail_ReceiveRequest(int mail_uid, Callback<MailGetReceiveResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Mail_Receive);
    if (!player) return;
    mailGetReceiveRequest.player_uid = player->player_uid;
    mailGetReceiveRequest.mail_uid = mail_uid;
    mailGetReceiveRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Mail_Receive, mailGetReceiveRequest, std::move(callback));
}

void OrvServerManager::API_Pass_Reward_ReceiveRequest(int shop_product_id, int pass_id, bool ispaid,
                                                      Callback<PassRewardReceiveResponse> callback) {
    // The endpoint is chosen once and used for both the player check and the post, so a logged
    // error names the endpoint that would have been called. With ispaid true it is the paid one,
    // otherwise the free one; the body is the same for both and does not contain the flag.
    const std::string_view path =
        ispaid ? OrvServer_Define::API_Pass_Paid_Reward_Receive : OrvServer_Define::API_Pass_Free_Reward_Receive;
    const PlayerInfo_ServerData* player = SenderPlayer(path);
    if (!player) return;
    passRewardReceiveRequest.player_uid = player->player_uid;
    passRewardReceiveRequest.shop_product_id = shop_product_id;
    passRewardReceiveRequest.pass_id = pass_id;
    Post(path, passRewardReceiveRequest, std::move(callback));
}

// Reaches the same endpoint as the sender above with ispaid true, but through its own request
// object and a callback taking PassPaidRewardReceiveResponse. Callers choose by the response type
// they handle.
void OrvServerManager::API_Pass_Paid_Reward_ReceiveRequest(int shop_product_id, int pass_id,
                                                           Callback<PassPaidRewardReceiveResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Pass_Paid_Reward_Receive);
    if (!player) return;
    passPaidRewardReceiveRequest.player_uid = player->player_uid;
    passPaidRewardReceiveRequest.shop_product_id = shop_product_id;
    passPaidRewardReceiveRequest.pass_id = pass_id;
    Post(OrvServer_Define::API_Pass_Paid_Reward_Receive, passPaidRewardReceiveRequest, std::move(callback));
}

// Covers free and paid rewards in one request, so there is no flag to choose between them. Unlike
// the two single claims it attaches the cheat state.
void OrvServerManager::API_Free_Pass_Paid_Reward_Receive_AllRequest(
    int shop_product_id, int pass_id, Callback<PassFreePaidRewardReceiveAllResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Pass_Free_Paid_Reward_Receive_All);
    if (!player) return;
    passFreePaidRewardReceiveAllRequest.player_uid = player->player_uid;
    passFreePaidRewardReceiveAllRequest.shop_product_id = shop_product_id;
    passFreePaidRewardReceiveAllRequest.pass_id = pass_id;
    passFreePaidRewardReceiveAllRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Pass_Free_Paid_Reward_Receive_All, passFreePaidRewardReceiveAllRequest,
         std::move(callback));
}

// Only the player's uid is sent; no product id narrows the request.
void OrvServerManager::API_Shop_Product_Purchase_Get_AllRequest(Callback<ShopProductPurchaseGetAllResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Shop_Product_Purchase_Get_All);
    if (!player) return;
    shopProductPurchaseGetAllRequest.player_uid = player->player_uid;
    Post(OrvServer_Define::API_Shop_Product_Purchase_Get_All, shopProductPurchaseGetAllRequest, std::move(callback));
}

void OrvServerManager::API_Shop_Product_PurchaseRequest(int shop_product_id, std::string purchase_transation_token,
                                                        Callback<ShopProductPurchaseResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Shop_Product_Purchase);
    if (!player) return;
    shopProductPurchaseRequest.player_uid = player->player_uid;
    shopProductPurchaseRequest.shop_product_id = shop_product_id;
    // The token was taken by value so that it can be moved into the request without another copy.
    // The parameter must not be read after this line.
    shopProductPurchaseRequest.purchase_transation_token = std::move(purchase_transation_token);
    Post(OrvServer_Define::API_Shop_Product_Purchase, shopProductPurchaseRequest, std::move(callback));
}

}  // namespace Varnholt
