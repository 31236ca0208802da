// The offline reward window over its shipped layout: the minutes and one icon an entry of the battle's
// offer, a row of up to five centred and of six from the left, a second offer showing only its own icons,
// and the two claims.

#include "ui/content/dungeon/dungeon_off_line_reward_dialog.h"

#include <gtest/gtest.h>

#include "app/define.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/dungeon_manager.h"
#include "battle/dungeons/farm_stage_rows.h"
#include "live/ads/app_lovin_manager.h"
#include "live/ads/fake_ad_service.h"
#include "player/item_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"

namespace Varnholt::test {
namespace {

/// A stage row whose time away pays `count` kinds, one of each a minute.
std::string OffLineRow(int id, int count) {
    // The default row's item list and amount list are swapped for lists of the wanted length. With
    // count 2 they become [202,302] and [1,1]; count may be at most 6, the number of kinds listed.
    std::string row = FarmStageRow(id);
    const std::vector<std::string> kinds{"202", "302", "101", "201", "211", "401"};
    std::string ids, amounts;
    for (int i = 0; i < count; ++i) {
        ids += (i ? "," : "") + kinds[static_cast<std::size_t>(i)];
        amounts += i ? ",1" : "1";
    }
    // The lengths 9 and 7 are those of the searched texts and must change with them. If
    // FarmStageRow() no longer holds such a text, find gives npos and replace throws
    // std::out_of_range.
    row.replace(row.find("[202,302]"), 9, "[" + ids + "]");
    row.replace(row.find("[2.5,1]"), 7, "[" + amounts + "]");
    return row;
}

// Tests make an offer through the real DungeonManager, whose links are replaced here, and read the
// window's texts and the recorded claims. Stage 1 pays five kinds and stage 2 six, so the highest
// reached stage picks the row's length.
class OffLineDialogTest : public GlobalContentFixture {
protected:
    explicit OffLineDialogTest(bool loadNow = true) : battle(*DungeonManager::Instance().GetIfAlive()) {
        RegisterShippedCharts(*app, ShippedFarmStages::LeaveOut);
        RegisterFarmStages("[" + OffLineRow(1, 5) + "," + OffLineRow(2, 6) + "]");
        battle.links = {};
        battle.links.itemData = [](int id) { return ItemManager::Instance()->GetItemData(id); };
        // The claim is only recorded and its reply callback is never called, so a claim stays
        // pending for the rest of the test. The one-claim-at-a-time check depends on that.
        battle.links.sendOfflineReward = [this](bool ad, std::function<void(OfflineRewardResponse)>) {
            claims.push_back(ad);
        };
        manager->Load("DungeonOffLineRewardDialog", "InGameContent",
                      [&](engine::GameObject& made) { dialog = made.GetComponent<DungeonOffLineRewardDialog>(); });
        for (int i = 0; i < 30 && !dialog; ++i) Frames(1);
        if (dialog && loadNow) {
            EXPECT_TRUE(dialog->Load());
        }
    }
    // Tests here change Define's global settings, such as IsAdFree, and these would otherwise
    // carry over into the next test.
    ~OffLineDialogTest() override { Define::Reset(); }

    // The records must be set before the check, because the offer is worked out from the reached
    // stage. The frame afterwards lets the window take the offer up.
    void Offer(int reachMax, int seconds) {
        DungeonDataManager::Instance()->SetLoginRecords(1, 1, reachMax, 0, 0, 0, 0);
        PlayerAccessTimeSetResponse reply;
        reply.offline_reward_seconds = seconds;
        battle.CheckOffLineReward(reply);
        Frames(1);
    }
    // The row's children are read directly, without asking whether they are active, so an icon
    // from an earlier offer that was hidden but left in the row would still be counted.
    std::vector<std::string> Amounts() const {
        std::vector<std::string> amounts;
        for (const auto& child : dialog->m_offLineReward->Owner().Children())
            if (auto* icon = child->GetComponent<UIFarmOffLineRewardIcon>())
                amounts.push_back(icon->m_rewardAmountText->Text());
        return amounts;
    }

