// The quest manager on a small chart: the merge of the server's records by kind, the guide's monster count,
// the play-time tick and its uploads, the daily reset, the display order and one claim at a time.

#include "live/quest/quest_manager.h"

#include <fmt/format.h>

#include <map>

#include "data/charts/quest_local_chart.h"
#include "net/senders/sender_fixture.h"

namespace Varnholt::test {
namespace {

// The doubled braces are how fmt prints a single one. Every row pays 20 of item 201, a number that
// the reward checks at the end rely on. The sequence matters for the guide quests and stays 0 for
// the rest.
std::string Row(int id, const char* type, const char* kind, int goal, int sequence = 0) {
    return fmt::format(R"({{"QuestID": {}, "QuestTypeName": "{}", "QuestSubTypeName": "{}", "QuestCount": {},
        "Sequence": {}, "ShortCut": "None", "QuestName": "Quest_Name_{}", "RewardItemIDs": "[201]",
        "RewardItemCounts": "[20]", "RewardSkillIDs": "[]", "RewardSkillCounts": "[]", "RewardAllyIDs": "[]",
        "RewardAllyCounts": "[]"}})",
                       id, type, kind, goal, sequence, id);
}

// These are the QuestIDs of the chart rows, and they appear again as plain numbers in the request
// bodies and in the scripted reply.
constexpr int kDailyPlay = 1, kDailyMonsters = 2, kDailyDone = 3, kWeeklyGacha = 4, kRepeatPlay = 5,
              kRepeatMonsters = 6, kGuideMonsters = 7, kGuideZero = 8, kDailyGacha = 9;
constexpr double kNow = 100000;

class QuestManagerTest : public SenderFixture {
protected:
    QuestManagerTest() {
        // The guide quest with sequence 2 is placed before the one with sequence 1, so that the
        // sorting becomes visible.
        std::string rows =
            "[" + Row(kDailyPlay, "Daily", "Playtime", 60) + "," + Row(kDailyMonsters, "Daily", "MonsterClear", 10) +
            "," + Row(kDailyDone, "Daily", "DailyQuestComplete", 3) + "," + Row(kWeeklyGacha, "Weekly", "GachaAll", 5) +
            "," + Row(kRepeatPlay, "Repeat", "Playtime", 30) + "," +
            Row(kRepeatMonsters, "Repeat", "MonsterClear", 100) + "," +
            Row(kGuideMonsters, "Guide", "MonsterClear", 50, 2) + "," + Row(kGuideZero, "Guide", "EquipInstall", 0, 1) +
            "," + Row(kDailyGacha, "Daily", "GachaAll", 4) + "]";
        ChartTexts texts{{QuestLocalChart::kFile, rows}};
        auto chart = std::make_shared<QuestLocalChart>();
        chart->InitData(ChartSource(texts));
        // The chart has to be registered before the first Quests() call further down, because the
        // manager builds its quest lists from it.
        TableManager::Instance()->Register(chart);
        server->SetServerTimeStamp(fmt::format("{}", kNow));
        // Just the newest redraw is kept, as a list of ids in the order the message gave them.
        app->GetBus().AddListener<Event::RefreshQuestUIMsg>("", *server, [this](const Event::RefreshQuestUIMsg& m) {
            lastListed.clear();
            for (const QuestInfo* q : m.questInfos) lastListed.push_back(q->QuestID);
        });
        // The link stands in for the pass service, and the map holds the last count reported for a
        // kind.
        Quests().links.setPassCount = [this](QuestSubTypeNameEnum kind, int count) { passCounts[kind] = count; };
    }

    QuestManager& Quests() { return *QuestManager::Instance(); }
    // The id must be one from the chart, since the result is dereferenced without a check.
    QuestInfo& Quest(int id) { return *Quests().GetQuest(id); }
    // By default a record's period ends 1000 seconds from now and its reward has not been taken. A
    // rewarded time of kNow means taken in this period, and the repeat quests mostly pass an
    // initTime of 0, which stands for no period.
    static QuestInfo_ServerData Record(int id, double count, double initTime = kNow + 1000, double rewarded = 0,
                                       double except = 0) {
        QuestInfo_ServerData r;
        r.quest_id = id;
        r.quest_count = count;
        r.quest_except_count = except;
        r.quest_daily_init_timestamp = initTime;
        r.quest_daily_reward_timestamp = rewarded;
        return r;
    }
    std::size_t SentTo(std::string_view path) const {
        std::size_t count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (std::size_t i = 0; i < http->sent.size(); ++i) count += PathOf(i) == path;
        return count;
    }

