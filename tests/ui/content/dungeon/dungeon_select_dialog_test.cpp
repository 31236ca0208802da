// The dungeon select screen over its shipped layout: the first and the kept tab, the badges cleared on
// leaving a tab, the ticket area, the Bounty browser stopping at the ends of its ring, the sweep counter and
// the reward row's layout by its icon count.

#include "ui/content/dungeon/dungeon_select_dialog.h"

#include <gtest/gtest.h>

#include "app/define.h"
#include "app/settings/preference_store.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/dungeon_rows.h"
#include "engine/assets/package_folder.h"
#include "live/red_dot/red_dot_manager.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"

namespace Varnholt::test {
namespace {

// The fixture loads the select screen over shipped charts and leaves it closed. Tests set the
// tickets, choose a tab and read the widgets; some choose the tab before Open(), which then shows
// that tab.
class SelectTest : public GlobalContentFixture {
protected:
    SelectTest() {
        RegisterShippedCharts(*app);
        PreferenceStore::Install(*app, data.root / "preferences.db", data.root / "secret.key");  // the badges
        records = DungeonDataManager::Instance().GetIfAlive();
        // The tests read these records back: the Phantom page shows 3, the Bounty page starts at
        // index 2, and Well has no record yet, which hides its sweep button.
        records->SetLoginRecords(4, 5, 5, 30, 3, 2, 0);
        manager->Load("DungeonSelectDialog", "InGameContent",
                      [&](engine::GameObject& made) { dialog = made.GetComponent<DungeonSelectDialog>(); });
        for (int i = 0; i < 30 && !dialog; ++i) Frames(1);
        if (dialog) {
            EXPECT_TRUE(dialog->Load());
        }
    }
    // The back button setting that one test turns on is global and must not reach the next test.
    ~SelectTest() override { Define::Reset(); }

    // The arguments come in the order Savage, Phantom, Well, which is not the order of the item
    // ids: Savage is 402, Phantom 401 and Well 403. Each call sets the three amounts together.
    void Tickets(int savage, int phantom, int well) {
        PlayerDataManager::Instance()->SetCurrencyDatas(
            {{0, 402, double(savage)}, {0, 401, double(phantom)}, {0, 403, double(well)}});
    }
    void Open() {
        IDialog::RequestDialogEnter<DungeonSelectDialog>(false);
        Frames(1);
    }
    // A null part counts as not shown. Active in hierarchy also takes in the parents, so a part
    // that is on under a hidden group is not shown either.
    static bool Shown(const engine::Ref<engine::GameObject>& part) { return part && part->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part->Owner().ActiveInHierarchy();
    }
    static bool Raised(ContentDetailList badge) { return RedDotManager::Instance()->GetMyRedDotState(badge); }
    void RaiseAll() {
        for (ContentDetailList badge : {ContentDetailList::DungeonPhantom, ContentDetailList::DungeonSavage,
                                        ContentDetailList::DungeonWell, ContentDetailList::DungeonBounty})
            RedDotManager::Instance()->ShowRedDot(badge);
    }

