// The senders that do more than fill fields: the farm reward upload, the knight lookups, the shared
// profile records, the developer flag, the heartbeat's clock readings, and sends before sign-in.

#include "net/senders/sender_fixture.h"

#include <gmock/gmock.h>

#include <limits>

namespace Varnholt::test {
namespace {

using ::testing::HasSubstr;

// Checks sender behaviour that depends on state or on more than one call. Most tests call senders
// and read the queued bodies back by index, which counts from 0 in each test because the fixture
// is built anew. Frames run just where a reply, a repeat or the absence of a callback matters.
// Several senders refill a record kept between calls, so tests send twice and look for values left
// over from the first send.
class SenderRulesTest : public SenderFixture {};

TEST_F(SenderRulesTest, TheFarmUploadCountsTheQueueInTheOrderItWasRolled) {
    OrvServerManager::FarmRewardQueue queue;
    queue["n-b"] = 2;
    queue["n-a"] = 3;
    // The 99 must not reach the body: monster_kill_count is the sum of the queue, 2 + 3 = 5. The
    // second upload passes 4 with an empty queue and expects 0. "n-b" was inserted first and stays
    // first, so the queue is not sorted by key.
    server->API_Battle_Farm_Reward_MonsterRequest(14, queue, {{30002, 1}}, 99, {});
    EXPECT_EQ(BodyOf(0),
              R"({"player_uid":7,"char_uid":5,"farm_stage_id":14,)"
              R"("reward_id_list":[{"reward_id":"n-b","reward_count":2},{"reward_id":"n-a","reward_count":3}],)"
              R"("ally_monster_kill_count_list":[{"ally_id":30002,"kill_count":1}],"monster_kill_count":5,)"
              R"("is_cheat":false})");

    // The cached record is emptied before each fill, so nothing of the last upload goes again.
    server->API_Battle_Farm_Reward_MonsterRequest(15, {}, {}, 4, {});
    EXPECT_THAT(BodyOf(1),
                HasSubstr(R"("reward_id_list":[],"ally_monster_kill_count_list":[],"monster_kill_count":0,)"));

    OrvServerManager::FarmRewardQueue huge;
    huge["a"] = std::numeric_limits<int>::max();
    huge["b"] = 1;
    server->API_Battle_Farm_Reward_MonsterRequest(15, huge, {}, 0, {});
    EXPECT_THAT(BodyOf(2), HasSubstr(R"("monster_kill_count":2147483647,)"));  // saturated, not wrapped
}

TEST_F(SenderRulesTest, AProfileFillsTheSharedQueriesAndTheOwnNextSendTakesThemBack) {
    server->API_OtherPlayer_Get_AllRequest(90, {});
    server->API_OtherKnight_Get_AllRequest(90, 91, {});
    // Comes after the two foreign queries on purpose: a sender that did not write its own uid
    // again would still send 90 here, and 90 with 91 in the next call.
    server->API_Player_Get_AllRequest();
    server->API_Knight_Get_All_UseOnlySlotRequest({});
    ASSERT_EQ(http->sent.size(), 4u);
    EXPECT_EQ(BodyOf(0), R"({"player_uid":90})");
    EXPECT_EQ(BodyOf(1), R"({"player_uid":90,"char_uid":91})");
    EXPECT_EQ(BodyOf(2), R"({"player_uid":7})");
    EXPECT_EQ(BodyOf(3), R"({"player_uid":7,"char_uid":5})");

    // Without a selected knight the slot query sends nothing and its callback never runs.
    server->playerInfoData->selected_char_uid = 0;
    bool called = false;
    server->API_Knight_Get_All_UseOnlySlotRequest([&](KnightGetAllResponse) { called = true; });
    // Gives a wrongly queued request or a late callback the chance to show up before the two
    // checks below.
    Frames(3);
    EXPECT_EQ(http->sent.size(), 4u);
    EXPECT_FALSE(called);
}

TEST_F(SenderRulesTest, OnlyDeveloperBuildsMarkTheirRequestsAndTheNameRequestsNever) {
    server->API_Gacha_EquipRequest(11, {});
    SetBuild(BuildEnvironmentEnum::QA);
    server->API_Gacha_EquipRequest(11, {});
    server->API_Player_Set_NameRequest("Cato", {});
    server->API_Dungeon_Bounty_Battle_StartRequest(9, {});
    SetBuild(BuildEnvironmentEnum::Product);
    // Even a cheat endpoint sends false in a Product build, so the flag depends on the build and
    // not on the path.
    server->API_Cheat_Item_SetRequest(301, 1, {});
    EXPECT_THAT(BodyOf(0), HasSubstr(R"("is_cheat":false)"));
    EXPECT_THAT(BodyOf(1), HasSubstr(R"("is_cheat":true)"));
    EXPECT_THAT(BodyOf(2), HasSubstr(R"("is_cheat":false)"));
    EXPECT_THAT(BodyOf(3), HasSubstr(R"("is_cheat":false)"));
    EXPECT_THAT(BodyOf(4), HasSubstr(R"("is_cheat":false)"));
}

TEST_F(SenderRulesTest, TheHeartbeatSendsTheClockInWholeSecondsTwice) {
    // The fraction shows that the reading is cut and not rounded, which would give 1700000124. The
    // previous access time of 5000000000 does not fit in 32 bits and must arrive unchanged.
    clock->SetNow(1'700'000'123.75);
    server->API_Player_Access_Time_SetRequest(5'000'000'000, {});
    EXPECT_EQ(BodyOf(0), R"({"player_uid":7,"prev_access_timestamp":5000000000,)"
                         R"("client_local_timestamp":1700000123,"client_utc_timestamp":1700000123})");
}

TEST_F(SenderRulesTest, SendersWaitForTheRecordsTheyReadAndSayWhichIsMissing) {
    LogCapture log;
    // Removes just the knight record. The equip request reads it, so it is dropped with one logged
    // error naming its path, while the gacha request still goes out.
    server->knight.reset();
    bool called = false;
    server->API_Knight_Equip_SetRequest(1, 1110, [&](KnightEquipGetAllResponse) { called = true; });
    server->API_Gacha_EquipRequest(11, {});  // needs only the player
    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(PathOf(0), "api/v1/gacha-equip");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("api/v1/knight-equip-set"));

    server->playerInfoData.reset();
    server->API_Quest_RewardRequest(101, {});
    server->Admin_Cdn_Address_GetRequest({});  // asked for before the player's state is needed
    ASSERT_EQ(http->sent.size(), 2u);
    EXPECT_EQ(PathOf(1), "admin/v1/cdn-address-get");
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_THAT(log.errors[1], HasSubstr("api/v1/quest-reward"));
    Frames(3);
    EXPECT_FALSE(called);
}

TEST_F(SenderRulesTest, RepliesReachTheCallerTypedAndTheMailListIsNotKept) {
    std::vector<PassRewardReceiveResponse> passes;
    // Answers whatever is waiting at the next Poll, so the reply reaches the callback during the
    // single frame below and not inside the send.
    http->responder = [](const engine::HttpRequest&) {
        return ScriptedHttpClient::Ok(R"({"pass_list":[{"shop_product_id":9001,"rewarded_paid_pass_id":5}]})");
    };
    server->API_Pass_Reward_ReceiveRequest(9001, 5, true, [&](PassRewardReceiveResponse r) { passes.push_back(r); });
    Frames(1);
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_EQ(passes[0].pass_list.size(), 1u);
    EXPECT_EQ(passes[0].pass_list[0].rewarded_paid_pass_id, 5);

    std::vector<int> kinds{2, 3};
    server->API_Mail_Receive_AllRequest(kinds, {});
    // Changing the caller's vector after the send must not alter the queued body. The following
    // send with {1} shows that 2 and 3 are not carried over.
    kinds.push_back(4);
    server->API_Mail_Receive_AllRequest({1}, {});
    EXPECT_THAT(BodyOf(1), HasSubstr(R"("mailbox_type_list":[2,3],)"));
    EXPECT_THAT(BodyOf(2), HasSubstr(R"("mailbox_type_list":[1],)"));
}

TEST_F(SenderRulesTest, AnUnansweredFinishGoesAgainWithItsCountRaisedAndNothingElseChanged) {
    server->API_Dungeon_Well_Battle_FinishRequest(1.5, {}, 1, "tok-w", 0, {});
    // No responder is set, so the first request stays unanswered. This span is long enough for one
    // repeat and too short for a second.
    Seconds(2.2);
    ASSERT_EQ(http->sent.size(), 2u);
    std::string expected = BodyOf(0);
    const std::string first = R"("retry_count":0)";
    // Edits the one field in a copy of the first body, so comparing the whole text proves that the
    // rest, battle token included, is repeated exactly.
    expected.replace(expected.find(first), first.size(), R"("retry_count":1)");
    EXPECT_EQ(BodyOf(1), expected);
}

}  // namespace
}  // namespace Varnholt::test
