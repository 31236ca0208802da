// The ad-buff panel over its shipped layout: one icon and one row a buff of the chart, the times of a
// running buff and of the wait, a day's last ad shown as none left with no wait, the press that plays the
// ad, and the always-on look once ad-free.

#include "ui/content/ad_buff/ad_buff_dialog.h"

#include <gtest/gtest.h>

#include "app/define.h"
#include "data/charts/ad_buff_local_chart.h"
#include "live/ads/ad_buff_manager.h"
#include "live/ads/app_lovin_manager.h"
#include "live/ads/fake_ad_service.h"
#include "net/orv_server_manager.h"
#include "net/records/live_records.h"
#include "player/player_data_manager.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"

namespace Varnholt::test {
namespace {

// Drives the ad-buff dialog through its manager with a fixed server time and a fake ad service.
// The tests write a buff record or play the ad callbacks, then read the texts, switches and
// buttons of the rows and icons. Requests to the server end in a list of buff ids instead of going
// out. Times in the records are absolute and count from this value, so kNow + 59 means 59 seconds
// left.
constexpr double kNow = 100000;

class AdBuffDialogTest : public GlobalContentFixture {
protected:
    // The order matters: charts, stat rows and server time come before the dialog is loaded, and
    // the send hook and ad service are replaced before a test can press anything.
    AdBuffDialogTest() {
        RegisterShippedCharts(*app);
        PlayerDataManager::Instance();  // the stat rows that pick a buff's badge and colours
        OrvServerManager::Instance()->SetServerTimeStamp(std::to_string(kNow));
        buffs = AdBuffManager::Instance().GetIfAlive();
        // Notes the buff id and drops the reply callback, so a request never gets an answer here.
        buffs->sendBuffAdSet = [this](int id, AdBuffManager::Sender<BuffAdSetResponse>) { sent.push_back(id); };
        // The service shares its state with the fixture, which lets a test set the ad ready and
        // fire the callbacks itself.
        AppLovinManager::SetServiceFactory(
            *app, [this](engine::Application&) { return std::make_unique<FakeAdService>(ads); });
        manager->Load("AdBuffDialog", "InGameContent",
                      [&](engine::GameObject& made) { dialog = made.GetComponent<AdBuffDialog>(); });
        // The dialog arrives through a callback, so frames run until it does, 30 at most. ASSERT
        // cannot be used in a constructor; the pointer stays null on failure and each test checks
        // it first.
        for (int i = 0; i < 30 && !dialog; ++i) Frames(1);
        if (dialog) {
            EXPECT_TRUE(dialog->Load());
        }
    }
    // The ad-free test sets a static flag, which would otherwise carry over into the next test.
    ~AdBuffDialogTest() override { Define::Reset(); }

    int FirstBuff() const { return buffs->GetBuffList().front()->CurrentData->BuffID; }
    int Limit() const { return buffs->GetBuffList().front()->CurrentData->LimitBuyCount; }
    // Gives the first buff a record: count is the number of ads already used, followed by the end
    // of the wait for the next ad and the end of the buff.
    void Record(int count, double adEnd, double buffEnd) {
        buffs->SetBuffInfoList({{1, FirstBuff(), count, adEnd, buffEnd, kNow + 50000}});
    }
    UIAdBuffPopupElement& Row() { return *dialog->Row(FirstBuff()); }
    static bool Shown(const engine::Component& part) { return part.Owner().ActiveSelf(); }

