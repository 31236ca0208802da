// The tutorial guide on a small chart: the choice of the current guide quest, the checks of deeds already
// done (held through the login hand-over and run again when the trigger stage is reached), the count of a
// training mission, the marker's walk along registered steps, and the claim.

#include "live/guide/guide_manager.h"

#include <fmt/format.h>

#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/quest_local_chart.h"
#include "live/mail/mail_manager.h"
#include "live/project_review_manager.h"
#include "live/quest/quest_manager.h"
#include "net/senders/sender_fixture.h"
#include "player/player_training_data_manager.h"
#include "ui/framework/widgets/ui_guide_interactor.h"

namespace Varnholt::test {
namespace {

std::string Row(int id, const char* kind, int goal, int sequence, int trigger, int condition = 0) {
    return fmt::format(R"({{"QuestID": {}, "QuestTypeName": "Guide", "QuestSubTypeName": "{}", "QuestCount": {},
        "Sequence": {}, "TrigerStage": {}, "Condition": {}, "ShortCut": "None", "QuestName": "Quest_Name_{}",
        "RewardItemIDs": "[201]", "RewardItemCounts": "[20]", "RewardSkillIDs": "[]", "RewardSkillCounts": "[]",
        "RewardAllyIDs": "[]", "RewardAllyCounts": "[]"}})",
                       id, kind, goal, sequence, trigger, condition, id);
}

// Sequences 1 to 4, then a gap, then 7 and 8.
constexpr int kTraining = 301, kMail = 302, kStage = 303, kPackage = 304, kInstall = 307, kPass = 308;

class GuideManagerTest : public SenderFixture {
protected:
    GuideManagerTest() {
        std::string rows = "[" + Row(kTraining, "CharTrainingATK", 10, 1, 1) + "," +
                           Row(kMail, "ReceiveMail", 1, 2, 1) + "," + Row(kStage, "StageClearID", 1, 3, 3, 4) + "," +
                           Row(kPackage, "BuyPackage", 1, 4, 1, 1002) + "," + Row(kInstall, "EquipInstall", 1, 7, 1) +
                           "," + Row(kPass, "GetPass", 1, 8, 1) + "]";
        ChartTexts texts{{QuestLocalChart::kFile, rows}};
        auto chart = std::make_shared<QuestLocalChart>();
        chart->InitData(ChartSource(texts));
        TableManager::Instance()->Register(chart);
        QuestLinks& links = QuestManager::Instance()->links;
        links.doingGuide = [this] { return Guide().DoingGuide(); };
        links.currentGuideQuest = [this] { return Guide().GetCurrentGuideData(); };
        links.refreshGuideData = [this](QuestInfo& quest) { Guide().RefreshGuideData(quest); };
        app->GetBus().AddListener<Event::RefreshQuestQuickUIMsg>(
            "", *server, [this](const Event::RefreshQuestQuickUIMsg&) { ++quick; });
        Farm().Farm_Reach_Max_Stage_Id = 1;
        Farm().Farm_Clear_Max_Stage_Id = 1;
    }

    GuideManager& Guide() { return *GuideManager::Instance(); }
    DungeonDataContainer& Farm() { return DungeonDataManager::Instance()->Records(); }
    void Choose(int lastSequence) {
        PlayerInfo_ServerData player;
        player.guide_last_complete_sequence = lastSequence;
        Guide().SetCompleteGuideID(&player);
    }
    int Current() { return Guide().GetCurrentGuideData() ? Guide().GetCurrentGuideData()->QuestID : 0; }
    std::size_t SentTo(std::string_view path) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < http->sent.size(); ++i) count += PathOf(i) == path;
        return count;
    }
    UIGuideInteractor& Step(const char* name, QuestSubTypeNameEnum kind, int id, GuideInteratorActionType action) {
        engine::GameObject& object = app->CreateObject(name);
        UIGuideInteractor& step = object.AddComponent<UIGuideInteractor>();
        step.MySubType = kind;
        step.MyStepID = id;
        step.ActionType = action;
        step.ConnectInteractor();
        return step;
    }

    int quick = 0;
};

TEST_F(GuideManagerTest, TheCurrentQuestFollowsTheLastCompletedSequence) {
    struct Case {
        int last;
        int current;
    };
    // Before the first, each one, a gap (5 and 6 are missing) and past the last.
    for (Case c : {Case{0, kTraining}, Case{1, kMail}, Case{4, kInstall}, Case{5, kInstall}, Case{6, kInstall},
                   Case{7, kPass}, Case{8, 0}, Case{9, 0}}) {
        const int before = quick;
        Choose(c.last);
        EXPECT_EQ(Current(), c.current) << "after sequence " << c.last;
        EXPECT_EQ(quick, before + 1) << "the quick view hears of every choice";
    }
    Guide().SetCompleteGuideID(nullptr);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Guide().GetGuideQuestSubTypeNameEnum(), QuestSubTypeNameEnum::Max);
}

