/*
 * Plain data holders, each paired with a Boost.Describe declaration through which reflection code
 * can walk its members by name. Requests stand alone and begin with the player's uid, while
 * replies derive directly or through another reply from ResponseEnvelope, so its error_code has to
 * be checked before the payload is used. Payload fields are lists or optionals of the nested
 * records from server_data.h, which also brings in the standard headers used here. Nothing here
 * holds logic or shared state; the member names themselves are the contract with the server.
 */
#pragma once
// Requests and replies of the live services (advertisement buffs, quests, mail, the pass, the shop), of the
// chart archive's address and of the developer cheats that builds outside Product offer.

#include "net/records/server_data.h"

namespace Varnholt {

struct BuffAdSetRequest {
    int player_uid = 0;
    int buff_id = 0;  // the advertisement buff watched for
    bool is_cheat = false;
};
// A member left out of this list still compiles but is invisible to reflection, so a new field has
// to be added both to the struct and here. The declaration stays inside the namespace because
// Boost.Describe finds descriptors by argument-dependent lookup.
BOOST_DESCRIBE_STRUCT(BuffAdSetRequest, (), (player_uid, buff_id, is_cheat))

struct QuestGetAllRequest {
    int player_uid = 0;
};
BOOST_DESCRIBE_STRUCT(QuestGetAllRequest, (), (player_uid))

struct QuestProceedRequest {
    int player_uid = 0;
    int char_uid = 0;
    int quest_id = 0;
    // A double like quest_count in the quest record, so it can pass the int limit of 2147483647;
    // whole numbers stay exact up to 9007199254740992.
    double quest_add_count = 0;  // progress to add
};
BOOST_DESCRIBE_STRUCT(QuestProceedRequest, (), (player_uid, char_uid, quest_id, quest_add_count))

struct QuestRewardRequest {
    int player_uid = 0;
    int char_uid = 0;
    int quest_id = 0;
};
BOOST_DESCRIBE_STRUCT(QuestRewardRequest, (), (player_uid, char_uid, quest_id))

struct MailGetAllRequest {
    int player_uid = 0;
};
BOOST_DESCRIBE_STRUCT(MailGetAllRequest, (), (player_uid))

struct MailGetReceiveAllRequest {
    int player_uid = 0;
    // The values are the mailbox_type kinds listed at MailBoxInfo_ServerData: {3, 4} names skill
    // and ally mail. The list starts empty, so the sender has to fill in the kinds it wants.
    std::vector<int> mailbox_type_list;  // the mail kinds to receive
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(MailGetReceiveAllRequest, (), (player_uid, mailbox_type_list, is_cheat))

struct MailGetReceiveRequest {
    int player_uid = 0;
    // Matches mail_uid of a MailBoxInfo_ServerData entry, so this request names one mail where the
    // receive-all request names kinds.
    int mail_uid = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(MailGetReceiveRequest, (), (player_uid, mail_uid, is_cheat))

/// One pass step; the sender picks the free or the paid track's path for it.
struct PassRewardReceiveRequest {
    int player_uid = 0;
    int shop_product_id = 0;  // the pass
    int pass_id = 0;          // the step
};
BOOST_DESCRIBE_STRUCT(PassRewardReceiveRequest, (), (player_uid, shop_product_id, pass_id))

struct PassPaidRewardReceiveRequest {
    // Same three ints in the same order as the request above, yet a separate type. In a brace
    // initializer such as {7, 300, 4} the product comes before the step, and swapping the two
    // still compiles.
    int player_uid = 0;
    int shop_product_id = 0;
    int pass_id = 0;
};
BOOST_DESCRIBE_STRUCT(PassPaidRewardReceiveRequest, (), (player_uid, shop_product_id, pass_id))

struct PassFreePaidRewardReceiveAllRequest {
    int player_uid = 0;
    int shop_product_id = 0;
    int pass_id = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(PassFreePaidRewardReceiveAllRequest, (), (player_uid, shop_product_id, pass_id, is_cheat))

struct ShopProductPurchaseGetAllRequest {
    int player_uid = 0;
};
BOOST_DESCRIBE_STRUCT(ShopProductPurchaseGetAllRequest, (), (player_uid))

struct ShopProductPurchaseRequest {
    int player_uid = 0;
    int shop_product_id = 0;
    // The misspelling is part of the JSON key, so correcting it here would rename the key that is
    // sent.
    std::string purchase_transation_token;  // the store's token; the server's spelling
};
BOOST_DESCRIBE_STRUCT(ShopProductPurchaseRequest, (), (player_uid, shop_product_id, purchase_transation_token))

struct CheatCurrencySetRequest {
    int player_uid = 0;
    int currency_id = 0;
    double currency_amount = 0;  // the amount to set
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(CheatCurrencySetRequest, (), (player_uid, currency_id, currency_amount, is_cheat))

struct CheatItemSetRequest {
    int player_uid = 0;
    int item_id = 0;
    double item_count = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(CheatItemSetRequest, (), (player_uid, item_id, item_count, is_cheat))

struct CheatIKnightExpAddRequest {
    int player_uid = 0;
    // Experience belongs to a character, so this cheat needs the character's uid as well; the
    // currency and item cheats address the player alone.
    int char_uid = 0;
    double add_exp = 0;
    bool is_cheat = false;
};
BOOST_DESCRIBE_STRUCT(CheatIKnightExpAddRequest, (), (player_uid, char_uid, add_exp, is_cheat))

struct BuffAdSetResponse : ResponseEnvelope {
    // Optional, so a reply without a player stays distinguishable from a record whose fields are
    // all at their defaults. Test it before dereferencing.
    std::optional<PlayerInfo_ServerData> player;
    std::vector<AdBuffServerInfo_ServerData> buff_list;
};
BOOST_DESCRIBE_STRUCT(BuffAdSetResponse, (ResponseEnvelope), (player, buff_list))

struct QuestGetAllResponse : ResponseEnvelope {
    std::vector<QuestInfo_ServerData> quest_list;
};
BOOST_DESCRIBE_STRUCT(QuestGetAllResponse, (ResponseEnvelope), (quest_list))

struct QuestProceedResponse : QuestGetAllResponse {};
// The member list is empty because quest_list is described on the base. Naming the base is what
// lets reflection reach it, and the envelope fields one level further up.
BOOST_DESCRIBE_STRUCT(QuestProceedResponse, (QuestGetAllResponse), ())

struct QuestRewardResponse : ResponseEnvelope {
    std::optional<PlayerInfo_ServerData> player;
    std::vector<QuestInfo_ServerData> quest_list;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<SkillInfo_ServerData> skill_list;
    std::vector<AllyInfo_ServerData> ally_list;
    // Shares its element type with item_list and pick_item_reward_list, so the compiler won't
    // catch one being used for another.
    std::vector<ItemResponseInfo_ServerData> pick_reward_list;
    std::vector<ItemResponseInfo_ServerData> pick_item_reward_list;  // not read
    // The picked entries are not interchangeable with skill_list and ally_list: a picked skill has
    // id, count and rate, while a skill_list entry has owner, id, count and level. The count is a
    // double here and an int there, so copying it across narrows.
    std::vector<SkillResponseInfo_ServerData> pick_skill_reward_list;
    std::vector<AllyResponseInfo_ServerData> pick_ally_reward_list;
};
BOOST_DESCRIBE_STRUCT(QuestRewardResponse, (ResponseEnvelope),
                      (player, quest_list, currency_list, item_list, skill_list, ally_list, pick_reward_list,
                       pick_item_reward_list, pick_skill_reward_list, pick_ally_reward_list))

struct MailGetAllResponse : ResponseEnvelope {
    std::vector<MailBoxInfo_ServerData> mailbox_list;
};
BOOST_DESCRIBE_STRUCT(MailGetAllResponse, (ResponseEnvelope), (mailbox_list))

struct MailGetReceiveResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
    std::vector<ShopProductInfo_ServerData> shop_product_list;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    std::vector<EquipDataInfo_ServerData> equip_list;
    std::vector<ItemResponseInfo_ServerData> pick_reward_list;
    // Skills and allies that skill and ally mail brought, as they now stand; without them the client
    // would not see them until the next login.
    std::vector<SkillInfo_ServerData> skill_list;
    std::vector<AllyInfo_ServerData> ally_list;
};
BOOST_DESCRIBE_STRUCT(MailGetReceiveResponse, (ResponseEnvelope),
                      (knight, shop_product_list, currency_list, item_list, equip_list, pick_reward_list, skill_list,
                       ally_list))

/// A single receive's fields, then the mailbox as it now stands.
struct MailGetReceiveAllResponse : MailGetReceiveResponse {
    // Only this derived reply adds the mailbox; a single receive returns no mailbox list. Code
    // taking a MailGetReceiveResponse reference can handle the shared fields of both.
    std::vector<MailBoxInfo_ServerData> mailbox_list;
};
BOOST_DESCRIBE_STRUCT(MailGetReceiveAllResponse, (MailGetReceiveResponse), (mailbox_list))

struct PassRewardReceiveResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    // Each entry tracks the free and the paid step separately, as rewarded_free_pass_id and
    // rewarded_paid_pass_id, which lets one reply layout serve both tracks and the claim-all
    // request.
    std::vector<PassInfo_ServerData> pass_list;
};
BOOST_DESCRIBE_STRUCT(PassRewardReceiveResponse, (ResponseEnvelope), (knight, currency_list, item_list, pass_list))

struct PassPaidRewardReceiveResponse : PassRewardReceiveResponse {};
BOOST_DESCRIBE_STRUCT(PassPaidRewardReceiveResponse, (PassRewardReceiveResponse), ())

struct PassFreePaidRewardReceiveAllResponse : PassRewardReceiveResponse {};
BOOST_DESCRIBE_STRUCT(PassFreePaidRewardReceiveAllResponse, (PassRewardReceiveResponse), ())

struct ShopProductPurchaseGetAllResponse : ResponseEnvelope {
    std::vector<ShopProductInfo_ServerData> shop_product_list;
};
BOOST_DESCRIBE_STRUCT(ShopProductPurchaseGetAllResponse, (ResponseEnvelope), (shop_product_list))

struct ShopProductPurchaseResponse : ResponseEnvelope {
    std::vector<ShopProductInfo_ServerData> shop_product_list;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
    std::vector<ItemResponseInfo_ServerData> item_list;
    // A purchase reply can carry mail besides currencies and items, so a handler has to look at
    // this list too.
    std::vector<MailBoxInfo_ServerData> mailbox_list;
};
BOOST_DESCRIBE_STRUCT(ShopProductPurchaseResponse, (ResponseEnvelope),
                      (shop_product_list, currency_list, item_list, mailbox_list))

/// The full address from which the chart archive is downloaded.
struct AdminCdnAddressGetResponse : ResponseEnvelope {
    // Stays an empty string when nothing fills it, so check it along with error_code before
    // starting a download.
    std::string cdn_address;
};
BOOST_DESCRIBE_STRUCT(AdminCdnAddressGetResponse, (ResponseEnvelope), (cdn_address))

struct CheatCurrencySetResponse : ResponseEnvelope {
    std::optional<PlayerInfo_ServerData> player;
    std::vector<PlayerCurrencyInfo_ServerData> currency_list;
};
BOOST_DESCRIBE_STRUCT(CheatCurrencySetResponse, (ResponseEnvelope), (player, currency_list))

struct CheatItemSetResponse : ResponseEnvelope {
    std::optional<PlayerInfo_ServerData> player;
    std::vector<ItemResponseInfo_ServerData> item_list;
};
BOOST_DESCRIBE_STRUCT(CheatItemSetResponse, (ResponseEnvelope), (player, item_list))

struct CheatIKnightExpAddResponse : ResponseEnvelope {
    std::optional<KnightInfo_ServerData> knight;
    std::vector<ItemResponseInfo_ServerData> item_list;
};
BOOST_DESCRIBE_STRUCT(CheatIKnightExpAddResponse, (ResponseEnvelope), (knight, item_list))

}  // namespace Varnholt
