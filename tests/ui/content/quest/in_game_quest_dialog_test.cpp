// The quest dialog over its shipped layout and quest chart: a row's look in each state and its bar, the rows
// taking the manager's order after a re-sort, and a claimable quick quest that stays until it is claimed.

#include "ui/content/quest/in_game_quest_dialog.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/zip_archive.h"
#include "data/charts/quest_local_chart.h"
#include "live/quest/quest_manager.h"
#include "ui/content/quest/ui_quest_list_element.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"

namespace Varnholt::test {
namespace {

// Quests of the shipped chart.
constexpr const char* kLists = "View/List/Window/Frame/Content";
// Rows are looked up by these ids, because each row object is named Quest_ followed by its quest's
// id.
constexpr int kLogin = 101, kPlay = 102, kMonsters = 103, kDraws = 104, kRepeatMonsters = 202;

// Builds one server record for a quest. With rewarded left at 0 the quest counts as unclaimed; the
// tests pass 1000 to mark it claimed.
QuestInfo_ServerData Record(int id, double count, double rewarded = 0) {
    QuestInfo_ServerData record;
    record.quest_id = id;
    record.quest_count = count;
    // Far ahead, so that the period has not ended whatever the clock says.
    record.quest_daily_init_timestamp = 4e9;
    record.quest_daily_reward_timestamp = rewarded;
    return record;
}

class QuestDialogTest : public GlobalContentFixture {
protected:
    // The charts are registered before the dialog is loaded, since its rows are made from the
    // quest chart. The dialog arrives through a callback, so frames are run until it is there, 30
    // at most. If it never comes, the pointer stays null, which is why the tests that use it
    // assert on it first.
    QuestDialogTest() {
        RegisterShippedCharts(*app);
        RegisterQuestChart();
        quests = QuestManager::Instance().GetIfAlive();
        manager->Load("InGameQuestDialog", "InGameContent",
                      [&](engine::GameObject& made) { dialog = made.GetComponent<InGameQuestDialog>(); });
        for (int i = 0; i < 30 && !dialog; ++i) Frames(1);
        if (dialog) {
            EXPECT_TRUE(dialog->Load());
        }
        IDialog::RequestDialogEnter<InGameQuestDialog>(false);
        Frames(1);
    }

    // Kept apart from the constructor because a gtest ASSERT returns from its function and so
    // needs one that returns void. A failure here ends only this step; the constructor goes on
    // after it.
    void RegisterQuestChart() {
        std::string error;
        auto archive = base::ZipArchive::Open(
            engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests") / "chart.zip", &error);
        ASSERT_TRUE(archive) << error;
        ChartTexts texts;
        // Entries that can't be read are skipped, so the chart sees just the texts that were.
        for (const std::string& entry : archive->Entries())
            if (auto text = archive->ReadText(entry, &error)) texts.emplace(entry, *text);
        auto chart = std::make_shared<QuestLocalChart>();
        chart->InitData(ChartSource(texts));
        TableManager::Instance()->Register(chart);
    }

    // Finds a row by its path under the given tab. The quest must have a row there, since the
    // result is a reference.
    UIQuestListElement& Row(const char* tab, int id) {
        engine::GameObject* object =
            dialog->Owner().Find(fmt::format("{}/{}/Viewport/Content/Quest_{}", kLists, tab, id));
        EXPECT_NE(object, nullptr) << id;
        return *object->GetComponent<UIQuestListElement>();
    }
    // Reads the quest ids in the order of the content's children, which is the order the rows are
    // laid out in. Children without a row component are passed over.
    std::vector<int> Order(const char* tab) {
        std::vector<int> ids;
        engine::GameObject* content = dialog->Owner().Find(fmt::format("{}/{}/Viewport/Content", kLists, tab));
        for (const auto& child : content->Children())
            if (const UIQuestListElement* row = child->GetComponent<UIQuestListElement>())
                ids.push_back(row->Quest()->QuestID);
        return ids;
    }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->Owner().ActiveSelf(); }

