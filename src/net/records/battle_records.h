/*
 * Declares the battle traffic as plain data records, each followed by a Boost.Describe line that
 * lists its fields, so that generic code can walk a record by field name. Requests stand alone and
 * name the player by `player_uid`; replies derive from `ResponseEnvelope`. In the dungeon modes a
 * start reply yields a `battle_token` that the matching finish request carries back, so start must
 * be answered before finish is built. The farming stage has no token and is tied together by
 * `farm_stage_id`. A new field has to be added in two places, the struct and its describe list.
 */
#pragma once
// Requests and replies of the farming stage, the four dungeon modes (start, finish, sweep), the access-time
// heartbeat and the offline reward. The five finish requests carry `retry_count`, which makes them the only
// requests that are sent again on a time-out.

#include "net/records/server_data.h"

namespace Varnholt {

/// How a battle ended, as the finish requests send it.
enum class BattleFinish_Type { None = 0, Success = 1, Fail = 2, GiveUp = 3 };

/// Asked for by nothing: the server client holds one, and no sender fills it.
struct BattleFarmGetAllRequest {
    // Every number and flag in these records has an initialiser, so a partly filled record holds 0
    // or false instead of an indeterminate value.
    int player_uid = 0;
    int char_uid = 0;
};
// The first parentheses hold the bases, the second the fields. The macro must follow the finished
// struct in the same namespace, because its descriptors are found through argument-dependent
// lookup. A misspelt field stops the build, but a field left out still compiles and is simply not
// seen by code that walks the description.
BOOST_DESCRIBE_STRUCT(BattleFarmGetAllRequest, (), (player_uid, char_uid))

struct BattleFarmStartRequest {
    int player_uid = 0;
    int char_uid = 0;
    // The start and finish replies have a field of the same name, so a reply can name its stage
    // without the request at hand.
    int farm_stage_id = 0;
    bool is_cheat = false;
};
// Descriptors come in the order written here, which is kept equal to the declaration order.
BOOST_DESCRIBE_STRUCT(BattleFarmStartRequest, (), (player_uid, char_uid, farm_stage_id, is_cheat))

/// `monster_kill_count` is the sum of the `reward_count`s of `reward_id_list`.
struct BattleFarmRewardMonsterRequest {
    int player_uid = 0;
    int char_uid = 0;
    int farm_stage_id = 0;
    std::vector<FarmStageRewardRequestIDData_ServerData> reward_id_list;
    // Ally kills travel separately from the total. The farm reward and finish requests and the
    // dungeon finishes and sweeps have this list; the start requests do not, as nothing has been
    // killed yet.
    std::vector<PlayerAllyFriendshipCount> ally_monster_kill_count_list;
    // This is not the length of `reward_id_list`, since one entry can stand for several kills: two
    // entries with `reward_count` 3 and 2 give 5 here.
    int monster_kill_count = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(BattleFarmRewardMonsterRequest, (),
                      (player_uid, char_uid, farm_stage_id, reward_id_list, ally_monster_kill_count_list,
                       monster_kill_count, is_cheat))

struct BattleFarmFinishRequest {
    int player_uid = 0;
    int char_uid = 0;
    int farm_stage_id = 0;
    // Kept as an int, so the scoped enum needs an explicit cast: `GiveUp` goes out as 3. A field
    // nobody sets stays 0, which is `None` and not a success.
    int battle_finish_type = 0;  // a BattleFinish_Type value
    // A single id, unlike the list in the monster reward request.
    std::string reward_id;       // the boss's reward id
    std::vector<PlayerAllyFriendshipCount> ally_monster_kill_count_list;
    // There is no reward list in this record to add the total up from, so it has to be filled on
    // its own.
    int monster_kill_count = 0;
    // Having this field is what marks a request as one to send again, so removing it, or adding it
    // to another request, changes behaviour and not only data.
    int retry_count = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(BattleFarmFinishRequest, (),
                      (player_uid, char_uid, farm_stage_id, battle_finish_type, reward_id, ally_monster_kill_count_list,
                       monster_kill_count, retry_count, is_cheat))

struct DungeonSavageBattleStartRequest {
    // Savage names no dungeon id, neither here nor in its finish; Phantom and Bounty do in both.
    int player_uid = 0;
    int char_uid = 0;
};
BOOST_DESCRIBE_STRUCT(DungeonSavageBattleStartRequest, (), (player_uid, char_uid))

struct DungeonSavageBattleFinishRequest {
    int player_uid = 0;
    int char_uid = 0;
    std::vector<PlayerAllyFriendshipCount> ally_monster_kill_count_list;
    // This count and the finish type below are neighbouring ints, so swapping them in a positional
    // initialiser compiles without complaint.
    int monster_kill_count = 0;
    int battle_finish_type = 0;
    // Empty until it is copied from the start reply. The sweep request has no such field and so is
    // not tied to a start.
    std::string battle_token;  // from the start reply
    int retry_count = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(DungeonSavageBattleFinishRequest, (),
                      (player_uid, char_uid, ally_monster_kill_count_list, monster_kill_count, battle_finish_type,
                       battle_token, retry_count, is_cheat))

struct DungeonSavageBattleSweepRequest {
    int player_uid = 0;
    int char_uid = 0;
    // How many runs one request covers. A sweep has no finish type and no `retry_count`, so it is
    // not repeated after a time-out.
    int sweep_count = 0;
    std::vector<PlayerAllyFriendshipCount> ally_monster_kill_count_list;
};
BOOST_DESCRIBE_STRUCT(DungeonSavageBattleSweepRequest, (),
                      (player_uid, char_uid, sweep_count, ally_monster_kill_count_list))

struct DungeonPhantomBattleStartRequest {
    int player_uid = 0;
    int char_uid = 0;
    // Start, finish and sweep each carry this id; the token does not replace it in the finish.
    int phantom_id = 0;
};
BOOST_DESCRIBE_STRUCT(DungeonPhantomBattleStartRequest, (), (player_uid, char_uid, phantom_id))

struct DungeonPhantomBattleFinishRequest {
    int player_uid = 0;
    int char_uid = 0;
    int phantom_id = 0;
    std::vector<PlayerAllyFriendshipCount> ally_monster_kill_count_list;
    // The kill count comes after the token here but before the finish type in the Savage finish,
    // so a positional initialiser cannot be carried over from one mode to the other.
    int battle_finish_type = 0;
    std::string battle_token;
    int monster_kill_count = 0;
    int retry_count = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(DungeonPhantomBattleFinishRequest, (),
                      (player_uid, char_uid, phantom_id, ally_monster_kill_count_list, battle_finish_type, battle_token,
                       monster_kill_count, retry_count, is_cheat))

struct DungeonPhantomBattleSweepRequest {
    int player_uid = 0;
    int char_uid = 0;
    int phantom_id = 0;
    // Sits next to `phantom_id` with the same type: id 4 swept 2 times is {4, 2} in this order,
    // and the reverse would sweep id 2 four times.
    int sweep_count = 0;
    std::vector<PlayerAllyFriendshipCount> ally_monster_kill_count_list;
};
BOOST_DESCRIBE_STRUCT(DungeonPhantomBattleSweepRequest, (),
                      (player_uid, char_uid, phantom_id, sweep_count, ally_monster_kill_count_list))

struct DungeonBountyBattleStartRequest {
    int player_uid = 0;
    int char_uid = 0;
    // Bounty has a start and a finish only; there is no sweep record for this mode.
    int bounty_id = 0;
    int sleep_seconds = 0;  // sent as 0
    bool is_cheat = false;  // never set: always false
};
BOOST_DESCRIBE_STRUCT(DungeonBountyBattleStartRequest, (), (player_uid, char_uid, bounty_id, sleep_seconds, is_cheat))

struct DungeonBountyBattleFinishRequest {
    int player_uid = 0;
    int char_uid = 0;
    int bounty_id = 0;
    std::vector<PlayerAllyFriendshipCount> ally_monster_kill_count_list;
    int battle_finish_type = 0;
    // Comes from `DungeonBountyBattleStartResponse`. The token is a plain string in every mode, so
    // the compiler does not notice one taken from another mode's reply.
    std::string battle_token;
    int monster_kill_count = 0;
    int clear_ms = 0;  // never filled
    int retry_count = 0;
    int sleep_seconds = 0;  // sent as 10
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(DungeonBountyBattleFinishRequest, (),
                      (player_uid, char_uid, bounty_id, ally_monster_kill_count_list, battle_finish_type, battle_token,
                       monster_kill_count, clear_ms, retry_count, sleep_seconds, is_cheat))

struct DungeonWellBattleStartRequest {
    int player_uid = 0;
    int char_uid = 0;
};
BOOST_DESCRIBE_STRUCT(DungeonWellBattleStartRequest, (), (player_uid, char_uid))

struct DungeonWellBattleFinishRequest {
    int player_uid = 0;
    int char_uid = 0;
    // A double can go past the int limit of 2147483647 and still holds whole numbers exactly up to
    // 2^53. The Well finish is the only one of the four that reports damage.
    double clear_damage = 0;  // damage dealt
    std::vector<PlayerAllyFriendshipCount> ally_monster_kill_count_list;
    int battle_finish_type = 0;
    std::string battle_token;
    int monster_kill_count = 0;
    int retry_count = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(DungeonWellBattleFinishRequest, (),
                      (player_uid, char_uid, clear_damage, ally_monster_kill_count_list, battle_finish_type,
                       battle_token, monster_kill_count, retry_count, is_cheat))

struct DungeonWellBattleSweepRequest {
    int player_uid = 0;
    int char_uid = 0;
    // The Well sweep sends a count but no damage, unlike the finish.
    int sweep_count = 0;
    std::vector<PlayerAllyFriendshipCount> ally_monster_kill_count_list;
};
BOOST_DESCRIBE_STRUCT(DungeonWellBattleSweepRequest, (),
                      (player_uid, char_uid, sweep_count, ally_monster_kill_count_list))

/// The heartbeat: the access time the server gave last, and the device clock in Unix seconds.
struct PlayerAccessTimeSetRequest {
    // No `char_uid` here: access time belongs to the player, not to one knight.
    int player_uid = 0;
    // The timestamps are 64 bits wide because Unix seconds outgrow a signed 32-bit int, whose
    // limit is 2147483647.
    std::int64_t prev_access_timestamp = 0;
    std::int64_t client_local_timestamp = 0;
    std::int64_t client_utc_timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerAccessTimeSetRequest, (),
                      (player_uid, prev_access_timestamp, client_local_timestamp, client_utc_timestamp))

struct OfflineRewardRequest {
    // The request does not say how long the player was away; the seconds come the other way, in
    // the heartbeat's reply.
    int player_uid = 0;
    int char_uid = 0;
    bool is_ad_offline_reward = false;  // claimed with an advertisement
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(OfflineRewardRequest, (), (player_uid, char_uid, is_ad_offline_reward, is_cheat))

struct BattleFarmGetAllResponse : ResponseEnvelope {
    // An empty optional means that the reply brought no knight. Test it before use: dereferencing
    // an empty one is undefined behaviour, and `value()` throws. A list offers no such
    // distinction, as absent and empty look the same.
    std::optional<KnightInfo_ServerData> knight;
    std::vector<BattleFarmListInfo_ServerData> battle_farm_list;
};
BOOST_DESCRIBE_STRUCT(BattleFarmGetAllResponse, (ResponseEnvelope), (knight, battle_farm_list))

/// The stage's pre-rolled reward tables, for its normal monsters and for its boss.
struct BattleFarmStartResponse : ResponseEnvelope {
    int farm_stage_id = 0;
    std::optional<KnightInfo_ServerData> knight;
    // Both reward lists have the same element type, so only the field name keeps normal and boss
    // rewards apart.
    std::vector<FarmStageMonsterInfo_ServerData> normal_reward_list;
    std::vector<FarmStageMonsterInfo_ServerData> boss_reward_list;
};
BOOST_DESCRIBE_STRUCT(BattleFarmStartResponse, (ResponseEnvelope),
                      (farm_stage_id, knight, normal_reward_list, boss_reward_list))

struct BattleFarmRewardMonsterResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<EquipDataInfo_ServerData> equip_list;
    std::vector<QuestInfo_ServerData> quest_list;
    // Ally state comes back with this reply; the farm finish reply has no ally list and brings the
    // knight's skill slots instead.
    std::vector<AllyInfo_ServerData> ally_list;
};
BOOST_DESCRIBE_STRUCT(BattleFarmRewardMonsterResponse, (ResponseEnvelope),
                      (knight, currency_list, item_list, equip_list, quest_list, ally_list))

struct BattleFarmFinishResponse : ResponseEnvelope {
    int farm_stage_id = 0;
    std::optional<KnightInfo_ServerData> knight;
    std::vector<SkillSlotInfo_ServerData> knight_skill_list;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<EquipDataInfo_ServerData> equip_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(BattleFarmFinishResponse, (ResponseEnvelope),
                      (farm_stage_id, knight, knight_skill_list, currency_list, item_list, equip_list, quest_list))

/// What the four dungeon starts answer: the token that their finish sends back.
struct DungeonBattleStartResponse : ResponseEnvelope {
    std::string battle_token;
};
// Naming the base lets a walk that includes inherited members reach the envelope's fields. Left
// out, the code would compile and those fields would be skipped.
BOOST_DESCRIBE_STRUCT(DungeonBattleStartResponse, (ResponseEnvelope), (battle_token))

struct DungeonSavageBattleStartResponse : DungeonBattleStartResponse {};
// A description is not inherited, so even an empty derived struct needs its own line. The token is
// reached through the base, and the separate type lets overloads and templates tell the modes
// apart.
BOOST_DESCRIBE_STRUCT(DungeonSavageBattleStartResponse, (DungeonBattleStartResponse), ())

struct DungeonSavageBattleFinishResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<AllyInfo_ServerData> ally_list;
    std::vector<EquipDataInfo_ServerData> equip_list;
    std::vector<QuestInfo_ServerData> quest_list;
    // Same element type as `item_list`, so assigning one to the other by mistake compiles.
    std::vector<ItemResponseInfo_ServerData> pick_item_list;
};
BOOST_DESCRIBE_STRUCT(DungeonSavageBattleFinishResponse, (ResponseEnvelope),
                      (knight, currency_list, item_list, ally_list, equip_list, quest_list, pick_item_list))

/// The Savage finish's fields with `pick_item_list` before `quest_list`.
struct DungeonSavageBattleSweepResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<AllyInfo_ServerData> ally_list;
    std::vector<EquipDataInfo_ServerData> equip_list;
    std::vector<ItemResponseInfo_ServerData> pick_item_list;
    // The different field order is why this type repeats the fields instead of deriving from the
    // finish reply, as the Phantom and Well sweeps do.
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(DungeonSavageBattleSweepResponse, (ResponseEnvelope),
                      (knight, currency_list, item_list, ally_list, equip_list, pick_item_list, quest_list))

struct DungeonPhantomBattleStartResponse : DungeonBattleStartResponse {};
BOOST_DESCRIBE_STRUCT(DungeonPhantomBattleStartResponse, (DungeonBattleStartResponse), ())

struct DungeonPhantomBattleFinishResponse : ResponseEnvelope {
    // Phantom replies have no currency or equipment list, unlike Savage.
    std::optional<KnightInfo_ServerData> knight;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<AllyInfo_ServerData> ally_list;
    std::vector<ItemResponseInfo_ServerData> pick_item_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(DungeonPhantomBattleFinishResponse, (ResponseEnvelope),
                      (knight, item_list, ally_list, pick_item_list, quest_list))

struct DungeonPhantomBattleSweepResponse : DungeonPhantomBattleFinishResponse {};
// Since the sweep derives from the finish, a field added to the finish reply appears in the sweep
// reply too.
BOOST_DESCRIBE_STRUCT(DungeonPhantomBattleSweepResponse, (DungeonPhantomBattleFinishResponse), ())

struct DungeonBountyBattleStartResponse : DungeonBattleStartResponse {};
BOOST_DESCRIBE_STRUCT(DungeonBountyBattleStartResponse, (DungeonBattleStartResponse), ())

struct DungeonBountyBattleFinishResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<AllyInfo_ServerData> ally_list;
    // Bounty's name for this list differs from the `pick_item_list` of the other modes, and the
    // described name follows the member, so code that looks fields up by name has to expect both.
    std::vector<ItemResponseInfo_ServerData> pick_reward_item_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(DungeonBountyBattleFinishResponse, (ResponseEnvelope),
                      (knight, currency_list, item_list, ally_list, pick_reward_item_list, quest_list))

struct DungeonWellBattleStartResponse : DungeonBattleStartResponse {};
BOOST_DESCRIBE_STRUCT(DungeonWellBattleStartResponse, (DungeonBattleStartResponse), ())

struct DungeonWellBattleFinishResponse : ResponseEnvelope {
    // The same fields as the Phantom finish, but an independent type: a change to one does not
    // reach the other.
    std::optional<KnightInfo_ServerData> knight;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<AllyInfo_ServerData> ally_list;
    std::vector<ItemResponseInfo_ServerData> pick_item_list;
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(DungeonWellBattleFinishResponse, (ResponseEnvelope),
                      (knight, item_list, ally_list, pick_item_list, quest_list))

struct DungeonWellBattleSweepResponse : DungeonWellBattleFinishResponse {};
BOOST_DESCRIBE_STRUCT(DungeonWellBattleSweepResponse, (DungeonWellBattleFinishResponse), ())

struct PlayerAccessTimeSetResponse : ResponseEnvelope {
    std::int64_t last_access_timestamp = 0;  // sent back as `prev_access_timestamp` with the next heartbeat
    // A duration and not a point in time, so an int is enough: 3600 means one hour.
    int offline_reward_seconds = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerAccessTimeSetResponse, (ResponseEnvelope), (last_access_timestamp, offline_reward_seconds))

struct OfflineRewardResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
};
BOOST_DESCRIBE_STRUCT(OfflineRewardResponse, (ResponseEnvelope), (knight, currency_list, item_list))

}  // namespace Varnholt
