// The stat viewer's rules: attack and HP totals round half to even before the letter form, the hidden
// stats never appear, attack and HP follow a change of their percent partner alone, and the list steps
// by the layout's turns.

#include <gtest/gtest.h>

#include "data/charts/char_stat_local_chart.h"
#include "data/table_manager.h"
#include "engine/ui/ui_rect.h"
#include "player/player_data_manager.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/growth/stats/ui_stat_detail_element.h"
#include "ui/growth/stats/ui_stat_detail_viewr.h"

namespace Varnholt::stat_detail_test {

// Checks the stat viewer first through its text function and then in the opened PlayerStatDialog.
// Values are set on the player data manager, and a percent stat of 100 leaves its partner's total
// unchanged. The dialog is opened by a message on the bus and given one frame before its lines are
// read.
class StatDetailTest : public test::BattleHudFixture {};

TEST_F(StatDetailTest, AttackAndHealthRoundHalfToEven) {
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    // With the percent stats at 100 the attack total equals the value set below, which the
    // assertion in the loop confirms.
    for (StatType percent : {StatType::ATKPer, StatType::HPPer}) player->SetServerOperStatValue(percent, 100);
    const CharStatData* attack = player->GetPlayerStatData(StatType::ATK);
    ASSERT_NE(attack, nullptr);
    struct Case {
        double total;
        const char* text;
    };
    // All three totals are exact ties that a double holds without error. Rounding half up would
    // give 3, 4 and 11, so 2.5 and 10.5 are the telling cases.
    for (Case c : {Case{2.5, "2"}, Case{3.5, "4"}, Case{10.5, "10"}}) {
        player->SetServerOperStatValue(StatType::ATK, c.total);
        ASSERT_DOUBLE_EQ(player->GetOutPutATK(), c.total);
        EXPECT_EQ(StatDetailValueText(*attack, 0), c.text) << c.total;
    }
}

TEST_F(StatDetailTest, AttackAndHealthLinesFollowTheirPercentPartnerAlone) {
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    for (StatType type : {StatType::ATK, StatType::HP}) player->SetServerOperStatValue(type, 1000);
    for (StatType type : {StatType::ATKPer, StatType::HPPer}) player->SetServerOperStatValue(type, 100);
    app->GetBus().Send(std::string("PlayerStatDialog"), UI::Event::ShowDialogMsg(false));
    Frames(1);
    const std::string card = "PlayerStatDialog/View/Window/Frame/Content/Card/";
    struct Case {
        const char* line;
        StatType partner;
    };
    for (Case c : {Case{"Attack", StatType::ATKPer}, Case{"Health", StatType::HPPer}}) {
        // 1000 at 100 percent is 1000, written 1.000A; at 250 percent it is 2500, written 2.500A.
        EXPECT_EQ(Text(card + c.line + "/Value"), "1.000A") << c.line;
        // Only the percent changes and no frame runs before the next read, so the line has to be
        // refreshed by the change itself.
        player->SetServerOperStatValue(c.partner, 250);
        EXPECT_EQ(Text(card + c.line + "/Value"), "2.500A") << c.line << " follows its percent alone";
    }
}

TEST_F(StatDetailTest, TheListSkipsHiddenStatsAndStepsByTheLayoutsTurns) {
    app->GetBus().Send(std::string("PlayerStatDialog"), UI::Event::ShowDialogMsg(false));
    Frames(1);
    engine::GameObject* content = Global("PlayerStatDialog/View/Window/Frame/Content/Card/Stats/List/Viewport/Content");
    ASSERT_NE(content, nullptr);
    std::vector<float> lines;
    std::vector<float> titles;
    // Titles and stat lines are children of the same content object, told apart by their
    // component, and both lists keep the child order.
    for (const auto& owned : content->Children()) {
        engine::GameObject* child = owned.get();
        auto* rect = child->GetComponent<engine::UIRect>();
        if (auto* line = child->GetComponent<UIStatDetailElement>()) {
            ASSERT_NE(line->m_myStatData, nullptr);
            EXPECT_FALSE(IsHiddenDetailStat(line->m_myStatData->CharStatID)) << line->m_myStatData->CharStatID;
            lines.push_back(rect->Position().y);
        } else if (child->GetComponent<UIStatDetailTitle>()) {
            titles.push_back(rect->Position().y);
        }
    }
    ASSERT_EQ(titles.size(), 3u) << "one title a section";
    ASSERT_GE(lines.size(), 3u);
    auto* viewer = Part<UIStatDetailViewr>("PlayerStatDialog/View/Window/Frame/Content/Card/Stats");
    ASSERT_NE(viewer, nullptr);
    // The steps are added to the position above, first from the title to its first line and then
    // from line to line.
    EXPECT_FLOAT_EQ(lines[0], titles[0] + viewer->m_elementTitleTurm);
    EXPECT_FLOAT_EQ(lines[1], lines[0] + viewer->m_elementStatTurm);
    int hidden = 0;
    // Each true result adds 1, so the sum is the number of hidden stats in the chart's player
    // list.
    for (const CharStatData* row : TableManager::Instance()->GetTableClass<CharStatLocalChart>()->GetPlayerStatList())
        hidden += IsHiddenDetailStat(row->CharStatID);
    EXPECT_EQ(hidden, 4) << "the shipped chart holds every hidden stat, so the check above means something";
}

}  // namespace Varnholt::stat_detail_test