TEST_F(GuideManagerTest, ATrainingMissionSendsOnlyTheLevelsPastItsCount) {
    Choose(0);
    QuestInfo& quest = *Guide().GetCurrentGuideData();
    PlayerTrainingDataManager::Instance()->AddTrainingStatLevel(StatType::ATK, 7);
    quest.CurrentCount = 7;  // the level adds nothing to the count
    Guide().CheckPlayerTrainingStat();
    EXPECT_EQ(SentTo("api/v1/quest-proceed"), 0u);
    quest.CurrentCount = 3;
    Guide().CheckPlayerTrainingStat();
    ASSERT_EQ(SentTo("api/v1/quest-proceed"), 1u);
    EXPECT_NE(BodyOf(0).find(R"("quest_id":301,"quest_add_count":4)"), std::string::npos) << BodyOf(0);
    // A done mission is never counted again.
    quest.CurrentCount = 10;
    Guide().CheckPlayerTrainingStat();
    Guide().DoGuideMission(QuestSubTypeNameEnum::CharTrainingATK);
    EXPECT_EQ(SentTo("api/v1/quest-proceed"), 1u);
}

TEST_F(GuideManagerTest, TheMailCheckWaitsForTheMailOfTheHandOver) {
    struct Case {
        bool mailWaits;
        std::size_t sent;
    };
    MailManager::Instance();  // the mailbox that tells whether mail waits
    for (Case c : {Case{false, 1}, Case{true, 0}}) {
        http->sent.clear();
        Guide().BeginHandOver();
        Choose(1);  // the mail mission, chosen while the mailbox is still empty
        EXPECT_EQ(SentTo("api/v1/quest-proceed"), 0u) << "nothing is checked during the hand-over";
        MailBoxInfo_ServerData mail;
        mail.mail_uid = 40;
        mail.expired_timestamp = 1e12;
        if (c.mailWaits) MailManager::Instance()->RefreshMailBox({mail});
        Guide().EndHandOver();
        EXPECT_EQ(SentTo("api/v1/quest-proceed"), c.sent) << "mail waiting: " << c.mailWaits;
        Guide().EndHandOver();  // a second end checks nothing more
        EXPECT_EQ(SentTo("api/v1/quest-proceed"), c.sent);
    }
}

TEST_F(GuideManagerTest, ADeedDoneBeforeTheTriggerStageCountsOnceTheStageIsReached) {
    // The stage is reached by the once-a-second look at the farm, or by the clear that raises the best stage,
    // which starts the mission and checks it: either way the deed counts once.
    for (bool byClear : {false, true}) {
        http->sent.clear();
        Farm().Farm_Reach_Max_Stage_Id = 1;
        Farm().Farm_Clear_Max_Stage_Id = 5;  // past the mission's stage 4 already
        Choose(0);
        Choose(2);
        ASSERT_EQ(Current(), kStage);
        EXPECT_FALSE(Guide().DoingGuide());
        EXPECT_EQ(SentTo("api/v1/quest-proceed"), 0u) << "the mission waits for stage 3";
        Farm().Farm_Reach_Max_Stage_Id = 3;
        if (byClear)
            Guide().CheckClearFarmStage();
        else
            EXPECT_TRUE(Guide().DoingGuide());
        ASSERT_EQ(SentTo("api/v1/quest-proceed"), 1u) << "by clear: " << byClear;
        EXPECT_NE(BodyOf(0).find(R"("quest_id":303,"quest_add_count":1)"), std::string::npos) << BodyOf(0);
        // Running on, the guide does not check itself again.
        EXPECT_TRUE(Guide().DoingGuide());
        EXPECT_EQ(SentTo("api/v1/quest-proceed"), 1u);
    }
}

