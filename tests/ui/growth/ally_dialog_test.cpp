// The ally screen over the shipped layout and charts: what an ally card shows, the party rows at every stage
// (ready to rise, a member short, complete, never raised), their lit look while all members sit in the
// current page, the level-up request, and a card tap on the party tab.

#include <gtest/gtest.h>

#include "live/red_dot/red_dot_manager.h"
#include "ui/growth/ally/ally_dialog.h"
#include "ui/growth/ally/ui_ally_party_slot_element.h"
#include "ui/growth/cards/ui_ally_element.h"
#include "ui/growth/skill_dialog_fixture.h"

namespace Varnholt::ally_dialog_test {

// Opens the ally screen over a fixed set of owned allies, party levels and deck pages, and
// compares its cards and rows with values worked out from them. The constructor fills the ally
// data first, and Open then stores the decks, makes the dialog and builds the decks. Tests act
// through the dialog's click methods and read the result from the widgets, the badge manager, the
// deck storage or the recorded reward requests.
class AllyDialogTest : public test::SkillDialogFixture {
protected:
    AllyDialogTest() {
        // Parties of the chart: 1 is allies 1 and 2, 2 is 3 and 9, 3 is 4 and 10, 5 is 7 and 8. Party level k
        // asks its members for 1, 5, 10, 20 and 30.
        OwnAllies({{0, 1, 6, 3}, {0, 2, 5, 1}, {0, 3, 2, 0}, {0, 4, 1, 0}, {0, 7, 50, 4}, {0, 8, 31, 0}});
        // Party 1 has taken its first step and party 5 all five. Parties 2 and 3 have no entry,
        // which is how a party never raised looks.
        AllyDataManager::Instance()->RefreshAllyPartyReward({{0, 1, 1, 1}, {0, 5, 5, 1}});
    }
    AllyDialog& Open() {
        // Page 1 holds allies 1 and 2, the whole of party 1, while page 2 holds only ally 3. The
        // equip mark and the lit row both depend on this layout.
        StoreDecks({}, {{0, 1, 1, 1}, {0, 1, 2, 2}, {0, 2, 1, 3}});
        AllyDialog& dialog = Make<AllyDialog>("AllyDialog");
        BuildDecks();
        return dialog;
    }
};

TEST_F(AllyDialogTest, AnAllyCardShowsItsElementLevelAndCopiesOrADashAtTheTop) {
    AllyDialog& dialog = Open();
    UIAllyElement& owned = *dialog.CardOf(Ally(1));
    EXPECT_FALSE(On(owned.m_disableImage));
    EXPECT_EQ(Of(owned.m_allyLevelText), "Lv.6");
    EXPECT_TRUE(On(owned.m_allyElementKind));
    EXPECT_TRUE(On(owned.m_amountCountFilled));
    // Ally 7 is owned with spare copies, so the dash comes from its level of 50 and not from a
    // lack of copies.
    UIAllyElement& top = *dialog.CardOf(Ally(7));
    EXPECT_EQ(Of(top.m_amountCountText), "-") << "no enhance row beyond the top level";
    EXPECT_FALSE(On(top.m_amountCountFilled));
    // Ally 5 is not among the allies handed to OwnAllies, so its card has no level, copies or
    // marks to show.
    UIAllyElement& missing = *dialog.CardOf(Ally(5));
    EXPECT_TRUE(On(missing.m_disableImage));
    for (bool shown : {On(missing.m_allyLevelText), On(missing.m_amountCountFilled), On(missing.m_amountCountText),
                       On(missing.m_equipMark), On(missing.m_selectMark)})
        EXPECT_FALSE(shown);
    EXPECT_TRUE(On(owned.m_equipMark)) << "ally 1 sits in page 1";
}

TEST_F(AllyDialogTest, APartyRowShowsItsStageAndRaisesItsBadgeOnlyWhenItCanRise) {
    AllyDialog& dialog = Open();
    dialog.OnClick_ChangeTabBtn(ChangeAllyTabBtnType::AllyPartyView);
    RedDotManager& badges = *RedDotManager::Instance().GetIfAlive();
    struct Case {
        int party;
        bool complete, button, ready;
        std::string title, firstMember;
    };
    // Party 1 is at level 1, so its next step asks for level 5. Its members are at 6 and 5, so it
    // can rise and the first one reads "Lv.6/5". Party 2 has ally 3 at 2 of 1 but lacks ally 9,
    // and party 3 lacks ally 10, so their buttons show but can't be pressed. Party 5 has no step
    // left and shows no button.
    for (const Case& c : {Case{1, false, true, true, "Lv.1", "Lv.6/5"}, Case{2, false, true, false, "Lv.0", "Lv.2/1"},
                          Case{3, false, true, false, "Lv.0", "Lv.1/1"}, Case{5, true, false, false, "Lv.5", ""}}) {
        UIAllyPartySlotElement& row = *dialog.PartyRowOf(c.party);
        EXPECT_EQ(On(row.m_completeObj), c.complete) << c.party;
        EXPECT_EQ(On(row.m_levelUpBtn), c.button) << c.party;
        if (c.button) {
            EXPECT_EQ(row.m_levelUpBtn->Interactable(), c.ready) << c.party;
        }
        EXPECT_EQ(On(row.m_rewardGroup), c.ready) << c.party;
        EXPECT_NE(Of(row.m_setTitle).find(c.title), std::string::npos) << Of(row.m_setTitle);
        // A complete party has no next level to ask for, so its case leaves the member text empty
        // and skips this block.
        if (!c.firstMember.empty()) {
            UIAllyElement& member = *row.Members()[0];
            // The level is written to one of two labels, depending on whether the member meets the
            // demand. The one that is switched on is read, and the alive check comes first so that
            // a missing label is never followed.
            EXPECT_EQ(
                Of(member.m_completeEquipmentLevel.GetIfAlive() && member.m_completeEquipmentLevel->Owner().ActiveSelf()
                       ? member.m_completeEquipmentLevel
                       : member.m_unCompleteEquipmentLevel),
                c.firstMember)
                << c.party;
            EXPECT_FALSE(On(member.m_amountGaugeGroup)) << c.party;
        }
    }
    EXPECT_EQ(Of(dialog.PartyRowOf(1)->m_levelUpRewardText), "x60") << "the reward of the step from level 1";
    EXPECT_TRUE(badges.GetMyRedDotState(ContentDetailList::AllyParty));
    // A party never raised shows a bonus of 0 and asks its members for the first step's level.
    UIAllyPartySlotElement& fresh = *dialog.PartyRowOf(2);
    EXPECT_NE(Of(fresh.m_setStatTitle).find('0'), std::string::npos) << Of(fresh.m_setStatTitle);
    // Members keep the chart's order: index 0 is ally 4 and index 1 is ally 10.
    UIAllyElement& unowned = *dialog.PartyRowOf(3)->Members()[1];
    EXPECT_TRUE(On(unowned.m_disableImage)) << "ally 10 is not owned";

    dialog.PartyRowOf(1)->OnClick_LevelUpBtn();
    EXPECT_EQ(partyRewards, std::vector<int>{2}) << "the reward id of the step from level 1";
    // The handler is called directly, past the button that can't be pressed, so the refusal has to
    // come from the row itself.
    dialog.PartyRowOf(2)->OnClick_LevelUpBtn();
    EXPECT_EQ(partyRewards.size(), 1u) << "a party that can't rise sends nothing";
    dialog.ExitDialog(false);
    EXPECT_FALSE(badges.GetMyRedDotState(ContentDetailList::AllyParty)) << "closing on the party tab clears it";
}

TEST_F(AllyDialogTest, APartyRowIsLitWhileAllItsMembersSitInTheCurrentPage) {
    AllyDialog& dialog = Open();
    UIAllyPartySlotElement& row = *dialog.PartyRowOf(1);
    EXPECT_EQ(ColourOf(row.m_elementBG), row.m_activeElementBG);
    // Page 2 has neither member of party 1. The row was fetched before the switch, so the same row
    // must repaint.
    dialog.OnClick_AllyPageChangeBtn(2);
    EXPECT_EQ(ColourOf(row.m_elementBG), row.m_inActiveElementBG);
    EXPECT_EQ(ColourOf(row.m_statTitleBG), row.m_inActiveStatTitleBG);
}

TEST_F(AllyDialogTest, EveryAllyDeckPageHasItsTabAndTheLastOneSwitches) {
    AllyDialog& dialog = Open();
    std::vector<int> pages, tabs;
    for (const auto& [page, slots] : DeckStorage::Of(*app).AllyDeck().Pages()) pages.push_back(page);
    for (const SlotPageTabBtn& tab : dialog.m_allySlotPageChangeBtn) {
        tabs.push_back(tab.ButtonID);
        EXPECT_TRUE(On(tab.ChangeTabBtn)) << tab.ButtonID;
    }
    // Comparing whole vectors checks the number of tabs and their order as well as their ids. The
    // last tab can then be matched with the last page below.
    ASSERT_EQ(tabs, pages);
    dialog.m_allySlotPageChangeBtn.back().ChangeTabBtn->Click();
    EXPECT_EQ(DeckStorage::Of(*app).AllyDeck().CurrentPage, pages.back());
}

TEST_F(AllyDialogTest, ACardTapSelectsOnTheAllyTabOnlyAndTheExplanationOpensAndCloses) {
    AllyDialog& dialog = Open();
    dialog.OnClick_ChangeTabBtn(ChangeAllyTabBtnType::AllyPartyView);
    // The same tap is made on both tabs: on the party tab it must leave the selection null, and on
    // the detail tab it selects the ally.
    dialog.CardOf(Ally(1))->OnClick_ElementBtn();
    EXPECT_EQ(dialog.SelectedAlly(), nullptr);
    dialog.OnClick_ChangeTabBtn(ChangeAllyTabBtnType::AllyDetailView);
    dialog.CardOf(Ally(1))->OnClick_ElementBtn();
    EXPECT_EQ(dialog.SelectedAlly(), Ally(1));
    // Ally 1 sits in page 1, the current page, hence this text. The button must still accept a
    // press.
    EXPECT_EQ(Of(dialog.m_detailAllyEquipText), "Equipped");
    EXPECT_TRUE(dialog.m_detailAllyEquipBtn->Interactable());
    dialog.OnClick_AllyGuideBtn();
    EXPECT_TRUE(On(dialog.m_allyGuide));
    dialog.OnClick_AllyGuideExitBtn();
    EXPECT_FALSE(On(dialog.m_allyGuide));
}

}  // namespace Varnholt::ally_dialog_test
