// Training: prices through the manager, locks, and the hold-to-repeat run on scripted replies.

#include <gtest/gtest.h>

#include "player_fixture.h"

namespace Varnholt::test {
namespace {

// Adds ready-made answers to the shared fixture. A test pushes or taps, looks at what was paid and
// sent, then passes one of these to trainingReply to play the server's decision.
class PlayerTrainingTest : public PlayerFixture {
protected:
    /// The success reply for ATK at a level, with the stat base and gold the server decided.
    static KnightTrainingResponse Reply(int level, double atk, double gold) {
        // The three values are absolute and not differences: Reply(3, 1030, 12) means level 3, an
        // ATK base of 1030 and 12 gold.
        KnightTrainingResponse reply;
        reply.knight_training = KnightTrainingInfo_ServerData{1, 1, level};
        reply.knight_stat = KnightStatInfo_ServerData{1, 1, atk};
        reply.currency = PlayerCurrencyInfo_ServerData{1, Items::Gold, gold};
        return reply;
    }
    // Carries no level, stat or currency, so an undo can rest only on what the run itself
    // recorded.
    static KnightTrainingResponse Refusal() {
        KnightTrainingResponse reply;
        reply.error_code = 7;
        reply.error_message = "not enough gold";
        return reply;
    }
};

TEST_F(PlayerTrainingTest, ThePriceRisesLevelByLevelWithTheUpgradeCostInSinglePrecision) {
    // Level 4 is held, so the price asked for is that of level 5, at 5 gold for each level number.
    training->AddTrainingStatLevel(StatType::ATK, 4);
    struct Case {
        double upgradeCost;
        double price;
    };
    // 5 x 5 = 25 at each factor: 12.5 goes to 12, and 25 x float(0.7) = 17.4999997 to 17.
    for (Case c : {Case{100, 25}, Case{50, 12}, Case{70, 17}}) {
        SCOPED_TRACE(c.upgradeCost);
        player->SetServerOperStatValue(StatType::UpgradeCost, c.upgradeCost);
        EXPECT_EQ(training->GetTrainingStatPrice(StatType::ATK), c.price);
    }
    // Each ATK level is worth 10: 4 levels give 40, and the next would give 50.
    EXPECT_EQ(training->GetCurrentTrainingStatValue(StatType::ATK), 40);
    EXPECT_EQ(training->GetNextTrainingStatValue(StatType::ATK), 50);
    // The maximum for ATK is 5, so level 4 still has one to go.
    EXPECT_FALSE(training->IsMaxTrainingStat(StatType::ATK));
    EXPECT_TRUE(training->IsMaxTrainingStat(StatType::Resist)) << "a stat without training";
}

TEST_F(PlayerTrainingTest, PromotionAndAnEarlierTrainingLockALaterOne) {
    // HP starts behind both locks, and either one is enough to keep it closed. The test lifts them
    // one at a time: ATK level 5 opens the training lock, promotion step 2 the other.
    EXPECT_TRUE(training->CheckLockTraining_Promo(StatType::HP));
    EXPECT_TRUE(training->CheckLockTraining_Training(StatType::HP));
    EXPECT_FALSE(training->CheckLockTraining(StatType::ATK));
    // A stat without training counts as locked, just as it counts as being at its maximum.
    EXPECT_TRUE(training->CheckLockTraining(StatType::Resist));
    training->AddTrainingStatLevel(StatType::ATK, 5);
    EXPECT_FALSE(training->CheckLockTraining_Training(StatType::HP));
    EXPECT_TRUE(training->CheckLockTraining(StatType::HP));
    promo->SetLoginPromoData(2, 1);
    EXPECT_FALSE(training->CheckLockTraining(StatType::HP));
}

TEST_F(PlayerTrainingTest, AHoldPaysARisingPriceLocallyAndSendsOneRequestForAllItsLevels) {
    // Levels 1 to 3 cost 5, 10 and 15: exactly the gold held.
    player->SetGoodsAmount(Items::Gold, 30);
    EXPECT_TRUE(training->InCreaseTrainingStatLevel_Push(StatType::ATK));
    EXPECT_TRUE(training->InCreaseTrainingStatLevel_Push(StatType::ATK));
    EXPECT_TRUE(training->InCreaseTrainingStatLevel_Push(StatType::ATK));
    // 30 - 5 - 10 - 15 leaves 0, and level 4 would cost 20. The refused push changes neither the
    // gold nor the level.
    EXPECT_FALSE(training->InCreaseTrainingStatLevel_Push(StatType::ATK));
    EXPECT_EQ(player->GetGold(), 0);
    EXPECT_EQ(training->GetCurrentTrainingStatLevel(StatType::ATK), 3);
    // Pushes only gather levels. The request waits for the end of the hold.
    EXPECT_TRUE(sent.empty());

    // A server amount meanwhile would undo the local spend, so it is dropped.
    player->SetGoodsAmount(Items::Gold, 30);
    EXPECT_EQ(player->GetGold(), 0);

    training->InCreaseTrainingStatLevel_PushEnd(StatType::ATK);
    // The second number is how many levels were gained, not the level reached: a tap from level 1
    // to 2 also sends 1.
    EXPECT_EQ(sent, (std::vector<Sent>{{1, 3}}));
    player->SetGoodsAmount(Items::Gold, 1000);
    EXPECT_FALSE(training->InCreaseTrainingStatLevel_Push(StatType::ATK)) << "in flight";
    // Ending the hold again while the reply is open must not send the same three levels twice.
    training->InCreaseTrainingStatLevel_PushEnd(StatType::ATK);
    EXPECT_EQ(sent.size(), 1u);

    std::vector<std::vector<QuestInfo_ServerData>> quests;
    int guides = 0;
    player->links.refreshQuests = [&quests](const std::vector<QuestInfo_ServerData>& list) { quests.push_back(list); };
    player->links.checkTrainingGuide = [&guides] { ++guides; };
    int& refreshes = Count<Event::RefreshTrainingMsg>();
    int trainingId = 0;
    // A second listener on the same message: Count tells how often it came, this one keeps the id
    // it carried.
    app->GetBus().AddListener<Event::RefreshTrainingMsg>(
        {}, probe, [&trainingId](const Event::RefreshTrainingMsg& msg) { trainingId = msg.TrainingId; });
    trainingReply(Reply(3, 1030, 12));
    // The reply's level replaces the local 3. Adding the two would give 6.
    EXPECT_EQ(training->GetCurrentTrainingStatLevel(StatType::ATK), 3);
    EXPECT_EQ(player->GetOutPutStatValue(StatType::ATK), 1030);
    EXPECT_EQ(player->GetGold(), 12) << "the ban is lifted before the server's gold applies";
    EXPECT_EQ(guides, 1);
    EXPECT_EQ(quests.size(), 1u);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(trainingId, 1);
    EXPECT_FALSE(training->InFlight());
    // The run must start again from 0, or the next hold would send these levels once more.
    EXPECT_EQ(training->PushCount(), 0);

    // A reply that reaches the maximum names no row, so every row redraws.
    player->SetGoodsAmount(Items::Gold, 100);
    EXPECT_TRUE(training->InCreaseTrainingStatLevel_Click(StatType::ATK));
    // Level 5 is the maximum for ATK, which is what turns the id into -1.
    trainingReply(Reply(5, 1050, 0));
    EXPECT_EQ(trainingId, -1);
}

TEST_F(PlayerTrainingTest, AnErrorReplyGivesBackWhatTheHoldPaidAndPutsTheLevelBack) {
    // Starting at level 1 lets the test tell going back to the former level from a reset to 0.
    training->AddTrainingStatLevel(StatType::ATK, 1);
    player->SetGoodsAmount(Items::Gold, 100);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(training->InCreaseTrainingStatLevel_Push(StatType::ATK));
    // Levels 2, 3 and 4 cost 10, 15 and 20, so 55 gold is left.
    EXPECT_EQ(player->GetGold(), 100 - 10 - 15 - 20);
    training->InCreaseTrainingStatLevel_PushEnd(StatType::ATK);
    // Counting starts after the payments, so it shows that the 45 gold comes back in one message
    // and not one for each push.
    int& gold = Count<Event::RefreshGoldMsg>();
    trainingReply(Refusal());
    EXPECT_EQ(player->GetGold(), 100);
    EXPECT_EQ(gold, 1);
    EXPECT_EQ(training->GetCurrentTrainingStatLevel(StatType::ATK), 1);
    // The ban has to end on failure too, otherwise every later gold amount from the server would
    // be dropped.
    EXPECT_FALSE(player->IsBanItem(Items::Gold));
    // Nothing is left in flight: a new hold is taken at once, at the old price.
    EXPECT_TRUE(training->InCreaseTrainingStatLevel_Push(StatType::ATK));
    // The price is that of level 2 again: 100 - 10.
    EXPECT_EQ(player->GetGold(), 90);
}

TEST_F(PlayerTrainingTest, ATapSendsAtOnceAndTheNextWaitsForTheReplyAndHalfASecond) {
    player->SetGoodsAmount(Items::Gold, 100);
    EXPECT_TRUE(training->InCreaseTrainingStatLevel_Click(StatType::ATK));
    EXPECT_EQ(sent, (std::vector<Sent>{{1, 1}}));
    EXPECT_EQ(training->GetCurrentTrainingStatLevel(StatType::ATK), 0) << "a tap leaves the level to the reply";
    // Unlike the level, the price of 5 is taken at once.
    EXPECT_EQ(player->GetGold(), 95);
    // The hold's end after a tap must not send the tap's level a second time.
    training->InCreaseTrainingStatLevel_PushEnd(StatType::ATK);
    // At 0.3 seconds both limits still hold: the reply is open and the half second is not over.
    Seconds(0.3);
    EXPECT_FALSE(training->InCreaseTrainingStatLevel_Click(StatType::ATK));
    trainingReply(Reply(1, 1010, 95));
    // The reply is in, so time is the only reason left to refuse.
    EXPECT_FALSE(training->InCreaseTrainingStatLevel_Click(StatType::ATK)) << "within half a second of the tap";
    Seconds(0.3);
    // 0.3 + 0.3 = 0.6 seconds have passed since the first tap. The level is now 1, so this tap
    // costs 10 of the 95 gold.
    EXPECT_TRUE(training->InCreaseTrainingStatLevel_Click(StatType::ATK));
    EXPECT_EQ(sent, (std::vector<Sent>{{1, 1}, {1, 1}}));
}

TEST_F(PlayerTrainingTest, NothingIsPaidOrSentWithoutGoldOrWithoutAPush) {
    // One gold short of the 5 that level 1 costs.
    player->SetGoodsAmount(Items::Gold, 4);
    // The end of a hold without a push has no levels to send.
    training->InCreaseTrainingStatLevel_PushEnd(StatType::ATK);
    EXPECT_FALSE(training->InCreaseTrainingStatLevel_Push(StatType::ATK));
    EXPECT_FALSE(training->InCreaseTrainingStatLevel_Click(StatType::ATK));
    EXPECT_FALSE(training->InCreaseTrainingStatLevel_Push(StatType::Resist));
    EXPECT_EQ(player->GetGold(), 4);
    // A refused push must leave no ban behind, because no request went out whose reply could lift
    // it.
    EXPECT_FALSE(player->IsBanItem(Items::Gold));
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace Varnholt::test

namespace Varnholt::test {
namespace {

TEST_F(PlayerTrainingTest, TheLoginPutsEachLevelUnderItsTrainingsStatAndSkipsUnknownIds) {
    // The middle number is the training id: 2 belongs to HP, and 99 has no row. The container is
    // keyed by stat, so a skipped id leaves no entry and the size stays 1.
    training->SetLoginTrainingDatas({{1, 2, 3}, {1, 99, 4}});
    // Enhancements follow the same rule: 12 leads to MoveSpeed, and 77 is skipped.
    enhance->SetLoginEnhanceDatas({{1, 12, 4}, {1, 77, 1}});
    EXPECT_EQ(training->GetCurrentTrainingStatLevel(StatType::HP), 3);
    EXPECT_EQ(training->Container().m_trainingLevel.size(), 1u);
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(StatType::MoveSpeed), 4);
    EXPECT_EQ(enhance->Container().m_EnhanceLevel.size(), 1u);
}

TEST_F(PlayerTrainingTest, AFailedRunGivesBackOnlyWhatLeftTheWallet) {
    // Stones are spent in whole pieces and experience is never spent locally.
    player->SetGoodsAmount(Items::StoneEquip, 10);
    player->SetGoodsAmount(Items::Exp, 50);
    HoldRepeatUpgrade run;
    // 2.7 takes 2 whole stones, which leaves 8. The run has to remember the 2 that left the wallet
    // and not the 2.7 it was asked for.
    ASSERT_TRUE(run.Pay(*player, Items::StoneEquip, 2.7));
    // Accepted although nothing is taken. Giving back the asked 20 would turn 50 into 70.
    ASSERT_TRUE(run.Pay(*player, Items::Exp, 20));
    EXPECT_EQ(player->GetEquipmentSton(), 8);
    run.Send();
    // The true marks the run as failed, which is what sets off the return of the payments.
    run.Finish(*player, true, {});
    EXPECT_EQ(player->GetEquipmentSton(), 10);
    EXPECT_EQ(player->GetExp(), 50);
    EXPECT_FALSE(player->IsBanItem(Items::StoneEquip));
}

}  // namespace
}  // namespace Varnholt::test
