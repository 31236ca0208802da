// The banners and the failure notice: one banner at a time with its own full show time, a close that runs
// the stage's callback once, shortcuts that leave the wait running, and a second notice that restarts it.

#include <gtest/gtest.h>

#include "ui/content/battle_hud_fixture.h"
#include "ui/content/dungeon/dungeon_notice_dialog.h"
#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt::dungeon_notice_dialog_test {

constexpr std::string_view kView = "DungeonNoticeDialog/View";

class DungeonNoticeDialogTest : public test::BattleHudFixture {
protected:
    bool Banner(std::string_view name) const { return Visible(std::string(kView) + "/" + std::string(name)); }
    bool FailShown() const { return Visible(std::string(kView) + "/Fail"); }
    void Fail(float delay, int& runs) {
        app->GetBus().Send(Event::ShowFailDungeonMsg{delay, [&runs] { ++runs; }});
        Frames(1);
    }
    float ShowTime() const {
        return Global("DungeonNoticeDialog")->GetComponent<DungeonNoticeDialog>()->m_noticeGlobalShowTime;
    }
};

TEST_F(DungeonNoticeDialogTest, ANewBannerReplacesTheOldAtOnceAndStaysItsFullTime) {
    app->GetBus().Send(Event::StartFarmDungeon_BossMsg{true});
    Frames(1);
    EXPECT_TRUE(Banner("BossNotice"));
    Seconds(0.5);
    app->GetBus().Send(Event::NoticeLevelUpMsg{});
    Frames(1);
    EXPECT_FALSE(Banner("BossNotice"));
    EXPECT_TRUE(Banner("LevelUp"));
    Seconds(ShowTime() - 0.1);
    EXPECT_TRUE(Banner("LevelUp")) << "the level-up banner keeps its own time";
    Seconds(0.2);
    EXPECT_FALSE(Banner("LevelUp"));

    // A boss result takes the banner down; only a clear shows the clear banner.
    app->GetBus().Send(Event::StartFarmDungeon_BossMsg{true});
    app->GetBus().Send(Event::FarmDungeonBossResultMsg{false});
    Frames(1);
    EXPECT_FALSE(Banner("BossNotice"));
    EXPECT_FALSE(Banner("BossClear"));
    app->GetBus().Send(Event::FarmDungeonBossResultMsg{true});
    Frames(1);
    EXPECT_TRUE(Banner("BossClear"));
}

TEST_F(DungeonNoticeDialogTest, ABannerPopsInAndAReplacedOneStartsAfreshNextTime) {
    auto scale = [this](std::string_view name) {
        return Global(std::string(kView) + "/" + std::string(name))->GetTransform().LocalScale().x;
    };
    app->GetBus().Send(Event::StartFarmDungeon_BossMsg{true});
    Frames(1);
    EXPECT_LT(scale("BossNotice"), 1.0f) << "it starts small";
    Seconds(0.4);
    EXPECT_FLOAT_EQ(scale("BossNotice"), 1.0f);

    // Replaced halfway through its pop-in, the level-up banner is back at full size when hidden.
    app->GetBus().Send(Event::NoticeLevelUpMsg{});
    Frames(1);
    app->GetBus().Send(Event::StartFarmDungeon_BossMsg{true});
    Frames(1);
    EXPECT_FALSE(Banner("LevelUp"));
    Seconds(0.4);
    EXPECT_FLOAT_EQ(scale("LevelUp"), 1.0f) << "a cut-short pop-in does not leave it shrunk";
}

TEST_F(DungeonNoticeDialogTest, ClosingEarlyRunsTheCallbackOnceAtThePress) {
    int runs = 0;
    Fail(4, runs);
    EXPECT_TRUE(FailShown());
    Seconds(1);
    Click(std::string(kView) + "/Fail/Window/Frame/Close");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(FailShown());
    Seconds(4);
    EXPECT_EQ(runs, 1) << "the wait does not run it again";
}

TEST_F(DungeonNoticeDialogTest, AShortcutOpensItsDialogAndTheCallbackStillRunsAfterTheDelay) {
    int opened = 0;
    app->GetBus().AddListener<UI::Event::ShowDialogMsg>("EquipDialog", *Global("DungeonNoticeDialog"),
                                                        [&opened](const UI::Event::ShowDialogMsg&) { ++opened; });
    int runs = 0;
    Fail(4, runs);
    std::size_t entries = AOSBackBtnManager::Instance()->Count();
    Click(std::string(kView) + "/Fail/Window/Frame/Content/GoEquip");
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(FailShown());
    EXPECT_EQ(runs, 0);
    // Opened as the menu opens it: its close action is pushed, so the back key closes this dialog alone.
    EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), entries + 1);
    EXPECT_TRUE(Visible("EquipDialog/View"));
    Back();
    EXPECT_FALSE(Visible("EquipDialog/View"));
    EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), entries);
    Seconds(3.8);
    EXPECT_EQ(runs, 0);
    Seconds(0.4);
    EXPECT_EQ(runs, 1);
}

TEST_F(DungeonNoticeDialogTest, TheSkillAndAllyShortcutsPushTheCloseOfTheScreenTheyOpen) {
    for (auto [button, dialog] : {std::pair{"GoSkill", "SkillDialog"}, std::pair{"GoAlly", "AllyDialog"}}) {
        int runs = 0;
        Fail(4, runs);
        std::size_t entries = AOSBackBtnManager::Instance()->Count();
        Click(std::string(kView) + "/Fail/Window/Frame/Content/" + button);
        EXPECT_TRUE(Visible(std::string(dialog) + "/View")) << dialog;
        EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), entries + 1) << dialog;
        // The screen's own close button takes exactly that entry back.
        Click(std::string(dialog) + "/View/Window/Frame/Close");
        EXPECT_FALSE(Visible(std::string(dialog) + "/View")) << dialog;
        EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), entries) << dialog;
        // And the back key closes it when it is opened again.
        Fail(4, runs);
        Click(std::string(kView) + "/Fail/Window/Frame/Content/" + button);
        Back();
        EXPECT_FALSE(Visible(std::string(dialog) + "/View")) << dialog;
        EXPECT_EQ(AOSBackBtnManager::Instance()->Count(), entries) << dialog;
    }
}

TEST_F(DungeonNoticeDialogTest, ASecondNoticeRestartsTheWaitAndDropsTheFirstCallback) {
    int first = 0;
    int second = 0;
    Fail(4, first);
    Seconds(2);
    Fail(1, second);
    Seconds(1.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(FailShown());

    // A callback that raises the next notice keeps it: the wait it starts is not cut off.
    int third = 0;
    app->GetBus().Send(
        Event::ShowFailDungeonMsg{0.5f, [this, &third] {
                                      app->GetBus().Send(Event::ShowFailDungeonMsg{0.5f, [&third] { ++third; }});
                                  }});
    Seconds(0.7);
    EXPECT_TRUE(FailShown());
    Seconds(0.7);
    EXPECT_EQ(third, 1);
}

}  // namespace Varnholt::dungeon_notice_dialog_test