    // The folder holds the preference file and its key, so the badge states stay within one test's
    // own data.
    engine::test::PackageFolder data;
    DungeonDataManager* records = nullptr;
    DungeonSelectDialog* dialog = nullptr;
};

TEST_F(SelectTest, TheFirstPageIsPhantomAndLeavingATabClearsItsBadge) {
    ASSERT_NE(dialog, nullptr);
    Tickets(3, 3, 3);
    RaiseAll();
    Open();
    EXPECT_EQ(dialog->CurrentTab(), DungeonType::Phantom);
    EXPECT_EQ(dialog->m_highestRecordValue->Text(), "3");
    EXPECT_TRUE(Shown(dialog->m_startAndSweep_StartBtn));
    EXPECT_FALSE(Shown(dialog->m_justStart_Btn));
    EXPECT_FALSE(dialog->m_changeTabBtn_List[2].ChangeTabBtn->Owner().ActiveSelf())
        << "a build without the testers' environment has no Bounty tab";

    dialog->OnClick_ChangeTabBtn(DungeonType::Phantom);  // the chosen tab again: nothing happens
    // Choosing the open tab again must return before the step that clears the badge of the tab
    // being left.
    EXPECT_TRUE(Raised(ContentDetailList::DungeonPhantom));
    dialog->OnClick_ChangeTabBtn(DungeonType::Well);
    EXPECT_FALSE(Raised(ContentDetailList::DungeonPhantom)) << "the tab left clears its badge";
    EXPECT_TRUE(Raised(ContentDetailList::DungeonWell)) << "the tab opened keeps its own";

    // Closing clears the badge of the tab on show; the next opening shows that tab, rebuilt.
    dialog->OnClick_Exit();
    Frames(1);
    EXPECT_FALSE(Raised(ContentDetailList::DungeonWell));
    // The record changes while the screen is closed, so the new value can only appear if opening
    // rebuilds the kept tab.
    records->SetWell_HighestDamage(1234567);
    Open();
    EXPECT_EQ(dialog->CurrentTab(), DungeonType::Well);
    // The text keeps three decimals and rounds them: 1.234567 becomes 1.235.
    EXPECT_EQ(dialog->m_highestRecordValue->Text(), "1.235B");
}

TEST_F(SelectTest, TheTicketAreaFollowsTheTicketsOwned) {
    ASSERT_NE(dialog, nullptr);
    Tickets(0, 2, 0);
    // The tab is chosen while the screen is still closed, and Open() then shows it in place of the
    // default Phantom page.
    dialog->OnClick_ChangeTabBtn(DungeonType::Savage);
    Open();
    // The text is the tickets owned over the tickets one entry costs. Owning fewer than the cost
    // switches to the lack colour, disables Start and shows its block.
    EXPECT_EQ(dialog->m_startAndSweep_StartTicketAmount->Text(), "0 / 1");
    EXPECT_EQ(dialog->m_startAndSweep_StartTicketAmount->AnimatedColour(), dialog->m_lackAmountColor);
    EXPECT_FALSE(dialog->m_startAndSweep_StartBtn->Interactable());
    EXPECT_TRUE(Shown(dialog->m_startAndSweep_StartBlock));
    EXPECT_TRUE(Shown(dialog->m_startAndSweep_SweepBtn)) << "a Savage record allows the sweep";
    EXPECT_FALSE(dialog->OnClick_EnterDungeon(DungeonType::Savage)) << "no ticket, no entry";
    // The direct call goes past the disabled button, so the refusal must come from the handler,
    // which also must not close the screen.
    dialog->OnClick_StartAndSweep_StartBtn();
    Frames(1);
    EXPECT_TRUE(dialog->isEnter()) << "a refused start leaves the screen open";

    // The wallet's refresh redraws the chosen tab's tickets, and only the chosen tab's.
    Tickets(1, 0, 0);
    EXPECT_EQ(dialog->m_startAndSweep_StartTicketAmount->Text(), "1 / 1");
    EXPECT_TRUE(dialog->m_startAndSweep_StartBtn->Interactable());
    EXPECT_FALSE(Shown(dialog->m_startAndSweep_StartBlock));
    dialog->OnClick_ChangeTabBtn(DungeonType::Well);
    EXPECT_EQ(dialog->m_startAndSweep_StartTicketAmount->Text(), "0 / 1");
    EXPECT_FALSE(Shown(dialog->m_startAndSweep_SweepBtn)) << "no Well record yet: no sweep";
    Tickets(5, 0, 0);
    // Savage now has five tickets, but Well is on show with none. A refresh that ignored the
    // chosen tab would write Savage's 5 / 1 into the shared text.
    dialog->RefreshSavageTicket({});
    EXPECT_EQ(dialog->m_startAndSweep_StartTicketAmount->Text(), "0 / 1");
}

TEST_F(SelectTest, TheBountyBrowserStopsAtTheEndsOfItsRing) {
    ASSERT_NE(dialog, nullptr);
    Open();
    // The handler is called directly because the Bounty tab's button is hidden in this build; the
    // page behind it still works.
    dialog->OnClick_ChangeTabBtn(DungeonType::Bounty);
    ASSERT_TRUE(dialog->CurrentBountyData());
    EXPECT_EQ(dialog->CurrentBountyData()->IsDataIndex, 2) << "the page starts at the step to challenge";
    EXPECT_TRUE(dialog->m_justStart_Btn->Interactable());
    EXPECT_FALSE(Shown(dialog->m_justStartDisable_Btn));
    EXPECT_FALSE(Shown(dialog->m_startAndSweep_StartBtn)) << "Bounty's page has no ticket area";

    // The start is index 2, so five presses are more than needed to reach 0. A browser that
    // wrapped round would end somewhere else.
    for (int i = 0; i < 5; ++i) dialog->OnClick_DungeonPrevStep();
    EXPECT_EQ(dialog->CurrentBountyData()->IsDataIndex, 0) << "Prev stops at the first step";
    // Index 0 lies before the step to challenge, so it is already done: Start is disabled, its
    // disabled twin shows, and the reward icons carry the complete mark.
    EXPECT_FALSE(dialog->m_justStart_Btn->Interactable());
    EXPECT_TRUE(Shown(dialog->m_justStartDisable_Btn));
    for (const auto& icon : dialog->RewardIcons().Used()) EXPECT_TRUE(Shown(icon->m_completeGroup));

    for (int i = 0; i < 100; ++i) dialog->OnClick_DungeonNextStep();
    EXPECT_TRUE(dialog->CurrentBountyData()->IsMax) << "Next stops at the last step";
    // A hundred presses could also land on the last step by chance if the browser wrapped. One
    // more press that stays there rules this out.
    dialog->OnClick_DungeonNextStep();
    EXPECT_TRUE(dialog->CurrentBountyData()->IsMax);

    // Leaving the page and coming back starts at the step to challenge again.
    dialog->OnClick_ChangeTabBtn(DungeonType::Savage);
    dialog->OnClick_DungeonPrevStep();  // only on the Bounty tab
    dialog->OnClick_ChangeTabBtn(DungeonType::Bounty);
    EXPECT_EQ(dialog->CurrentBountyData()->IsDataIndex, 2);
}

TEST_F(SelectTest, TheSweepCounterStaysWithinTheTicketsOwned) {
    ASSERT_NE(dialog, nullptr);
    Tickets(3, 0, 0);
    dialog->OnClick_ChangeTabBtn(DungeonType::Savage);
    Open();
    dialog->OnClick_StartAndSweep_SweepBtn();
    EXPECT_TRUE(Shown(dialog->m_sweepPoupGroup));
    EXPECT_EQ(dialog->m_useTicketCount->Text(), "1");
    dialog->OnClick_DeCreaseTicket();
    EXPECT_EQ(dialog->SweepTicketCount(), 1);
    // Five presses from 1 would give 6, so the 3 comes from the tickets owned and not from the
    // number of presses.
    for (int i = 0; i < 5; ++i) dialog->OnClick_InCreaseTicket();
    EXPECT_EQ(dialog->SweepTicketCount(), 3);
    EXPECT_EQ(dialog->m_useTicketCount->Text(), "3");
    dialog->OnClick_MinTicket();
    EXPECT_EQ(dialog->SweepTicketCount(), 1);
    dialog->OnClick_MaxTicket();
    EXPECT_EQ(dialog->SweepTicketCount(), 3);
    dialog->OnClick_CancelSweep();
    EXPECT_FALSE(Shown(dialog->m_sweepPoupGroup));
    // The popup was cancelled with the counter at 3, so a count kept from the last opening would
    // show here.
    dialog->OnClick_StartAndSweep_SweepBtn();
    EXPECT_EQ(dialog->SweepTicketCount(), 1) << "each opening starts at one";

    // Without tickets Max gives 0, and Play sends nothing.
    Tickets(0, 0, 0);
    // Max takes the number owned even when it is 0, below the 1 at which the counter otherwise
    // starts and stops. Play therefore has to check for 0 itself.
    dialog->OnClick_MaxTicket();
    EXPECT_EQ(dialog->SweepTicketCount(), 0);
    dialog->OnClick_PlaySweep();
    EXPECT_FALSE(records->m_banSavageBattleSweep);
    dialog->ShowDungeonSweepReward({});
    EXPECT_FALSE(Shown(dialog->m_sweepPoupGroup)) << "the sweep's reward closes the popup";
}

TEST_F(SelectTest, ABountyCountStaysWithItsOwnItemWhenAnEarlierItemIsLeftOut) {
    ASSERT_NE(dialog, nullptr);
    // This fixture's own copy of the charts: the step to challenge is given an id the item chart lacks.
    auto* row = const_cast<DungeonBountyData*>(records->GetBountyDungeonStartStage());
    ASSERT_TRUE(row);
    // The unknown id comes first with count 5, and item 202 follows with 30. If the counts were
    // matched by position after the unknown item was dropped, 202 would show 5.
    row->RewardItemIDs = {999999, 202};
    row->RewardItemCounts = {5, 30};
    Open();
    dialog->OnClick_ChangeTabBtn(DungeonType::Bounty);
    // The size is asserted because the next line reads the first icon.
    ASSERT_EQ(dialog->RewardIcons().Used().size(), 1u) << "the item the chart lacks is left out";
    EXPECT_EQ(dialog->RewardIcons().Used()[0]->m_amountInBG->Text(), "30") << "not the count of the missing item";
}

TEST_F(SelectTest, FromSixIconsTheRewardRowGrowsFromTheLeft) {
    ASSERT_NE(dialog, nullptr);
    Open();
    const ItemData* gold = ItemManager::Instance()->GetItemData(202);
    ASSERT_TRUE(gold);
    for (std::size_t count : {5u, 6u}) {
        // The same item is repeated, since only the number of entries matters: duplicates are not
        // merged and each gets its own icon. Calling the method directly spares the test a chart
        // row of each length.
        dialog->SetDungeonRewardElement(std::vector<const ItemData*>(count, gold));
        const bool grows = count >= 6;
        // The second round must give six used icons and not eleven, so the first round's five have
        // to go back to the pool before the new ones are taken.
        EXPECT_EQ(dialog->RewardIcons().Used().size(), count);
        EXPECT_EQ(dialog->m_dungeonRewardRootSizeFitter->horizontalFit,
                  grows ? engine::FitMode::Preferred : engine::FitMode::Unconstrained);
        EXPECT_EQ(dialog->m_dungeonRewardRootLayoutGroup->childAlignment,
                  grows ? engine::LayoutAlign::TopLeft : engine::LayoutAlign::Top);
    }
}

TEST_F(SelectTest, TheExitButtonTakesTheMenusEntryBackAndTheStartsLeaveIt) {
    ASSERT_NE(dialog, nullptr);
    Define::EnableBackBtn = true;
    AOSBackBtnManager& stack = *AOSBackBtnManager::Instance();
    // This empty action stands for the one the menu pushes when it opens the screen; Open() itself
    // pushes nothing.
    stack.EnterBackBtnAction([] {});
    Open();
    dialog->OnClick_JustStart_Btn();  // on the Phantom page: enters nothing without the battle, and closes
    Frames(1);
    EXPECT_FALSE(dialog->isEnter());
    EXPECT_EQ(stack.Count(), 1u) << "a start leaves the menu's entry where it is";
    // Nothing is pushed for this second opening, so the entry that Exit takes back is the one the
    // start left on the stack: the count goes from 1 to 0.
    Open();
    dialog->OnClick_Exit();
    Frames(1);
    EXPECT_FALSE(dialog->isEnter());
    EXPECT_EQ(stack.Count(), 0u);
}

}  // namespace
}  // namespace Varnholt::test
