// The pass screen over its shipped layout, on a chart of its own: seven steps of play time and eight of
// attendance for the step selector, the rows' states on a bought and an unbought track, the end row of
// claim-all, and the badge of the tab on show.

#include "ui/content/pass/in_game_pass_dialog.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/settings/preference_store.h"
#include "data/charts/pass_local_chart.h"
#include "data/charts/shop_local_chart.h"
#include "engine/platform/temp_folder.h"
#include "live/pass/pass_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "live/shop/shop_manager.h"
#include "ui/content/pass/ui_pass_reward_element.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"

namespace Varnholt::test {
namespace {

constexpr int kAttendance = 100, kPlaytime = 200;  // product ids: kAttendance + 1 .. + 8, kPlaytime + 1 .. + 7

/// Two rows a step: goals 1 and 2 for attendance, 10 and 20 for play time.
ChartTexts Charts() {
    // Both charts are written as JSON arrays: the brackets are opened here and closed in the
    // return, and the two helpers put a comma before each record but the first.
    std::string passes = "[", shop = "[";
    int id = 0;
    // The id runs on over both passes, from 1 to 30. Sequence comes from its parity, 1 for the
    // first row of a step and 2 for the second, so a step must add exactly two rows or the order
    // of the later ones turns round.
    auto add = [&](int product, const char* kind, int goal) {
        passes += fmt::format(R"({}{{"PassID":{},"ShopProductID":{},"Sequence":{},"QuestSubTypeName":"{}",)"
                              R"("QuestCount":{},"FreeRewardIDs":"[201]","FreeRewardCounts":"[30]",)"
                              R"("PaidRewardIDs":"[201]","PaidRewardCounts":"[150]"}})",
                              id ? "," : "", id + 1, product, id % 2 + 1, kind, goal);
        ++id;
    };
    auto product = [&](int product, const char* cost) {
        // A text longer than the opening bracket already holds a record and needs a comma. The
        // doubled braces are fmt's way to write a single one.
        shop += fmt::format(R"({}{{"ShopProductID":{},"ProductType":9,"CostTypeName":"{}",)"
                            R"("PurchaseLimitRenewTypeName":"None","ArrayPriority":1,"ProductTitle":"Pass_UI_Title",)"
                            R"("ProductName":"Pass_UI_Title","RewardIDs":"[]","RewardCounts":"[]",)"
                            R"("BounusRewardIDs":"[201]","BounusItemCounts":"[500]"}})",
                            shop.size() > 1 ? "," : "", product, cost);
    };
    // Attendance steps cost money, so their paid track waits for a purchase. The play time steps
    // below are of the ad kind and need none.
    for (int k = 1; k <= 8; ++k) {
        add(kAttendance + k, "Login", 1);
        add(kAttendance + k, "Login", 2);
        product(kAttendance + k, "Pay");
    }
    for (int k = 1; k <= 7; ++k) {
        add(kPlaytime + k, "Playtime", 10);
        add(kPlaytime + k, "Playtime", 20);
        product(kPlaytime + k, "Ad");
    }
    // Each text is stored under the file name its chart looks for.
    return {{PassLocalChart::kFile, passes + "]"}, {ShopLocalChart::kFile, shop + "]"}};
}

// Puts the small charts above in place of shipped ones and drives the dialog by calling its click
// handlers. Most of these redraw at once, so the tests check right after the call without a frame
// between.
class PassDialogTest : public GlobalContentFixture {
protected:
    PassDialogTest() {
        PreferenceStore::Install(*app, folder.Path() / "preferences.db", folder.Path() / "secret.key");
        RegisterShippedCharts(*app);
        ChartTexts texts = Charts();
        auto passes = std::make_shared<PassLocalChart>();
        passes->InitData(ChartSource(texts));
        TableManager::Instance()->Register(passes);
        auto shop = std::make_shared<ShopLocalChart>();
        // Needs the item chart, so the shipped charts are registered first.
        shop->InitData(ChartSource(texts), *TableManager::Instance()->GetTableClass<ItemLocalChart>());
        TableManager::Instance()->Register(shop);
        pass = PassManager::Instance().GetIfAlive();
        manager->Load("InGamePassDialog", "InGameContent",
                      [&](engine::GameObject& made) { dialog = made.GetComponent<InGamePassDialog>(); });
        // Loading ends in a callback; after 30 frames without it dialog stays null, which Open()
        // reports.
        for (int i = 0; i < 30 && !dialog; ++i) Frames(1);
    }
    // Load() runs only on the first call; entering may be repeated.
    void Open() {
        ASSERT_NE(dialog, nullptr);
        if (!loaded) {
            ASSERT_TRUE(dialog->Load());
            loaded = true;
        }
        IDialog::RequestDialogEnter<InGamePassDialog>(false);
        Frames(1);
    }
    engine::GameObject* Part(std::string_view path) const {
        return dialog->Owner().Find(fmt::format("View/Window/Frame/Content/{}", path));
    }
    // Asks for the whole chain of parents, so a part inside a hidden group is not shown. A path
    // that leads to nothing counts as not shown too.
    bool Shown(std::string_view path) const {
        engine::GameObject* found = Part(path);
        return found && found->ActiveInHierarchy();
    }
    // Rows are refilled rather than made anew, so a reference stays good over a redraw. at()
    // throws for an index past the last row.
    UIPassRewardElement& Row(std::size_t index) { return *dialog->Rows().at(index).GetIfAlive(); }

