/*
 * Declares one described struct for each growth request and reply, paired by name, except that
 * equip set, equip unset and the equipment query share a single reply. Requests that act on a
 * knight's training, enhance lines or slots carry `char_uid`; draws, combining and the enhancing
 * of equipment, skills and allies name the player alone. Because replies give state as it now
 * stands, a receiver overwrites what it holds instead of adding to it, with the refund of the
 * enhance reset as the exception. Each describe list must be kept in step with its struct, as a
 * field missing there compiles but goes unseen.
 */
#pragma once
// Requests and replies of hero growth (training, enhance, promotion and its abilities), the three gacha
// draws and their level rewards, equipment, skills and allies. State lists hold the touched entries as they
// now stand; `pick_` lists hold what was gained.

#include "data/charts/gacha_rows.h"
#include "net/records/server_data.h"

namespace Varnholt {

struct KnightTrainingRequest {
    int player_uid = 0;
    int char_uid = 0;
    int training_id = 0;
    // Starts at 0, so a sender has to set it even for a single training.
    int training_count = 0;  // how many trainings at once
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightTrainingRequest, (), (player_uid, char_uid, training_id, training_count, is_cheat))

struct KnightEnhanceRequest {
    int player_uid = 0;
    int char_uid = 0;
    int enhance_id = 0;
    // Next to `enhance_id` and of the same type, so the order matters in a positional initialiser.
    int enhance_count = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightEnhanceRequest, (), (player_uid, char_uid, enhance_id, enhance_count, is_cheat))

/// Resets every enhance line and gives the points back.
struct KnightEnhanceInitRequest {
    int player_uid = 0;
    int char_uid = 0;
    // There is no `enhance_id`, as the reset covers all lines at once. That is also why its reply
    // holds lists where the single enhance reply holds optionals.
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightEnhanceInitRequest, (), (player_uid, char_uid, is_cheat))

struct KnightPromoRequest {
    int player_uid = 0;
    int char_uid = 0;
    int char_promo_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightPromoRequest, (), (player_uid, char_uid, char_promo_id, is_cheat))

struct KnightPromoAbilityDeckChoiceRequest {
    int player_uid = 0;
    int char_uid = 0;
    // The choice names only a deck, and its reply is the knight's record; the abilities themselves
    // come with the ability gacha's reply.
    int promo_ability_deck_id = 0;
};
BOOST_DESCRIBE_STRUCT(KnightPromoAbilityDeckChoiceRequest, (), (player_uid, char_uid, promo_ability_deck_id))

struct KnightPromoAbilityGachaRequest {
    int player_uid = 0;
    int char_uid = 0;
    int promo_ability_deck_id = 0;
    // Both lists hold slot ids as plain ints, so swapping them compiles: rolling {1, 3} with {2}
    // locked would become rolling {2} with {1, 3} locked.
    std::vector<int> promo_ability_slot_id_list;  // the slots to roll
    std::vector<int> lock_slot_id_list;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightPromoAbilityGachaRequest, (),
                      (player_uid, char_uid, promo_ability_deck_id, promo_ability_slot_id_list, lock_slot_id_list,
                       is_cheat))

/// `gacha_cost_id` is the draw option: a cost row of the gacha chart.
struct GachaEquipRequest {
    int player_uid = 0;
    // The option id is all the request says about the draw; it has no field for a number of draws
    // or a price.
    int gacha_cost_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(GachaEquipRequest, (), (player_uid, gacha_cost_id, is_cheat))

struct GachaSkillRequest {
    // The three draw requests have the same fields but stay separate types, as each belongs to a
    // reply with its own kind of drawn row.
    int player_uid = 0;
    int gacha_cost_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(GachaSkillRequest, (), (player_uid, gacha_cost_id, is_cheat))

struct GachaAllyRequest {
    int player_uid = 0;
    int gacha_cost_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(GachaAllyRequest, (), (player_uid, gacha_cost_id, is_cheat))

struct GachaRewardLevelUpRequest {
    int player_uid = 0;
    // Tells the draws apart by number, since one request type serves the level rewards of all of
    // them. An enum value has to be converted to int first if the enum is scoped.
    int gacha_type = 0;  // a GachaTypeName value
    int gacha_level = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(GachaRewardLevelUpRequest, (), (player_uid, gacha_type, gacha_level, is_cheat))

struct KnightEquipSetRequest {
    int player_uid = 0;
    int char_uid = 0;
    // Sent along with the item's id, so the two must agree: the type names the slot and `equip_id`
    // what goes into it.
    int equip_type = 0;  // an EquipTypeName value
    int equip_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightEquipSetRequest, (), (player_uid, char_uid, equip_type, equip_id, is_cheat))

struct KnightEquipUnSetRequest {
    int player_uid = 0;
    int char_uid = 0;
    // The slot type alone says what to take off, so there is no item id.
    int equip_type = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightEquipUnSetRequest, (), (player_uid, char_uid, equip_type, is_cheat))

/// Goes to the knight query's path.
struct KnightEquipGetAllRequest {
    // As the path is shared, it does not identify the request or reply type by itself; code that
    // picks a type by path must allow for two.
    int player_uid = 0;
    int char_uid = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightEquipGetAllRequest, (), (player_uid, char_uid, is_cheat))

struct EquipRewardFirstRequest {
    int player_uid = 0;
    int char_uid = 0;
    // A list, so several first-time rewards can be claimed in one request.
    std::vector<int> equip_id_list;  // items whose first-acquisition reward is claimed
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(EquipRewardFirstRequest, (), (player_uid, char_uid, equip_id_list, is_cheat))

struct EquipCombineRequest {
    int player_uid = 0;
    int equip_id = 0;
    // Applies to the one item named by `equip_id`; the batch request has neither an id nor a
    // count.
    int combine_count = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(EquipCombineRequest, (), (player_uid, equip_id, combine_count, is_cheat))

/// Combines every item of one equipment slot type.
struct EquipCombineBatchRequest {
    int player_uid = 0;
    int equip_type = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(EquipCombineBatchRequest, (), (player_uid, equip_type, is_cheat))

struct EquipEnhanceRequest {
    int player_uid = 0;
    int equip_id = 0;
    // The described name is taken from the member, so correcting the spelling here would change
    // the field name that code walking the description sees.
    int equip_ehance_count = 0;  // the server's spelling
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(EquipEnhanceRequest, (), (player_uid, equip_id, equip_ehance_count, is_cheat))

struct EquipCollectionGetRequest {
    // A plain query, which needs nothing but the player.
    int player_uid = 0;
};
BOOST_DESCRIBE_STRUCT(EquipCollectionGetRequest, (), (player_uid))

struct EquipCollectionSetRequest {
    int player_uid = 0;
    int char_uid = 0;
    int equip_set_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(EquipCollectionSetRequest, (), (player_uid, char_uid, equip_set_id, is_cheat))

struct KnightSkillSlotOpenRequest {
    int player_uid = 0;
    int char_uid = 0;
    // Opening names a slot without a deck, while setting and unsetting name both.
    int skill_slot_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightSkillSlotOpenRequest, (), (player_uid, char_uid, skill_slot_id, is_cheat))

struct KnightSkillSlotSetRequest {
    int player_uid = 0;
    int char_uid = 0;
    // Deck, slot and skill are three ints in a row. Skill 7 in slot 3 of deck 1 is {1, 3, 7}, and
    // another order compiles just as well.
    int skill_deck_id = 0;
    int skill_slot_id = 0;
    int skill_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightSkillSlotSetRequest, (),
                      (player_uid, char_uid, skill_deck_id, skill_slot_id, skill_id, is_cheat))

struct KnightSkillSlotUnSetRequest {
    int player_uid = 0;
    int char_uid = 0;
    // Deck and slot together pick the place to empty, so no skill id is needed.
    int skill_deck_id = 0;
    int skill_slot_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightSkillSlotUnSetRequest, (), (player_uid, char_uid, skill_deck_id, skill_slot_id, is_cheat))

struct SkillEnhanceRequest {
    int player_uid = 0;
    int skill_id = 0;
    // A second id beside `skill_id`, not a count as in the equipment enhance request.
    int skill_enhance_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(SkillEnhanceRequest, (), (player_uid, skill_id, skill_enhance_id, is_cheat))

struct SkillCombineRequest {
    int player_uid = 0;
    int skill_rarity = 0;
    // The skills to combine are listed by id, unlike the equipment batch, which gives only a slot
    // type.
    std::vector<int> skill_id_list;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(SkillCombineRequest, (), (player_uid, skill_rarity, skill_id_list, is_cheat))

struct KnightAllySlotOpenRequest {
    int player_uid = 0;
    int char_uid = 0;
    // The ally slots mirror the skill slots: opening takes no deck, setting takes deck, slot and
    // ally, and unsetting leaves out the ally.
    int ally_slot_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightAllySlotOpenRequest, (), (player_uid, char_uid, ally_slot_id, is_cheat))

struct KnightAllySlotSetRequest {
    int player_uid = 0;
    int char_uid = 0;
    int ally_deck_id = 0;
    int ally_slot_id = 0;
    int ally_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightAllySlotSetRequest, (),
                      (player_uid, char_uid, ally_deck_id, ally_slot_id, ally_id, is_cheat))

struct KnightAllySlotUnSetRequest {
    int player_uid = 0;
    int char_uid = 0;
    int ally_deck_id = 0;
    int ally_slot_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightAllySlotUnSetRequest, (), (player_uid, char_uid, ally_deck_id, ally_slot_id, is_cheat))

struct AllyEnhanceRequest {
    int player_uid = 0;
    int ally_id = 0;
    // Like the skill enhance request, this carries an enhance id and no count.
    int ally_enhance_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(AllyEnhanceRequest, (), (player_uid, ally_id, ally_enhance_id, is_cheat))

struct AllyPartyRewardRequest {
    int player_uid = 0;
    int ally_party_reward_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(AllyPartyRewardRequest, (), (player_uid, ally_party_reward_id, is_cheat))

struct KnightTrainingResponse : ResponseEnvelope {
    // One training touches one stat, hence an optional and not a list. It can be empty, so test it
    // before reading.
    std::optional<KnightStatInfo_ServerData> knight_stat;  // the stat the training raised
    std::optional<KnightTrainingInfo_ServerData> knight_training;
    // To be stored, not subtracted: with 2000 held and 500 spent this holds 1500, and taking the
    // 500 off again would be wrong.
    std::optional<PlayerCurrencyInfo_ServerData> currency;  // the currency spent, as it now stands
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(KnightTrainingResponse, (ResponseEnvelope), (knight_stat, knight_training, currency, quest_list))

struct KnightEnhanceResponse : ResponseEnvelope {
    std::optional<KnightStatInfo_ServerData> knight_stat;
    std::optional<KnightEnhanceInfo_ServerData> knight_enhance;
    std::optional<ItemResponseInfo_ServerData> item;  // the material spent, as it now stands
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(KnightEnhanceResponse, (ResponseEnvelope), (knight_stat, knight_enhance, item, quest_list))

struct KnightEnhanceInitResponse : ResponseEnvelope {
    // Has to be added to what the player holds: 5 points and a refund of 12 make 17. Handling the
    // same reply twice would therefore count the points twice, whereas the two lists below can be
    // stored again without harm.
    int refund_level_point = 0;  // points given back: the only relative amount of any reply
    std::vector<KnightEnhanceInfo_ServerData> knight_enhance_list;
    std::vector<KnightStatInfo_ServerData> knight_stat_list;
};
BOOST_DESCRIBE_STRUCT(KnightEnhanceInitResponse, (ResponseEnvelope),
                      (refund_level_point, knight_enhance_list, knight_stat_list))

struct KnightPromoResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
    // A list here, where training and enhance return a single stat.
    std::vector<KnightStatInfo_ServerData> knight_stat_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(KnightPromoResponse, (ResponseEnvelope), (knight, knight_stat_list, item_list, quest_list))

struct KnightPromoAbilityDeckChoiceResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
};
BOOST_DESCRIBE_STRUCT(KnightPromoAbilityDeckChoiceResponse, (ResponseEnvelope), (knight))

struct KnightPromoAbilityGachaResponse : ResponseEnvelope {
    // The items as they stand after the roll; the rolled abilities are in the second list, and
    // this reply carries no knight record.
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<PromoAbilityInfo_ServerData> knight_promo_ability_list;
};
BOOST_DESCRIBE_STRUCT(KnightPromoAbilityGachaResponse, (ResponseEnvelope), (item_list, knight_promo_ability_list))

/// The drawn results come as whole rows of the equipment draw table.
struct GachaEquipResponse : ResponseEnvelope {
    std::optional<PlayerInfo_ServerData> player;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    // For showing what was drawn. `equip_list` already includes these items, so adding the picks
    // to it would count the draw twice.
    std::vector<GachaEquipData> pick_equip_list;
    std::vector<EquipDataInfo_ServerData> equip_list;
    std::vector<PlayerGachaInfo_ServerData> player_gacha_list;
    std::vector<PlayerGachaRewardInfo_ServerData> player_gacha_reward_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(GachaEquipResponse, (ResponseEnvelope),
                      (player, currency_list, pick_equip_list, equip_list, player_gacha_list, player_gacha_reward_list,
                       quest_list))

struct GachaSkillResponse : ResponseEnvelope {
    std::optional<PlayerInfo_ServerData> player;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    // The row type differs from the owned-skill type of `skill_list`, so the compiler rejects
    // mixing up the two.
    std::vector<GachaSkillData> pick_skill_list;
    std::vector<SkillInfo_ServerData> skill_list;
    std::vector<PlayerGachaInfo_ServerData> player_gacha_list;
    std::vector<PlayerGachaRewardInfo_ServerData> player_gacha_reward_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(GachaSkillResponse, (ResponseEnvelope),
                      (player, currency_list, pick_skill_list, skill_list, player_gacha_list, player_gacha_reward_list,
                       quest_list))

struct GachaAllyResponse : ResponseEnvelope {
    std::optional<PlayerInfo_ServerData> player;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    // The row type comes from the gacha chart header, which is why a record header includes chart
    // data.
    std::vector<GachaAllyData> pick_ally_list;
    std::vector<AllyInfo_ServerData> ally_list;
    std::vector<PlayerGachaInfo_ServerData> player_gacha_list;
    std::vector<PlayerGachaRewardInfo_ServerData> player_gacha_reward_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(GachaAllyResponse, (ResponseEnvelope),
                      (player, currency_list, pick_ally_list, ally_list, player_gacha_list, player_gacha_reward_list,
                       quest_list))

struct GachaRewardLevelUpResponse : ResponseEnvelope {
    std::optional<PlayerInfo_ServerData> player;
    // Level rewards come back as items and equipment; there is no currency list in this reply.
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<EquipDataInfo_ServerData> equip_list;
    std::vector<PlayerGachaRewardInfo_ServerData> player_gacha_reward_list;
};
BOOST_DESCRIBE_STRUCT(GachaRewardLevelUpResponse, (ResponseEnvelope),
                      (player, item_list, equip_list, player_gacha_reward_list))

/// What the knight wears: the reply of equip set, unset and the equipment query.
struct KnightEquipGetAllResponse : ResponseEnvelope {
    // The state after the change, so set, unset and query can all be handled in the same way, by
    // replacing what was held.
    std::vector<KnightEquipInfo_ServerData> knight_equip_list;
};
BOOST_DESCRIBE_STRUCT(KnightEquipGetAllResponse, (ResponseEnvelope), (knight_equip_list))

struct EquipRewardFirstResponse : ResponseEnvelope {
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<EquipDataInfo_ServerData> equip_list;
};
BOOST_DESCRIBE_STRUCT(EquipRewardFirstResponse, (ResponseEnvelope), (currency_list, equip_list))

struct EquipCombineResponse : ResponseEnvelope {
    std::vector<EquipDataInfo_ServerData> equip_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(EquipCombineResponse, (ResponseEnvelope), (equip_list, quest_list))

struct EquipCombineBatchResponse : EquipCombineResponse {};
// Adds no fields, but still needs its own description, because one is not inherited from the base.
// The lists are reached through `EquipCombineResponse`, and the envelope through that.
BOOST_DESCRIBE_STRUCT(EquipCombineBatchResponse, (EquipCombineResponse), ())

struct EquipEnhanceResponse : ResponseEnvelope {
    std::vector<EquipDataInfo_ServerData> equip_list;
    // The materials as they stand after the enhance, to be stored over the old amounts.
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(EquipEnhanceResponse, (ResponseEnvelope), (equip_list, item_list, quest_list))

struct EquipCollectionGetResponse : ResponseEnvelope {
    std::vector<EquipCollectionInfo_ServerData> equip_collection_list;
};
BOOST_DESCRIBE_STRUCT(EquipCollectionGetResponse, (ResponseEnvelope), (equip_collection_list))

struct EquipCollectionSetResponse : ResponseEnvelope {
    // Setting a collection also returns stats and currencies, which the plain collection query
    // leaves out.
    std::vector<KnightStatInfo_ServerData> knight_stat_list;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<EquipCollectionInfo_ServerData> equip_collection_list;
};
BOOST_DESCRIBE_STRUCT(EquipCollectionSetResponse, (ResponseEnvelope),
                      (knight_stat_list, currency_list, equip_collection_list))

struct KnightSkillSlotOpenResponse : ResponseEnvelope {
    // An opened slot comes back through the knight's record, not through a slot list.
    std::optional<KnightInfo_ServerData> knight;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
};
BOOST_DESCRIBE_STRUCT(KnightSkillSlotOpenResponse, (ResponseEnvelope), (knight, currency_list))

struct KnightSkillSlotSetResponse : ResponseEnvelope {
    std::vector<SkillSlotInfo_ServerData> knight_skill_list;
};
BOOST_DESCRIBE_STRUCT(KnightSkillSlotSetResponse, (ResponseEnvelope), (knight_skill_list))

struct KnightSkillSlotUnSetResponse : KnightSkillSlotSetResponse {};
// Set and unset return the same slot list, so a field added to the set reply reaches the unset
// reply as well.
BOOST_DESCRIBE_STRUCT(KnightSkillSlotUnSetResponse, (KnightSkillSlotSetResponse), ())

struct SkillEnhanceResponse : ResponseEnvelope {
    std::vector<SkillInfo_ServerData> skill_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(SkillEnhanceResponse, (ResponseEnvelope), (skill_list, item_list, quest_list))

/// `pick_skill_list` holds the skills obtained as owned-skill records, not draw-table rows.
struct SkillCombineResponse : ResponseEnvelope {
    // Here both lists have the same element type, so unlike in the skill draw a mix-up compiles.
    // `skill_list` is the one that holds the state.
    std::vector<SkillInfo_ServerData> pick_skill_list;
    std::vector<SkillInfo_ServerData> skill_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(SkillCombineResponse, (ResponseEnvelope), (pick_skill_list, skill_list, quest_list))

struct KnightAllySlotOpenResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
};
BOOST_DESCRIBE_STRUCT(KnightAllySlotOpenResponse, (ResponseEnvelope), (knight, currency_list))

struct KnightAllySlotSetResponse : ResponseEnvelope {
    std::vector<AllySlotInfo_ServerData> knight_ally_list;
};
BOOST_DESCRIBE_STRUCT(KnightAllySlotSetResponse, (ResponseEnvelope), (knight_ally_list))

struct KnightAllySlotUnSetResponse : KnightAllySlotSetResponse {};
// Follows the skill slots: a type of its own with the set reply's fields.
BOOST_DESCRIBE_STRUCT(KnightAllySlotUnSetResponse, (KnightAllySlotSetResponse), ())

struct AllyEnhanceResponse : ResponseEnvelope {
    // This reply has no item or currency list, so besides allies and quests the player's record is
    // the only state it brings.
    std::optional<PlayerInfo_ServerData> player;
    std::vector<AllyInfo_ServerData> ally_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(AllyEnhanceResponse, (ResponseEnvelope), (player, ally_list, quest_list))

struct AllyPartyRewardResponse : ResponseEnvelope {
    std::vector<AllyPartyReward_ServerData> ally_party_reward_list;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
};
BOOST_DESCRIBE_STRUCT(AllyPartyRewardResponse, (ResponseEnvelope), (ally_party_reward_list, currency_list))

}  // namespace Varnholt
