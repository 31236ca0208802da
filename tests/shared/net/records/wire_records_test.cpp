// The wire records as the server and the client see them: every key written, odd spellings kept, unknown
// keys ignored, missing ones left at zero, and nested records and lists carried both ways.

#include "base/json_record.h"
#include "net/records/account_records.h"
#include "net/records/battle_records.h"
#include "net/records/growth_records.h"
#include "net/records/live_records.h"

#include <gtest/gtest.h>

using namespace Varnholt;

// The whole text is compared, so adding, renaming or reordering a field of a request shows up
// here. The upload sets player_uid alone, and its other six fields must still appear as 0, [] or
// false.
TEST(WireRecords, RequestsWriteEveryFieldInOrderEvenWhenEmpty) {
    BattleFarmRewardMonsterRequest upload;
    upload.player_uid = 7;
    EXPECT_EQ(base::ToJson(upload), R"({"player_uid":7,"char_uid":0,"farm_stage_id":0,"reward_id_list":[],)"
                                    R"("ally_monster_kill_count_list":[],"monster_kill_count":0,"is_cheat":false})");

    // Each request is its own type, so a case stores the text already written instead of the
    // record; that lets one loop check them all.
    struct Case {
        std::string written;
        const char* expected;
    };
    DungeonBountyBattleFinishRequest bounty;
    // One entry is enough to show that a list of records is written as objects with their own
    // keys, here ally_id and kill_count.
    bounty.ally_monster_kill_count_list = {{30001, 4}};
    bounty.battle_token = "t";
    bounty.sleep_seconds = 10;
    ShopProductPurchaseRequest purchase;
    // The key on the wire is spelled like the field, so correcting the spelling of this field, or
    // of equip_ehance_count below, would change the message itself.
    purchase.purchase_transation_token = "receipt";
    EquipEnhanceRequest enhance;
    enhance.equip_ehance_count = 3;
    for (const Case& c : {
             // Records built with positional braces, such as PlayerAuthRequest{"m1", "", true},
             // rely on the declared field order, which is also the order the keys come out in. The
             // timestamps in the last case lie beyond 32 bits or below zero and must be written
             // digit for digit.
             Case{base::ToJson(LoginRequest{}), R"({"player_uid":0,"refresh_token":""})"},
             Case{base::ToJson(PlayerAuthRequest{"m1", "", true}), R"({"member_id":"m1","token":"","is_cheat":true})"},
             Case{base::ToJson(enhance), R"({"player_uid":0,"equip_id":0,"equip_ehance_count":3,"is_cheat":false})"},
             Case{base::ToJson(purchase),
                  R"({"player_uid":0,"shop_product_id":0,"purchase_transation_token":"receipt"})"},
             Case{base::ToJson(KnightPromoAbilityGachaRequest{}),
                  R"({"player_uid":0,"char_uid":0,"promo_ability_deck_id":0,"promo_ability_slot_id_list":[],)"
                  R"("lock_slot_id_list":[],"is_cheat":false})"},
             Case{base::ToJson(bounty),
                  R"({"player_uid":0,"char_uid":0,"bounty_id":0,)"
                  R"("ally_monster_kill_count_list":[{"ally_id":30001,"kill_count":4}],"battle_finish_type":0,)"
                  R"("battle_token":"t","monster_kill_count":0,"clear_ms":0,"retry_count":0,"sleep_seconds":10,)"
                  R"("is_cheat":false})"},
             Case{base::ToJson(PlayerAccessTimeSetRequest{3, 1'900'000'000'123, 5'000'000'000, -1}),
                  R"({"player_uid":3,"prev_access_timestamp":1900000000123,"client_local_timestamp":5000000000,)"
                  R"("client_utc_timestamp":-1})"},
         })
        EXPECT_EQ(c.written, c.expected);
}

TEST(WireRecords, RepliesBeginWithTheEnvelopeAndSplitRecordsKeepTheirOrder) {
    const std::string login = base::ToJson(LoginResponse{});
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the reply begins with this text. Unset player and knight records are written as null, not as
    // records full of zeros.
    EXPECT_EQ(login.rfind(R"({"error_code":0,"error_message":"","game_message":"","player":null,"knight":null,)"
                          R"("session_token":"","item_list":[],"currency_list":[],)",
                          0),
              0u)
        << login;
    // The closing brace is part of the searched text, which pins these two lists as the last
    // fields of the reply.
    EXPECT_NE(login.find(R"("mailbox_list":[],"shop_product_list":[]})"), std::string::npos) << login;
    // A twin that shares its fields by a base still writes them after the envelope.
    EXPECT_EQ(base::ToJson(DungeonWellBattleStartResponse{}),
              R"({"error_code":0,"error_message":"","game_message":"","battle_token":""})");
    // The shorter reply's size less one is the offset where its closing brace stood, so the rest
    // of the longer reply must be just the added list. With {"a":0}, seven characters long, the
    // cut falls at 6 and leaves ,"b":[]} of the longer text.
    EXPECT_EQ(base::ToJson(MailGetReceiveAllResponse{}).substr(base::ToJson(MailGetReceiveResponse{}).size() - 1),
              R"(,"mailbox_list":[]})");
}

TEST(WireRecords, RepliesIgnoreUnknownKeysAndLeaveMissingOnesAtZero) {
    // The value under extra is an object with a list inside, so the reader has to skip a nested
    // value as a whole and carry on with the keys after it.
    auto auth = base::FromJson<PlayerAuthResponse>(
        R"({"is_new": false, "token": "x", "extra": {"deep": [1, 2]}, "player_uid": 9, "shop": null})");
    // A failed read gives an empty result, so this has to stop the test before the fields are
    // reached through it.
    ASSERT_TRUE(auth);
    EXPECT_EQ(auth->error_code, 0);  // a missing code is a success
    EXPECT_EQ(auth->error_message, "");
    EXPECT_FALSE(auth->is_new);
    EXPECT_FALSE(auth->player);  // left out: told apart from a zero record

    // Reading succeeds although the server refused the request: an empty result means only that
    // the text did not fit the record. Callers have to look at error_code separately.
    auto refused = base::FromJson<GachaEquipResponse>(
        R"({"error_code": 1203, "error_message": "not enough gems", "game_message": "g", "player": null})");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error_code, 1203);
    EXPECT_EQ(refused->error_message, "not enough gems");
    // A record sent as null ends up unset, just like one that was left out; a list that was left
    // out ends up empty.
    EXPECT_FALSE(refused->player);
    EXPECT_TRUE(refused->pick_equip_list.empty());

    // Numbers may come as text; the odd spellings are the ones read.
    auto quest = base::FromJson<QuestRewardResponse>(
        R"({"error_code": "0", "pick_ally_reward_list": [{"ally_id": "30002", "ally_count": 2, "ally_rate_rate": 7}],
            "player": {"player_uid": 4, "lasted_attendance_timestamp": 1700000000.5, "nickname": "ignored"}})");
    ASSERT_TRUE(quest);
    // The size is asserted before the first element is touched, since indexing an empty vector is
    // undefined.
    ASSERT_EQ(quest->pick_ally_reward_list.size(), 1u);
    EXPECT_EQ(quest->pick_ally_reward_list[0].ally_id, 30002);
    EXPECT_EQ(quest->pick_ally_reward_list[0].ally_rate_rate, 7);
    ASSERT_TRUE(quest->player);
    // The half second survives only in double precision; near 1.7e9 neighbouring floats are 128
    // apart.
    EXPECT_EQ(quest->player->lasted_attendance_timestamp, 1700000000.5);
    EXPECT_EQ(quest->player->player_name, "");
}

