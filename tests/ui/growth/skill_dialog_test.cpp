// The skill screen over the shipped layout and charts: what a card shows for a skill held in spare copies,
// at its top level, owned with none left and not owned; the detail panel of an owned and of an unowned
// skill; putting the selected skill into a slot through the slot-choice layer; page tabs; and the badges
// of the tabs.

#include <gtest/gtest.h>

#include "live/red_dot/red_dot_manager.h"
#include "ui/growth/cards/ui_skill_element.h"
#include "ui/growth/skill/skill_dialog.h"
#include "ui/growth/skill_dialog_fixture.h"
#include "ui/growth/slots/ui_skill_slot_element.h"

namespace Varnholt::skill_dialog_test {

// Drives the skill dialog through its click handlers and reads the outcome back from its widgets,
// the deck storage and the slot manager. The constructor hands out the skills first; Open then
// stores the decks, makes the dialog and builds the decks last, so the dialog is already listening
// when its slots are announced. The tests share one starting deck, and what they check is mostly
// how one action shows up in several places at once: card marks, detail panel, slots, page tabs
// and badges.
class SkillDialogTest : public test::SkillDialogFixture {
protected:
    // The last two numbers of a row are the spare copies and the level, so 10001 has 7 copies at
    // level 3 and 10003 has 3 copies at the top level. 10004 is left out on purpose and serves as
    // the unowned skill.
    SkillDialogTest() {
        // 10001 to 10004 are the common skills, 10005 the first uncommon one; a common skill tops out at 20.
        OwnSkills({{0, 10001, 7, 3}, {0, 10002, 0, 1}, {0, 10003, 3, 20}, {0, 10005, 2, 1}});
    }
    SkillDialog& Open() {
        // Each page gets one skill in its slot 1: 10001 on page 1 and 10002 on page 2. Equip marks
        // can then tell the pages apart, and slots 2 and 3 of page 1 stay open but empty.
        StoreDecks({{0, 1, 1, 10001}, {0, 2, 1, 10002}}, {});
        SkillDialog& dialog = Make<SkillDialog>("SkillDialog");
        BuildDecks();
        return dialog;
    }
    UISkillSlotElement& Slot(SkillDialog& dialog, int id) {
        // The id is part of the object's name in the layout, so this lookup depends on the slots
        // being named Slot1, Slot2 and so on under that path.
        engine::GameObject* found = dialog.Owner().Find("View/Deck/Slots/Slot" + std::to_string(id));
        EXPECT_NE(found, nullptr) << id;
        return *found->GetComponent<UISkillSlotElement>();
    }
    // Asks the slot manager, not the widget, so it reads the deck itself. Null means either an
    // empty slot or no slot with that id.
    static const SkillData* InSlot(int id) {
        const SkillSlotData* slot = SkillSlotManager::Instance()->FindSlot(id);
        return slot ? slot->SkillData : nullptr;
    }
};

TEST_F(SkillDialogTest, ACardShowsItsCopiesAgainstTheNextEnhancementOrItsPlainCountAtTheTop) {
    SkillDialog& dialog = Open();
    // The flags say which parts of the card are active: the cover of an unowned skill, the level
    // text, the gauge fill and the copy count. The last two fields choose the fill colour and give
    // the fill's width.
    struct Case {
        int id;
        bool cover, level, bar, text;
        std::string count;
        bool complete;
        float width;
    };
    // Every common level costs one copy; the bar is 90 wide at full.
    for (const Case& c : {Case{10001, false, true, true, true, "7/1", true, 90.0f},
                          Case{10002, false, true, true, true, "0/1", false, 0.0f},
                          Case{10003, false, true, false, true, "3", false, 0.0f},
                          Case{10004, true, false, true, false, "", false, 0.0f}}) {
        UISkillElement* card = dialog.CardOf(Skill(c.id));
        ASSERT_NE(card, nullptr) << c.id;
        EXPECT_EQ(On(card->m_disableImage), c.cover) << c.id;
        EXPECT_EQ(On(card->m_skillLevelText), c.level) << c.id;
        EXPECT_TRUE(On(card->m_amountGaugeGroup)) << c.id;
        EXPECT_EQ(On(card->m_amountCountFilled), c.bar) << c.id;
        EXPECT_EQ(On(card->m_amountCountText), c.text) << c.id;
        // The count string is compared only where the text is visible, so the empty string of
        // 10004 is never checked.
        if (c.text) {
            EXPECT_EQ(Of(card->m_amountCountText), c.count) << c.id;
        }
        if (c.bar) {
            // The fill is capped at the full width: 7 copies against a cost of 1 still give 90,
            // not 630, and 0 of 1 gives 0.
            EXPECT_FLOAT_EQ(card->m_amountCountFilled->SizeDelta().x, c.width) << c.id;
            EXPECT_EQ(ColourOf(card->m_amountCountImage),
                      c.complete ? card->m_completeAmountCountFilledColor : card->m_inCompleteAmountCountFilledColor)
                << c.id;
        }
    }
    EXPECT_EQ(Of(dialog.CardOf(Skill(10001))->m_skillRarityText), "C");
    // The top-level card given a skill with a level to go shows its bar again.
    UISkillElement& top = *dialog.CardOf(Skill(10003));
    // The card of 10003 has its fill switched off by now, so setting another skill must switch it
    // on again and not merely resize it.
    top.SetSkillElement(Skill(10001), SkillDataManager::Instance()->GetPlayerSkillInfo(Skill(10001)));
    EXPECT_TRUE(On(top.m_amountCountFilled));
}

TEST_F(SkillDialogTest, TheDetailPanelFollowsTheSelectionAndOnlyAnOwnedSkillStaysSelected) {
    SkillDialog& dialog = Open();
    // Before any tap the prompt to select a skill stands in place of the details.
    EXPECT_FALSE(On(dialog.m_detailSkillGroup));
    EXPECT_TRUE(On(dialog.m_detailSelectSkillGroup));

    // The null player info marks the skill as not owned. Its details are shown, but it is not kept
    // as the selection, so the card gets no mark and the equip button stays off.
    dialog.OnClick_SkillElement(Skill(10004), nullptr);
    EXPECT_TRUE(On(dialog.m_detailSkillGroup)) << "an unowned skill shows its details";
    EXPECT_EQ(dialog.SelectedSkill(), nullptr);
    EXPECT_FALSE(On(dialog.CardOf(Skill(10004))->m_selectMark));
    EXPECT_FALSE(dialog.m_detailSkillEquipBtn->Interactable());
    EXPECT_EQ(Of(dialog.m_detailSkillEquipText), "Equip");
    EXPECT_EQ(Of(dialog.m_detailSkillEnhancePriceText), "-");

    dialog.OnClick_SkillElement(Skill(10001), SkillDataManager::Instance()->GetPlayerSkillInfo(Skill(10001)));
    EXPECT_EQ(dialog.SelectedSkill(), Skill(10001));
    EXPECT_TRUE(On(dialog.CardOf(Skill(10001))->m_selectMark));
    EXPECT_EQ(Of(dialog.m_detailSkillName), "Crescent Slash");
    EXPECT_EQ(Of(dialog.m_detailSkillCoolTime), "Cooldown 6s");
    EXPECT_EQ(Of(dialog.m_detailSkillEquipText), "Equipped") << "it sits in slot 1 of page 1";
    EXPECT_EQ(Of(dialog.m_detailSkillEnhancePriceText), "30") << "level 3 of a common skill costs 30 stones";

    // At its top level the price is a dash in the lack colour.
    dialog.OnClick_SkillElement(Skill(10003), SkillDataManager::Instance()->GetPlayerSkillInfo(Skill(10003)));
    // Only one card carries the mark, so selecting 10003 has to take it off 10001.
    EXPECT_FALSE(On(dialog.CardOf(Skill(10001))->m_selectMark));
    EXPECT_EQ(Of(dialog.m_detailSkillEnhancePriceText), "-");
    EXPECT_EQ(dialog.m_detailSkillEnhancePriceText->AnimatedColour(), dialog.m_detailSkillEnhancePriceText_Lack);
    EXPECT_EQ(ColourOf(dialog.m_detailSkillEnhancePriceIcon), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));

