// The farm chapter list: the slider and the step buttons agree over the reached stages, the reward rows
// show the hero's boosted amounts and chances and lay out by their icon counts, and the move button takes
// the farm to another stage but not to the one it fights.

#include "ui/content/dungeon/dungeon_farm_chapter_list_dialog.h"

#include <gtest/gtest.h>

#include "app/define.h"
#include "app/util/number_text.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/farm_stage_rows.h"
#include "data/charts/char_stat_local_chart.h"
#include "player/player_data_manager.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"

namespace Varnholt::test {
namespace {

// The fixture gives a test nine farm stages, seven of them reached, and a loaded but unopened
// dialog. A test that needs other records or stats sets them before Open(), because the entry
// picks the stage to show.
class ChapterListTest : public GlobalContentFixture {
protected:
    ChapterListTest() {
        RegisterShippedCharts(*app, ShippedFarmStages::LeaveOut);
        // Stage 2 has six rewards online, stage 3 five; the others two fixed and two by chance.
        std::string rows =
            "[" + FarmStageRow(1) + "," +
            FarmStageRow(2, R"("NormalRewardItemIDs": "[202,101,302]", "NormalRewardItemCounts": "[1,1,1]",
                               "NormalProbabilityRewards": "[[[302,1,10]],[[1110,1,10]],[[303,1,10]]]")") +
            "," + FarmStageRow(3, R"("NormalRewardItemIDs": "[202,101,302]", "NormalRewardItemCounts": "[1,1,1]",
                               "NormalProbabilityRewards": "[[[302,1,10]],[[1110,1,10]]]")");
        // Stages 8 and 9 exist in the chart but lie beyond the reached ones, so a Next that
        // stopped only at the end of the chart would fail the tests.
        for (int id = 4; id <= 9; ++id) rows += "," + FarmStageRow(id);
        RegisterFarmStages(rows + "]");
        farm = DungeonDataManager::Instance().GetIfAlive();
        farm->SetLoginRecords(6, 5, 7, 0, 0, 0, 0);  // stages 1 to 7 reached: ranks 0 to 6

        // The content's loader makes the dialog and loads it, as the in-game content does.
        manager->Load("DungeonFarmChapterListDialog", "InGameContent",
                      [&](engine::GameObject& made) { dialog = made.GetComponent<DungeonFarmChapterListDialog>(); });
        // The loader may hand over the object on a later frame, so the constructor steps up to 30
        // frames and stops once the callback has set the pointer. If it never does, dialog stays
        // null and Load() is skipped.
        for (int i = 0; i < 30 && !dialog; ++i) Frames(1);
        if (dialog) {
            EXPECT_TRUE(dialog->Load());
        }
    }

    // Stats gather in the member list and the whole list is sent again, so a second Boost() sends
    // the first stat along with its own. The percentage is a multiplier: 125 means 1.25 times the
    // base.
    void Boost(StatType type, double percent) {
        const CharStatData* row =
            TableManager::Instance()->GetTableClass<CharStatLocalChart>()->GetPlayerStatData(type);
        stats.push_back({1, row->CharStatID, percent});
        PlayerDataManager::Instance()->SetLoginStatDatas(stats);
    }
    void Open() {
        IDialog::RequestDialogEnter<DungeonFarmChapterListDialog>(false);
        Frames(2);
    }
    // Without a current stage this gives -1, which no real rank equals, so the comparison fails
    // instead of reading through a null stage.
    int Rank() const { return dialog->CurrentStage() ? dialog->CurrentStage()->DataIdxNumber : -1; }
    float Slider() const { return dialog->m_farmStageChangeSlider->Value(); }
    // Both reward rows draw their icons from one pool, so the row is told by the icon's parent.
    // The result keeps the pool's order of use, and the tests index into it by position.
    std::vector<UIFarmChapterListPopupRewardIcon*> Icons(const engine::Ref<engine::UIRect>& row) const {
        std::vector<UIFarmChapterListPopupRewardIcon*> icons;
        for (const auto& icon : dialog->RewardIcons().Used())
            if (icon && icon->Owner().Parent() == &row->Owner()) icons.push_back(icon.GetIfAlive());
        return icons;
    }

