// The hero summary: the experience bar's ratio (full without a row or a requirement), totals rounded half
// to even before the letter form, and a change of either attack stat redrawing both attack texts.

#include <gtest/gtest.h>

#include "data/charts/char_lv_local_chart.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "player/player_data_manager.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/growth/player_info/player_info_dialog.h"

namespace Varnholt::player_info_dialog_test {

constexpr std::string_view kStrip = "PlayerInfoDialog/View/Strip";

// Ratios come from where the level begins, which is its end less its requirement: 1000 - 200 =
// 800. So 800 gives 0, 850 gives 50/200 = 0.25 and 1000 gives 1. A null row and a requirement of 0
// both have to be answered before the division, and both count as full.
TEST(ExpRatioTest, IsTheShareOfTheLevelsRequirementAndFullWithoutOne) {
    CharLvData row{5, 200, 1000, 0, 0};  // level 5 needs 200 and ends at 1000
    EXPECT_DOUBLE_EQ(ExpRatio(&row, 800), 0);
    EXPECT_DOUBLE_EQ(ExpRatio(&row, 850), 0.25);
    EXPECT_DOUBLE_EQ(ExpRatio(&row, 1000), 1);
    EXPECT_DOUBLE_EQ(ExpRatio(nullptr, 850), 1) << "a level beyond the chart";
    CharLvData top{200, 0, 5000, 0, 0};
    EXPECT_DOUBLE_EQ(ExpRatio(&top, 5000), 1) << "nothing to gain";
}

class PlayerInfoDialogTest : public test::BattleHudFixture {};

TEST_F(PlayerInfoDialogTest, TotalsRoundHalfToEvenAndEitherAttackStatRedrawsBothTexts) {
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    // With both percent stats at 100 the output equals the plain stat, which the assert on 10.5
    // below confirms. Without that, the halves fed in would not reach the rounding as halves.
    for (StatType percent : {StatType::ATKPer, StatType::HPPer}) player->SetServerOperStatValue(percent, 100);
    player->SetServerOperStatValue(StatType::HP, 10.5);
    ASSERT_DOUBLE_EQ(player->GetOutPutHP(), 10.5);
    // Two halves are needed to pin the rule down. 10.5 reads 10 where half-up would give 11, and
    // 11.5 reads 12 where cutting off the fraction would give 11.
    EXPECT_EQ(Text(std::string(kStrip) + "/Health/Value"), "10");
    player->SetServerOperStatValue(StatType::HP, 11.5);
    EXPECT_EQ(Text(std::string(kStrip) + "/Health/Value"), "12");
    EXPECT_EQ(Text(std::string(kStrip) + "/Health/ValueShadow"), "12");

    player->SetServerOperStatValue(StatType::ATK, 2000);
    std::string before = Text(std::string(kStrip) + "/Attack/Value");
    // Only the percent stat changes between the two readings, so a text that differs must come
    // from that stat's own change. The shadow is compared with the new text, as a shadow left
    // behind would show the old number under it.
    player->SetServerOperStatValue(StatType::ATKPer, 150);
    std::string after = Text(std::string(kStrip) + "/Attack/Value");
    EXPECT_NE(before, after);
    EXPECT_EQ(Text(std::string(kStrip) + "/Attack/ValueShadow"), after);
}

TEST_F(PlayerInfoDialogTest, TheBarIsFullBeyondTheChartAndFollowsTheLevelsShareWithin) {
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    const CharLvData* row = TableManager::Instance()->GetTableClass<CharLvLocalChart>()->GetLevelData(3);
    ASSERT_NE(row, nullptr);
    player->Container().PlayerLevel = 3;
    // Three quarters of the requirement short of the level's end is one quarter into the level,
    // hence the 0.25 of the area's width expected below.
    player->Container().PlayerExp = row->AccumulatedExp - row->RequiredEXP * 0.75;
    // The container's fields are written directly, so the test sends both messages itself: one for
    // the level badge and one for the bar.
    app->GetBus().Send(Event::RefreshLevelMsg{});
    app->GetBus().Send(Event::RefreshExpMsg{});
    Frames(1);
    EXPECT_EQ(Text(std::string(kStrip) + "/Badge/Level"), "3");
    float width = Part<engine::UIRect>(std::string(kStrip) + "/Exp/Area")->Size().x;
    EXPECT_NEAR(Part<engine::UIRect>(std::string(kStrip) + "/Exp/Area/Fill")->SizeDelta().x, width * 0.25f, 0.01f);

    // The experience stays as it was at a quarter, so a full bar can only come from the level
    // having no row in the chart.
    player->Container().PlayerLevel = 100000;
    app->GetBus().Send(Event::RefreshExpMsg{});
    EXPECT_FLOAT_EQ(Part<engine::Image>(std::string(kStrip) + "/Exp/Area/Fill")->fillAmount, 1);
    EXPECT_NEAR(Part<engine::UIRect>(std::string(kStrip) + "/Exp/Area/Fill")->SizeDelta().x, width, 0.01f)
        << "the bar is drawn by its width, so that is full too";
}

}  // namespace Varnholt::player_info_dialog_test
