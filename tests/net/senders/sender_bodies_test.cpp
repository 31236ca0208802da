// Every endpoint sender: the path it posts to and the body it writes, in a developer build, for player 7
// with knight 5 selected and a knight record of uid 6.

#include "net/senders/sender_fixture.h"

#include <functional>

namespace Varnholt::test {
namespace {

// Pins the exact request text of the server senders through one table-driven test. A row pairs a
// closure that calls a sender with the path and JSON body it must produce, and a single loop runs
// the closures in turn and reads the result back from the scripted HTTP client's list of sent
// requests. The test runs no frames, so a sender must queue its request before it returns, and no
// reply arrives to change the server's records between rows. Those records are shared by the whole
// table. The selected knight and the knight record have different uids, so char_uid 5 or 6 in a
// body shows which one the sender read.
class SenderBodiesTest : public SenderFixture {};

TEST_F(SenderBodiesTest, EachSenderPostsItsPathWithTheFieldsItsRowFills) {
    // Must come before the loop, because the flag follows the build set at the time of a send.
    // Under Develop the rows that carry is_cheat expect true, except the two name requests and the
    // bounty start, which expect false even here. Rows without the field belong to senders that do
    // not write it, so adding it to one of them fails that row.
    SetBuild(BuildEnvironmentEnum::Develop);
    OrvServerManager& s = *server;
    // One ally, id 30001, with 4 kills, which the finish and sweep rows expect as
    // [{"ally_id":30001,"kill_count":4}]. A single entry keeps the expected text independent of
    // the container's order. The savage sweep, the bounty finish and the well sweep pass {}
    // instead and expect [], so an empty map still writes its field.
    const OrvServerManager::AllyKillCounts allies{{30001, 4}};
    // An aggregate filled by position, so reordering these members means reordering the values in
    // the rows below.
    struct Case {
        // Holds the call back until the loop has noted how many requests exist. The common
        // signature also lets senders with different arguments and reply types share one table,
        // since each closure binds its own arguments.
        std::function<void()> send;
        // Relative to the server's base address and without a leading slash, because PathOf cuts
        // off exactly ServerURL(). If a URL does not start with that base, PathOf returns it
        // whole, and the mismatch then shows the full address.
        const char* path;
        // Compared as text and not as parsed JSON, so field order, spacing and number format all
        // count: the well finish passes 2.5e9 and must write 2500000000.0, with the decimal part.
        // Long bodies are split into adjacent raw strings, which the compiler joins without a
        // separator, so the comma between two fields has to sit inside one of the pieces.
        const char* body;
    };
    // Some paths appear in several rows because different senders share them. knight-get-all is
    // posted with player and knight 7 and 5 for the own slots, 90 and 91 for another player's
    // knight, and 7 and 6 plus the flag for the equipment query. That last row follows the foreign
    // one, so it also shows that 90 and 91 do not linger. For the pass rewards the bool picks the
    // endpoint: false posts to the free path, true to the paid one, which
    // API_Pass_Paid_Reward_ReceiveRequest reaches as well. A new sender needs a row here, as
    // nothing else adds it to the loop.
    const Case cases[] = {
        // Account, player and knight.
        {[&] { s.API_Player_Chat_BlockRequest(40, {}); }, "api/v1/player-chat-block",
         R"({"player_uid":7,"block_player_uid":40,"is_cheat":true})"},
        {[&] { s.API_Player_Chat_UnBlockRequest(41, {}); }, "api/v1/player-chat-unblock",
         R"({"player_uid":7,"unblock_player_uid":41,"is_cheat":true})"},
        {[&] { s.API_Player_Set_NameRequest("Aster", {}); }, "api/v1/player-set-name",
         R"({"player_uid":7,"player_name":"Aster","is_cheat":false})"},
        {[&] { s.API_Player_Paid_Set_NameRequest("Bryn", {}); }, "api/v1/player-paid-set-name",
         R"({"player_uid":7,"player_name":"Bryn","is_cheat":false})"},
        {[&] { s.API_OtherPlayer_Get_AllRequest(90, {}); }, "api/v1/player-get-all", R"({"player_uid":90})"},
        {[&] { s.API_Knight_CreateRequest(OrvServerManager::Callback<KnightCreateResponse>{}); },
         "api/v1/knight-create", R"({"player_uid":7,"is_cheat":true})"},
        {[&] { s.API_Knight_Get_All_UseOnlySlotRequest({}); }, "api/v1/knight-get-all",
         R"({"player_uid":7,"char_uid":5})"},
        {[&] { s.API_OtherKnight_Get_AllRequest(90, 91, {}); }, "api/v1/knight-get-all",
         R"({"player_uid":90,"char_uid":91})"},
        {[&] { s.API_Knight_Equip_Get_AllRequest(3, {}); }, "api/v1/knight-get-all",
         R"({"player_uid":7,"char_uid":6,"is_cheat":true})"},
        // Hero growth.
        {[&] { s.API_Knight_TrainingRequest(2, 10, {}); }, "api/v1/knight-training",
         R"({"player_uid":7,"char_uid":5,"training_id":2,"training_count":10,"is_cheat":true})"},
        {[&] { s.API_Knight_EnhanceRequest(3, 1, {}); }, "api/v1/knight-enhance",
         R"({"player_uid":7,"char_uid":5,"enhance_id":3,"enhance_count":1,"is_cheat":true})"},
        {[&] { s.API_Knight_Enhance_InitRequest({}); }, "api/v1/knight-enhance-init",
         R"({"player_uid":7,"char_uid":5,"is_cheat":true})"},
        {[&] { s.API_Knight_PromoRequest(4, {}); }, "api/v1/knight-promo",
         R"({"player_uid":7,"char_uid":5,"char_promo_id":4,"is_cheat":true})"},
        {[&] { s.API_Knight_Promo_Ability_Deck_ChoiceRequest(2, {}); }, "api/v1/knight-promo-ability-deck-choice",
         R"({"player_uid":7,"char_uid":6,"promo_ability_deck_id":2})"},
        {[&] {
             // Two lists side by side, so swapping them would show: the first becomes
             // promo_ability_slot_id_list as [1,3], and the empty second one must still appear as
             // "lock_slot_id_list":[] and not be left out. The last {} is the callback.
             s.API_Knight_Promo_Ability_GachaRequest(2, {1, 3}, {}, {});
         },
         "api/v1/knight-promo-ability-gacha",
         R"({"player_uid":7,"char_uid":6,"promo_ability_deck_id":2,"promo_ability_slot_id_list":[1,3],)"
         R"("lock_slot_id_list":[],"is_cheat":true})"},
        // Gacha.
        {[&] { s.API_Gacha_EquipRequest(11, {}); }, "api/v1/gacha-equip",
         R"({"player_uid":7,"gacha_cost_id":11,"is_cheat":true})"},
        {[&] { s.API_Gacha_SkillRequest(21, {}); }, "api/v1/gacha-skill",
         R"({"player_uid":7,"gacha_cost_id":21,"is_cheat":true})"},
        {[&] { s.API_Gacha_AllyRequest(31, {}); }, "api/v1/gacha-ally",
         R"({"player_uid":7,"gacha_cost_id":31,"is_cheat":true})"},
        {[&] { s.API_Gacha_Reward_LevelUpRequest(20, 3, {}); }, "api/v1/gacha-reward-levelup",
         R"({"player_uid":7,"gacha_type":20,"gacha_level":3,"is_cheat":true})"},
        // Equipment.
        {[&] { s.API_Knight_Equip_SetRequest(1, 1110, {}); }, "api/v1/knight-equip-set",
         R"({"player_uid":7,"char_uid":6,"equip_type":1,"equip_id":1110,"is_cheat":true})"},
        {[&] { s.API_Knight_Equip_UnSetRequest(1, {}); }, "api/v1/knight-equip-unset",
         R"({"player_uid":7,"char_uid":6,"equip_type":1,"is_cheat":true})"},
        {[&] {
             // The ids go out as plain numbers in the order given, and char_uid is 6, so this
             // sender reads the knight record and not the selected knight.
             s.API_Equip_Reward_FirstRequest({1110, 1120}, {});
         },
         "api/v1/equip-reward-first", R"({"player_uid":7,"char_uid":6,"equip_id_list":[1110,1120],"is_cheat":true})"},
        {[&] { s.API_Equip_CombineRequest(1110, 2, {}); }, "api/v1/equip-combine",
         R"({"player_uid":7,"equip_id":1110,"combine_count":2,"is_cheat":true})"},
        {[&] { s.API_Equip_Combine_BatchRequest(2, {}); }, "api/v1/equip-combine-batch",
         R"({"player_uid":7,"equip_type":2,"is_cheat":true})"},
        {[&] { s.API_Equip_EnhanceRequest(1110, 5, {}); }, "api/v1/equip-enhance",
         R"({"player_uid":7,"equip_id":1110,"equip_ehance_count":5,"is_cheat":true})"},
        {[&] { s.API_Equip_Collection_GetRequest({}); }, "api/v1/equip-collection-get", R"({"player_uid":7})"},
        {[&] { s.API_Equip_Collection_SetRequest(3, {}); }, "api/v1/equip-collection-set",
         R"({"player_uid":7,"char_uid":6,"equip_set_id":3,"is_cheat":true})"},
        // Skills and allies.
        {[&] { s.API_Knight_Skill_Slot_OpenRequest(2, {}); }, "api/v1/knight-skill-slot-open",
         R"({"player_uid":7,"char_uid":6,"skill_slot_id":2,"is_cheat":true})"},
        {[&] { s.API_Knight_Skill_Slot_SetRequest(1, 2, 10003, {}); }, "api/v1/knight-skill-slot-set",
         R"({"player_uid":7,"char_uid":6,"skill_deck_id":1,"skill_slot_id":2,"skill_id":10003,"is_cheat":true})"},
        {[&] { s.API_Knight_Skill_Slot_UnSetRequest(1, 2, {}); }, "api/v1/knight-skill-slot-unset",
         R"({"player_uid":7,"char_uid":6,"skill_deck_id":1,"skill_slot_id":2,"is_cheat":true})"},
        {[&] { s.API_Skill_EnhanceRequest(10003, 4, {}); }, "api/v1/skill-enhance",
         R"({"player_uid":7,"skill_id":10003,"skill_enhance_id":4,"is_cheat":true})"},
        {[&] {
             // The rarity is written ahead of the list, and the body has no char_uid: the request
             // names just the player, unlike the skill slot rows above.
             s.API_Skill_CombineRequest(2, {10003, 10004}, {});
         },
         "api/v1/skill-combine", R"({"player_uid":7,"skill_rarity":2,"skill_id_list":[10003,10004],"is_cheat":true})"},
        {[&] { s.API_Knight_Ally_Slot_OpenRequest(3, {}); }, "api/v1/knight-ally-slot-open",
         R"({"player_uid":7,"char_uid":6,"ally_slot_id":3,"is_cheat":true})"},
        {[&] { s.API_Knight_Ally_Slot_SetRequest(2, 3, 30001, {}); }, "api/v1/knight-ally-slot-set",
         R"({"player_uid":7,"char_uid":6,"ally_deck_id":2,"ally_slot_id":3,"ally_id":30001,"is_cheat":true})"},
        {[&] { s.API_Knight_Ally_Slot_UnSetRequest(2, 3, {}); }, "api/v1/knight-ally-slot-unset",
         R"({"player_uid":7,"char_uid":6,"ally_deck_id":2,"ally_slot_id":3,"is_cheat":true})"},
        {[&] { s.API_Ally_EnhanceRequest(30001, 6, {}); }, "api/v1/ally-enhance",
         R"({"player_uid":7,"ally_id":30001,"ally_enhance_id":6,"is_cheat":true})"},
        {[&] { s.API_Ally_Party_RewardRequest(12, {}); }, "api/v1/ally-party-reward",
         R"({"player_uid":7,"ally_party_reward_id":12,"is_cheat":true})"},
        // The farming stage and the offline reward.
        {[&] { s.API_Battle_Farm_StartRequest(14, {}); }, "api/v1/battle-farm-start",
         R"({"player_uid":7,"char_uid":5,"farm_stage_id":14,"is_cheat":true})"},
        {[&] { s.API_Battle_Farm_FinishRequest(14, 1, "boss-14", allies, 1, {}); }, "api/v1/battle-farm-finish",
         R"({"player_uid":7,"char_uid":5,"farm_stage_id":14,"battle_finish_type":1,"reward_id":"boss-14",)"
         R"("ally_monster_kill_count_list":[{"ally_id":30001,"kill_count":4}],"monster_kill_count":1,)"
         R"("retry_count":0,"is_cheat":true})"},
        {[&] { s.API_Offline_RewardRequest(3600, true, {}); }, "api/v2/offline-reward",
         R"({"player_uid":7,"char_uid":6,"is_ad_offline_reward":true,"is_cheat":true})"},
        // Dungeons.
        {[&] { s.API_Dungeon_Savage_Battle_StartRequest({}); }, "api/v1/dungeon-savage-battle-start",
         R"({"player_uid":7,"char_uid":5})"},
        {[&] { s.API_Dungeon_Savage_Battle_FinishRequest(allies, 120, 1, "tok-s", {}); },
         "api/v1/dungeon-savage-battle-finish",
         R"({"player_uid":7,"char_uid":5,"ally_monster_kill_count_list":[{"ally_id":30001,"kill_count":4}],)"
         R"("monster_kill_count":120,"battle_finish_type":1,"battle_token":"tok-s","retry_count":0,"is_cheat":true})"},
        {[&] { s.API_Dungeon_Savage_Battle_SweepRequest(2, {}, {}); }, "api/v1/dungeon-savage-battle-sweep",
         R"({"player_uid":7,"char_uid":5,"sweep_count":2,"ally_monster_kill_count_list":[]})"},
        {[&] { s.API_Dungeon_Phantom_Battle_StartRequest(8, {}); }, "api/v1/dungeon-phantom-battle-start",
         R"({"player_uid":7,"char_uid":5,"phantom_id":8})"},
        {[&] { s.API_Dungeon_Phantom_Battle_FinishRequest(8, allies, 2, "tok-p", 3, {}); },
         "api/v1/dungeon-phantom-battle-finish",
         R"({"player_uid":7,"char_uid":5,"phantom_id":8,"ally_monster_kill_count_list":[{"ally_id":30001,"kill_count":4}],)"
         R"("battle_finish_type":2,"battle_token":"tok-p","monster_kill_count":3,"retry_count":0,"is_cheat":true})"},
        {[&] { s.API_Dungeon_Phantom_Battle_SweepRequest(8, 3, allies, {}); }, "api/v1/dungeon-phantom-battle-sweep",
         R"({"player_uid":7,"char_uid":5,"phantom_id":8,"sweep_count":3,)"
         R"("ally_monster_kill_count_list":[{"ally_id":30001,"kill_count":4}]})"},
        {[&] { s.API_Dungeon_Bounty_Battle_StartRequest(9, {}); }, "api/v1/dungeon-bounty-battle-start",
         R"({"player_uid":7,"char_uid":5,"bounty_id":9,"sleep_seconds":0,"is_cheat":false})"},
        {[&] { s.API_Dungeon_Bounty_Battle_FinishRequest(9, {}, 3, "tok-b", 0, {}); },
         "api/v1/dungeon-bounty-battle-finish",
         R"({"player_uid":7,"char_uid":5,"bounty_id":9,"ally_monster_kill_count_list":[],"battle_finish_type":3,)"
         R"("battle_token":"tok-b","monster_kill_count":0,"clear_ms":0,"retry_count":0,"sleep_seconds":10,)"
         R"("is_cheat":true})"},
        {[&] { s.API_Dungeon_Well_Battle_StartRequest({}); }, "api/v1/dungeon-well-battle-start",
         R"({"player_uid":7,"char_uid":5})"},
        {[&] { s.API_Dungeon_Well_Battle_FinishRequest(2.5e9, allies, 1, "tok-w", 0, {}); },
         "api/v1/dungeon-well-battle-finish",
         R"({"player_uid":7,"char_uid":5,"clear_damage":2500000000.0,)"
         R"("ally_monster_kill_count_list":[{"ally_id":30001,"kill_count":4}],"battle_finish_type":1,)"
         R"("battle_token":"tok-w","monster_kill_count":0,"retry_count":0,"is_cheat":true})"},
        {[&] { s.API_Dungeon_Well_Battle_SweepRequest(1, {}, {}); }, "api/v1/dungeon-well-battle-sweep",
         R"({"player_uid":7,"char_uid":5,"sweep_count":1,"ally_monster_kill_count_list":[]})"},
        // Live services.
        {[&] { s.API_Buff_Ad_SetRequest(2, {}); }, "api/v1/buff-ad-set",
         R"({"player_uid":7,"buff_id":2,"is_cheat":true})"},
        {[&] { s.API_Quest_Get_AllRequest({}); }, "api/v1/quest-get-all", R"({"player_uid":7})"},
        {[&] { s.API_Quest_ProceedRequest(301, 2.5, {}); }, "api/v1/quest-proceed",
         R"({"player_uid":7,"char_uid":5,"quest_id":301,"quest_add_count":2.5})"},
        {[&] { s.API_Quest_RewardRequest(101, {}); }, "api/v1/quest-reward",
         R"({"player_uid":7,"char_uid":5,"quest_id":101})"},
        {[&] { s.API_Mail_Get_AllRequest({}); }, "api/v1/mail-get-all", R"({"player_uid":7})"},
        {[&] {
             // The list holds mailbox types, not mail uids. The next row covers the request for
             // one mail, which sends mail_uid 55 to a path of its own.
             s.API_Mail_Receive_AllRequest({2, 3}, {});
         },
         "api/v1/mail-receive-all", R"({"player_uid":7,"mailbox_type_list":[2,3],"is_cheat":true})"},
        {[&] { s.API_Mail_ReceiveRequest(55, {}); }, "api/v1/mail-receive",
         R"({"player_uid":7,"mail_uid":55,"is_cheat":true})"},
        {[&] { s.API_Pass_Reward_ReceiveRequest(9001, 4, false, {}); }, "api/v1/pass-free-reward-receive",
         R"({"player_uid":7,"shop_product_id":9001,"pass_id":4})"},
        {[&] { s.API_Pass_Reward_ReceiveRequest(9001, 5, true, {}); }, "api/v1/pass-paid-reward-receive",
         R"({"player_uid":7,"shop_product_id":9001,"pass_id":5})"},
        {[&] { s.API_Pass_Paid_Reward_ReceiveRequest(9002, 1, {}); }, "api/v1/pass-paid-reward-receive",
         R"({"player_uid":7,"shop_product_id":9002,"pass_id":1})"},
        {[&] { s.API_Free_Pass_Paid_Reward_Receive_AllRequest(9001, 6, {}); },
         "api/v1/pass-free-paid-reward-receive-all",
         R"({"player_uid":7,"shop_product_id":9001,"pass_id":6,"is_cheat":true})"},
        {[&] { s.API_Shop_Product_Purchase_Get_AllRequest({}); }, "api/v1/shop-product-purchase-get-all",
         R"({"player_uid":7})"},
        {[&] { s.API_Shop_Product_PurchaseRequest(2001, "receipt-1", {}); }, "api/v1/shop-product-purchase",
         R"({"player_uid":7,"shop_product_id":2001,"purchase_transation_token":"receipt-1"})"},
        // The chart address and the cheats.
        {[&] { s.Admin_Cdn_Address_GetRequest({}); }, "admin/v1/cdn-address-get", "{}"},
        {[&] { s.API_Cheat_Currency_SetRequest(201, 5000.5, {}); }, "cheat/v1/cheat-currency-set",
         R"({"player_uid":7,"currency_id":201,"currency_amount":5000.5,"is_cheat":true})"},
        {[&] { s.API_Cheat_Item_SetRequest(301, 12.5, {}); }, "cheat/v1/cheat-item-set",
         R"({"player_uid":7,"item_id":301,"item_count":12.5,"is_cheat":true})"},
        {[&] { s.API_Cheat_Knight_Exp_AddRequest(99.5, {}); }, "cheat/v1/cheat-knight-exp-add",
         R"({"player_uid":7,"char_uid":5,"add_exp":99.5,"is_cheat":true})"},
    };
    for (const Case& c : cases) {
        // The list of sent requests only grows, so its size before the call is the index the new
        // request will get. Reading it afresh for each row keeps the checks independent of a row's
        // position, so rows can be inserted anywhere.
        const std::size_t before = http->sent.size();
        c.send();
        // Stops the whole test if a row sends nothing or more than one request. The checks below
        // index the list at this position, and with no new request PathOf would throw from at()
        // without naming the row. The streamed path tells which row failed.
        ASSERT_EQ(http->sent.size(), before + 1) << c.path;
        EXPECT_EQ(PathOf(before), c.path);
        // A non-fatal check, so one run reports the wrong bodies of several rows. The path is
        // added to the message because many bodies look alike.
        EXPECT_EQ(BodyOf(before), c.body) << c.path;
        // Holds for the queries too: paths such as quest-get-all are posted with a JSON body like
        // the rest.
        EXPECT_EQ(http->sent[before].request.method, "POST") << c.path;
    }
}

}  // namespace
}  // namespace Varnholt::test
