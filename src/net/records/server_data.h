#pragma once
// The element records that the server's replies, the login snapshot and a few requests nest, and the
// envelope that every reply starts with. Field names are the JSON keys, letter for letter.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Varnholt {

/// The first three fields of every reply. A reply without `error_code` reads as a success.
struct ResponseEnvelope {
    int error_code = 0;  // 0 success; anything else: the request was refused and nothing in it applies
    std::string error_message;
    std::string game_message;  // carried, never read
};
BOOST_DESCRIBE_STRUCT(ResponseEnvelope, (), (error_code, error_message, game_message))

/// The empty reply of the plain GET on the server's base address.
struct ServerJustGet {};
BOOST_DESCRIBE_STRUCT(ServerJustGet, (), ())

/// A code and a result text kept apart from the game's records; no exchange carries it.
class Response {
public:
    const std::string& getCode() const { return code; }
    const std::string& getResult() const { return result; }
    void setCode(std::string value) { code = std::move(value); }
    void setResult(std::string value) { result = std::move(value); }

private:
    std::string code;
    std::string result;
};

struct PlayerInfo_ServerData {
    int player_uid = 0;
    std::string player_id;
    std::string player_name;
    std::string member_id;
    int player_level = 0;
    int player_exp = 0;
    int selected_char_uid = 0;
    double lasted_attendance_timestamp = 0;
    int attendance_count = 0;
    int guide_last_complete_sequence = 0;
    double create_at_timestamp = 0;
    int status = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerInfo_ServerData, (),
                      (player_uid, player_id, player_name, member_id, player_level, player_exp, selected_char_uid,
                       lasted_attendance_timestamp, attendance_count, guide_last_complete_sequence, create_at_timestamp,
                       status))

struct PlayerChatBlockData_ServerData {
    int player_uid = 0;
    int block_player_uid = 0;
    std::string block_player_name;
};
BOOST_DESCRIBE_STRUCT(PlayerChatBlockData_ServerData, (), (player_uid, block_player_uid, block_player_name))

/// One wallet currency, addressed by its item id.
struct PlayerCurrencyInfo_ServerData {
    int player_uid = 0;
    int currency_id = 0;
    double currency_amount = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerCurrencyInfo_ServerData, (), (player_uid, currency_id, currency_amount))

struct KnightInfo_ServerData {
    int char_uid = 0;
    int player_uid = 0;
    int char_id = 0;
    int char_promo_id = 0;
    int char_level = 0;
    double char_exp = 0;
    bool is_selected = false;
    bool is_enabled = false;
    int open_skill_slot_id = 0;
    int open_ally_slot_id = 0;
    int farm_clear_max_stage_id = 0;
    int farm_progress_stage_id = 0;
    int farm_reach_max_stage_id = 0;
    int savage_monster_best_kill_count = 0;
    int phantom_best_id = 0;
    double well_best_damage = 0;
    int bounty_best_id = 0;
    int promo_ability_deck_id = 0;
};
BOOST_DESCRIBE_STRUCT(KnightInfo_ServerData, (),
                      (char_uid, player_uid, char_id, char_promo_id, char_level, char_exp, is_selected, is_enabled,
                       open_skill_slot_id, open_ally_slot_id, farm_clear_max_stage_id, farm_progress_stage_id,
                       farm_reach_max_stage_id, savage_monster_best_kill_count, phantom_best_id, well_best_damage,
                       bounty_best_id, promo_ability_deck_id))

/// One stat as the server computes it; `stat_id` is a row of the character stat chart.
struct KnightStatInfo_ServerData {
    int char_uid = 0;
    int stat_id = 0;
    double stat_value = 0;
};
BOOST_DESCRIBE_STRUCT(KnightStatInfo_ServerData, (), (char_uid, stat_id, stat_value))

struct KnightTrainingInfo_ServerData {
    int char_uid = 0;
    int training_id = 0;
    int training_level = 0;
};
BOOST_DESCRIBE_STRUCT(KnightTrainingInfo_ServerData, (), (char_uid, training_id, training_level))

struct KnightEnhanceInfo_ServerData {
    int char_uid = 0;
    int enhance_id = 0;
    int enhance_level = 0;
};
BOOST_DESCRIBE_STRUCT(KnightEnhanceInfo_ServerData, (), (char_uid, enhance_id, enhance_level))

struct BattleFarmListInfo_ServerData {
    int player_uid = 0;
    int farm_stage_id = 0;
    int clear_count = 0;
};
BOOST_DESCRIBE_STRUCT(BattleFarmListInfo_ServerData, (), (player_uid, farm_stage_id, clear_count))

