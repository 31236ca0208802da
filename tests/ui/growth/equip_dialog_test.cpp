// The equipment screen over the shipped layout and charts: what it writes when it loads, how the grid
// follows the kind tabs and their badges, what a card shows for a piece not owned, at its top level or
// with just enough copies, how the worn slots follow an equip, the set rows at level 0 and complete, and
// the close and draw-page buttons with the back key, the shared tab look and the tutorial guide's hooks.

#include <gtest/gtest.h>

#include "app/messages/collection_messages.h"
#include "app/messages/wallet_messages.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/image.h"
#include "live/red_dot/red_dot_manager.h"
#include "net/records/server_data.h"
#include "player/equipment/equip_data_manager.h"
#include "player/gacha/gacha_dialog_links.h"
#include "player/player_data_manager.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/widgets/ui_push_btn.h"
#include "ui/global/global_content_state.h"
#include "ui/growth/equipment/equip_dialog.h"
#include "ui/growth/equipment/ui_equipment_element.h"
#include "ui/growth/equipment/ui_equipment_set_slot_element.h"
#include "ui/growth/equipment/ui_equipment_view_slot_element.h"

namespace Varnholt::equip_dialog_test {

// Ids of the shipped chart: kind 0 to 5, rarity from 1, star 1 to 4.
int EquipId(int kind, int rarity, int star) { return 1000 * (kind + 1) + 100 * rarity + 10 * star; }

// The reward flag becomes a timestamp: 0 means the first reward is still unclaimed, which makes
// the card show its reward button, and 1 stands for a claimed one.
EquipDataInfo_ServerData Piece(int id, int count, int level, bool rewarded) {
    EquipDataInfo_ServerData piece;
    piece.equip_id = id;
    piece.equip_count = count;
    piece.equip_level = level;
    piece.first_rewarded_timestamp = rewarded ? 1.0f : 0.0f;
    return piece;
}

// The screen is built lazily, on the first call of Dialog or of a helper that goes through it. A
// test can therefore change player data, shared colours or services first and have the load see
// them. Later changes reach the screen through messages, clicks or a new entry.
class EquipDialogTest : public test::BattleHudFixture {
protected:
    EquipDialogTest() {
        player().Container().PlayerLevel = 42;
        player().Container().PlayerStoneEquip = 0;
        // The ids work out as 1110, 1120 and 6110. Sword 1110 has 4 copies at level 1 with its
        // reward unclaimed, sword 1120 has 3 copies at level 20, the top, and 6110 is a ring. Only
        // sword 1110 is worn.
        equipment().RefreshEquipInfo({Piece(EquipId(0, 1, 1), 4, 1, false), Piece(EquipId(0, 1, 2), 3, 20, true),
                                      Piece(EquipId(5, 1, 1), 1, 1, true)});
        equipment().RefreshEquipIdList({{0, 0, EquipId(0, 1, 1)}});
    }
    ~EquipDialogTest() override {
        // The view is destroyed in this body because the base fixture is torn down after it. It is
        // null when a test never asked for the dialog.
        if (m_view) m_view->Destroy();
    }

    // Both accessors dereference the instance without a check, so they may be used only while the
    // fixture's managers exist. The constructor above already relies on that.
    static PlayerDataManager& player() { return *PlayerDataManager::Instance().GetIfAlive(); }
    static EquipDataManager& equipment() { return *EquipDataManager::Instance().GetIfAlive(); }

