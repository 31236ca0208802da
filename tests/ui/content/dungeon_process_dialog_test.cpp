// The battle HUD's progress strip: the boss gauge divided in double and never NaN, the farm gauge with
// its boss marks and button, the three faces, the time texts, the automatic boss toggle and the exit popup.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/settings/preference_store.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/farm_stage_local_chart.h"
#include "engine/ui/slider.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/content/dungeon/dungeon_process_dialog.h"

namespace Varnholt::dungeon_process_dialog_test {

// Paths from the scene's root to the strip's three faces. The tests append part names to them, so
// a group renamed in the layout has to be renamed here too.
constexpr std::string_view kFarm = "DungeonProcessDialog/View/Strip/Farm";
constexpr std::string_view kBoss = "DungeonProcessDialog/View/Strip/BossFight";
constexpr std::string_view kDungeon = "DungeonProcessDialog/View/Strip/Dungeon";

// Covers the division by itself, without a scene. A maximum that is zero, negative or NaN gives an
// empty gauge whatever the current value is; every other result is held within 0 and 1, so 1500 of
// 1000 gives 1 and -20 of 1000 gives 0.
TEST(BossHpFractionTest, DividesInDoubleClampsAndNeverGivesNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double current, max;
        float expected;
    } cases[] = {
        {0, 1000, 0},
        {1500, 1000, 1},
        {500, 1000, 0.5f},
        {-20, 1000, 0},
        {0, 0, 0},
        {5, 0, 0},
        {5, -10, 0},
        {nan, 1000, 0},
        {10, nan, 0},
        // Beyond a float's range: narrowed first this would be inf / inf.
        {1e300, 2e300, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.max);
        float fraction = BossHpFraction(c.current, c.max);
        // The comparison below would fail on NaN as well; this check tells a NaN apart from a
        // merely wrong number.
        EXPECT_FALSE(std::isnan(fraction));
        EXPECT_FLOAT_EQ(fraction, c.expected);
    }
}

class DungeonProcessDialogTest : public test::BattleHudFixture {
protected:
    float Gauge(std::string_view group) const { return Part<engine::Slider>(std::string(group) + "/Gauge")->Value(); }
    // A template over the message type, so one helper serves every message here. The frame after
    // the send lets the dialog settle before the checks.
    void Send(const auto& message) {
        app->GetBus().Send(message);
        Frames(1);
    }
};

TEST_F(DungeonProcessDialogTest, TheFarmGaugeAndTheBossMarksAndButtonTurnTogetherAtTheTotal) {
    Send(Event::StartFarmDungeonMsg{});
    auto* boss = Part<engine::Button>(std::string(kFarm) + "/Boss");
    // A count past the total is clamped, so 12 of 10 draws 1. A total of 0 counts as reached: the
    // gauge is full and the boss ready, the opposite of the boss gauge, where 0 of 0 is empty.
    struct Case {
        int current, total;
        float gauge;
        bool ready;
    } cases[] = {{9, 10, 0.9f, false}, {10, 10, 1, true}, {12, 10, 1, true}, {0, 10, 0, false}, {0, 0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.total);
        // The message takes the total first, the reverse of the order in Case. Swapped, 9 of 10
        // would arrive as 10 of 9 and read as a full gauge with the boss ready.
        Send(Event::FarmDungeonProcressMsg{c.total, c.current});
        EXPECT_FLOAT_EQ(Gauge(kFarm), c.gauge);
        EXPECT_EQ(Visible(std::string(kFarm) + "/BossReady"), c.ready);
        EXPECT_EQ(Visible(std::string(kFarm) + "/BossWaiting"), !c.ready);
        EXPECT_EQ(boss->Interactable(), c.ready);
    }
}