struct ItemResponseInfo_ServerData {
    int item_id = 0;
    double item_count = 0;
};
BOOST_DESCRIBE_STRUCT(ItemResponseInfo_ServerData, (), (item_id, item_count))

/// One entry of a farm stage's reward table: the id a kill earns and what it pays.
struct FarmStageMonsterInfo_ServerData {
    std::string reward_id;
    std::vector<ItemResponseInfo_ServerData> reward_list;
};
BOOST_DESCRIBE_STRUCT(FarmStageMonsterInfo_ServerData, (), (reward_id, reward_list))

struct FarmStageInfo_ServerData {
    std::vector<std::vector<FarmStageMonsterInfo_ServerData>> wave_list;
    std::optional<FarmStageMonsterInfo_ServerData> boss;
};
BOOST_DESCRIBE_STRUCT(FarmStageInfo_ServerData, (), (wave_list, boss))

/// How often one reward id was earned since the last upload.
struct FarmStageRewardRequestIDData_ServerData {
    std::string reward_id;
    int reward_count = 0;
};
BOOST_DESCRIBE_STRUCT(FarmStageRewardRequestIDData_ServerData, (), (reward_id, reward_count))

struct MonsterRewardData_ServerData {
    int item_id = 0;
    double item_count = 0;
};
BOOST_DESCRIBE_STRUCT(MonsterRewardData_ServerData, (), (item_id, item_count))

struct SkillResponseInfo_ServerData {
    int skill_id = 0;
    double skill_count = 0;
    int skill_rate = 0;
};
BOOST_DESCRIBE_STRUCT(SkillResponseInfo_ServerData, (), (skill_id, skill_count, skill_rate))

struct AllyResponseInfo_ServerData {
    int ally_id = 0;
    double ally_count = 0;
    int ally_rate_rate = 0;
};
BOOST_DESCRIBE_STRUCT(AllyResponseInfo_ServerData, (), (ally_id, ally_count, ally_rate_rate))

/// The level reward of one gacha kind; `rewarded_timestamp` is 0 until it is claimed.
struct PlayerGachaRewardInfo_ServerData {
    int player_uid = 0;
    int gacha_type = 0;
    int gacha_level = 0;
    int rewarded_timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerGachaRewardInfo_ServerData, (), (player_uid, gacha_type, gacha_level, rewarded_timestamp))

struct PlayerGachaInfo_ServerData {
    int gacha_type = 0;
    int gacha_level = 0;
    int gacha_count = 0;
    double gacha_ad_limit_timestamp = 0;
    double gacha_ad_init_timestamp = 0;
    int gacha_today_buy_count = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerGachaInfo_ServerData, (),
                      (gacha_type, gacha_level, gacha_count, gacha_ad_limit_timestamp, gacha_ad_init_timestamp,
                       gacha_today_buy_count))

struct KnightEquipInfo_ServerData {
    int char_uid = 0;
    int equip_type = 0;
    int equip_id = 0;
};
BOOST_DESCRIBE_STRUCT(KnightEquipInfo_ServerData, (), (char_uid, equip_type, equip_id))

struct EquipCollectionInfo_ServerData {
    int player_uid = 0;
    int equip_set_type = 0;
    int equip_set_level = 0;
};
BOOST_DESCRIBE_STRUCT(EquipCollectionInfo_ServerData, (), (player_uid, equip_set_type, equip_set_level))