    std::vector<int> lastListed;
    std::map<QuestSubTypeNameEnum, int> passCounts;
};

TEST_F(QuestManagerTest, BuildsTheListsFromTheChart) {
    EXPECT_EQ(Quests().GetDailyQuest().size(), 4u);
    EXPECT_EQ(Quests().GetWeeklyQuest().size(), 1u);
    EXPECT_EQ(Quests().GetRepeatQuest().size(), 2u);
    ASSERT_EQ(Quests().GetGuideQuest().size(), 2u);
    EXPECT_EQ(Quests().GetGuideQuest().front()->QuestID, kGuideZero);  // by sequence
    EXPECT_EQ(Quests().GuideLastSequence(), 2);
    // The limit is the goal of the daily play quest, 60 minutes.
    EXPECT_EQ(Quests().DailyQuestLimitTime, 60);
}

TEST_F(QuestManagerTest, DailyAndWeeklyRecordsMergeByPeriodAndReward) {
    // The monster count of 25 is held at its goal of 10 and becomes claimable. The other two stay
    // short of their goals, 3 of 5 and 2 of 4, so the claimable quest moves to the front of the
    // daily list.
    Quests().RefreshQuestInfo({Record(kDailyMonsters, 25), Record(kWeeklyGacha, 3), Record(kDailyGacha, 2)});
    EXPECT_EQ(Quest(kDailyMonsters).CurrentCount, 10);  // held at the goal
    EXPECT_TRUE(Quest(kDailyMonsters).IsNeedReward);
    EXPECT_EQ(Quest(kWeeklyGacha).InitTimeStamp, kNow + 1000);
    EXPECT_EQ(Quests().GetDailyQuest().front()->QuestID, kDailyMonsters);  // claimable first

    // The same count again is left out of the redraw; a taken reward completes; an ended period starts over.
    Quests().RefreshQuestInfo(
        {Record(kWeeklyGacha, 3), Record(kDailyMonsters, 10, kNow + 1000, kNow), Record(kDailyGacha, 3, kNow - 1)});
    EXPECT_EQ(lastListed, (std::vector<int>{kDailyMonsters, kDailyGacha}));
    EXPECT_TRUE(Quest(kDailyMonsters).IsComplete);
    EXPECT_FALSE(Quest(kDailyMonsters).IsNeedReward);
    EXPECT_EQ(Quest(kDailyGacha).CurrentCount, 0);
}

TEST_F(QuestManagerTest, TheGuideHearsOnlyMonstersBeatenSinceTheLastMerge) {
    std::vector<int> guideCounts;
    Quests().links.currentGuideQuest = [this] { return &Quest(kGuideMonsters); };
    Quests().links.addGuideCount = [&](int count) { guideCounts.push_back(count); };
    // The login's list holds the whole stored count: nothing of it is new.
    Quests().InitQuestData({Record(kRepeatMonsters, 150, 0, 0, 200)});
    EXPECT_TRUE(guideCounts.empty());
    // The pass hears the count and the part set aside together, 150 + 200 = 350, so a claim does
    // not lower its total.
    EXPECT_EQ(passCounts[QuestSubTypeNameEnum::MonsterClear], 350);
    Quests().RefreshQuestInfo({Record(kRepeatMonsters, 190, 0, 0, 200)});
    // A claim moves 100 aside: the count falls, and the guide hears nothing.
    Quests().RefreshQuestInfo({Record(kRepeatMonsters, 90, 0, 0, 300)});
    // The guide is sent 190 - 150 = 40, then nothing as the count falls to 90, then 95 - 90 = 5.
    // The pass total stays 390 across the claim and ends at 95 + 300 = 395.
    Quests().RefreshQuestInfo({Record(kRepeatMonsters, 95, 0, 0, 300)});
    EXPECT_EQ(guideCounts, (std::vector<int>{40, 5}));
    EXPECT_EQ(passCounts[QuestSubTypeNameEnum::MonsterClear], 395);
}

TEST_F(QuestManagerTest, RepeatPlayMinutesPastTheGoalCarryOverAfterAClaim) {
    struct Case {
        double shown;
        double carried;
    };
    // Goals of 30 come off while the count is above 30: 70 loses two and leaves 10, 60 loses one
    // and leaves 30, and 31 leaves 1. Exactly 30 is not enough for another claim, so it is carried
    // whole.
    for (Case c : {Case{70, 10}, Case{60, 30}, Case{31, 1}}) {
        QuestInfo& quest = Quest(kRepeatPlay);
        // The quest has to be claimable beforehand; the record with a count of 0 then reads as the
        // result of a claim.
        quest.IsNeedReward = true;
        quest.CurrentCount = c.shown;
        Quests().RefreshQuestInfo({Record(kRepeatPlay, 0, 0)});
        EXPECT_EQ(quest.CurrentCount, c.carried) << c.shown;
        // The server client keeps play time in seconds, so the minutes are multiplied by 60.
        EXPECT_EQ(server->RepeatPlayTime(), c.carried * 60);
    }
}

