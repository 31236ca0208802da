// The draw dialog over the shipped charts: the result view keeps exactly its own back-key entry and a
// result after leaving opens nothing but is still announced; the level list hides levels without a
// reward; the gauge stays within its bar; an ad draw draws the row that was pressed; the widgets' texts.

#include "ui/growth/gacha/gacha_dialog.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "live/ads/app_lovin_manager.h"
#include "live/ads/fake_ad_service.h"
#include "net/orv_server_manager.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/gacha/gacha_dialog_links.h"
#include "player/player_data_manager.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"
#include "ui/global/global_content.h"
#include "ui/growth/gacha/ui_gacha_list_elements.h"
#include "ui/growth/gacha/ui_gacha_play_element.h"

namespace Varnholt::test {
namespace {

// Runs the draw dialog against the shipped charts by sending draw results over the app bus,
// pressing its buttons and stepping frames, then reads back the widgets, the depth of the back-key
// stack and the recorded announcements. The fixture loads the dialog once its charts and links are
// in place; Open then pushes the opener's back-key entry, so a stack count of 1 means an open
// dialog with no result view and 2 means the result view is up. The plain TEST cases build their
// own application and drive a single widget with no dialog around it.
class GachaDialogTest : public GlobalContentFixture {
protected:
    GachaDialogTest() {
        // The charts and the links service go in before the dialog is requested, so both are there
        // by the time its Load runs below.
        RegisterShippedCharts(*app);
        links = std::make_shared<GachaDialogLinks>(*app);
        // Records each system message instead of sending it, so a test can check both the text and
        // how many there were.
        links->SendSystemMessage = [this](const std::string& text) { announced.push_back(text); };
        app->ProvideService(links);
        // The callback may come on a later frame, so the loop below steps up to 30 frames for it.
        // If it never comes, dialog stays null, which is why each fixture test asserts on the
        // pointer first.
        manager->Load("GachaDialog", "InGameContent",
                      [&](engine::GameObject& made) { dialog = made.GetComponent<GachaDialog>(); });
        for (int i = 0; i < 30 && !dialog; ++i) Frames(1);
        if (dialog) {
            // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed Load is only
            // recorded here and the test body still runs.
            EXPECT_TRUE(dialog->Load());
        }
    }
    // The opener's back-key entry goes on the stack before the enter request, because the dialog
    // adds none of its own: the first test counts exactly 1 after this. The frame at the end lets
    // the request take effect.
    void Open() {
        stack->EnterBackBtnAction([] { IDialog::RequestDialogExit<GachaDialog>(false); });  // as the menu does
        IDialog::RequestDialogEnter<GachaDialog>(false);
        Frames(1);
    }
    /// A draw of the given equipment ids, as the gacha state sends it after a reply.
    void Drawn(std::vector<int> equipIds) {
        Event::GachaResultList_EquipMsg message;
        for (int id : equipIds) message.gachaEquipResponse.pick_equip_list.push_back({{}, 0, id});
        // Tests check the result view right after this call with no frame between, so the dialog
        // has to handle the message inside Send.
        app->GetBus().Send(message);
    }
    // A null reference counts as not shown instead of being dereferenced.
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->ActiveSelf(); }
    // Counts active cards rather than taking the length of Cards(), so a card that stays in the
    // list but is switched off is not counted.
    int ShownCards() const {
        int shown = 0;
        for (const auto& card : dialog->Cards()) shown += card->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }

    std::shared_ptr<GachaDialogLinks> links;
    std::vector<std::string> announced;
    GachaDialog* dialog = nullptr;
};

// Follows the stack through a whole visit: 1 after opening, 2 with the result view up, 1 when that
// closes and 0 after leaving. An entry pushed twice or left behind would make a later back press
// act on a view that is no longer there.
TEST_F(GachaDialogTest, TheResultViewKeepsOnlyItsOwnBackKeyEntry) {
    ASSERT_NE(dialog, nullptr);
    Open();
    ASSERT_EQ(stack->Count(), 1u);
    Drawn({1110, 1120, 1130});
    EXPECT_TRUE(Shown(dialog->m_gachaResultGroup));
    EXPECT_EQ(stack->Count(), 2u) << "opening the result view pushes its entry";
    Drawn({1110});
    EXPECT_EQ(stack->Count(), 2u) << "a second result in the open view pushes nothing";
    // One second is ample for a single card, so a count of 1 also shows that the three cards of
    // the first result were put away.
    Seconds(1);
    EXPECT_EQ(ShownCards(), 1);

    dialog->m_closeGachaResultPopupBtn->Click();
    EXPECT_FALSE(Shown(dialog->m_gachaResultGroup));
    EXPECT_EQ(stack->Count(), 1u) << "the close button takes its own entry back";

    // Leaving with the result view closed leaves the opener's entry alone, so the back key still closes.
    dialog->m_gachaDialogExit->Click();
    // Leaving is a request, so a frame passes before its outcome is checked.
    Frames(1);
    EXPECT_FALSE(dialog->isEnter());
    EXPECT_EQ(stack->Count(), 0u) << "only the opener's entry, taken back by the exit button";

    // A result that comes after leaving is announced but opens nothing and pushes nothing.
    Drawn({1510, 1110});
    EXPECT_FALSE(Shown(dialog->m_gachaResultGroup));
    EXPECT_FALSE(dialog->IsRevealing());
    EXPECT_EQ(stack->Count(), 0u);
    // Shipped ids are 1000 * (kind + 1) + 100 * rarity + 10 * star, so 1510 has rarity 5 and 1110
    // rarity 1. The list spans the whole test, so a size of 1 also means that the earlier draws of
    // 1110, 1120 and 1130 announced nothing.
    ASSERT_EQ(announced.size(), 1u) << "the rare piece, not the common one";
    EXPECT_NE(announced[0].find("</color>"), std::string::npos);
}

TEST_F(GachaDialogTest, ThePageTabsWearTheSharedTabLookAndAPressChangesThePage) {
    ASSERT_NE(dialog, nullptr);
    Open();
    const ChangeTabBtnColorData& look = GlobalContent::GetChangeTabBtnColorData();
    // If the two colours were equal, the checks below would pass even with tabs that never change.
    ASSERT_NE(look.m_btnClickColor, look.m_btnReleaseColor) << "the shipped look tells the two apart";
    // Looks a tab up by its page id, not by its place in the list.
    auto tabImage = [this](PlayerGachaPageID id) {
        for (const PlayerGachaPageBtn& tab : dialog->m_pageTransform)
            if (tab.ButtonID == id) return tab.ChangeTabBtn->Owner().GetComponent<engine::Image>();
        // A bare nullptr would give the lambda a second return type, which deduction rejects; the
        // cast keeps both returns the same.
        return static_cast<engine::Image*>(nullptr);
    };
    EXPECT_EQ(tabImage(PlayerGachaPageID::Equip)->colour, look.m_btnClickColor);
    EXPECT_EQ(tabImage(PlayerGachaPageID::Skill)->colour, look.m_btnReleaseColor);
    dialog->m_pageTransform[1].ChangeTabBtn->Click();
    EXPECT_EQ(dialog->CurrentPage(), PlayerGachaPageID::Skill);
    // The page brings its own draw type along, so the type must have changed with the page and not
    // stayed on the equipment one.
    EXPECT_EQ(dialog->CurrentType(), GachaTypeName::Skill);
    // Both tabs are checked, because a press has to repaint the tab it leaves as well as the one
    // it chooses.
    EXPECT_EQ(tabImage(PlayerGachaPageID::Equip)->colour, look.m_btnReleaseColor);
    EXPECT_EQ(tabImage(PlayerGachaPageID::Skill)->colour, look.m_btnClickColor);
}

TEST_F(GachaDialogTest, TheBackKeyClosesTheResultViewAndThenTheDialog) {
    ASSERT_NE(dialog, nullptr);
    Open();
    Drawn({1110});
    // The result view's entry lies above the opener's, so the first press closes only that view
    // and the second reaches the dialog.
    Back();
    EXPECT_FALSE(Shown(dialog->m_gachaResultGroup));
    EXPECT_TRUE(dialog->isEnter());
    Back();
    Frames(1);
    EXPECT_FALSE(dialog->isEnter());
    EXPECT_EQ(stack->Count(), 0u);
}

TEST_F(GachaDialogTest, CardsRevealOneAtATimeOrAllAtOnceAfterASkipAndNeverMoreThanThirty) {
    ASSERT_NE(dialog, nullptr);
    Open();
    // Five more than the 30 cards the view shows at most, all of one id, since only the count
    // matters here.
    std::vector<int> many(35, 1110);
    Drawn(many);
    EXPECT_GE(ShownCards(), 1) << "the first card shows in the step that starts the reveal";
    // At 0.05 s a card, 0.2 s brings out about four or five of the 30. The bounds are loose so
    // that the frame length does not decide the result.
    Seconds(0.2);
    EXPECT_GT(ShownCards(), 1);
    EXPECT_LT(ShownCards(), 30) << "0.05 s apart";
    // The skip does not cut short the wait already running, so the rest of the cards appear only
    // once that wait is over.
    dialog->OnClick_SkipGachaDirectionBtn();
    Frames(4);  // the wait under way ends
    EXPECT_EQ(ShownCards(), 30);
    EXPECT_FALSE(Shown(dialog->m_uiGachaPlayBtnRoot)) << "the guard time still holds the draw buttons";
    // Long enough for the guard time to run out; only then do the draw buttons and the close
    // button come back.
    Seconds(0.6);
    EXPECT_TRUE(Shown(dialog->m_uiGachaPlayBtnRoot));
    EXPECT_TRUE(dialog->m_closeGachaResultPopupBtn->Owner().ActiveSelf());

    // No cards: the view opens empty and gives the buttons back after the guard.
    Drawn({});
    // The 30 cards of the previous result must be put away even though no new card takes their
    // place.
    EXPECT_EQ(ShownCards(), 0);
    Seconds(0.6);
    EXPECT_TRUE(Shown(dialog->m_uiGachaPlayBtnRoot));
}

TEST_F(GachaDialogTest, AnAutomaticRunEndsWhenTheGemsNoLongerCoverADraw) {
    ASSERT_NE(dialog, nullptr);
    Open();
    Drawn({1110});
    Seconds(1);
    dialog->m_autoGachaToggle->SetIsOn(true);
    const GachaCostData* large = dialog->PlayButtons()[1]->Row() ? &*dialog->PlayButtons()[1]->Row() : nullptr;
    ASSERT_NE(large, nullptr);
    // One short of the price, the nearest balance that must be refused. With a cost of 300, for
    // example, the wallet would hold 299.
    PlayerDataManager::Instance()->SetGoodsAmount(large->CostItemSortTypeEnum, large->CostItemCount - 1);
    // Calls the handler with the row itself, so the refusal has to come from the dialog's own
    // check of the wallet.
    dialog->OnClick_GachaPlayBtn(*large);
    // The toggle goes off too, so the next paid draw does not start another run by itself.
    EXPECT_FALSE(dialog->m_autoGachaToggle->IsOn());
    EXPECT_FALSE(Shown(dialog->m_autoGachaGroup));
    EXPECT_TRUE(dialog->m_closeGachaResultPopupBtn->Owner().ActiveSelf());
    EXPECT_FALSE(GachaDataManager::Instance()->IsDrawWaiting()) << "nothing is asked of the server";
}

TEST_F(GachaDialogTest, TheLevelListHidesLevelsWithoutARewardAndTheGaugeStaysInItsBar) {
    ASSERT_NE(dialog, nullptr);
    Open();
    engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
    // The sword list fills rows 2 to 10 with equipment rewards.
    dialog->OnClick_GachaLvRewardBtn();
    // Row index is level minus 1, so ten rows are needed for levels 1 to 10. The assert also
    // protects the indexing below.
    ASSERT_GE(dialog->LevelRows().size(), 10u);
    EXPECT_TRUE(dialog->LevelRows()[1]->Owner().ActiveSelf());
    EXPECT_FALSE(dialog->LevelRows()[0]->Owner().ActiveSelf()) << "level 1 is never listed";
    dialog->CloseGachaLvRewardPopupGroup();

    // The skill gacha's one level pays gems but has a single row; a chart level without a reward must not
    // keep showing the sword's row: edit a sword level to have none and list again.
    auto* group = const_cast<GachaTypeDataGroup*>(gacha->GetGachaTypeDataGroup(GachaTypeName::Sword));
    ASSERT_NE(group, nullptr);
    // Index 2 is level 3. The const is cast away to edit the loaded chart in place, since the
    // dialog reads its rewards from that same data.
    auto* third = const_cast<GachaLvData*>(group->GachaLvDatas[2]);
    const int reward = third->RewardItemID;
    third->RewardItemID = 0;
    dialog->OnClick_GachaLvRewardBtn();
    // EXPECT rather than ASSERT, because an early return here would skip the next line, which puts
    // the reward back.
    EXPECT_FALSE(dialog->LevelRows()[2]->Owner().ActiveSelf());
    third->RewardItemID = reward;

    engine::UIRect* bar = dialog->m_gachaExpGauge.GetIfAlive();
    ASSERT_NE(bar, nullptr);
    struct Case {
        int level, count;
        bool shown;
        float width;
    };
    // The full width is read from the dialog, so the expected widths follow the layout instead of
    // a fixed number.
    const float max = dialog->m_gachaExpGaugeMax.x;
    // A count of 25 fills half the bar at level 1, so that level takes 50. A count of 10 at level
    // 2 falls short of where that level begins and hides the bar instead of giving it a negative
    // width. 9999 at level 1 is held at the full width.
    for (const Case& c : {Case{1, 0, false, 0}, Case{1, 25, true, max / 2}, Case{2, 10, false, 0},
                          Case{1, 9999, true, max}, Case{10, 4000, true, max}}) {
        gacha->RefreshGachaInfo({{.gacha_type = 11, .gacha_level = c.level, .gacha_count = c.count}});
        dialog->RefreshGachaExpGroup();
        EXPECT_EQ(bar->Owner().ActiveSelf(), c.shown) << c.level << " " << c.count;
        if (c.shown) {
            EXPECT_NEAR(bar->SizeDelta().x, c.width, 0.01f) << c.level << " " << c.count;
        }
        // Checked for hidden bars too: switching the bar off must not leave a negative width
        // behind.
        EXPECT_GE(bar->SizeDelta().x, 0.0f);
    }
}

TEST_F(GachaDialogTest, ADrawButtonFollowsOnlyTheWalletOfTheRowItHolds) {
    ASSERT_NE(dialog, nullptr);
    Open();
    UIGachaPlayElement& button = *dialog->PlayButtons()[1];
    ASSERT_TRUE(button.Row());
    // A copy, because the button's row is replaced below while the first row's item and cost are
    // still needed.
    const GachaCostData gems = *button.Row();
    ASSERT_EQ(gems.CostTypeNameEnum, CostTypeName::Item);
    const engine::Image& background = *button.m_gacha_BG;
    PlayerDataManager& wallet = *PlayerDataManager::Instance();
    // No frame is stepped in this test after opening, so the button must repaint as part of the
    // change to the wallet.
    wallet.SetGoodsAmount(gems.CostItemSortTypeEnum, gems.CostItemCount);
    EXPECT_EQ(background.colour, button.m_activeBGColor) << "exactly the cost is enough";
    wallet.SetGoodsAmount(gems.CostItemSortTypeEnum, gems.CostItemCount - 1);
    EXPECT_EQ(background.colour, button.m_inActiveBGColor);

    GachaCostData gold = gems;
    gold.CostItemSortTypeEnum = 202;
    gold.CostItemCount = 10;
    // Filled before the row is set, so the button must read the balance when it takes a row and
    // not just wait for the next change: 100 against a cost of 10.
    wallet.SetGoodsAmount(202, 100);
    button.SetGachaPlayBtn(&gold);
    EXPECT_EQ(background.colour, button.m_activeBGColor);
    // Had the button kept listening to the first item, this drop to 0 would turn it inactive.
    wallet.SetGoodsAmount(gems.CostItemSortTypeEnum, 0);
    EXPECT_EQ(background.colour, button.m_activeBGColor) << "the earlier row's item no longer reaches it";
    wallet.SetGoodsAmount(202, 5);
    EXPECT_EQ(background.colour, button.m_inActiveBGColor);

    // Clearing the row must also end the listening; otherwise a later wallet change would reach a
    // button with no cost to compare.
    button.SetGachaPlayBtn(nullptr);
    EXPECT_FALSE(button.IsListeningToWallet());
    wallet.SetGoodsAmount(202, 100);
    EXPECT_EQ(background.colour, button.m_inActiveBGColor) << "no row, no wallet";
}

// The reward arrives long after the press, and the button may hold another row by then. The draw
// must use the row held at the press, here 111 and not 201.
TEST(GachaPlayElementTest, AnAdDrawDrawsTheRowThatWasPressed) {
    engine::Application app;
    // The test keeps this state and the fake service shares it, which lets the test fire the ad
    // callbacks itself.
    auto ads = std::make_shared<test::FakeAdService::State>();
    // Set before the first Instance() call, so that the manager is built on the fake service.
    AppLovinManager::SetServiceFactory(
        app, [ads](engine::Application&) { return std::make_unique<test::FakeAdService>(ads); });
    engine::Ref<AppLovinManager> manager = AppLovinManager::Instance();
    manager->InitializeRewardedAds();
    ads->Heard().onSdkInitialized();
    ads->ready = true;
    engine::GameObject& object = app.CreateObject("Button");
    auto& button = object.AddComponent<UIGachaPlayElement>();
    std::vector<int> drawn;
    button.Init([&drawn](const GachaCostData& row) { drawn.push_back(row.GachaCostID); });
    GachaCostData ad;
    ad.GachaCostID = 111;
    ad.CostTypeNameEnum = CostTypeName::Ad;
    // Differs from the first row in its id alone, so the recorded id tells which of the two was
    // drawn.
    GachaCostData other = ad;
    other.GachaCostID = 201;
    button.SetGachaPlayBtn(&ad);
    button.OnClick_GachaPlayBtn();
    button.SetGachaPlayBtn(&other);  // another type chosen while the ad plays
    ASSERT_TRUE(manager->HasPendingReward());
    ads->Heard().onRewardedAdReceivedReward(manager->adUnitId, "test", 1);
    EXPECT_EQ(drawn, std::vector<int>{111});

    // The button still holds an ad row, so only the not-ready state can stop this press.
    button.RefreshGachaPlayAd(false);
    button.OnClick_GachaPlayBtn();
    EXPECT_EQ(drawn.size(), 1u) << "an ad draw that is not ready does nothing";
}

TEST(GachaPlayElementTest, TheAdCooldownCountsSecondsThenWholeMinutesAndTheDailyCountAfter) {
    engine::Application app;
    // With the server clock at 1000, each limit below minus 1000 is the time left in seconds.
    OrvServerManager::Instance()->SetServerTimeStamp("1000");
    engine::GameObject& object = app.CreateObject("Button");
    auto& remain = object.CreateChild("Remain").AddComponent<engine::Label>();
    auto& button = object.AddComponent<UIGachaPlayElement>();
    button.m_addRemainTime = engine::Ref<engine::Label>(&remain);
    PlayerGachaAdInfo info;
    info.LimitCount = 5;
    info.Count = 2;
    // 1059.9 leaves 59.9 s, shown as 59 seconds; 1060 leaves 60 s, the first value shown in
    // minutes. 119 s is still 1 minute and 3599 s is 59, as fractions are dropped. 1e30 does not
    // fit an int, so the seconds are capped at 2147483647, which is 35791394 whole minutes.
    for (auto [limit, text] : {std::pair{1059.9, "59Common_UI_Second"}, std::pair{1060.0, "1Common_UI_Minute"},
                               std::pair{1119.0, "1Common_UI_Minute"}, std::pair{4599.0, "59Common_UI_Minute"},
                               std::pair{1e30, "35791394Common_UI_Minute"}}) {
        info.Gacha_ad_limit_timestamp = limit;
        button.SetGaChaAdInfo(&info);
        EXPECT_EQ(remain.Text(), text) << limit;
    }
    // Past the limit with today's count used up: what is left of the day's draws, and not pressable.
    info.Gacha_ad_limit_timestamp = 10;
    // The limit of 10 lies before the clock's 1000, so the cooldown is over and the label shows 5
    // - 5 = 0 of 5.
    info.Count = 5;
    button.SetGaChaAdInfo(&info);
    EXPECT_EQ(remain.Text(), "0/5");
    EXPECT_FALSE(button.EnableAdGacha());
    button.SetGaChaAdInfo(nullptr);
    EXPECT_FALSE(object.ActiveSelf()) << "no ad state hides the button";
}

TEST(GachaRateRowTest, TheChanceHasFourDecimals) {
    engine::Application app;
    engine::GameObject& object = app.CreateObject("Row");
    engine::GameObject& percent = object.CreateChild("Percent");
    auto& label = percent.AddComponent<engine::Label>();
    auto& row = object.AddComponent<UIGachaRewardListElement>();
    row.m_rewardPercent = engine::Ref<engine::Label>(&label);
    // A third of 100 is cut to four decimals, and a whole number is padded to the same four, so
    // the rows line up.
    for (auto [value, text] : {std::pair{100.0f / 3.0f, "33.3333%"}, std::pair{5.0f, "5.0000%"}}) {
        row.SetGachaRewardListElement({}, glm::vec4{1.0f}, "", value);
        EXPECT_EQ(label.Text(), text);
    }
}

}  // namespace
}  // namespace Varnholt::test