    QuestManager* quests = nullptr;
    InGameQuestDialog* dialog = nullptr;
};

TEST_F(QuestDialogTest, TheBarIsFullPastTheGoalAndHiddenWithoutProgressOrGoal) {
    struct Case {
        double count;
        int goal;
        float width;
        const char* text;
    };
    // Widths run from 18 to 182 by the share done: 500 of 1000 gives 18 + 164 * 0.5 = 100, and
    // 1250 of 1000 is held at 182. No progress, a negative count or a goal of 0 gives 0 rather
    // than the minimum of 18. In the text the count has a thousands separator and the goal has
    // none, and a negative count is shown as it is.
    for (Case c : {Case{1250, 1000, 182, "1,250/1000"}, Case{500, 1000, 100, "500/1000"}, Case{0, 10, 0, "0/10"},
                   Case{-3, 10, 0, "-3/10"}, Case{4, 0, 0, "4/0"}}) {
        QuestInfo quest;
        quest.CurrentCount = c.count;
        quest.NeedCount = c.goal;
        EXPECT_FLOAT_EQ(UIQuestListElement::BarWidth(quest, 18, 182), c.width) << c.count << "/" << c.goal;
        EXPECT_EQ(UIQuestListElement::ProgressText(quest), c.text);
    }
}

TEST_F(QuestDialogTest, ARowShowsOneButtonForItsStateAndTheDoneMarkOnceClaimed) {
    ASSERT_NE(dialog, nullptr);
    // These references are held across the refreshes below, so the test relies on rows being
    // updated in place rather than made anew.
    UIQuestListElement& login = Row("Daily", kLogin);
    UIQuestListElement& play = Row("Daily", kPlay);
    UIQuestListElement& draws = Row("Daily", kDraws);
    // In progress: the shortcut's button when there is one, else the in-progress one.
    EXPECT_TRUE(Shown(play.m_questStateBtn_Ing));
    EXPECT_FALSE(Shown(play.m_questStateBtn_ShortCut));
    EXPECT_TRUE(Shown(draws.m_questStateBtn_ShortCut));
    EXPECT_FALSE(Shown(draws.m_questStateBtn_Ing));
    EXPECT_FALSE(draws.m_questProgressBar->Owner().ActiveSelf()) << "no progress, no bar";

    // Login has a goal of 1, so a count of 1 makes it claimable, while 3 of 10 leaves the draws
    // quest in progress but now with a bar to show.
    quests->RefreshQuestInfo({Record(kLogin, 1), Record(kDraws, 3)});
    EXPECT_TRUE(Shown(login.m_questStateBtn_NeedReward));
    EXPECT_FALSE(Shown(login.m_questStateBtn_Ing));
    EXPECT_TRUE(draws.m_questProgressBar->Owner().ActiveSelf());
    EXPECT_EQ(draws.m_questProgressText->Text(), "3/10");

    // The count is the same as before and only the reward time is new, so the change from
    // claimable to done comes from that time alone.
    quests->RefreshQuestInfo({Record(kLogin, 1, 1000)});
    EXPECT_TRUE(login.m_questClearMark->ActiveSelf());
    EXPECT_FALSE(login.m_questStateBtnGroup->ActiveSelf());
    EXPECT_FALSE(login.m_questProgressGroup->ActiveSelf());
    EXPECT_TRUE(login.m_rewardDimmed->ActiveSelf());
}

TEST_F(QuestDialogTest, AReSortedListMovesItsRowsIntoTheManagersOrder) {
    ASSERT_NE(dialog, nullptr);
    // Taken before any progress is reported, so that the later order can be seen to have the same
    // number of rows with a different one in front.
    std::vector<int> before = Order("Daily");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), kLogin);
    // The monster quest becomes claimable and goes first; the rest keep their order by id.
    quests->RefreshQuestInfo({Record(kMonsters, 300)});
    std::vector<int> after = Order("Daily");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.front(), kMonsters);
    std::vector<int> manager;
    // Comparing the whole list with the manager's catches a row that is out of place further down,
    // which the check of the front row would miss.
    for (const QuestInfo* quest : quests->GetDailyQuest()) manager.push_back(quest->QuestID);
    EXPECT_EQ(after, manager);
}

TEST_F(QuestDialogTest, AClaimableQuickQuestStaysUntilItIsClaimed) {
    ASSERT_NE(dialog, nullptr);
    // 10 of 10 makes the draws quest claimable, and the dialog takes it up as its quick quest. The
    // comparisons here are of pointers, so the dialog has to show the manager's own quest object
    // and not a copy.
    quests->RefreshQuestInfo({Record(kDraws, 10)});
    ASSERT_EQ(dialog->CurrentQuickQuest(), quests->GetQuest(kDraws));
    EXPECT_TRUE(dialog->m_questQuickView_NeedReward->ActiveSelf());
    // Another quest that the manager would now pick first does not take its place.
    quests->RefreshQuestInfo({Record(kLogin, 1)});
    // The manager's pick has to move to login for the next check to mean anything: the dialog then
    // disagrees with the manager on purpose and keeps the quest it shows.
    EXPECT_EQ(quests->GetQuickQuestInfo(), quests->GetQuest(kLogin));
    EXPECT_EQ(dialog->CurrentQuickQuest(), quests->GetQuest(kDraws));
    // A further refresh with a quest of another kind must not push the shown one out either.
    quests->RefreshQuestInfo({Record(kRepeatMonsters, 50)});
    EXPECT_EQ(dialog->CurrentQuickQuest(), quests->GetQuest(kDraws));
    // Once it is claimed, the next refresh shows the manager's pick.
    quests->RefreshQuestInfo({Record(kDraws, 10, 1000)});
    // Login is still unclaimed from the earlier refresh, so it is the pick now, and its text of
    // 1/1 shows that the view was redrawn along with the change of quest.
    EXPECT_EQ(dialog->CurrentQuickQuest(), quests->GetQuest(kLogin));
    EXPECT_EQ(dialog->m_questQuickView_QuestProgress->Text(), "1/1");
}

}  // namespace
}  // namespace Varnholt::test