TEST_F(QuestManagerTest, TheTickMakesPlayQuestsClaimableAndSendsTheirMinutes) {
    Quests().InitQuestData({});
    // 59:50 plus the 1.5 seconds below is still under 60 minutes, and the repeat time of 30:50
    // stays under the 31 it needs, so neither quest may become claimable or send anything.
    server->SetDailyPlayTime(59 * 60 + 50);
    server->SetRepeatPlayTime(30 * 60 + 50);
    Seconds(1.5);
    EXPECT_FALSE(Quest(kDailyPlay).IsNeedReward);
    EXPECT_FALSE(Quest(kRepeatPlay).IsNeedReward);  // the repeat quest needs one minute past its goal
    EXPECT_EQ(SentTo("api/v1/quest-proceed"), 0u);
    server->SetDailyPlayTime(600 * 60);  // hours of play feed the pass no more than the daily goal
    server->SetRepeatPlayTime(31 * 60);
    Seconds(1.5);
    EXPECT_TRUE(Quest(kDailyPlay).IsNeedReward);
    // The shown count and the pass count are held at 60, but the upload below carries the full 600
    // minutes.
    EXPECT_EQ(Quest(kDailyPlay).CurrentCount, 60);
    EXPECT_TRUE(Quest(kRepeatPlay).IsNeedReward);
    EXPECT_EQ(passCounts[QuestSubTypeNameEnum::Playtime], 60);
    // The two play quests send one request apiece, the daily one first, and the two body checks
    // rely on that order.
    ASSERT_EQ(SentTo("api/v1/quest-proceed"), 2u);
    EXPECT_NE(BodyOf(0).find(R"("quest_id":1,"quest_add_count":600)"), std::string::npos) << BodyOf(0);
    EXPECT_NE(BodyOf(1).find(R"("quest_id":5,"quest_add_count":31)"), std::string::npos) << BodyOf(1);
}

TEST_F(QuestManagerTest, TheDailyResetClearsDailyQuestsAndOnlyWeeklyOnesWhosePeriodEnded) {
    Quests().RefreshQuestInfo({Record(kDailyMonsters, 10), Record(kWeeklyGacha, 5), Record(kRepeatMonsters, 40, 0)});
    server->SetDailyPlayTime(500);
    // The argument is the midnight of the reset. The repeat quest has no period and keeps its 40,
    // while the daily count and the daily play time go back to 0.
    Quests().OnRefreshInitServer(kNow + 1000);
    EXPECT_EQ(Quest(kDailyMonsters).CurrentCount, 0);
    EXPECT_FALSE(Quest(kDailyMonsters).IsNeedReward);
    EXPECT_EQ(server->DailyPlayTime(), 0);
    EXPECT_EQ(Quest(kRepeatMonsters).CurrentCount, 40);
    // The weekly record's period ends at kNow + 1000: that midnight ends it, an earlier one does not.
    Quests().RefreshQuestInfo({Record(kWeeklyGacha, 5, kNow + 5000)});
    Quests().OnRefreshInitServer(kNow + 1000);
    EXPECT_EQ(Quest(kWeeklyGacha).CurrentCount, 5);
    Quests().OnRefreshInitServer(kNow + 5000);
    EXPECT_EQ(Quest(kWeeklyGacha).CurrentCount, 0);
}

