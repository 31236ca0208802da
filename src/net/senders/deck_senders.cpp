// Senders of skills and allies: deck slots, enhancing, skill combining and ally-party rewards.

#include "net/orv_server_manager.h"

namespace Varnholt {

// SenderKnight stands in for SenderPlayer where the request is about a knight: char_uid comes from
// the knight it returns, and null ends the call before anything is written or posted. The player's
// uid is then read through playerInfoData directly, so a knight must never be returned while that
// pointer is null.
void OrvServerManager::API_Knight_Skill_Slot_OpenRequest(int skill_slot_id,
                                                         Callback<KnightSkillSlotOpenResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Skill_Slot_Open);
    if (!hero) return;
    knightSkillSlotOpenRequest.player_uid = playerInfoData->player_uid;
    knightSkillSlotOpenRequest.char_uid = hero->char_uid;
    knightSkillSlotOpenRequest.skill_slot_id = skill_slot_id;
    knightSkillSlotOpenRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Skill_Slot_Open, knightSkillSlotOpenRequest, std::move(callback));
}

// A skill's place is the pair of deck and slot, and the skill goes into it. The three ids are all
// ints, so the compiler won't notice swapped arguments; their order is deck, slot, skill.
void OrvServerManager::API_Knight_Skill_Slot_SetRequest(int skill_deck_id, int skill_slot_id, int skill_id,
                                                        Callback<KnightSkillSlotSetResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Skill_Slot_Set);
    if (!hero) return;
    knightSkillSlotSetRequest.player_uid = playerInfoData->player_uid;
    knightSkillSlotSetRequest.char_uid = hero->char_uid;
    knightSkillSlotSetRequest.skill_deck_id = skill_deck_id;
    knightSkillSlotSetRequest.skill_slot_id = skill_slot_id;
    knightSkillSlotSetRequest.skill_id = skill_id;
    knightSkillSlotSetRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Skill_Slot_Set, knightSkillSlotSetRequest, std::move(callback));
}

// No skill id is needed: deck and slot already say which place to empty. Clearing has its own
// endpoint and record, so it isn't expressed as a set with a special skill id.
void OrvServerManager::API_Knight_Skill_Slot_UnSetRequest(int skill_deck_id, int skill_slot_id,
                                                          Callback<KnightSkillSlotUnSetResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Skill_Slot_UnSet);
    if (!hero) return;
    knightSkillSlotUnSetRequest.player_uid = playerInfoData->player_uid;
    knightSkillSlotUnSetRequest.char_uid = hero->char_uid;
    knightSkillSlotUnSetRequest.skill_deck_id = skill_deck_id;
    knightSkillSlotUnSetRequest.skill_slot_id = skill_slot_id;
    knightSkillSlotUnSetRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Skill_Slot_UnSet, knightSkillSlotUnSetRequest, std::move(callback));
}

// Enhancing works on the player's skill and not on a knight's deck, so it asks for the player
// alone and sends no char_uid. It can therefore go out without SenderKnight finding a knight.
void OrvServerManager::API_Skill_EnhanceRequest(int skill_id, int skill_enhance_id,
                                                Callback<SkillEnhanceResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Skill_Enhance);
    if (!player) return;
    skillEnhanceRequest.player_uid = player->player_uid;
    skillEnhanceRequest.skill_id = skill_id;
    skillEnhanceRequest.skill_enhance_id = skill_enhance_id;
    skillEnhanceRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Skill_Enhance, skillEnhanceRequest, std::move(callback));
}

// The rarity and the list come separately from the caller, and nothing here compares them; a
// caller has to pass ids that fit the rarity it names.
void OrvServerManager::API_Skill_CombineRequest(int skill_rarity, const std::vector<int>& skill_id_list,
                                                Callback<SkillCombineResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Skill_Combine);
    if (!player) return;
    skillCombineRequest.player_uid = player->player_uid;
    skillCombineRequest.skill_rarity = skill_rarity;
    // Assigning replaces the whole list, so no ids of an earlier combine remain and no clear is
    // needed. Order and repeated ids are kept as given, and an empty list is posted as empty.
    skillCombineRequest.skill_id_list = skill_id_list;
    skillCombineRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Skill_Combine, skillCombineRequest, std::move(callback));
}