// One value that does not fit refuses the whole reply, even deep inside a nested record; no partly
// filled record comes back.
TEST(WireRecords, RepliesThatDoNotFitTheirFieldsAreRefused) {
    for (const char* bad : {
             R"({"error_code": 1.5})",                   // not a whole number
             R"({"error_message": 3})",                  // a number for a text
             R"({"knight": [1]})",                       // an array for a record
             R"({"quest_list": {"quest_id": 1}})",       // an object for a list
             R"({"knight": {"char_uid": 3000000000}})",  // beyond 32 bits
             R"({"error_code": 0)",                      // cut short
         }) {
        // Declared inside the loop so that each bad reply has to produce its own message; text
        // left by an earlier case cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(base::FromJson<BattleFarmFinishResponse>(bad, "reply", &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    std::string error;
    // The same field takes 5000000000 on the next line, so going past 32 bits is fine here, while
    // 1e300 is still too large to be accepted.
    EXPECT_FALSE(base::FromJson<PlayerAccessTimeSetResponse>(R"({"last_access_timestamp": 1e300})", "beat", &error));
    EXPECT_TRUE(base::FromJson<PlayerAccessTimeSetResponse>(R"({"last_access_timestamp": 5000000000})"));
    EXPECT_FALSE(base::FromJson<BattleFarmFinishResponse>(R"({"knight": {"char_exp": "lots"}})", "farm", &error));
    // The error names the place as a path: the name given to the call, then the keys down to the
    // field, here farm, knight and char_exp.
    EXPECT_NE(error.find("farm.knight.char_exp"), std::string::npos) << error;
}

// Each record is written, read back and written again, and the two texts are compared. That covers
// every written field without needing an equality operator on the records, but a field lost in
// reading shows up only if it held something other than its default, hence the filled-in values.
TEST(WireRecords, NestedListsAndChartRowsRoundTrip) {
    LoginResponse login;
    login.error_message = "";
    login.player = PlayerInfo_ServerData{12, "pid", "Aster", "m-12", 3, 40, 5, 1.7e9, 2, 301, 1.6e9, 1};
    // The knight is optional, so it must be given a record before its fields can be set through
    // the arrow.
    login.knight = KnightInfo_ServerData{};
    login.knight->char_uid = 5;
    login.knight->well_best_damage = 1.25e12;
    login.session_token = "s";
    login.equip_list = {{12, 1110, 2, 0, 4, 1.7e9f}};
    login.mailbox_list = {{8, 2, 0, 0, 101, 500, 0, "op", false, "Mail_Title", "Mail_Body", ""}};
    login.shop_product_list = {{12, 1001, 1, 1, 0, 0, true}};
    login.knight_promo_ability_list = {{5, 1, 2, 4, 7, 0.35, true}};
    const std::string text = base::ToJson(login);
    auto read = base::FromJson<LoginResponse>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(base::ToJson(*read), text);
    // Exact equality holds because 1.7e9 is a multiple of 128, the spacing of floats at that size,
    // so the value has an exact single-precision form.
    EXPECT_EQ(read->equip_list[0].first_rewarded_timestamp, 1.7e9f);
    EXPECT_TRUE(read->shop_product_list[0].is_active);

    // The login snapshot is the lists alone, ready to hand on.
    const LoginSnapshot& snapshot = *read;
    // The snapshot is a reference to the LoginResponse seen as a LoginSnapshot, so nothing is
    // copied and it is valid only as long as the reply it came from.
    EXPECT_EQ(snapshot.mailbox_list[0].title, "Mail_Title");

    BattleFarmStartResponse farm;
    // The second entry has a name but no rewards; it must come back as an entry with an empty
    // list, not disappear.
    farm.normal_reward_list = {{"n-1", {{101, 30}, {301, 1}}}, {"n-2", {}}};
    farm.boss_reward_list = {{"b-1", {{1110, 1}}}};
    const std::string farmText = base::ToJson(farm);
    auto farmRead = base::FromJson<BattleFarmStartResponse>(farmText);
    ASSERT_TRUE(farmRead);
    EXPECT_EQ(base::ToJson(*farmRead), farmText);
    ASSERT_EQ(farmRead->normal_reward_list.size(), 2u);
    EXPECT_EQ(farmRead->normal_reward_list[0].reward_list[1].item_id, 301);

    FarmStageInfo_ServerData layout;
    // Three waves: one monster, none, then two. The empty middle wave has to survive as an empty
    // list, or the third wave would move up into its place.
    layout.wave_list = {{{"w1", {}}}, {}, {{"w3a", {}}, {"w3b", {{5, 2}}}}};
    layout.boss = FarmStageMonsterInfo_ServerData{"boss", {}};
    auto layoutRead = base::FromJson<FarmStageInfo_ServerData>(base::ToJson(layout));
    ASSERT_TRUE(layoutRead);
    EXPECT_EQ(base::ToJson(*layoutRead), base::ToJson(layout));

    // Draw results are whole rows of the draw tables, read with their derived fields left alone.
    auto gacha = base::FromJson<GachaSkillResponse>(
        R"({"pick_skill_list": [{"GachaSkillID": 4, "SkillID": 10003, "GachaTypeEnum": 20, "GachaTypeName": "Skill",
            "GachaLv": 2, "AcquiredRate": 150}], "skill_list": [{"skill_id": 10003, "skill_count": 2}]})");
    ASSERT_TRUE(gacha);
    ASSERT_EQ(gacha->pick_skill_list.size(), 1u);
    // The keys inside a draw row keep the chart's own capitalised spelling, while the lists around
    // them use the lower-case wire spelling.
    EXPECT_EQ(gacha->pick_skill_list[0].SkillID, 10003);
    EXPECT_EQ(gacha->pick_skill_list[0].GachaTypeName, "Skill");
    EXPECT_EQ(gacha->pick_skill_list[0].AcquiredRate, 150);
    EXPECT_EQ(gacha->skill_list[0].skill_count, 2);
}