TEST_F(DungeonProcessDialogTest, EachGroupMessageShowsItsFaceAndTheStageRowNamesIt) {
    const FarmStageData* stage = TableManager::Instance()->GetTableClass<FarmStageLocalChart>()->GetStageData(3);
    ASSERT_NE(stage, nullptr);
    // Set before the farm message, so the face that comes up already finds stage 3 for its badge
    // and for the name from the chart's row 3.
    DungeonDataManager::Instance()->SetLoginRecords(2, 3, 3, 0, 0, 0, 0);
    Send(Event::StartFarmDungeonMsg{});
    EXPECT_TRUE(Visible(kFarm));
    EXPECT_FALSE(Visible(kBoss));
    EXPECT_EQ(Text(std::string(kFarm) + "/Badge/Number"), "3");
    EXPECT_EQ(Text(std::string(kFarm) + "/Name"), LocalStringManager::Instance()->GetLocalString(stage->FarmStageName));

    // No stage is sent with the boss message; the badge on this face still has to read 3 from the
    // same records.
    Send(Event::StartFarmDungeon_BossMsg{true});
    EXPECT_TRUE(Visible(kBoss));
    EXPECT_FALSE(Visible(kFarm));
    EXPECT_EQ(Text(std::string(kBoss) + "/Badge/Number"), "3");
    // The maximum comes first: 1500 of 1000 is clamped to 1, while the other order would draw
    // about 0.67.
    Send(Event::DungeonBossHpMsg{1000, 1500});
    EXPECT_FLOAT_EQ(Gauge(kBoss), 1);
    Send(Event::DungeonBossHpMsg{0, 0});
    EXPECT_FLOAT_EQ(Gauge(kBoss), 0);
    // Seconds left, halves away from zero; a frame past the end still reads 0s, never a negative time.
    for (auto [used, shown] :
         {std::pair{0.5f, "30s"}, std::pair{29.6f, "0s"}, std::pair{30.4f, "0s"}, std::pair{31.6f, "0s"}}) {
        // The limit comes first, then the time used: 30 - 0.5 = 29.5 rounds to 30s, 30 - 29.6 =
        // 0.4 rounds to 0s, and 30 - 31.6 = -1.6 is held at 0s.
        Send(Event::DungeonBossTimeMsg{30, used});
        EXPECT_EQ(Text(std::string(kBoss) + "/Time/Value"), shown);
    }

    // With an empty second text the dungeon face comes up without its detail part.
    Send(Event::ShowDungeonUIMsg{false, "Bounty 3", ""});
    EXPECT_TRUE(Visible(kDungeon));
    EXPECT_FALSE(Visible(kBoss));
    EXPECT_FALSE(Visible(std::string(kDungeon) + "/Detail"));
    EXPECT_EQ(Text(std::string(kDungeon) + "/Title"), "Bounty 3");
    // The sender's value is taken as a fraction and clamped: -0.2 draws 0, 1.7 draws 1, and 0.4
    // passes unchanged.
    for (auto [value, drawn] : {std::pair{-0.2f, 0.0f}, std::pair{1.7f, 1.0f}, std::pair{0.4f, 0.4f}}) {
        Send(Event::SetDungeonGaugeValueMsg{value});
        EXPECT_FLOAT_EQ(Gauge(kDungeon), drawn);
    }
}

TEST_F(DungeonProcessDialogTest, TheAutoBossToggleWritesThePreferenceEachPressAndTwoPressesRestoreTheMark) {
    Send(Event::StartFarmDungeonMsg{});
    std::string check = std::string(kFarm) + "/AutoBoss/Check";
    EXPECT_FALSE(Visible(check));
    Click(std::string(kFarm) + "/AutoBoss");
    // The default of -1 tells a key that was never written from the 0 that the second press must
    // write.
    EXPECT_EQ(PreferenceStore::GetInt(Define::AutoBossChallengeModeKey, -1), 1);
    EXPECT_TRUE(Visible(check));
    Click(std::string(kFarm) + "/AutoBoss");
    EXPECT_EQ(PreferenceStore::GetInt(Define::AutoBossChallengeModeKey, -1), 0);
    EXPECT_FALSE(Visible(check));
}

TEST_F(DungeonProcessDialogTest, TheExitPopupAsksFirstAndOnlyItsConfirmGivesUp) {
    int giveUps = 0;
    // The listener counts into a local of this test by reference, so it is good only for messages
    // sent before the test returns.
    app->GetBus().AddListener<Event::OnClick_ForceToExitDungeonMsg>(
        {}, *Global("DungeonProcessDialog"), [&giveUps](const Event::OnClick_ForceToExitDungeonMsg&) { ++giveUps; });
    Send(Event::ShowDungeonUIMsg{true, "Well", "Damage"});
    std::string popup = "DungeonProcessDialog/View/ExitPopup";
    Click(std::string(kDungeon) + "/Exit");
    EXPECT_TRUE(Visible(popup));
    Click(popup + "/Window/Frame/Content/Cancel");
    EXPECT_FALSE(Visible(popup));
    EXPECT_EQ(giveUps, 0);
    Click(std::string(kDungeon) + "/Exit");
    Click(popup + "/Window/Frame/Content/Leave");
    EXPECT_EQ(giveUps, 1);
    // The message with false must leave the popup hidden, whether or not the Leave press has
    // closed it already.
    Send(Event::VisibleDungeonExitPopupMsg{false});
    EXPECT_FALSE(Visible(popup));
}

}  // namespace Varnholt::dungeon_process_dialog_test