// The ally senders follow the skill ones step by step, with records and endpoints of their own; a
// change to the shape of one side usually belongs on the other too.
void OrvServerManager::API_Knight_Ally_Slot_OpenRequest(int ally_slot_id,
                                                        Callback<KnightAllySlotOpenResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Ally_Slot_Open);
    if (!hero) return;
    knightAllySlotOpenRequest.player_uid = playerInfoData->player_uid;
    // Taken from the knight that SenderKnight returned, not from selected_char_uid, so the check
    // and the request speak of the same knight.
    knightAllySlotOpenRequest.char_uid = hero->char_uid;
    knightAllySlotOpenRequest.ally_slot_id = ally_slot_id;
    knightAllySlotOpenRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Ally_Slot_Open, knightAllySlotOpenRequest, std::move(callback));
}

// The argument order is deck, slot, ally, matching the skill version; again all are ints and a
// swap would compile.
void OrvServerManager::API_Knight_Ally_Slot_SetRequest(int ally_deck_id, int ally_slot_id, int ally_id,
                                                       Callback<KnightAllySlotSetResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Ally_Slot_Set);
    if (!hero) return;
    knightAllySlotSetRequest.player_uid = playerInfoData->player_uid;
    knightAllySlotSetRequest.char_uid = hero->char_uid;
    knightAllySlotSetRequest.ally_deck_id = ally_deck_id;
    knightAllySlotSetRequest.ally_slot_id = ally_slot_id;
    knightAllySlotSetRequest.ally_id = ally_id;
    knightAllySlotSetRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Ally_Slot_Set, knightAllySlotSetRequest, std::move(callback));
}

// As with skills, the place alone is named, and whichever ally stands there is not mentioned in
// the request.
void OrvServerManager::API_Knight_Ally_Slot_UnSetRequest(int ally_deck_id, int ally_slot_id,
                                                         Callback<KnightAllySlotUnSetResponse> callback) {
    const KnightInfo_ServerData* hero = SenderKnight(OrvServer_Define::API_Knight_Ally_Slot_UnSet);
    if (!hero) return;
    knightAllySlotUnSetRequest.player_uid = playerInfoData->player_uid;
    knightAllySlotUnSetRequest.char_uid = hero->char_uid;
    knightAllySlotUnSetRequest.ally_deck_id = ally_deck_id;
    knightAllySlotUnSetRequest.ally_slot_id = ally_slot_id;
    knightAllySlotUnSetRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Knight_Ally_Slot_UnSet, knightAllySlotUnSetRequest, std::move(callback));
}

// Like skill enhancing, this is tied to the player and not to a knight. The two ids differ in
// meaning: one names the ally, the other the enhancement, and both are sent unchecked.
void OrvServerManager::API_Ally_EnhanceRequest(int ally_id, int ally_enhance_id,
                                               Callback<AllyEnhanceResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Ally_Enhance);
    if (!player) return;
    allyEnhanceRequest.player_uid = player->player_uid;
    allyEnhanceRequest.ally_id = ally_id;
    allyEnhanceRequest.ally_enhance_id = ally_enhance_id;
    allyEnhanceRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Ally_Enhance, allyEnhanceRequest, std::move(callback));
}

// The caller names the reward by its id; whether it has been earned or already claimed is not
// looked at here.
void OrvServerManager::API_Ally_Party_RewardRequest(int ally_party_reward_id,
                                                    Callback<AllyPartyRewardResponse> callback) {
    const PlayerInfo_ServerData* player = SenderPlayer(OrvServer_Define::API_Ally_Party_Reward);
    if (!player) return;
    allyPartyRewardRequest.player_uid = player->player_uid;
    allyPartyRewardRequest.ally_party_reward_id = ally_party_reward_id;
    allyPartyRewardRequest.is_cheat = IsCheatState();
    Post(OrvServer_Define::API_Ally_Party_Reward, allyPartyRewardRequest, std::move(callback));
}

}  // namespace Varnholt