TEST_F(GuideManagerTest, TheMarkerWalksTheStepsOfTheCurrentKind) {
    engine::GameObject& marker = app->CreateObject("Marker");
    Guide().SetMarker(marker);
    EXPECT_FALSE(marker.ActiveSelf());
    using A = GuideInteratorActionType;
    const QuestSubTypeNameEnum kind = QuestSubTypeNameEnum::EquipInstall;
    UIGuideInteractor& last = Step("Last", kind, 2, A::End);
    UIGuideInteractor& first = Step("First", kind, 0, A::Next);
    UIGuideInteractor& jump = Step("Jump", kind, 1, A::GoToJump);
    Step("Unset", kind, -1, A::Next);  // never a step
    UIGuideInteractor& other = Step("Other", QuestSubTypeNameEnum::GetPass, 0, A::Next);
    Choose(4);
    ASSERT_EQ(Current(), kInstall);
    EXPECT_EQ(Guide().FocusedControl(), &first);
    EXPECT_EQ(marker.Parent(), &first.Owner());
    EXPECT_TRUE(marker.ActiveSelf());

    Guide().OnClick_GuideInterator(other);  // another kind than the mission's
    EXPECT_EQ(Guide().FocusedControl(), &first);
    Guide().OnClick_GuideInterator(first);
    EXPECT_EQ(Guide().FocusedControl(), &jump);
    jump.JumpIdx = 3;  // the list's size: no such step
    Guide().OnClick_GuideInterator(jump);
    EXPECT_EQ(Guide().FocusedControl(), &jump);
    jump.JumpIdx = 2;
    Guide().OnClick_GuideInterator(jump);
    EXPECT_EQ(Guide().FocusedControl(), &last);
    EXPECT_EQ(marker.Parent(), &last.Owner());
    Guide().OnClick_GuideInterator(last);  // the end hides the marker
    EXPECT_FALSE(marker.ActiveSelf());

    // A press whose next step is built later by the screen it opened: the new step takes the marker.
    UIGuideInteractor& pass = Step("PassFirst", QuestSubTypeNameEnum::GetPass, 0, A::Next);
    Choose(7);
    ASSERT_EQ(Current(), kPass);
    Guide().StartGuideInteractor(QuestSubTypeNameEnum::GetPass);
    ASSERT_EQ(Guide().FocusedControl(), &other);  // the first of the kind, made first
    Guide().OnClick_GuideInterator(other);
    EXPECT_EQ(Guide().FocusedControl(), &pass);
    Guide().OnClick_GuideInterator(pass);  // nothing after it yet
    UIGuideInteractor& built = Step("PassBuilt", QuestSubTypeNameEnum::GetPass, 1, A::None);
    EXPECT_EQ(Guide().FocusedControl(), &built);
    Choose(4);

    // A screen that opens moves the marker on from where it points; a done mission shows no marker.
    Guide().StartGuideInteractor(kind);
    Guide().SetNextGuideInterator();
    EXPECT_EQ(Guide().FocusedControl(), &jump);
    Guide().GetCurrentGuideData()->CurrentCount = 1;
    Guide().SetGuideFocus();
    EXPECT_FALSE(marker.ActiveSelf());
}

TEST_F(GuideManagerTest, AClaimMovesTheChainOnAndAFailedOneCanBeRepeated) {
    Choose(4);
    QuestInfo& quest = *Guide().GetCurrentGuideData();
    Guide().OnCompleteQuest(quest);  // not claimable yet
    EXPECT_EQ(SentTo("api/v1/quest-reward"), 0u);
    quest.CurrentCount = 1;
    quest.IsNeedReward = true;
    Guide().OnCompleteQuest(quest);
    Guide().OnCompleteQuest(quest);  // one claim at a time
    ASSERT_EQ(SentTo("api/v1/quest-reward"), 1u);
    http->Answer(0, ScriptedHttpClient::Ok(R"({"error_code":3,"error_message":"no"})"));
    {
        LogCapture quiet;
        Frames(2);
    }
    EXPECT_FALSE(Guide().IsClaimWaiting());
    EXPECT_EQ(Current(), kInstall);
    Guide().OnCompleteQuest(quest);
    ASSERT_EQ(SentTo("api/v1/quest-reward"), 2u);
    // The reply reports the quest it was sent for, though another became current meanwhile.
    Choose(7);
    QuestInfo& pass = *Guide().GetCurrentGuideData();
    pass.IsNeedReward = true;
    http->Answer(1, ScriptedHttpClient::Ok(R"({"error_code":0,"player":{"guide_last_complete_sequence":7},
        "quest_list":[{"quest_id":307,"quest_count":1,"quest_daily_reward_timestamp":5}]})"));
    Frames(2);
    EXPECT_EQ(Current(), kPass);
    EXPECT_TRUE(quest.IsComplete);
    EXPECT_FALSE(quest.IsNeedReward);
    EXPECT_TRUE(pass.IsNeedReward) << "the quest not claimed stays claimable";
}

// The claim of the mail mission asks the store for its review prompt, though no scene holds the
// review manager beforehand.
TEST_F(GuideManagerTest, TheMailMissionClaimAsksForTheReview) {
    struct Review final : StoreReview {
        explicit Review(int& asked) : asked(asked) {}
        void RequestReviewFlow(Done) override { ++asked; }
        void LaunchReviewFlow(Done) override {}
        int& asked;
    };
    int asked = 0;
    ProjectReviewManager::SetReviewFactory(*app,
                                           [&asked](engine::Application&) { return std::make_unique<Review>(asked); });
    Choose(1);
    ASSERT_EQ(Current(), kMail);
    QuestInfo& quest = *Guide().GetCurrentGuideData();
    quest.CurrentCount = 1;
    quest.IsNeedReward = true;
    Guide().OnCompleteQuest(quest);
    ASSERT_EQ(SentTo("api/v1/quest-reward"), 1u);
    http->Answer(http->sent.size() - 1,
                 ScriptedHttpClient::Ok(R"({"error_code":0,"player":{"guide_last_complete_sequence":2},
        "quest_list":[{"quest_id":302,"quest_count":1,"quest_daily_reward_timestamp":5}]})"));
    Frames(2);
    EXPECT_FALSE(Guide().IsClaimWaiting());
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace Varnholt::test
