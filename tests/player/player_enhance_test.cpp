// Stat enhance: flat prices, the shared run on scripted replies, and the reset with its refund.

#include <gtest/gtest.h>

#include "player_fixture.h"

namespace Varnholt::test {
namespace {

class PlayerEnhanceTest : public PlayerFixture {
protected:
    // Builds a successful reply by leaving the error fields alone. Level, stat and points are the
    // totals after the change, not differences: Reply(11, 9, 1, 2, 4) says enhance 11 is at level
    // 1, stat 9 is at 2 and 4 points are left.
    static KnightEnhanceResponse Reply(int enhanceId, int statId, int level, double stat, double lp) {
        KnightEnhanceResponse reply;
        reply.knight_enhance = KnightEnhanceInfo_ServerData{1, enhanceId, level};
        reply.knight_stat = KnightStatInfo_ServerData{1, statId, stat};
        reply.item = ItemResponseInfo_ServerData{Items::LP, lp};
        return reply;
    }
    // Starts listening and has to be called before the reply under test. The ids arrive in
    // lastIds, not in the returned vector, and each message overwrites those of the one before.
    std::vector<int> LastIds() {
        std::vector<int>* ids = &lastIds;
        app->GetBus().AddListener<Event::RefreshEnhanceMsg>(
            {}, probe, [ids](const Event::RefreshEnhanceMsg& msg) { *ids = msg.EnhanceId; });
        return {};
    }
    std::vector<int> lastIds;
};

TEST_F(PlayerEnhanceTest, ATapBansLevelPointsUntilItsReplyAndLaterServerAmountsApply) {
    player->SetGoodsAmount(Items::LP, 6);
    EXPECT_TRUE(enhance->InCreaseEnhanceStatLevel_Click(StatType::ATKSpeed));
    EXPECT_EQ(sent, (std::vector<Sent>{{11, 1}}));
    // The price of 2 is taken at the tap, 6 to 4, before the server has answered.
    EXPECT_EQ(player->GetLP(), 4);
    EXPECT_TRUE(player->IsBanItem(Items::LP));
    int guides = 0;
    player->links.checkEnhanceGuide = [&guides] { ++guides; };
    // The listener must be in place before the reply, since the refresh message goes out while the
    // reply is handled.
    LastIds();
    enhanceReply(Reply(11, 9, 1, 2, 4));
    EXPECT_FALSE(player->IsBanItem(Items::LP));
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(StatType::ATKSpeed), 1);
    EXPECT_EQ(player->GetOutPutStatValue(StatType::ATKSpeed), 2);
    EXPECT_EQ(lastIds, std::vector<int>{11});
    EXPECT_EQ(guides, 1);
    player->SetGoodsAmount(Items::LP, 9);
    EXPECT_EQ(player->GetLP(), 9);
}

TEST_F(PlayerEnhanceTest, AHoldPaysTheSameFlatPriceUntilThePointsRunOut) {
    player->SetGoodsAmount(Items::LP, 5);
    EXPECT_EQ(enhance->GetEnhanceStatPrice(StatType::ATKSpeed), 2);
    // Resist has no row in the fixture's CharEnhance chart, and the price then reads 1.
    EXPECT_EQ(enhance->GetEnhanceStatPrice(StatType::Resist), 1);
    EXPECT_TRUE(enhance->InCreaseEnhanceStatLevel_Push(StatType::ATKSpeed));
    EXPECT_TRUE(enhance->InCreaseEnhanceStatLevel_Push(StatType::ATKSpeed));
    // The points go 5, 3, 1, and the 1 left does not cover a third level at 2.
    EXPECT_FALSE(enhance->InCreaseEnhanceStatLevel_Push(StatType::ATKSpeed));
    EXPECT_EQ(player->GetLP(), 1);
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(StatType::ATKSpeed), 2);
    // Each level of this row is worth 1, so the step after level 2 reads 3.
    EXPECT_EQ(enhance->GetNextEnhanceStatValue(StatType::ATKSpeed), 3);
    enhance->InCreaseEnhanceStatLevel_PushEnd(StatType::ATKSpeed);
    // The hold sends nothing per level; its end sends one request carrying both levels.
    EXPECT_EQ(sent, (std::vector<Sent>{{11, 2}}));

    // An error gives the four points back and the level returns to 0.
    KnightEnhanceResponse refusal;
    refusal.error_code = 2;
    refusal.error_message = "refused";
    enhanceReply(refusal);
    EXPECT_EQ(player->GetLP(), 5);
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(StatType::ATKSpeed), 0);
    EXPECT_FALSE(enhance->InFlight());
}