    AdBuffManager* buffs = nullptr;
    std::shared_ptr<FakeAdService::State> ads = std::make_shared<FakeAdService::State>();
    AdBuffDialog* dialog = nullptr;
    std::vector<int> sent;
};

TEST_F(AdBuffDialogTest, EachBuffHasAnIconWithItsBadgeAndARow) {
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(buffs->GetBuffList().size(), 4u);
    for (const auto& state : buffs->GetBuffList()) {
        ASSERT_NE(dialog->Icon(state->CurrentData->BuffID), nullptr);
        ASSERT_NE(dialog->Row(state->CurrentData->BuffID), nullptr);
        EXPECT_EQ(dialog->Icon(state->CurrentData->BuffID)->m_uiRedDotElement->m_myRecvRedDotType.size(), 1u);
    }
    EXPECT_EQ(AdBuffManager::BadgeOf(StatType::ATK), 0) << "a buff of another stat would have no badge";
}

// The unit shows as its string key after the number. Minutes round down: 119 seconds reads 1, and
// 60 is the first value that is no longer in seconds.
TEST_F(AdBuffDialogTest, TimesReadSecondsBelowAMinuteAndWholeMinutesFromThere) {
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_ShowAdBuffPopup();
    for (auto [left, text] : {std::pair{59.0, "59Common_UI_Second"}, std::pair{60.0, "1Common_UI_Minute"},
                              std::pair{119.0, "1Common_UI_Minute"}}) {
        Record(1, kNow + left, kNow + left);
        EXPECT_EQ(Row().m_buffRemainTime->Text(), text) << left;
        EXPECT_EQ(Row().m_adRemainTime->Text(), text) << "the wait for the next ad, " << left;
        // The icon redraws when the buff turns on and then on each tick.
        if (left == 59.0) {
            EXPECT_EQ(dialog->Icon(FirstBuff())->m_buffRemainTime->Text(), text);
        }
        EXPECT_FALSE(Shown(*Row().m_buffRemainCounts));
    }
}

TEST_F(AdBuffDialogTest, TheDaysLastAdShowsNoneLeftAndNoWait) {
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_ShowAdBuffPopup();
    // A count past the limit (a lowered chart) reads none left, never a negative number.
    for (int count : {Limit(), Limit() + 1}) {
        // The wait has 300 seconds to go and the buff 900, so the hidden wait is due to the count
        // and not to a time that ran out.
        Record(count, kNow + 300, kNow + 900);
        EXPECT_EQ(Row().m_buffRemainCounts->Text(), fmt::format("0/{}", Limit())) << count;
        EXPECT_TRUE(Shown(*Row().m_buffRemainCounts));
        EXPECT_FALSE(Shown(*Row().m_adRemainTime)) << "even while the wait runs";
        EXPECT_FALSE(Row().m_buffActiveBtn->Interactable());
    }
}

TEST_F(AdBuffDialogTest, APressPlaysTheAdAndItsRewardAsksForTheBuff) {
    ASSERT_NE(dialog, nullptr);
    AppLovinManager::Instance()->InitializeRewardedAds();
    ads->Heard().onSdkInitialized();
    // No ad used and both times long past: this is the state in which the button can be pressed.
    Record(0, 0, 0);
    ASSERT_TRUE(Row().m_buffActiveBtn->Interactable());
    ads->ready = true;
    Row().OnClick_BuffActiveBtn();
    EXPECT_FALSE(Row().m_buffActiveBtn->Interactable()) << "until the next refresh";
    // The press alone asks for nothing; the request follows from the reward callback below, so an
    // ad closed early earns no buff.
    EXPECT_TRUE(sent.empty());
    ads->Heard().onRewardedAdReceivedReward(AppLovinManager::Instance()->adUnitId, "test", 1);
    EXPECT_EQ(sent, std::vector<int>{FirstBuff()});
}

TEST_F(AdBuffDialogTest, TheAdFreeSwitchShowsEveryBuffAlwaysOn) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Shown(*dialog->m_adRemoveBtn));
    // The flag is set before the handler runs, and the handler is called directly instead of
    // through a message.
    Define::IsAdFree = true;
    dialog->ChangeAdFreeStateUI({});
    EXPECT_TRUE(dialog->m_adFreeGroup->ActiveSelf());
    EXPECT_FALSE(dialog->m_adRemoveGroup->ActiveSelf());
    for (const auto& state : buffs->GetBuffList()) {
        UIAdBuffPopupElement& row = *dialog->Row(state->CurrentData->BuffID);
        EXPECT_TRUE(row.IsAdFreeLook());
        EXPECT_TRUE(row.m_buffInfinityImage->Owner().ActiveSelf());
        EXPECT_FALSE(row.m_buffRemainCounts->Owner().ActiveSelf());
        EXPECT_FALSE(row.m_buffActiveBtn->Interactable());
        EXPECT_TRUE(dialog->Icon(state->CurrentData->BuffID)->IsAdFreeLook());
    }
    // Calling the handler goes round the disabled button and tests the row's own answer to a
    // press.
    Row().OnClick_BuffActiveBtn();
    EXPECT_TRUE(sent.empty()) << "an ad-free row plays no ad";
}

}  // namespace
}  // namespace Varnholt::test