    DungeonDataManager* farm = nullptr;
    DungeonFarmChapterListDialog* dialog = nullptr;
    std::vector<KnightStatInfo_ServerData> stats;
};

TEST_F(ChapterListTest, TheSliderAndTheStepButtonsAgreeOverTheReachedStages) {
    ASSERT_NE(dialog, nullptr);
    Open();
    EXPECT_EQ(Rank(), 4) << "an entry shows the progress stage";
    // The gauge is the rank over the highest reached rank, not over the chart's length: rank 4 of
    // 0 to 6 gives 4/6.
    EXPECT_FLOAT_EQ(Slider(), 4.0f / 6.0f);
    dialog->OnClick_FarmChapterNext();
    EXPECT_EQ(Rank(), 5);
    EXPECT_FLOAT_EQ(Slider(), 5.0f / 6.0f);
    dialog->OnClick_FarmChapterNext();
    EXPECT_EQ(Rank(), 6);
    EXPECT_EQ(Slider(), 1.0f);
    dialog->OnClick_FarmChapterNext();  // the highest reached is the end
    EXPECT_EQ(Rank(), 6);

    // Each rank goes to a gauge value and back. Since the way back cuts off the fraction, a value
    // such as 5/6 that came out slightly below 5 after multiplying by 6 would land on the stage
    // before.
    for (int rank = 0; rank <= 6; ++rank) {
        const FarmStageData* stage = farm->GetFarmStageData_InDexID(rank);
        EXPECT_EQ(dialog->GetFarmStageDataOnNormalizeValue(dialog->GetStageGaugeValue(*stage)), stage) << rank;
    }
    dialog->m_farmStageChangeSlider->SetValue(0);
    EXPECT_EQ(Rank(), 0);
    dialog->OnClick_FarmChapterPrev();
    EXPECT_EQ(Rank(), 0);
    // 0.49 times 6 is 2.94, which is cut to rank 2 and not rounded to 3.
    dialog->m_farmStageChangeSlider->SetValue(0.49f);  // between two stages the integer part decides
    EXPECT_EQ(Rank(), 2);

    // Leaving and coming back shows the progress stage again.
    dialog->OnClick_ExitBtn();
    Frames(1);
    Open();
    EXPECT_EQ(Rank(), 4);
}

// With one stage reached the highest rank is 0, so the gauge has no span to divide by. The slider
// and Next must both still end on rank 0.
TEST_F(ChapterListTest, WithOnlyTheFirstStageReachedEveryPositionShowsIt) {
    farm->SetLoginRecords(0, 1, 1, 0, 0, 0, 0);
    Open();
    for (float value : {0.0f, 0.5f, 1.0f}) {
        dialog->m_farmStageChangeSlider->SetValue(value);
        EXPECT_EQ(Rank(), 0) << value;
    }
    dialog->OnClick_FarmChapterNext();
    EXPECT_EQ(Rank(), 0);
}

TEST_F(ChapterListTest, RewardsShowTheBoostedAmountsAndChances) {
    Boost(StatType::Gold, 125);
    Boost(StatType::EquipRate, 120);
    // The farm is moved to stage 1, a default row with two fixed and two chance rewards, before
    // Open() because the entry shows the progress stage.
    farm->SetLoginRecords(6, 1, 7, 0, 0, 0, 0);
    Open();
    std::vector<UIFarmChapterListPopupRewardIcon*> online = Icons(dialog->m_farmStageOnLineReward);
    // This has to be an ASSERT, since the lines below index up to online[3].
    ASSERT_EQ(online.size(), 4u);
    // Gold 10 a kill at 125 % shows 12 (12.5 goes to the even neighbour); experience 3 stays.
    EXPECT_EQ(online[0]->m_rewardAmountText->Text().rfind(Util::GetIconAmountText(5, 12) + "/", 0), 0u);
    // rfind with position 0 matches only at the start of the text, so the check covers the amount
    // and the slash and leaves the unit after it open.
    EXPECT_EQ(online[1]->m_rewardAmountText->Text().rfind(Util::GetIconAmountText(1, 3) + "/", 0), 0u);
    EXPECT_EQ(online[2]->m_rewardPercentText->Text(), "1.50%") << "stones take the stone rate";
    // The 120 % equipment rate turns 1.5 into 1.8, while the stones above keep 1.50 because only
    // the gold and equipment stats were boosted.
    EXPECT_EQ(online[3]->m_rewardPercentText->Text(), "1.80%") << "a sword takes the equipment rate";
    EXPECT_TRUE(online[3]->m_rewardRarityText->Owner().ActiveSelf()) << "equipment shows its grade";
    std::vector<UIFarmChapterListPopupRewardIcon*> offline = Icons(dialog->m_farmStageOffLineReward);
    ASSERT_EQ(offline.size(), 2u);
    // With the 125 % gold boost applied this would be 3.125 a minute. The plain 2.5 shows that the
    // off-line row ignores the stat.
    EXPECT_EQ(offline[0]->m_rewardAmountText->Text(), Util::GetIconAmountText(5, 2.5) + "/m") << "no boost off-line";
    EXPECT_EQ(dialog->m_farmStageOnLineRewardLayoutGroup->childAlignment, engine::LayoutAlign::Top);
}

// The ids 2 and 3 are ranks 1 and 2. Stage 2 gives three fixed rewards and three chance groups,
// six icons; stage 3 has one group less, five icons.
TEST_F(ChapterListTest, ARowOfSixGrowsAndLinesUpFromTheLeftAndFiveStayCentred) {
    Open();
    dialog->SetStageData(farm->GetFarmStageData_InDexID(1));
    EXPECT_EQ(Icons(dialog->m_farmStageOnLineReward).size(), 6u);
    EXPECT_EQ(dialog->m_farmStageOnLineRewardSizeFitter->horizontalFit, engine::FitMode::Preferred);
    EXPECT_EQ(dialog->m_farmStageOnLineRewardLayoutGroup->childAlignment, engine::LayoutAlign::TopLeft);
    // Six comes before five on purpose: the second call has to undo the fit, the alignment and the
    // width that the wide row left behind.
    dialog->SetStageData(farm->GetFarmStageData_InDexID(2));
    EXPECT_EQ(Icons(dialog->m_farmStageOnLineReward).size(), 5u);
    EXPECT_EQ(dialog->m_farmStageOnLineRewardSizeFitter->horizontalFit, engine::FitMode::Unconstrained);
    EXPECT_EQ(dialog->m_farmStageOnLineRewardLayoutGroup->childAlignment, engine::LayoutAlign::Top);
    // Turning the fitter off does not by itself take back the width it had set, so the row's size
    // delta must be put back to 0.
    EXPECT_EQ(dialog->m_farmStageOnLineReward->SizeDelta().x, 0);
}

TEST_F(ChapterListTest, TheMoveButtonTakesTheFarmElsewhereButNotWhereItIs) {
    int changes = 0;
    engine::GameObject& probe = app->CreateObject("Probe");
    app->GetBus().AddListener<Event::OnClick_ChangeFarmMsg>({}, probe,
                                                            [&](const Event::OnClick_ChangeFarmMsg&) { ++changes; });
    stack->EnterBackBtnAction([] {});  // the HUD's close action
    Open();
    EXPECT_FALSE(dialog->m_moveBtn->Interactable()) << "the progress stage is where the farm is";
    // The handler is called directly, which goes past the disabled button, so the handler itself
    // has to refuse the stage being fought: no message goes out and the dialog stays open.
    dialog->OnClick_MoveBtn();
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(dialog->isEnter());

    dialog->OnClick_FarmChapterPrev();
    EXPECT_TRUE(dialog->m_moveBtn->Interactable());
    dialog->OnClick_MoveBtn();
    Frames(1);
    // One step back from rank 4 is rank 3, and the move makes it the progress stage.
    EXPECT_EQ(farm->GetFarmProgressStageData()->DataIdxNumber, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(dialog->isEnter());
    EXPECT_EQ(stack->Count(), 0u) << "the close action that the opener pushed is taken back";

    // The opener pushes whether or not the back key is on, so the exit takes it back either way.
    Define::EnableBackBtn = false;
    stack->EnterBackBtnAction([] {});
    Open();
    dialog->OnClick_ExitBtn();
    Frames(1);
    EXPECT_FALSE(dialog->isEnter());
    EXPECT_EQ(stack->Count(), 0u) << "no stale close action is left for the back key";
}

}  // namespace
}  // namespace Varnholt::test