    /// A screen built from the shipped layout now, so that its load sees the state above.
    EquipDialog& Dialog() {
        if (!m_dialog) {
            engine::GameObject* made = engine::TemplateLoader::Of(*app)->Instantiate(
                "ContentResources/InGameContent", "EquipDialog", manager->screenCanvasContent.GetIfAlive());
            EXPECT_NE(made, nullptr);
            m_view = made;
            m_dialog = made->GetComponent<EquipDialog>();
            // The load has to succeed before the screen is entered, and the frame afterwards lets
            // the entry settle before a test reads the widgets.
            EXPECT_TRUE(m_dialog->TestLoad());
            m_dialog->EnterDialog(false);
            Frames(1);
        }
        // Later calls return the same dialog and neither load nor enter it again.
        return *m_dialog;
    }
    // Paths start at the dialog's own object. This call can be the one that builds the screen, so
    // state the load should see must be set before it.
    engine::GameObject* Find(std::string_view path) { return Dialog().Owner().Find(path); }
    std::string TextOf(std::string_view path) {
        engine::GameObject* found = Find(path);
        engine::Label* label = found ? found->GetComponent<engine::Label>() : nullptr;
        // The marker keeps a missing object or label apart from a label whose text is empty.
        return label ? label->Text() : "<none>";
    }
    // An object counts as shown only if its parents are active too, and null counts as not shown.
    static bool On(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    static bool On(const engine::Ref<engine::GameObject>& part) { return On(part.GetIfAlive()); }
    template <class T>
    static bool On(const engine::Ref<T>& part) {
        T* found = part.GetIfAlive();
        return found && found->Owner().ActiveInHierarchy();
    }
    /// Shown by its own flag: the set page lies hidden behind the equipment page.
    template <class T>
    static bool Self(const engine::Ref<T>& part) {
        // A GameObject carries the active flag itself, while a component reaches it through its
        // owner. The branch has to be chosen at compile time, since the discarded one need not
        // compile for T.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return part.GetIfAlive() && part->ActiveSelf();
        else
            return part.GetIfAlive() && part->Owner().ActiveSelf();
    }
    static std::string Of(const engine::Ref<engine::Label>& label) {
        return label.GetIfAlive() ? label.GetIfAlive()->Text() : "<none>";
    }

    // Neither pointer owns anything by itself. The dialog is a component of the view and goes away
    // with it, so both are valid until the destructor destroys the view.
    engine::GameObject* m_view = nullptr;
    EquipDialog* m_dialog = nullptr;
};

constexpr std::string_view kLeft = "View/Window/Frame/Content/Left";

TEST_F(EquipDialogTest, ItsLoadWritesTheLevelAndShowsANameWithMarkupAsWritten) {
    EquipDialog& dialog = Dialog();
    EXPECT_EQ(TextOf(std::string(kLeft) + "/Header/Level"), "Lv.42") << "written at load, before any level message";
    player().SetPlayerName("Bo<#FF0000FF>red</color>");
    app->GetBus().Send(Event::RefreshNickNameMsg{});
    // The name holds something that looks like a colour tag. Comparing the text alone would not
    // show whether the label interprets it, so the literal flag is checked too.
    engine::Label* name = Find(std::string(kLeft) + "/Header/Name")->GetComponent<engine::Label>();
    EXPECT_EQ(name->Text(), "Bo<#FF0000FF>red</color>");
    EXPECT_TRUE(name->Literal());
    // Writing to the container alone is not relied on to update the label; the message after it
    // asks for the redraw, which also adds the thousands separators.
    player().Container().PlayerStoneEquip = 1234567;
    app->GetBus().Send(Event::RefreshEquipmentStonMsg{});
    EXPECT_EQ(TextOf(std::string(kLeft) + "/Stone/Amount"), "1,234,567");
    EXPECT_EQ(dialog.CurrentPage(), EquipmentPageType::EquipmentView);
}

TEST_F(EquipDialogTest, KindTabsRefillTheGridInGradeOrderReuseCardsAndClearTheBadgeLeft) {
    EquipDialog& dialog = Dialog();
    std::size_t made = dialog.Cards().size();
    ASSERT_GT(made, 0u);
    RedDotManager::Instance()->ShowRedDot(ContentDetailList::EquipmentViewGloves);
    RedDotManager::Instance()->ShowRedDot(ContentDetailList::EquipmentViewRing);
    // Two switches are made: the first enters Gloves, the second leaves it. Only leaving clears a
    // badge, so Gloves goes dark while Ring, now open, keeps its own.
    dialog.OnClick_ChangeEquipmentViewBtn(EquipTypeName::Gloves);
    dialog.OnClick_ChangeEquipmentViewBtn(EquipTypeName::Ring);
    EXPECT_FALSE(RedDotManager::Instance()->GetMyRedDotState(ContentDetailList::EquipmentViewGloves));
    EXPECT_TRUE(RedDotManager::Instance()->GetMyRedDotState(ContentDetailList::EquipmentViewRing));
    int lastGrade = 0;
    for (const engine::Ref<UIEquipmentViewSlotElement>& card : dialog.Cards()) {
        // Cards not needed for the current kind stay in the list switched off, so the kind and
        // order checks pass over them.
        if (!card->Owner().ActiveSelf()) continue;
        EXPECT_EQ(card->CurrentData()->EquipTypeNameEnum, EquipTypeName::Ring);
        // The comparison is strict and starts from 0, so two cards of equal grade would fail as
        // well as two in the wrong order.
        EXPECT_GT(card->CurrentData()->EquipGrade, lastGrade);
        lastGrade = card->CurrentData()->EquipGrade;
    }
    EXPECT_EQ(dialog.Cards().size(), made) << "cards are reused across kinds";
    // Choosing the kind already open is not a leave, so the badge survives it and goes only when
    // the dialog closes.
    dialog.OnClick_ChangeEquipmentViewBtn(EquipTypeName::Ring);
    EXPECT_TRUE(RedDotManager::Instance()->GetMyRedDotState(ContentDetailList::EquipmentViewRing))
        << "same kind: nothing";
    dialog.ExitDialog(false);
    EXPECT_FALSE(RedDotManager::Instance()->GetMyRedDotState(ContentDetailList::EquipmentViewRing))
        << "closing clears it";
}

TEST_F(EquipDialogTest, ACardShowsNotOwnedTopLevelAndEnoughCopiesAsTheyAre) {
    EquipDialog& dialog = Dialog();
    struct Case {
        int id;
        bool owned, max, reward;
        std::string combine;
        bool combineActive;
    };
    // Sword 1110 has the 4 copies a combine takes, so "4/4" gets the active colour. Sword 1120 is
    // one short at "3/4", and being at level 20 it shows the top mark in place of its enhance
    // button. Sword 1130 is not owned: it shows "-", yet in the active colour.
    for (const Case& c : {Case{EquipId(0, 1, 1), true, false, true, "4/4", true},
                          Case{EquipId(0, 1, 2), true, true, false, "3/4", false},
                          Case{EquipId(0, 1, 3), false, false, false, "-", true}}) {
        SCOPED_TRACE(c.id);
        UIEquipmentViewSlotElement* card = dialog.CardOf(c.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(On(card->m_notAcquiredObj), !c.owned);
        EXPECT_EQ(On(card->m_firstRawardBtn), c.reward);
        EXPECT_EQ(Of(card->m_promotionText), c.combine);
        glm::vec4 colour = card->m_promotionText->AnimatedColour();
        EXPECT_EQ(colour, c.combineActive ? card->m_activePromotionTextColor : card->m_inActivePromotionTextColor);
        EXPECT_EQ(On(card->m_intensionMAXText), c.max);
        EXPECT_EQ(On(card->m_intensionBtn), !c.max);
        UIEquipmentElement* face = card->m_slotEquipmentElement.GetIfAlive();
        EXPECT_EQ(On(face->m_equipmentLevelText), c.owned);
        glm::vec4 tint = face->m_equipmentIcon->colour;
        // White leaves the icon as drawn, so only a piece not owned is dimmed.
        EXPECT_EQ(tint, c.owned ? glm::vec4(1.0f) : face->m_disableColor);
        if (!c.owned) {
            EXPECT_EQ(Of(card->m_intensionText), "-");
            const EquipData& row = *card->CurrentData();
            // A piece not owned is valued as if at level 1, which is the base plus one addition
            // and not the base alone.
            EXPECT_EQ(equipment().GetEquipmentStatValue(row), row.StatDefValue + row.StatAddValue) << "level 1's value";
        }
    }
    EXPECT_TRUE(On(dialog.CardOf(EquipId(0, 1, 1))->m_equipedGroup)) << "the worn sword is marked";
    EXPECT_FALSE(On(dialog.CardOf(EquipId(0, 1, 2))->m_equipedGroup));
}

TEST_F(EquipDialogTest, AnEquipMovesTheMarkAndFillsTheSlotOfItsKindOnly) {
    EquipDialog& dialog = Dialog();
    engine::GameObject* ringSlot = Find(std::string(kLeft) + "/Slots/Ring/Card");
    EXPECT_FALSE(On(ringSlot)) << "nothing worn there yet";
    // The message names the old piece and the new one, 1110 and 1120. Both cards have to change,
    // or two swords would carry the mark.
    app->GetBus().Send(Event::ChangeEquipElementMsg{EquipTypeName::Sword, EquipId(0, 1, 1), EquipId(0, 1, 2)});
    EXPECT_FALSE(On(dialog.CardOf(EquipId(0, 1, 1))->m_equipedGroup));
    EXPECT_TRUE(On(dialog.CardOf(EquipId(0, 1, 2))->m_equipedGroup));
    auto* sword = Find(std::string(kLeft) + "/Slots/Sword/Card")->GetComponent<UIEquipmentElement>();
    EXPECT_EQ(sword->CurrentData()->EquipID, EquipId(0, 1, 2));
    // The old id is -1 because no ring was worn, so there is no card to unmark and the empty slot
    // has to appear.
    app->GetBus().Send(Event::ChangeEquipElementMsg{EquipTypeName::Ring, -1, EquipId(5, 1, 1)});
    EXPECT_TRUE(On(ringSlot));
    EXPECT_EQ(ringSlot->GetComponent<UIEquipmentElement>()->CurrentData()->EquipID, EquipId(5, 1, 1));
    EXPECT_EQ(sword->CurrentData()->EquipID, EquipId(0, 1, 2)) << "other slots stay";
}

TEST_F(EquipDialogTest, ASetAtLevelZeroAsksForItsFirstLevelAndACompleteOneShowsSo) {
    EquipDialog& dialog = Dialog();
    UIEquipmentSetSlotElement* first = dialog.SetRowOf(1);
    ASSERT_NE(first, nullptr);
    // The leading space matters: a bare "0" would also match inside a number such as 10.
    EXPECT_NE(Of(first->m_setStatTitle).find(" 0"), std::string::npos) << Of(first->m_setStatTitle);
    UIEquipmentElement* sword = first->Members().front().GetIfAlive();
    EXPECT_EQ(Of(sword->m_completeEquipmentLevel), "Lv.1/1") << "owned at level 1, the first step needs 1";
    // The set page is hidden behind the equipment page, so these checks read the part's own flag.
    // A check through the parents would be false whatever the row shows.
    EXPECT_TRUE(Self(first->m_levelUpBtn));
    EXPECT_FALSE(Self(first->m_completeObj));
    // Set 1 goes to level 5, its last. The data is refreshed before the message is sent, so the
    // row redraws from the new level.
    equipment().RefreshEquipSetInfo({{0, 1, 5}});
    app->GetBus().Send(Event::RefreshEquipmentSetInfoListMsg{{1}});
    EXPECT_TRUE(Self(first->m_completeObj));
    EXPECT_FALSE(Self(first->m_levelUpBtn));
    EXPECT_FALSE(Self(first->m_rewardGroup));
}

TEST_F(EquipDialogTest, TheCloseButtonPopsItsEntryAndTheDrawJumpLeavesOneThatClosesTheGachaScreen) {
    EquipDialog& dialog = Dialog();
    AOSBackBtnManager& backKey = *AOSBackBtnManager::Instance().GetIfAlive();
    std::size_t base = backKey.Count();
    // An empty action takes the place of the entry that belongs to the open screen. The close
    // button must pop exactly this one to bring the count back to base.
    backKey.EnterBackBtnAction([] {});
    dialog.OnClick_Exit();
    EXPECT_EQ(backKey.Count(), base);
    EXPECT_FALSE(dialog.isEnter());

    // The dialog was left above, so it is entered again and given a fresh entry for the second
    // half.
    dialog.EnterDialog(false);
    backKey.EnterBackBtnAction([] {});
    // The kind is changed from the opening one first, so the page asked for below has to follow
    // the current tab.
    dialog.OnClick_ChangeEquipmentViewBtn(EquipTypeName::Shoes);
    GachaTypeName page = GachaTypeName::None;
    int opened = 0, closed = 0;
    app->GetBus().AddListener<Event::ShowGachaPageMsg>(
        {}, dialog, [&page](const Event::ShowGachaPageMsg& msg) { page = msg.ShowGachaPageType; });
    // These two listeners are keyed by dialog name, so they count only messages addressed to the
    // gacha screen.
    app->GetBus().AddListener<UI::Event::ShowDialogMsg>("GachaDialog", dialog, [&opened](const auto&) { ++opened; });
    app->GetBus().AddListener<UI::Event::HideDialogMsg>("GachaDialog", dialog, [&closed](const auto&) { ++closed; });
    dialog.OnClick_ShowEquipGachaBtn();
    EXPECT_EQ(page, GachaTypeName::Shoes);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(backKey.Count(), base + 1) << "the entry is replaced, not added";
    // The back key runs the entry the jump left behind. That entry hides the gacha screen and is
    // used up, which returns the count to base.
    Back();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(backKey.Count(), base);
}

TEST_F(EquipDialogTest, HeldStepsRedrawTheCardAndTheReleaseSendsOneRequestWithTheirCount) {
    // With this many stones, the cost cannot be what stops any of the three steps.
    player().SetEquipmentSton(1e9);
    EquipDialog& dialog = Dialog();
    std::vector<std::pair<int, int>> sent;
    // The stubs record a request and never call the reply they are handed, so each request stays
    // open for the rest of the test.
    equipment().sendEnhance = [&sent](int id, int count, auto) { sent.emplace_back(id, count); };
    int rewards = 0;
    equipment().sendFirstReward = [&rewards](int, auto) { ++rewards; };
    UIEquipmentViewSlotElement* card = dialog.CardOf(EquipId(0, 1, 1));
    // Three steps from level 1 make level 4 on the card, while nothing is sent until the push
    // ends. The single request then carries the count 3, not the level reached.
    for (int step = 0; step < 3; ++step) card->OnPush_Intension();
    EXPECT_EQ(Of(card->m_slotEquipmentElement->m_equipmentLevelText), "Lv.4") << "each step redraws the card";
    card->EndPush_Intension();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::pair(EquipId(0, 1, 1), 3));
    // Redrawn several times, the reward button still sends one request while the first is out.
    for (int i = 0; i < 3; ++i)
        card->SetEquipmentViewSlotElement(card->CurrentData(), equipment().GetPlayerEquipmentInfo(card->CurrentData()));
    card->OnClick_FirstReward();
    card->OnClick_FirstReward();
    EXPECT_EQ(rewards, 1);
}

TEST_F(EquipDialogTest, TheStatButtonSwapsTheEquipmentForTheFullListAndItsCloseSwapsBack) {
    Dialog();
    const std::string stats = std::string(kLeft) + "/Stats";
    // The text is kept so that the check after the stat change can compare against it.
    std::string attack = TextOf(stats + "/Attack/Value");
    EXPECT_NE(attack, "") << "the attack preview is filled at load";
    EXPECT_NE(TextOf(stats + "/Health/Value"), "");
    // No message is sent by the test here, so the preview has to pick up the new total through the
    // stat change itself.
    player().SetServerOperStatValue(StatType::ATK, 987654);
    EXPECT_NE(TextOf(stats + "/Attack/Value"), attack) << "the preview follows the live total";

    Find(stats + "/All")->GetComponent<engine::Button>()->Click();
    Frames(1);
    engine::GameObject* list = Find("View/Window/Frame/Content/StatDetail");
    EXPECT_TRUE(On(list));
    EXPECT_FALSE(On(Find(kLeft)));
    // One line under the scroll content is enough to show that the list was filled when it opened.
    EXPECT_NE(list->Find("List/Viewport/Content/StatLine"), nullptr) << "the list is built on first use";
    list->Find("Close")->GetComponent<engine::Button>()->Click();
    Frames(1);
    EXPECT_FALSE(On(list));
    EXPECT_TRUE(On(Find(kLeft)));
}

TEST_F(EquipDialogTest, ThePageTabsWearTheSharedTabLook) {
    // This is a reference to the shared state, so the colours must be written before the first
    // call of Dialog, which paints the tabs.
    ChangeTabBtnColorData& look = GlobalContentState::Current().m_changeTabBtnColorData_Static;
    look.m_btnClickColor = {1, 0, 0, 1};
    look.m_btnReleaseColor = {0, 0, 1, 1};
    EquipDialog& dialog = Dialog();
    engine::Image* view = Find("View/Window/Frame/Content/Right/Pages/View")->GetComponent<engine::Image>();
    engine::Image* set = Find("View/Window/Frame/Content/Right/Pages/Set")->GetComponent<engine::Image>();
    // The dialog opens on the equipment page, so its tab has the clicked colour first. Changing
    // page must repaint both tabs, the one left as well as the one chosen.
    EXPECT_EQ(view->colour, look.m_btnClickColor);
    EXPECT_EQ(set->colour, look.m_btnReleaseColor);
    dialog.OnClick_ChangeEquipmentPagewBtn(EquipmentPageType::EquipmentSet);
    EXPECT_EQ(view->colour, look.m_btnReleaseColor);
    EXPECT_EQ(set->colour, look.m_btnClickColor);
    EXPECT_FALSE(On(Find("View/Window/Frame/Content/Right/Grid")));
}

TEST_F(EquipDialogTest, TheGuideHooksTheFirstOwnedSwordShownOnceAndMovesOnOnlyFromTheEquipmentPage) {
    auto links = std::make_shared<GachaDialogLinks>(*app);
    // The links read this variable by reference, so assigning to it later switches the mission
    // without providing the service again.
    int kind = 21;  // putting on a piece
    int moves = 0;
    std::vector<engine::GameObject*> hooked;
    links->DoingGuide = [] { return true; };
    links->GetGuideQuestSubTypeNameEnum = [&kind] { return kind; };
    links->SetNextGuideInterator = [&moves] { ++moves; };
    links->ConnectGuideNextStep = [&hooked](engine::GameObject& target, int questKind, int step) {
        EXPECT_EQ(questKind, 3);
        EXPECT_EQ(step, 3);
        hooked.push_back(&target);
    };
    // The service is in place before the dialog is built, because the first entry already asks it
    // for the guide's state.
    app->ProvideService(links);
    EquipDialog& dialog = Dialog();
    EXPECT_EQ(moves, 1) << "entering on the equipment page moves the guide on";
    EXPECT_TRUE(hooked.empty()) << "only the enhance mission places the hook";

    auto reenter = [&dialog] {
        dialog.ExitDialog(false);
        dialog.EnterDialog(false);
    };
    kind = 3;  // enhancing
    // With Ring open, the grid shows no sword. The failed try must not use up the one placement,
    // since the next entry on the Sword tab still has to make it.
    dialog.OnClick_ChangeEquipmentViewBtn(EquipTypeName::Ring);
    reenter();
    EXPECT_TRUE(hooked.empty()) << "no sword card is on show; the next entry tries again";
    dialog.OnClick_ChangeEquipmentViewBtn(EquipTypeName::Sword);
    reenter();
    // A second entry under the same conditions must not place another hook, though it still moves
    // the guide on.
    reenter();
    ASSERT_EQ(hooked.size(), 1u) << "placed once per dialog life";
    EXPECT_EQ(hooked[0], &dialog.CardOf(EquipId(0, 1, 1))->m_intensionBtn->Owner()) << "the first owned sword";
    // One move came from the first entry and one from each of the three entries since, including
    // the one that found no sword.
    EXPECT_EQ(moves, 4);

    dialog.OnClick_ChangeEquipmentPagewBtn(EquipmentPageType::EquipmentSet);
    reenter();
    EXPECT_EQ(moves, 4) << "not from the set page";
}

}  // namespace Varnholt::equip_dialog_test