TEST_F(PlayerEnhanceTest, OnlySpeedEnhancesAskTheGuide) {
    int guides = 0;
    player->links.checkEnhanceGuide = [&guides] { ++guides; };
    player->SetGoodsAmount(Items::LP, 10);
    struct Case {
        StatType type;
        int id;
        int stat;
        int guides;
    };
    // The last number is the running total, not the calls per case: MoveSpeed raises it to 1 and
    // ATK leaves it there.
    for (Case c : {Case{StatType::MoveSpeed, 12, 8, 1}, Case{StatType::ATK, 13, 1, 1}}) {
        SCOPED_TRACE(c.id);
        Seconds(1);
        // A refused tap would leave no callback to answer in the first round, so the test must
        // stop here.
        ASSERT_TRUE(enhance->InCreaseEnhanceStatLevel_Click(c.type));
        enhanceReply(Reply(c.id, c.stat, 1, 4, 9));
        EXPECT_EQ(guides, c.guides);
    }
}

TEST_F(PlayerEnhanceTest, TheResetIsInFlightUntilItsReplySoItsRefundComesOnce) {
    enhance->API_Knight_Enhance_InitRequest();
    EXPECT_TRUE(sent.empty()) << "nothing to reset";

    // Levels are set directly, with no request and no payment, so the reset below is the first
    // entry in sent.
    enhance->AddEnhanceStatLevel(StatType::ATKSpeed, 2);
    enhance->AddEnhanceStatLevel(StatType::MoveSpeed, 1);
    enhance->AddEnhanceStatLevel(StatType::ATK, 3);
    player->SetGoodsAmount(Items::LP, 4);
    enhance->API_Knight_Enhance_InitRequest();
    enhance->API_Knight_Enhance_InitRequest();
    EXPECT_EQ(sent.size(), 1u);
    // The 4 points would pay for ATK at 1 a level; both ways of raising it are refused because the
    // reset is still unanswered.
    EXPECT_FALSE(enhance->InCreaseEnhanceStatLevel_Push(StatType::ATK));
    EXPECT_FALSE(enhance->InCreaseEnhanceStatLevel_Click(StatType::ATK));

    KnightEnhanceInitResponse reply;
    reply.refund_level_point = 30;
    reply.knight_enhance_list = {{1, 11, 0}, {1, 12, 0}, {1, 13, 0}};
    reply.knight_stat_list = {{1, 1, 1000}, {1, 9, 1}};
    int& refreshes = Count<Event::RefreshEnhanceMsg>();
    int& lp = Count<Event::RefreshLPMsg>();
    LastIds();
    resetReply(reply);
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(StatType::ATK), 0);
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(StatType::ATKSpeed), 0);
    EXPECT_EQ(lastIds, (std::vector<int>{11, 12, 13}));
    // The levels set above would have cost 2*2 + 1*1 + 3*1 = 8 points, so 4 + 30 = 34 shows that
    // the reply's refund is used and not a sum worked out from the levels.
    EXPECT_EQ(player->GetLP(), 34) << "the refund is added as it stands";
    // One message carries all three ids, rather than one message for each row.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(lp, 1);
    EXPECT_FALSE(enhance->InFlight());

    // An error reply clears the flag and changes nothing.
    enhance->AddEnhanceStatLevel(StatType::ATK, 1);
    enhance->API_Knight_Enhance_InitRequest();
    KnightEnhanceInitResponse refusal;
    refusal.error_code = 1;
    // The refusal carries a refund too, so the unchanged 34 proves that it is ignored on an error.
    refusal.refund_level_point = 30;
    resetReply(refusal);
    EXPECT_EQ(player->GetLP(), 34);
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(StatType::ATK), 1);
    EXPECT_FALSE(enhance->InFlight());
}

TEST_F(PlayerEnhanceTest, AResetWaitsForHeldLevelsAndADoubledAnswerRefundsOnce) {
    enhance->AddEnhanceStatLevel(StatType::ATK, 3);
    player->SetGoodsAmount(Items::LP, 4);
    ASSERT_TRUE(enhance->InCreaseEnhanceStatLevel_Push(StatType::ATKSpeed));
    enhance->API_Knight_Enhance_InitRequest();
    EXPECT_TRUE(sent.empty()) << "a held level is still to be sent";
    enhance->InCreaseEnhanceStatLevel_PushEnd(StatType::ATKSpeed);
    enhanceReply(Reply(11, 9, 1, 2, 2));
    // Clears the enhance request so that the size checked next counts the reset alone.
    sent.clear();

    enhance->API_Knight_Enhance_InitRequest();
    ASSERT_EQ(sent.size(), 1u);
    KnightEnhanceInitResponse reply;
    reply.refund_level_point = 30;
    reply.knight_enhance_list = {{1, 11, 0}, {1, 13, 0}};
    // A copy is kept so that both deliveries go through the same callback, whatever resetReply
    // holds after the first.
    std::function<void(KnightEnhanceInitResponse)> answer = resetReply;
    answer(reply);
    // The hold left 2 of the 4 points, and the refund of 30 makes 32.
    EXPECT_EQ(player->GetLP(), 32);
    answer(reply);
    EXPECT_EQ(player->GetLP(), 32) << "the second delivery is dropped";
    EXPECT_FALSE(enhance->InFlight());
}

}  // namespace
}  // namespace Varnholt::test
