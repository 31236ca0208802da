// Senders of hero growth: training, enhance and its reset, promotion and the promotion abilities.

#include "net/orv_server_manager.h"

namespace Varnholt {

// Posts the requests that grow the hero, along two routes to the hero's uid. Training, enhance,
// its reset and promotion read selected_char_uid from the player record, so they go out even while
// the knight record is absent. The two promotion ability senders go through SenderKnight and need
// both records. If a needed record is missing, the error is logged and the callback is dropped
// uncalled, so callers must not rely on it to end a waiting state.
void OrvServerManager::API_Knight_TrainingRequest(int training_id, int count,
                                                  Callback<KnightTrainingResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Knight_Training);
    if (!player) return;
    knightTrainingRequest.player_uid = player->player_uid;
    knightTrainingRequest.char_uid = player->selected_char_uid;
    knightTrainingRequest.training_id = training_id;
    knightTrainingRequest.training_count = count;
    knightTrainingRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Training, knightTrainingRequest, std::move(callback));
}

// The parameter enhanceid ends up in enhance_id and count in enhance_count. How many steps to take
// travels in one request, so a count of 10 is one post and one callback, not ten.
void OrvServerManager::API_Knight_EnhanceRequest(int enhanceid, int count, Callback<KnightEnhanceResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Knight_Enhance);
    if (!player) return;
    knightEnhanceRequest.player_uid = player->player_uid;
    knightEnhanceRequest.char_uid = player->selected_char_uid;
    knightEnhanceRequest.enhance_id = enhanceid;
    knightEnhanceRequest.enhance_count = count;
    knightEnhanceRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Enhance, knightEnhanceRequest, std::move(callback));
}

// The reset names no enhance_id: player and selected hero are all it specifies.
void OrvServerManager::API_Knight_Enhance_InitRequest(Callback<KnightEnhanceInitResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Knight_Enhance_Init);
    if (!player) return;
    knightEnhanceInitRequest.player_uid = player->player_uid;
    knightEnhanceInitRequest.char_uid = player->selected_char_uid;
    knightEnhanceInitRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Enhance_Init, knightEnhanceInitRequest, std::move(callback));
}

// promoid is sent as char_promo_id, the field name to look for when matching this call with the
// request record.
void OrvServerManager::API_Knight_PromoRequest(int promoid, Callback<KnightPromoResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Knight_Promo);
    if (!player) return;
    knightPromoRequest.player_uid = player->player_uid;
    knightPromoRequest.char_uid = player->selected_char_uid;
    knightPromoRequest.char_promo_id = promoid;
    knightPromoRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Promo, knightPromoRequest, std::move(callback));
}

// Sends only the chosen deck id with the two uids; this is the one sender of the group that does
// not attach the cheat state.
void OrvServerManager::API_Knight_Promo_Ability_Deck_ChoiceRequest(
    int promo_ability_deck_id, Callback<KnightPromoAbilityDeckChoiceResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Promo_Ability_Deck_Choice);
    if (!hero) return;
    knightPromoAbilityDeckChoiceRequest.player_uid = playerInfoData->player_uid;
    knightPromoAbilityDeckChoiceRequest.char_uid = hero->char_uid;
    knightPromoAbilityDeckChoiceRequest.promo_ability_deck_id = promo_ability_deck_id;
    Post(OrvServer_Define::API_Knight_Promo_Ability_Deck_Choice, knightPromoAbilityDeckChoiceRequest,
         std::move(callback));
}

void OrvServerManager::API_Knight_Promo_Ability_GachaRequest(int promo_ability_deck_id,
                                                             const std::vector<int>& promo_ability_slot_id_list,
                                                             const std::vector<int>& lock_slot_id_list,
                                                             Callback<KnightPromoAbilityGachaResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Promo_Ability_Gacha);
    if (!hero) return;
    // Reading playerInfoData directly relies on the SenderKnight call above, which returns null
    // when there is no signed-in player.
    knightPromoAbilityGachaRequest.player_uid = playerInfoData->player_uid;
    knightPromoAbilityGachaRequest.char_uid = hero->char_uid;
    knightPromoAbilityGachaRequest.promo_ability_deck_id = promo_ability_deck_id;
    // Both slot lists overwrite those of the previous draw, so a slot locked last time is not
    // locked now unless the caller lists it again. The lists are not compared here: a slot id
    // present in both is sent in both.
    knightPromoAbilityGachaRequest.promo_ability_slot_id_list = promo_ability_slot_id_list;
    knightPromoAbilityGachaRequest.lock_slot_id_list = lock_slot_id_list;
    knightPromoAbilityGachaRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Promo_Ability_Gacha, knightPromoAbilityGachaRequest, std::move(callback));
}

}  // namespace Varnholt
