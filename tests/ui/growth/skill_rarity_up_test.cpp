// The skill screen's rarity-up tab over the shipped layout and charts (five copies give one skill of the
// next rarity): picking copies by hand and all at once, the preview, the notice that refuses a selection that
// is no multiple of five, the request, the results one after the other, and what releases them.

#include <gtest/gtest.h>

#include "app/define.h"
#include "ui/growth/cards/ui_skill_element.h"
#include "ui/growth/skill/skill_dialog.h"
#include "ui/growth/skill/ui_skill_rarity_select_btn.h"
#include "ui/growth/skill/ui_skill_rarity_up_element.h"
#include "ui/growth/skill_dialog_fixture.h"

namespace Varnholt::skill_rarity_up_test {

// Takes the rarity-up tab from picking copies to showing the results. Open hands out the skills,
// makes the dialog and switches to the tab, where each tap on a card adds one copy to the
// selection. Picked skills appear as entries under the ingredient root, while the preview root
// holds first the preview and later the result cards. A confirmed request lands in the fixture's
// combines, and the result tests answer it through pendingCombine and then let time pass. No decks
// are stored, as these tests never look at slots.
class SkillRarityUpTest : public test::SkillDialogFixture {
protected:
    SkillDialog& Open(const std::vector<SkillInfo_ServerData>& skills) {
        OwnSkills(skills);
        SkillDialog& dialog = Make<SkillDialog>("SkillDialog");
        dialog.OnClick_ChangeTabBtn(ChangeTabBtnType::SkillRarityUp);
        return dialog;
    }
    static void Tap(SkillDialog& dialog, int id, int times = 1) {
        for (int i = 0; i < times; ++i)
            dialog.OnClick_SkillElement(Skill(id), SkillDataManager::Instance()->GetPlayerSkillInfo(Skill(id)));
    }
    /// What the preview entry says ("x 2"), or "" when there is none.
    static std::string Preview(SkillDialog& dialog) {
        // Reads only the first entry. An entry whose amount label is inactive also counts as no
        // preview.
        if (dialog.RarityUpEntries().empty()) return "";
        UISkillRarityUpElement* entry = dialog.RarityUpEntries().front().GetIfAlive();
        return entry && On(entry->m_rarityUpAmountPromo) ? Of(entry->m_rarityUpAmountPromo) : "";
    }
    // Lists the entries on display in child order. Inactive children are skipped because entries
    // are pooled, and one that was given back is not on show.
    static std::vector<UISkillRarityUpElement*> Shown(const engine::Ref<engine::GameObject>& root) {
        std::vector<UISkillRarityUpElement*> shown;
        for (const auto& child : root->Children())
            if (child->ActiveSelf())
                if (auto* entry = child->GetComponent<UISkillRarityUpElement>()) shown.push_back(entry);
        return shown;
    }
};

// Seven copies make one full group of five with 2 over, so the preview says one skill. The confirm
// button is on from five copies upwards, and the check for a multiple of five comes only when it
// is pressed: 3 more would make 10, or 2 fewer would make 5.
TEST_F(SkillRarityUpTest, SevenCopiesPreviewOneSkillAndTheConfirmOnlyShowsWhatIsMissingOrOver) {
    SkillDialog& dialog = Open({{0, 10001, 7, 1}});
    EXPECT_FALSE(dialog.m_skillPromoBtn->Interactable());
    Tap(dialog, 10001, 7);
    EXPECT_EQ(dialog.IngredientTotal(), 7);
    EXPECT_EQ(Preview(dialog), "x 1");
    EXPECT_TRUE(dialog.m_skillPromoBtn->Interactable());
    // The tab opens on rarity C, so the preview names the next one, B.
    EXPECT_EQ(Of(dialog.m_skillRarityUp_Preview_GradeText), "B");
    dialog.OnClick_SkillPromoBtn();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Add 3 more or take 2 out to combine.");
    EXPECT_TRUE(combines.empty()) << "nothing is sent";
}

// Twelve copies are held and 10 is the largest multiple of five within them. The 2 left over come
// off the last skill, which leaves 5, 4 and 1.
TEST_F(SkillRarityUpTest, AutoSelectionKeepsTheFirstSkillsAndGivesUpCopiesOfTheLast) {
    SkillDialog& dialog = Open({{0, 10001, 5, 1}, {0, 10002, 4, 1}, {0, 10003, 3, 1}});
    EXPECT_TRUE(dialog.m_autoIngredientSelectBtn->Interactable()) << "twelve copies held";
    dialog.OnClick_AutoIngredientSelectBtn();
    EXPECT_EQ(dialog.IngredientCount(Skill(10001)), 5);
    EXPECT_EQ(dialog.IngredientCount(Skill(10002)), 4);
    EXPECT_EQ(dialog.IngredientCount(Skill(10003)), 1);
    EXPECT_EQ(Preview(dialog), "x 2");
    dialog.OnClick_SkillPromoBtn();
    ASSERT_EQ(combines.size(), 1u);
    EXPECT_EQ(combines[0].rarity, 1);
    // The request carries one id per copy, not an id with a count, so ten copies make a list of
    // ten ids.
    std::vector<int> expected(5, 10001);
    expected.insert(expected.end(), 4, 10002);
    expected.push_back(10003);
    EXPECT_EQ(combines[0].ids, expected) << "the copies of one skill stand together, in selection order";
}

TEST_F(SkillRarityUpTest, TooFewCopiesDisableTheAutoSelectionAndAPressThenReleasesAll) {
    SkillDialog& dialog = Open({{0, 10001, 2, 1}, {0, 10002, 1, 1}});
    EXPECT_FALSE(dialog.m_autoIngredientSelectBtn->Interactable());
    // The handler is called directly although its button is off. With 3 copies no group of five
    // can be made, so nothing may end up selected.
    dialog.OnClick_AutoIngredientSelectBtn();
    EXPECT_EQ(dialog.IngredientTotal(), 0);
    EXPECT_TRUE(On(dialog.m_skillIngredientStateText)) << "the hint is back";
}

// 10004 is owned at level 3 but has no copies left, and 10003 is not in the list at all, so the
// two refusals have different causes.
TEST_F(SkillRarityUpTest, ASkillGivesNoMoreCopiesThanItHoldsAndNoneWithoutAny) {
    SkillDialog& dialog = Open({{0, 10002, 4, 1}, {0, 10004, 0, 3}});
    // Two taps more than there are copies; the extra ones change nothing.
    Tap(dialog, 10002, 6);
    EXPECT_EQ(dialog.IngredientCount(Skill(10002)), 4);
    Tap(dialog, 10004);
    Tap(dialog, 10003);
    EXPECT_EQ(dialog.IngredientTotal(), 4) << "neither an empty nor an unowned skill is taken";
    // Four copies of one skill share a single entry.
    EXPECT_EQ(Shown(dialog.m_skillIngredientRoot).size(), 1u);
}

TEST_F(SkillRarityUpTest, DroppingBelowFiveTakesThePreviewAndTheButtonAwayAndAddingBringsThemBack) {
    SkillDialog& dialog = Open({{0, 10001, 3, 1}, {0, 10002, 3, 1}});
    Tap(dialog, 10001, 3);
    // 3 and 2 copies make exactly five, so taking out a single one is enough to lose the preview.
    Tap(dialog, 10002, 2);
    EXPECT_EQ(Preview(dialog), "x 1");
    // 10002 was picked second, so its entry is the last one, and a click on it takes out one copy.
    UISkillRarityUpElement* entry = Shown(dialog.m_skillIngredientRoot).back();
    entry->OnClick_RarityUpElementBtn();
    EXPECT_EQ(dialog.IngredientTotal(), 4);
    EXPECT_TRUE(dialog.RarityUpEntries().empty());
    EXPECT_FALSE(dialog.m_skillPromoBtn->Interactable());
    Tap(dialog, 10002);
    EXPECT_EQ(Preview(dialog), "x 1");
    EXPECT_TRUE(dialog.m_skillPromoBtn->Interactable());
    // Taking a skill's last copy takes its entry back to the pool.
    for (int i = 0; i < 2; ++i) Shown(dialog.m_skillIngredientRoot).back()->OnClick_RarityUpElementBtn();
    EXPECT_EQ(dialog.IngredientCount(Skill(10002)), 0);
    EXPECT_EQ(Shown(dialog.m_skillIngredientRoot).size(), 1u);
}

class SkillRarityUpResultTest : public SkillRarityUpTest {
protected:
    /// Ten common copies sent, and three uncommon skills back.
    SkillDialog& Result() {
        SkillDialog& dialog = Open({{0, 10001, 6, 1}, {0, 10002, 5, 1}});
        // Of the 11 copies held the selection takes 10, a multiple of five, so the confirm sends
        // the request instead of a notice.
        dialog.OnClick_AutoIngredientSelectBtn();
        dialog.OnClick_SkillPromoBtn();
        EXPECT_EQ(combines.size(), 1u);
        SkillCombineResponse reply;
        // Four picks name three skills, since 10005 comes twice. That pair must be merged into one
        // card.
        for (int id : {10005, 10006, 10005, 10007}) reply.pick_skill_list.push_back({0, id, 1, 1});
        // The new holdings leave 10001 one copy, which a later tap on its card needs.
        reply.skill_list = {{0, 10001, 1, 1}, {0, 10002, 0, 1}, {0, 10005, 2, 1}, {0, 10006, 1, 1}, {0, 10007, 1, 1}};
        // The reply runs inside this call, so the first result card is up when the function
        // returns.
        pendingCombine(reply);
        return dialog;
    }
};

// Results appear at 0, 0.3 and 0.6 seconds and each lights up 0.1 later. The waits add up to 0.12,
// 0.32 and 0.62, each just past one of these moments.
TEST_F(SkillRarityUpResultTest, EachResultShowsThreeTenthsApartAndLightsUpATenthAfterItShows) {
    SkillDialog& dialog = Result();
    EXPECT_TRUE(On(dialog.m_skillPromoCompleteBtn));
    EXPECT_TRUE(Shown(dialog.m_skillIngredientRoot).empty());
    auto shown = [&dialog] { return Shown(dialog.m_skillRarityUp_PreviewRoot); };
    ASSERT_EQ(shown().size(), 1u) << "the first result shows at once";
    EXPECT_EQ(shown()[0]->MySkillData(), Skill(10005));
    // Both picks of 10005 are counted on this one card.
    EXPECT_EQ(Of(shown()[0]->m_rarityUpAmountPromo), "x 2");
    EXPECT_FALSE(On(shown()[0]->m_newPromoBG));
    Seconds(0.12);
    EXPECT_TRUE(On(shown()[0]->m_newPromoBG));
    EXPECT_EQ(shown().size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(shown().size(), 2u);
    Seconds(0.3);
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[2]->MySkillData(), Skill(10007));
    EXPECT_TRUE(On(dialog.m_skillIngredientCompleteText));
    // Confirming the results puts the tab back to its empty state, with the hint on show again.
    dialog.OnClick_SkillPromoCompleteBtn();
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(On(dialog.m_skillPromoCompleteBtn));
    EXPECT_TRUE(On(dialog.m_skillIngredientStateText));
}

TEST_F(SkillRarityUpResultTest, ACardTappedOverAResultStartsAFreshSelectionAndLeavesNoResultCard) {
    SkillDialog& dialog = Result();
    // One second is longer than the 0.6 the last card needs, so all three results are out before
    // the tap.
    Seconds(1);
    Tap(dialog, 10001);
    EXPECT_EQ(dialog.IngredientTotal(), 1) << "the count starts again";
    EXPECT_TRUE(Shown(dialog.m_skillRarityUp_PreviewRoot).empty()) << "no result card is taken for the preview";
    // A single copy is below five, so there is no preview and the confirm button stays off.
    EXPECT_TRUE(dialog.RarityUpEntries().empty());
    EXPECT_FALSE(On(dialog.m_skillPromoCompleteBtn));
    EXPECT_FALSE(dialog.m_skillPromoBtn->Interactable());
}

TEST_F(SkillRarityUpResultTest, AnotherRarityOrTheOtherTabDuringTheResultStopsAndClearsIt) {
    for (bool otherTab : {false, true}) {
        SkillDialog& dialog = Result();
        if (otherTab)
            dialog.OnClick_ChangeTabBtn(ChangeTabBtnType::SkillDetailView);
        else
            dialog.OnClick_SkillRaritySelectBtn(RarityType::B);
        // Waits past the moment the last card would have appeared, so a sequence that was hidden
        // but not stopped would be caught.
        Seconds(1);
        EXPECT_TRUE(Shown(dialog.m_skillRarityUp_PreviewRoot).empty()) << otherTab;
        EXPECT_FALSE(On(dialog.m_skillPromoCompleteBtn)) << otherTab;
        // Result expects exactly one caught request, so the list must be empty before the second
        // round.
        combines.clear();
    }
}

TEST_F(SkillRarityUpTest, TheChosenRaritySurvivesAVisitToTheDetailTabAndUHasNoButton) {
    SkillDialog& dialog = Open({{0, 10005, 2, 1}});
    std::vector<std::string> letters;
    for (const auto& child : dialog.m_skillRarityBtnRoot->Children())
        letters.push_back(Of(child->GetComponent<UISkillRaritySelectBtn>()->m_rarityText));
    // The buttons stand in rising order of rarity and end at R.
    EXPECT_EQ(letters, (std::vector<std::string>{"C", "B", "A", "S", "R"}));
    EXPECT_EQ(dialog.CurrentRarity(), RarityType::C);
    dialog.OnClick_SkillRaritySelectBtn(RarityType::B);
    dialog.OnClick_ChangeTabBtn(ChangeTabBtnType::SkillDetailView);
    // The rarity filter applies to the rarity-up tab alone: with B chosen, the common card is
    // visible here and hidden again after the return.
    EXPECT_TRUE(dialog.CardOf(Skill(10001))->Owner().ActiveSelf()) << "the detail tab shows every card";
    dialog.OnClick_ChangeTabBtn(ChangeTabBtnType::SkillRarityUp);
    EXPECT_EQ(dialog.CurrentRarity(), RarityType::B);
    EXPECT_FALSE(dialog.CardOf(Skill(10001))->Owner().ActiveSelf());
    EXPECT_TRUE(dialog.CardOf(Skill(10005))->Owner().ActiveSelf());
    EXPECT_EQ(Of(dialog.m_skillRarityUp_Preview_GradeText), "A");
    // The card list takes the height set for this tab.
    EXPECT_EQ(dialog.m_skillElementGroupRect->SizeDelta().y, dialog.m_rarityUpHeight);
}

}  // namespace Varnholt::skill_rarity_up_test