    engine::test::TempFolder folder;
    PassManager* pass = nullptr;
    InGamePassDialog* dialog = nullptr;
    bool loaded = false;
};

TEST_F(PassDialogTest, SevenStepsCentreWithoutArrowsAndEightLineUpFromTheLeftWithThem) {
    Open();
    ASSERT_EQ(dialog->CurrentPassType(), QuestSubTypeNameEnum::Login);
    EXPECT_TRUE(Shown("Right/Header/Steps/Arrows"));
    // Kept over the tab change, since both passes line up their step buttons in the same row
    // object.
    auto* grid = Part("Right/Header/Steps/Viewport/Row")->GetComponent<engine::GridLayout>();
    EXPECT_EQ(grid->childAlignment, engine::LayoutAlign::TopLeft);
    EXPECT_FALSE(Shown("Right/Header/Desc"));
    EXPECT_TRUE(Shown("Right/Header/Steps/Viewport/Row/Step_8"));

    dialog->OnClick_ChangeTabBtn(QuestSubTypeNameEnum::Playtime);
    EXPECT_FALSE(Shown("Right/Header/Steps/Arrows"));
    EXPECT_EQ(grid->childAlignment, engine::LayoutAlign::Top);
    EXPECT_TRUE(Shown("Right/Header/Steps/Viewport/Row/Step_7"));
    EXPECT_FALSE(Shown("Right/Header/Steps/Viewport/Row/Step_8")) << "a spare button is hidden, not destroyed";

    // A step button shows its step; an index past the last shows the first; a tab change the first again.
    dialog->OnClick_PassGroupStepBtn(4);
    EXPECT_EQ(dialog->CurrentPassGroupStep(), 4);
    // Steps count from 0 and product ids from 1, so step 4 is the fifth product, 205.
    EXPECT_EQ(Row(0).m_myPassData->ShopProductID, kPlaytime + 5);
    // Seven steps have the indices 0 to 6, so 7 is the first one past the end.
    dialog->SetPassDetail(QuestSubTypeNameEnum::Playtime, 7);
    EXPECT_EQ(dialog->CurrentPassGroupStep(), 0);
    // Attendance has a step 2 as well; the selector must still go back to 0 and not carry the
    // index over.
    dialog->OnClick_PassGroupStepBtn(2);
    dialog->OnClick_ChangeTabBtn(QuestSubTypeNameEnum::Login);
    EXPECT_EQ(dialog->CurrentPassGroupStep(), 0);
}

TEST_F(PassDialogTest, AnUnboughtTrackStaysLockedAndTheBoughtOneClaimsAllUpToTheLastReachedRow) {
    // Two days reach both rows of a step, with their goals of 1 and 2, so what stays locked below
    // is locked by the missing purchase alone.
    pass->SetPassCount(QuestSubTypeNameEnum::Login, 2);
    Open();
    UIPassRewardIconElement& freeFirst = *Row(0).m_freeRewardGroup.GetIfAlive();
    UIPassRewardIconElement& freeSecond = *Row(1).m_freeRewardGroup.GetIfAlive();
    UIPassRewardIconElement& paidSecond = *Row(1).m_payRewardGroup.GetIfAlive();
    EXPECT_FALSE(freeFirst.IsLock() || freeFirst.IsDimmed() || freeFirst.NeedPrevReward());
    EXPECT_TRUE(freeSecond.NeedPrevReward()) << "the first row comes first";
    EXPECT_FALSE(freeSecond.IsLock()) << "a goal equal to the count is reached";
    EXPECT_TRUE(paidSecond.IsLock() && paidSecond.IsDimmed()) << "not bought";
    // Claim-all ends at the last row whose goal is reached. With a count of 2 that is the second
    // row, and it is set even before the track is bought.
    EXPECT_EQ(pass->AllRecvDataEnd, Row(1).m_myPassData);
    EXPECT_TRUE(Shown("Right/Shop/Buy"));
    EXPECT_FALSE(Shown("Right/Shop/ClaimAll"));
    EXPECT_FALSE(Shown("Right/Shop/AdFree"));
    EXPECT_TRUE(Shown("Right/Shop/Preview"));

    // The shop's merge reports the purchase; the open dialog redraws its step.
    std::shared_ptr<ShopProductInfo> bought = ShopManager::Instance()->GetShopProductInfo(kAttendance + 1);
    ASSERT_TRUE(bought);
    // The count has to be raised before the call below, because the redraw it starts reads the
    // purchase to unlock the paid track.
    bought->PurchaseCount = 1;
    pass->RefreshPassProduct(bought);
    // The same icon as before the purchase, redrawn in place.
    EXPECT_FALSE(paidSecond.IsLock() || paidSecond.IsDimmed());
    EXPECT_TRUE(Shown("Right/Shop/ClaimAll"));
    EXPECT_FALSE(Shown("Right/Shop/Buy"));
    EXPECT_FALSE(Shown("Right/Shop/Refund"));

    // The ad pass: open by count alone, each reward marked as an ad's.
    pass->SetPassCount(QuestSubTypeNameEnum::Playtime, 10);
    dialog->OnClick_ChangeTabBtn(QuestSubTypeNameEnum::Playtime);
    UIPassRewardIconElement& adFirst = *Row(0).m_payRewardGroup.GetIfAlive();
    EXPECT_TRUE(adFirst.IsAD());
    EXPECT_FALSE(adFirst.IsLock() || adFirst.IsDimmed());
    EXPECT_TRUE(Shown("Right/Shop/AdFree"));
    EXPECT_FALSE(Shown("Right/Shop/ClaimAll"));
}

TEST_F(PassDialogTest, TheTabsBadgeStaysUntilTheTabIsLeftOrTheDialogCloses) {
    // One day and ten minutes of count each reach the first goal of their pass, which gives both
    // tabs something to claim and raises both badges before the dialog is opened.
    pass->SetPassCount(QuestSubTypeNameEnum::Login, 1);
    pass->SetPassCount(QuestSubTypeNameEnum::Playtime, 10);
    RedDotManager& badges = *RedDotManager::Instance();
    ASSERT_TRUE(badges.GetMyRedDotState(ContentDetailList::PassLogin));
    Open();
    // Opening on the attendance tab must not clear its badge; only leaving it does.
    EXPECT_TRUE(badges.GetMyRedDotState(ContentDetailList::PassLogin));
    dialog->OnClick_ChangeTabBtn(QuestSubTypeNameEnum::Playtime);
    EXPECT_FALSE(badges.GetMyRedDotState(ContentDetailList::PassLogin));
    // Changing tabs clears the badge of the tab that was left and keeps that of the one just
    // entered, which goes when the dialog closes.
    EXPECT_TRUE(badges.GetMyRedDotState(ContentDetailList::PassPlayTime));
    dialog->OnClick_Close();
    Frames(1);
    EXPECT_FALSE(badges.GetMyRedDotState(ContentDetailList::PassPlayTime));
}

}  // namespace
}  // namespace Varnholt::test