    DungeonManager& battle;
    DungeonOffLineRewardDialog* dialog = nullptr;
    // One entry a claim, in order: true for the ad claim, false for the plain one.
    std::vector<bool> claims;
};

TEST_F(OffLineDialogTest, TheWindowShowsTheOfferAndLaysItsRowOutByCount) {
    ASSERT_NE(dialog, nullptr);
    // 3599 seconds are 59 full minutes and 59 seconds; the rest is dropped. At one of each kind a
    // minute, each amount is 59 too.
    Offer(2, 3599);
    EXPECT_TRUE(dialog->isEnter());
    EXPECT_EQ(dialog->m_offLineTime->Text(), "59 Common_UI_Minute") << "no string table here: the key shows";
    EXPECT_EQ(Amounts().size(), 6u);
    EXPECT_EQ(Amounts()[0], "59");
    EXPECT_EQ(dialog->m_offLineRewardSizeFitter->horizontalFit, engine::FitMode::Preferred) << "six grow";
    EXPECT_EQ(dialog->m_offLineRewardLayoutGroup->childAlignment, engine::LayoutAlign::TopLeft);

    // A second offer in the same run: only its own five icons, centred, and the capped minutes.
    Offer(1, 100000);
    // 100000 seconds would be 1666 minutes, so the 720 comes from the cap of twelve hours, and the
    // amounts follow the capped time.
    EXPECT_EQ(dialog->m_offLineTime->Text(), "720 Common_UI_Minute");
    EXPECT_EQ(Amounts().size(), 5u);
    EXPECT_EQ(Amounts()[0], "720");
    EXPECT_EQ(dialog->m_offLineRewardSizeFitter->horizontalFit, engine::FitMode::Unconstrained);
    EXPECT_EQ(dialog->m_offLineRewardLayoutGroup->childAlignment, engine::LayoutAlign::Top);
}

TEST_F(OffLineDialogTest, TheAdClaimWaitsForTheAdsRewardAndAnAdFreePlayerClaimsAtOnce) {
    ASSERT_NE(dialog, nullptr);
    Offer(1, 600);
    dialog->OnClick_OffAdRewardBtn();
    EXPECT_TRUE(claims.empty()) << "no ad service: no ad is ready, so nothing is claimed";

    // The state is shared between the test and the fake service, so the test can raise the SDK's
    // callbacks and set readiness after the manager has taken ownership of the service.
    auto ads = std::make_shared<FakeAdService::State>();
    // The factory has to be in place before InitializeRewardedAds(), so that the manager gets the
    // fake.
    AppLovinManager::SetServiceFactory(*app,
                                       [ads](engine::Application&) { return std::make_unique<FakeAdService>(ads); });
    engine::Ref<AppLovinManager> adManager = AppLovinManager::Instance();
    adManager->InitializeRewardedAds();
    ads->Heard().onSdkInitialized();
    ads->ready = true;
    dialog->OnClick_OffAdRewardBtn();
    // The ad closes without a reward callback first. A claim tied to the closing, and not to the
    // reward, would show up here.
    ads->Heard().onRewardedAdHidden(adManager->adUnitId);
    EXPECT_TRUE(claims.empty()) << "closed before its reward";
    ads->ready = true;
    dialog->OnClick_OffAdRewardBtn();
    ads->Heard().onRewardedAdReceivedReward(adManager->adUnitId, "test", 1);
    EXPECT_EQ(claims, std::vector<bool>{true});
    // The ad claim is still waiting for its reply, so the plain claim is refused and the list
    // keeps its single entry.
    dialog->OnClick_OffRewardBtn();
    EXPECT_EQ(claims.size(), 1u) << "one claim at a time";
}

TEST_F(OffLineDialogTest, AnAdFreePlayerClaimsTheAdRewardAtOnce) {
    ASSERT_NE(dialog, nullptr);
    Offer(1, 600);
    // No ad service is installed in this test, so a claim can only come from the path that skips
    // the ad.
    Define::IsAdFree = true;
    dialog->OnClick_OffAdRewardBtn();
    EXPECT_EQ(claims, std::vector<bool>{true});
}

/// The window made but not yet loaded, as when an access-time reply comes before the in-game content.
class OffLineDialogBeforeLoadTest : public OffLineDialogTest {
protected:
    // Passing false leaves out Load(), so the test can make its offer first and load the window
    // itself.
    OffLineDialogBeforeLoadTest() : OffLineDialogTest(false) {}
};

TEST_F(OffLineDialogBeforeLoadTest, AnOfferMadeBeforeTheWindowLoadedShowsOnLoadWithItsOneBackKeyClaim) {
    ASSERT_NE(dialog, nullptr);
    engine::Ref<AOSBackBtnManager> stack = AOSBackBtnManager::Instance();
    ASSERT_TRUE(stack);
    const std::size_t before = stack->Count();
    Offer(1, 600);
    EXPECT_FALSE(dialog->isEnter());
    // The offer pushes its back key action at once, although the window cannot show yet. Load()
    // must then open the window without pushing again, or one claim would leave a stale entry
    // behind.
    EXPECT_EQ(stack->Count(), before + 1);
    ASSERT_TRUE(dialog->Load());
    EXPECT_TRUE(dialog->isEnter()) << "the back key's claim has its window";
    EXPECT_EQ(dialog->m_offLineTime->Text(), "10 Common_UI_Minute");
    EXPECT_EQ(Amounts().size(), 5u);
    EXPECT_EQ(stack->Count(), before + 1) << "loading pushes no second claim";
    stack->OnBackKey();
    EXPECT_EQ(claims, std::vector<bool>{false}) << "the back key claims plainly";
}

}  // namespace
}  // namespace Varnholt::test