    // Every opening starts without a selection.
    dialog.ExitDialog(false);
    // The same dialog object is closed and entered again, so a selection kept in its members would
    // show up here.
    dialog.EnterDialog(false);
    EXPECT_EQ(dialog.SelectedSkill(), nullptr);
}

TEST_F(SkillDialogTest, TheSlotChoicePutsTheSelectedSkillIntoTheTappedSlotAndALockedSlotOnlyClosesIt) {
    SkillDialog& dialog = Open();
    dialog.OnClick_SkillElement(Skill(10001), SkillDataManager::Instance()->GetPlayerSkillInfo(Skill(10001)));
    // 10001 is already selected at this point, which shows that a selection alone is not enough to
    // fill a slot.
    Slot(dialog, 3).OnClick_SlotBtn();
    EXPECT_EQ(InSlot(3), nullptr) << "without the layer a tap on an open slot does nothing";

    // The equip button raises the layer, and only while it is up does a tap on a slot place the
    // skill.
    dialog.OnClick_DetailSkillEquipBtn();
    EXPECT_TRUE(On(dialog.m_uiSkillSlotChange_BGLock));
    Slot(dialog, 3).OnClick_SlotBtn();
    EXPECT_EQ(InSlot(3), Skill(10001)) << "it moves into the chosen slot";
    EXPECT_EQ(InSlot(1), nullptr) << "and leaves its old one empty";
    EXPECT_FALSE(On(dialog.m_uiSkillSlotChange_BGLock));
    EXPECT_TRUE(On(dialog.CardOf(Skill(10001))->m_equipMark));

    // The previous tap closed the layer, so it has to be raised again before the locked slot is
    // tried.
    dialog.OnClick_DetailSkillEquipBtn();
    // Slot 5 lies beyond the three slots opened in StoreDecks, so it is locked.
    Slot(dialog, 5).OnClick_SlotBtn();
    EXPECT_FALSE(On(dialog.m_uiSkillSlotChange_BGLock)) << "a locked slot hides the layer";
    EXPECT_EQ(InSlot(3), Skill(10001));
    EXPECT_EQ(InSlot(5), nullptr);

    // A second deck initialisation reuses the row.
    std::size_t widgets = dialog.Owner().Find("View/Deck/Slots")->ChildCount();
    // The child count is taken before and after, so slot widgets added a second time would raise
    // it.
    SkillSlotManager::Instance()->InitializeSkillSlot();
    EXPECT_EQ(dialog.Owner().Find("View/Deck/Slots")->ChildCount(), widgets);
}