TEST_F(QuestManagerTest, TheQuickQuestIsTheGuidesThenTheFirstClaimableThenTheDaysThenTheMonsters) {
    auto quick = [this] { return Quests().GetQuickQuestInfo()->QuestID; };
    EXPECT_EQ(quick(), kDailyPlay) << "the first daily quest not done";
    // The link holds a reference to this flag, so setting it to false later ends the guide without
    // changing the link.
    bool guiding = true;
    Quests().links.doingGuide = [&] { return guiding; };
    Quests().links.currentGuideQuest = [this] { return &Quest(kGuideMonsters); };
    EXPECT_EQ(quick(), kGuideMonsters);
    guiding = false;
    // Claimable quests by list: the weekly one waits behind a claimable daily one, the repeat one behind both.
    Quests().RefreshQuestInfo({Record(kRepeatMonsters, 100, 0), Record(kWeeklyGacha, 5)});
    EXPECT_EQ(quick(), kWeeklyGacha);
    Quests().RefreshQuestInfo({Record(kDailyGacha, 4)});
    EXPECT_EQ(quick(), kDailyGacha);
    // The reward time of kNow completes the weekly and the daily gacha quest, which leaves the
    // repeat quest as the one still claimable.
    Quests().RefreshQuestInfo({Record(kWeeklyGacha, 5, kNow + 1000, kNow), Record(kDailyGacha, 4, kNow + 1000, kNow)});
    EXPECT_EQ(quick(), kRepeatMonsters);
    // With every daily quest done and nothing to claim, the repeat monster quest.
    Quests().RefreshQuestInfo({Record(kRepeatMonsters, 20, 0)});
    std::vector<QuestInfo_ServerData> done;
    // The count is 0, but the reward time alone makes these quests complete. The fourth daily
    // quest, the gacha one, was already completed above, so no daily quest is left open.
    for (int id : {kDailyPlay, kDailyMonsters, kDailyDone}) done.push_back(Record(id, 0, kNow + 1000, kNow));
    Quests().RefreshQuestInfo(done);
    EXPECT_EQ(quick(), kRepeatMonsters);
}

TEST_F(QuestManagerTest, DisplayOrderPutsClaimableFirstAndTheTallyLast) {
    // The ids work against the expected order: the tally has the lowest and the claimable quest
    // the highest, so sorting by id alone would fail. A negative result puts the first argument in
    // front.
    QuestInfo a{.QuestID = 1}, b{.QuestID = 2}, tally{.QuestID = 0}, ready{.QuestID = 9};
    tally.QuestSubType = QuestSubTypeNameEnum::DailyQuestComplete;
    ready.IsNeedReward = true;
    EXPECT_LT(QuestManager::SortQuestInfo(&ready, &a), 0);
    EXPECT_LT(QuestManager::SortQuestInfo(&a, &b), 0);
    EXPECT_GT(QuestManager::SortQuestInfo(&tally, &b), 0);
    // Once claimable, the tally gives up its last place and even goes before the other claimable
    // quest.
    tally.IsNeedReward = true;
    EXPECT_LT(QuestManager::SortQuestInfo(&tally, &ready), 0);
}

TEST_F(QuestManagerTest, OneClaimAtATimeAndAGoalOfZeroNeverDivides) {
    Quests().RefreshQuestInfo({Record(kDailyMonsters, 10)});
    Quests().OnClick_ClearQuest(&Quest(kDailyMonsters));
    // The second click comes while the first claim is waiting and sends nothing.
    Quests().OnClick_ClearQuest(&Quest(kDailyMonsters));
    EXPECT_EQ(SentTo("api/v1/quest-reward"), 1u);
    EXPECT_TRUE(Quests().IsClaimWaiting());
    // The times are kNow + 1000 for the end of the period and kNow for the reward, so the merge
    // completes the quest as well as releasing the claim.
    http->Answer(0, ScriptedHttpClient::Ok(R"({"error_code":0,"quest_list":[{"quest_id":2,"quest_count":10,
        "quest_daily_init_timestamp":101000,"quest_daily_reward_timestamp":100000}]})"));
    Frames(2);
    EXPECT_FALSE(Quests().IsClaimWaiting());
    EXPECT_TRUE(Quest(kDailyMonsters).IsComplete);

    // A copy is changed, so the manager's own guide quest stays as it was. As a repeat quest its
    // completions would be the count divided by the goal, here 7 by 0; the result must be 0, and
    // the reward shown is the plain 20.
    QuestInfo zero = Quest(kGuideZero);
    zero.QuestType = QuestTypeNameEnum::Repeat;
    zero.CurrentCount = 7;
    EXPECT_EQ(QuestManager::CompletionCount(zero), 0);
    EXPECT_EQ(Quests().GetQuestRewardAmount(&zero), 20);
    // 250 holds two whole goals of 100, so the reward is 2 times 20, and the remaining 50 counts
    // for nothing yet.
    Quest(kRepeatMonsters).CurrentCount = 250;
    EXPECT_EQ(Quests().GetQuestRewardAmount(&Quest(kRepeatMonsters)), 40);
    EXPECT_EQ(QuestManager::CompletionCount(Quest(kRepeatMonsters)), 2);
}

}  // namespace
}  // namespace Varnholt::test
