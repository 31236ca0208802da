/*
 * Defines the plain structs that OrvServerManager fills and turns into JSON for its requests, and
 * those its reply handlers receive. Each struct is followed by a BOOST_DESCRIBE_STRUCT naming its
 * bases and members; code that walks the description sees only what is listed, so a new field has
 * to be added in both places. Replies derive from ResponseEnvelope, whose error_code the sign-in
 * handlers test before they read anything else. The login reply also derives from LoginSnapshot, a
 * base it shares with the manager, so its lists move over as one block.
 */
#pragma once
// Requests and replies of the account, player and knight endpoints: platform authentication, account and
// knight creation, login and its snapshot, nicknames, player and knight queries, leaving, chat blocks.
// A nested record that a reply may leave out is optional, so that a handler can tell it from zeros.

#include "net/records/server_data.h"

namespace Varnholt {

// Built by brace initialisation in API_Player_AuthRequest, so the field order matters: member_id
// and token are both strings, and swapping them would still compile.
struct PlayerAuthRequest {
    std::string member_id;
    std::string token;  // the platform's sign-in token of that member
    // Filled from IsCheatState(): true when a live scene manager reports a build other than
    // Product, false without a manager.
    bool is_cheat = false;
};
// The first list names the described bases, empty here, and the second the members. A misspelt
// member fails to compile, but a forgotten one goes unnoticed.
BOOST_DESCRIBE_STRUCT(PlayerAuthRequest, (), (member_id, token, is_cheat))

struct PlayerCreateRequest {
    // Comes from the memberId link and is empty when that link is not set, whereas
    // PlayerAuthRequest takes its id from the PlatformUser it is given.
    std::string member_id;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(PlayerCreateRequest, (), (member_id, is_cheat))

struct PlayerKnightCreateRequest {
    std::string member_id;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(PlayerKnightCreateRequest, (), (member_id, is_cheat))

struct PlayerLeaveRequest {
    int player_uid = 0;
    // Stands between the uid and the flag in the sender's brace initialisation, so moving this
    // field would put the status into the wrong place.
    int status = 0;  // the sender sends 11
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(PlayerLeaveRequest, (), (player_uid, status, is_cheat))

struct LoginRequest {
    // Copied from the current player record, both at sign-in and at the daily re-login; without a
    // record no login is sent.
    int player_uid = 0;
    std::string refresh_token;  // always sent, always empty
};
BOOST_DESCRIBE_STRUCT(LoginRequest, (), (player_uid, refresh_token))

struct PlayerSetNameRequest {
    int player_uid = 0;
    std::string player_name;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(PlayerSetNameRequest, (), (player_uid, player_name, is_cheat))

/// A nickname change paid with currency.
struct PlayerPaidSetNameRequest {
    int player_uid = 0;
    std::string player_name;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(PlayerPaidSetNameRequest, (), (player_uid, player_name, is_cheat))

/// `player_uid` is the player asked about: the own one, or another player's for a profile.
struct PlayerGetAllRequest {
    int player_uid = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerGetAllRequest, (), (player_uid))

struct KnightCreateRequest {
    int player_uid = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(KnightCreateRequest, (), (player_uid, is_cheat))

struct KnightGetAllRequest {
    int player_uid = 0;
    // Taken from the player's selected_char_uid. The sender never passes 0, because a player
    // without a selected knight is sent to knight-create instead.
    int char_uid = 0;
};
BOOST_DESCRIBE_STRUCT(KnightGetAllRequest, (), (player_uid, char_uid))

struct PlayerChatBlockRequest {
    int player_uid = 0;
    // Has the same type as player_uid, so mixing up the two in a brace initialisation would
    // compile and exchange the two players.
    int block_player_uid = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(PlayerChatBlockRequest, (), (player_uid, block_player_uid, is_cheat))

struct PlayerChatUnBlockRequest {
    int player_uid = 0;
    int unblock_player_uid = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(PlayerChatUnBlockRequest, (), (player_uid, unblock_player_uid, is_cheat))

struct PlayerAuthResponse : ResponseEnvelope {
    std::string token;
    bool is_auth = false;
    bool is_new = false;  // the member has no game account yet
    // Read only when is_new is false. If it is empty then, the handler treats the member like a
    // new one and starts the account creation.
    std::optional<PlayerInfo_ServerData> player;
};
BOOST_DESCRIBE_STRUCT(PlayerAuthResponse, (ResponseEnvelope), (token, is_auth, is_new, player))

struct PlayerCreateResponse : ResponseEnvelope {
    std::optional<PlayerInfo_ServerData> player;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::string session_token;
};
BOOST_DESCRIBE_STRUCT(PlayerCreateResponse, (ResponseEnvelope), (player, currency_list, session_token))

struct PlayerKnightCreateResponse : ResponseEnvelope {
    // CreateAccount waits for this and the knight below; a reply with just one of them does not
    // let it go on to the login.
    std::optional<PlayerInfo_ServerData> player;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::string session_token;  // the bearer token of the requests that follow
    std::optional<KnightInfo_ServerData> knight;
    std::vector<KnightStatInfo_ServerData> knight_stat_list;
    std::vector<KnightTrainingInfo_ServerData> knight_training_list;
    std::vector<KnightEnhanceInfo_ServerData> knight_enhance_list;
};
BOOST_DESCRIBE_STRUCT(PlayerKnightCreateResponse, (ResponseEnvelope),
                      (player, currency_list, session_token, knight, knight_stat_list, knight_training_list,
                       knight_enhance_list))

struct PlayerLeaveResponse : ResponseEnvelope {
    // When this is empty, the leave handler keeps the old record.
    std::optional<PlayerInfo_ServerData> player;
};
BOOST_DESCRIBE_STRUCT(PlayerLeaveResponse, (ResponseEnvelope), (player))

/// The login snapshot: the 22 lists from `item_list` to `shop_product_list`.
struct LoginSnapshot {
    // Besides the full login, player-get-all and the daily re-login also replace this list and
    // currency_list.
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<QuestInfo_ServerData> quest_list;
    // The player and knight queries do not carry this list; of the sign-in replies, only a
    // complete login replaces it. The same holds for the chat blocks, mailbox and shop products.
    std::vector<PassInfo_ServerData> pass_list;
    std::vector<EquipDataInfo_ServerData> equip_list;
    std::vector<SkillInfo_ServerData> skill_list;
    std::vector<AdBuffServerInfo_ServerData> buff_list;
    std::vector<EquipCollectionInfo_ServerData> equip_collection_list;
    std::vector<PlayerGachaInfo_ServerData> player_gacha_list;
    std::vector<PlayerGachaRewardInfo_ServerData> player_gacha_reward_list;
    std::vector<PlayerChatBlockData_ServerData> player_chat_block_list;
    std::vector<AllyInfo_ServerData> ally_list;
    std::vector<AllyPartyReward_ServerData> ally_party_reward_list;
    // From here to knight_promo_ability_list the names and types match those of
    // KnightGetAllResponse, so that its handler can move each list straight into the manager.
    std::vector<KnightEquipInfo_ServerData> knight_equip_list;
    std::vector<SkillSlotInfo_ServerData> knight_skill_list;
    std::vector<AllySlotInfo_ServerData> knight_ally_list;
    std::vector<KnightStatInfo_ServerData> knight_stat_list;
    std::vector<KnightTrainingInfo_ServerData> knight_training_list;
    std::vector<KnightEnhanceInfo_ServerData> knight_enhance_list;
    std::vector<PromoAbilityInfo_ServerData> knight_promo_ability_list;
    std::vector<MailBoxInfo_ServerData> mailbox_list;
    std::vector<ShopProductInfo_ServerData> shop_product_list;
};
// Has to name every list above. The manager's block move works on the struct itself and would
// carry an unlisted member, but code that walks the description would pass it by.
BOOST_DESCRIBE_STRUCT(LoginSnapshot, (),
                      (item_list, currency_list, quest_list, pass_list, equip_list, skill_list, buff_list,
                       equip_collection_list, player_gacha_list, player_gacha_reward_list, player_chat_block_list,
                       ally_list, ally_party_reward_list, knight_equip_list, knight_skill_list, knight_ally_list,
                       knight_stat_list, knight_training_list, knight_enhance_list, knight_promo_ability_list,
                       mailbox_list, shop_product_list))

/// The head of a login reply; its snapshot lists follow (see LoginResponse).
struct LoginResponseHead : ResponseEnvelope {
    // Empty means an incomplete account: the sign-in handler drops its record and creates the
    // account again, while the daily re-login keeps the old record.
    std::optional<PlayerInfo_ServerData> player;
    // The sign-in handler copies this even when it is empty, which also leads to account creation;
    // the daily re-login does not read it.
    std::optional<KnightInfo_ServerData> knight;
    std::string session_token;  // the bearer token
};
BOOST_DESCRIBE_STRUCT(LoginResponseHead, (ResponseEnvelope), (player, knight, session_token))

/// Envelope, player, knight and token first, then the 22 snapshot lists.
struct LoginResponse : LoginResponseHead, LoginSnapshot {};
// The member list is empty because the struct adds nothing of its own. Its content is found
// through the two bases, head before snapshot, so both must stay listed.
BOOST_DESCRIBE_STRUCT(LoginResponse, (LoginResponseHead, LoginSnapshot), ())

struct PlayerSetNameResponse : ResponseEnvelope {
    // Replaces the whole player record when present. When it is empty the old record stays, and
    // the login result is sent all the same.
    std::optional<PlayerInfo_ServerData> player;
};
BOOST_DESCRIBE_STRUCT(PlayerSetNameResponse, (ResponseEnvelope), (player))

struct PlayerPaidSetNameResponse : ResponseEnvelope {
    std::optional<PlayerInfo_ServerData> player;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;  // the wallet after paying
};
BOOST_DESCRIBE_STRUCT(PlayerPaidSetNameResponse, (ResponseEnvelope), (player, currency_list))

struct PlayerGetAllResponse : ResponseEnvelope {
    // Its player_name and selected_char_uid decide how the sign-in goes on: an empty name asks for
    // a nickname, and a selected knight of 0 stops the chain.
    std::optional<PlayerInfo_ServerData> player;
    std::vector<QuestInfo_ServerData> quest_list;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<EquipDataInfo_ServerData> equip_list;
    std::vector<SkillInfo_ServerData> skill_list;
    std::vector<AdBuffServerInfo_ServerData> buff_list;
    std::vector<EquipCollectionInfo_ServerData> equip_collection_list;
    std::vector<PlayerGachaInfo_ServerData> player_gacha_list;
    std::vector<PlayerGachaRewardInfo_ServerData> player_gacha_reward_list;
    std::vector<AllyInfo_ServerData> ally_list;
    std::vector<AllyPartyReward_ServerData> ally_party_reward_list;
};
BOOST_DESCRIBE_STRUCT(PlayerGetAllResponse, (ResponseEnvelope),
                      (player, quest_list, currency_list, item_list, equip_list, skill_list, buff_list,
                       equip_collection_list, player_gacha_list, player_gacha_reward_list, ally_list,
                       ally_party_reward_list))

struct KnightCreateResponse : ResponseEnvelope {
    // The sign-in handler checks only the error code of this reply and then fetches player and
    // knight through the two get-all queries.
    std::optional<KnightInfo_ServerData> knight;
    std::vector<KnightStatInfo_ServerData> knight_stat_list;
    std::vector<KnightTrainingInfo_ServerData> knight_training_list;
    std::vector<KnightEnhanceInfo_ServerData> knight_enhance_list;
};
BOOST_DESCRIBE_STRUCT(KnightCreateResponse, (ResponseEnvelope),
                      (knight, knight_stat_list, knight_training_list, knight_enhance_list))

struct KnightGetAllResponse : ResponseEnvelope {
    // When this is empty the manager keeps its old knight, but the lists below still replace the
    // old ones.
    std::optional<KnightInfo_ServerData> knight;
    std::vector<KnightEquipInfo_ServerData> knight_equip_list;
    std::vector<SkillSlotInfo_ServerData> knight_skill_list;
    std::vector<AllySlotInfo_ServerData> knight_ally_list;
    std::vector<KnightStatInfo_ServerData> knight_stat_list;
    std::vector<KnightTrainingInfo_ServerData> knight_training_list;
    std::vector<KnightEnhanceInfo_ServerData> knight_enhance_list;
    std::vector<PromoAbilityInfo_ServerData> knight_promo_ability_list;
};
BOOST_DESCRIBE_STRUCT(KnightGetAllResponse, (ResponseEnvelope),
                      (knight, knight_equip_list, knight_skill_list, knight_ally_list, knight_stat_list,
                       knight_training_list, knight_enhance_list, knight_promo_ability_list))

/// The whole block list after the change.
struct PlayerChatBlockResponse : ResponseEnvelope {
    std::vector<PlayerChatBlockData_ServerData> player_chat_block_list;
};
BOOST_DESCRIBE_STRUCT(PlayerChatBlockResponse, (ResponseEnvelope), (player_chat_block_list))

struct PlayerChatUnBlockResponse : ResponseEnvelope {
    std::vector<PlayerChatBlockData_ServerData> player_chat_block_list;
};
BOOST_DESCRIBE_STRUCT(PlayerChatUnBlockResponse, (ResponseEnvelope), (player_chat_block_list))

}  // namespace Varnholt