TEST_F(SkillDialogTest, PageTabsSwitchOnlyToPagesThatExistAndMoveTheMarksAndColours) {
    SkillDialog& dialog = Open();
    EXPECT_TRUE(On(dialog.CardOf(Skill(10001))->m_equipMark));
    // There is no page 42, so the request is dropped and page 1 stays current.
    dialog.OnClick_SkillPageChangeBtn(42);
    EXPECT_EQ(DeckStorage::Of(*app).SkillDeck().CurrentPage, 1);
    dialog.OnClick_SkillPageChangeBtn(2);
    EXPECT_EQ(DeckStorage::Of(*app).SkillDeck().CurrentPage, 2);
    // The equip marks follow the current page alone: 10001 is only on page 1 and 10002 only on
    // page 2.
    EXPECT_FALSE(On(dialog.CardOf(Skill(10001))->m_equipMark));
    EXPECT_TRUE(On(dialog.CardOf(Skill(10002))->m_equipMark));
    // Tabs are indexed from 0 while pages count from 1, so tab 1 belongs to page 2.
    auto imageOf = [&dialog](int tab) {
        return dialog.m_skillSlotPageChangeBtn[static_cast<std::size_t>(tab)]
            .ChangeTabBtn->Owner()
            .GetComponent<engine::Image>()
            ->colour;
    };
    EXPECT_EQ(imageOf(1), dialog.m_activeSlotPageChangeBtnImageColor);
    EXPECT_EQ(imageOf(0), dialog.m_inActiveSlotPageChangeBtnImageColor);
}

// The deck has a page per slot-chart row; each has its tab, so none is out of reach (and a page restored
// from the last run is shown lit).
TEST_F(SkillDialogTest, EveryDeckPageHasItsTabAndTheLastOneSwitchesAndLights) {
    SkillDialog& dialog = Open();
    std::vector<int> pages, tabs;
    for (const auto& [page, slots] : DeckStorage::Of(*app).SkillDeck().Pages()) pages.push_back(page);
    for (const SlotPageTabBtn& tab : dialog.m_skillSlotPageChangeBtn) {
        tabs.push_back(tab.ButtonID);
        EXPECT_TRUE(On(tab.ChangeTabBtn)) << tab.ButtonID;
        EXPECT_EQ(Of(tab.ChangeTabButtonIDText), std::to_string(tab.ButtonID));
    }
    // Comparing the whole lists checks number and order together, and stopping here on a mismatch
    // keeps the calls to back() below on matching entries.
    ASSERT_EQ(tabs, pages);
    // Goes through the button itself and not the dialog's handler, so the wiring from tab to page
    // is tested too.
    dialog.m_skillSlotPageChangeBtn.back().ChangeTabBtn->Click();
    EXPECT_EQ(DeckStorage::Of(*app).SkillDeck().CurrentPage, pages.back());
    EXPECT_EQ(dialog.m_skillSlotPageChangeBtn.back().ChangeTabBtn->Owner().GetComponent<engine::Image>()->colour,
              dialog.m_activeSlotPageChangeBtnImageColor);
}

TEST_F(SkillDialogTest, LeavingATabOrClosingClearsTheBadgeOfTheTabLeft) {
    SkillDialog& dialog = Open();
    RedDotManager& badges = *RedDotManager::Instance().GetIfAlive();
    // Both badges are lit first, so each step can show that it clears the badge of the tab being
    // left and leaves the other alone.
    badges.ShowRedDot(ContentDetailList::SkillDetail);
    badges.ShowRedDot(ContentDetailList::SkillCombine);
    dialog.OnClick_ChangeTabBtn(ChangeTabBtnType::SkillRarityUp);
    EXPECT_FALSE(badges.GetMyRedDotState(ContentDetailList::SkillDetail));
    EXPECT_TRUE(badges.GetMyRedDotState(ContentDetailList::SkillCombine));
    // The rarity-up tab is the open one now, so closing clears the combine badge.
    dialog.ExitDialog(false);
    EXPECT_FALSE(badges.GetMyRedDotState(ContentDetailList::SkillCombine));
}

}  // namespace Varnholt::skill_dialog_test