/// One owned equipment item; a non-zero `first_rewarded_timestamp` means its first reward was claimed.
struct EquipDataInfo_ServerData {
    int player_uid = 0;
    int equip_id = 0;
    int equip_count = 0;
    int equip_grade = 0;
    int equip_level = 0;
    float first_rewarded_timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(EquipDataInfo_ServerData, (),
                      (player_uid, equip_id, equip_count, equip_grade, equip_level, first_rewarded_timestamp))

struct SkillSlotInfo_ServerData {
    int player_uid = 0;
    int skill_deck_id = 0;
    int skill_slot_id = 0;
    int skill_id = 0;
};
BOOST_DESCRIBE_STRUCT(SkillSlotInfo_ServerData, (), (player_uid, skill_deck_id, skill_slot_id, skill_id))

struct SkillInfo_ServerData {
    int player_uid = 0;
    int skill_id = 0;
    int skill_count = 0;
    int skill_level = 0;
};
BOOST_DESCRIBE_STRUCT(SkillInfo_ServerData, (), (player_uid, skill_id, skill_count, skill_level))

struct AllySlotInfo_ServerData {
    int char_uid = 0;
    int ally_deck_id = 0;
    int ally_slot_id = 0;
    int ally_id = 0;
};
BOOST_DESCRIBE_STRUCT(AllySlotInfo_ServerData, (), (char_uid, ally_deck_id, ally_slot_id, ally_id))

struct AllyInfo_ServerData {
    int player_uid = 0;
    int ally_id = 0;
    int ally_level = 0;
    int ally_count = 0;
};
BOOST_DESCRIBE_STRUCT(AllyInfo_ServerData, (), (player_uid, ally_id, ally_level, ally_count))

struct AllyPartyReward_ServerData {
    int player_uid = 0;
    int ally_party_type = 0;
    int ally_party_level = 0;
    int rewarded_timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(AllyPartyReward_ServerData, (),
                      (player_uid, ally_party_type, ally_party_level, rewarded_timestamp))

struct AdBuffServerInfo_ServerData {
    int player_uid = 0;
    int buff_id = 0;
    int buff_count = 0;
    double expired_ad_timestamp = 0;
    double expired_buff_timestamp = 0;
    double init_timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(AdBuffServerInfo_ServerData, (),
                      (player_uid, buff_id, buff_count, expired_ad_timestamp, expired_buff_timestamp, init_timestamp))

struct PromoAbilityInfo_ServerData {
    int char_uid = 0;
    int promo_ability_deck_id = 0;
    int promo_ability_slot_id = 0;
    int promo_ability_rarity = 0;
    int stat_id = 0;
    double stat_value = 0;
    bool is_lock = false;
};
BOOST_DESCRIBE_STRUCT(PromoAbilityInfo_ServerData, (),
                      (char_uid, promo_ability_deck_id, promo_ability_slot_id, promo_ability_rarity, stat_id,
                       stat_value, is_lock))

struct QuestInfo_ServerData {
    int player_uid = 0;
    int quest_id = 0;
    int quest_type = 0;
    int quest_sub_type = 0;
    double quest_count = 0;
    double quest_except_count = 0;
    double quest_daily_init_timestamp = 0;
    double quest_daily_reward_timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(QuestInfo_ServerData, (),
                      (player_uid, quest_id, quest_type, quest_sub_type, quest_count, quest_except_count,
                       quest_daily_init_timestamp, quest_daily_reward_timestamp))

/// One mail. Kinds 1 and 5 carry a shop product, 2 an item, 3 a skill and 4 an ally (by `reward_group_id`);
/// `title` and `content` are string keys.
struct MailBoxInfo_ServerData {
    int mail_uid = 0;
    int mailbox_type = 0;
    int shop_product_id = 0;
    int message_id = 0;
    int reward_group_id = 0;
    int reward_count = 0;
    double expired_timestamp = 0;
    std::string sender_id;
    bool is_received = false;
    std::string title;
    std::string content;
    std::string transaction_id;
};
BOOST_DESCRIBE_STRUCT(MailBoxInfo_ServerData, (),
                      (mail_uid, mailbox_type, shop_product_id, message_id, reward_group_id, reward_count,
                       expired_timestamp, sender_id, is_received, title, content, transaction_id))

struct PassInfo_ServerData {
    int player_uid = 0;
    int shop_product_id = 0;
    int rewarded_free_pass_id = 0;
    int rewarded_paid_pass_id = 0;
    double init_timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(PassInfo_ServerData, (),
                      (player_uid, shop_product_id, rewarded_free_pass_id, rewarded_paid_pass_id, init_timestamp))

/// Purchase state of one shop product; an active ad-removal product makes the player ad-free.
struct ShopProductInfo_ServerData {
    int player_uid = 0;
    int shop_product_id = 0;
    int purchase_count = 0;
    int purchase_accumulate_count = 0;
    double init_timestamp = 0;
    double expired_ad_timestamp = 0;
    bool is_active = false;
};
BOOST_DESCRIBE_STRUCT(ShopProductInfo_ServerData, (),
                      (player_uid, shop_product_id, purchase_count, purchase_accumulate_count, init_timestamp,
                       expired_ad_timestamp, is_active))

/// Kills by one ally during a battle, sent with the battle's result.
struct PlayerAllyFriendshipCount {
    int ally_id = 0;
    int kill_count = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerAllyFriendshipCount, (), (ally_id, kill_count))

}  // namespace Varnholt
