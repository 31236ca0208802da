// The pass service on a small chart: merging the server's records, counts and badges, the reset at the
// end of a period, the ad-free switch-on, and claims on scripted replies with their analytics.

#include "live/pass/pass_manager.h"

#include <fmt/format.h>

#include "app/define.h"
#include "app/settings/preference_store.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/pass_local_chart.h"
#include "data/charts/shop_local_chart.h"
#include "engine/platform/temp_folder.h"
#include "live/analytics/third_party_log.h"
#include "live/red_dot/red_dot_manager.h"
#include "net/senders/sender_fixture.h"
#include "player/player_data_manager.h"

namespace Varnholt::test {
namespace {

// An ad pass of play minutes (product 91: steps 1-3) and a bought attendance pass (92: steps 11-12).
constexpr const char* kPasses = R"([
    {"PassID": 1, "ShopProductID": 91, "Sequence": 1, "QuestSubTypeName": "Playtime", "QuestCount": 10,
     "FreeRewardIDs": "[1]", "FreeRewardCounts": "[100]", "PaidRewardIDs": "[211]", "PaidRewardCounts": "[5]"},
    {"PassID": 2, "ShopProductID": 91, "Sequence": 2, "QuestSubTypeName": "Playtime", "QuestCount": 20,
     "FreeRewardIDs": "[1]", "FreeRewardCounts": "[100]", "PaidRewardIDs": "[201]", "PaidRewardCounts": "[5]"},
    {"PassID": 3, "ShopProductID": 91, "Sequence": 3, "QuestSubTypeName": "Playtime", "QuestCount": 30,
     "FreeRewardIDs": "[1]", "FreeRewardCounts": "[100]", "PaidRewardIDs": "[201]", "PaidRewardCounts": "[5]"},
    {"PassID": 11, "ShopProductID": 92, "Sequence": 1, "QuestSubTypeName": "Login", "QuestCount": 1,
     "FreeRewardIDs": "[201]", "FreeRewardCounts": "[30]", "PaidRewardIDs": "[201]", "PaidRewardCounts": "[150]"},
    {"PassID": 12, "ShopProductID": 92, "Sequence": 2, "QuestSubTypeName": "Login", "QuestCount": 2,
     "FreeRewardIDs": "[201]", "FreeRewardCounts": "[30]", "PaidRewardIDs": "[201]", "PaidRewardCounts": "[150]"}])";
// Product 91 is paid for by watching an ad and has no purchase limit, while 92 costs money and can
// be bought once. The product ids tie these two rows to the pass rows above, and the reward lists
// stay empty because the passes carry the rewards.
constexpr const char* kShop = R"([
    {"ShopProductID": 91, "ProductType": 9, "CostTypeName": "Ad", "PurchaseLimitRenewTypeName": "None",
     "ArrayPriority": 1, "RewardIDs": "[]", "RewardCounts": "[]", "BounusRewardIDs": "[]", "BounusItemCounts": "[]"},
    {"ShopProductID": 92, "ProductType": 9, "CostTypeName": "Pay", "PurchaseLimitRenewTypeName": "Once",
     "PurchaseLimitCount": 1, "ArrayPriority": 2, "RewardIDs": "[]", "RewardCounts": "[]", "BounusRewardIDs": "[]",
     "BounusItemCounts": "[]"}])";

using Params = std::vector<AnalyticsParameter>;

// The events go into a vector owned by the fixture, since the service itself is handed away as a
// unique_ptr and a test could not read it afterwards.
class RecordingAnalytics final : public AnalyticsService {
public:
    explicit RecordingAnalytics(std::vector<std::pair<std::string, Params>>& sent) : m_sent(sent) {}
    void SetUserId(const std::string&) override {}
    void LogEvent(std::string_view name, const Params& parameters) override {
        // The name arrives as a view, so it is copied into a string that stays valid after the
        // call returns.
        m_sent.emplace_back(std::string(name), parameters);
    }

private:
    std::vector<std::pair<std::string, Params>>& m_sent;
};

class PassManagerTest : public SenderFixture {
protected:
    // Both charts have to be registered before a test first calls Pass(), because the manager
    // builds its kinds and steps from them. The members declared at the end of the class, such as
    // the folder, already exist when this body runs.
    PassManagerTest() {
        PreferenceStore::Install(*app, folder / "preferences.db", folder / "secret.key");
        ChartTexts texts{{PassLocalChart::kFile, kPasses}, {ShopLocalChart::kFile, kShop}};
        auto passes = std::make_shared<PassLocalChart>();
        passes->InitData(ChartSource(texts));
        TableManager::Instance()->Register(passes);
        // An item chart without rows is enough here, because the shop rows above list no reward
        // items.
        ItemLocalChart items;
        auto shop = std::make_shared<ShopLocalChart>();
        shop->InitData(ChartSource(texts), items);
        TableManager::Instance()->Register(shop);
        ThirdPartyLog::SetServiceFactories(
            *app, [this](engine::Application&) { return std::make_unique<RecordingAnalytics>(events); }, {});
        // The clock starts at 1000, so the period end of 5000 used in the tests still lies ahead;
        // the tests pass it by moving the clock to 5001 or 6000.
        SetServerTime(1000);
        // Every refresh message adds one entry, even when its list is empty, so a test can tell an
        // empty redraw from no redraw at all. The kinds are copied out, so nothing here depends on
        // the PassInfo pointers later.
        app->GetBus().AddListener<Event::RefreshPassUIMsg>("", *server, [this](const Event::RefreshPassUIMsg& m) {
            std::vector<QuestSubTypeNameEnum> kinds;
            for (const PassInfo* info : m.passInfos) kinds.push_back(info->PassTypeEnum);
            redraws.push_back(kinds);
        });
    }
    // The ad-free flag is static and outlives the fixture; left on, it would open the ad tracks in
    // whichever test runs next.
    ~PassManagerTest() override { Define::IsAdFree = false; }

    PassManager& Pass() { return *PassManager::Instance(); }
    // This returns the first product's list of a kind. It needs a kind that the chart has, since
    // GetPassInfo gives null for the others, as the CharLevelUp check below shows.
    PassListState& List(QuestSubTypeNameEnum kind) { return Pass().GetPassInfo(kind)->PassDataList_List.at(0); }
    void SetServerTime(double seconds) { server->SetServerTimeStamp(fmt::format("{}", seconds)); }
    bool Badge(ContentDetailList kind) { return RedDotManager::Instance()->GetMyRedDotState(kind); }
    // The index counts the requests sent since the start of the test. One frame runs after the
    // answer, so the manager has handled it before the test looks at the result.
    void Reply(std::size_t index, const std::string& body) {
        http->Answer(index, ScriptedHttpClient::Ok(body));
        Frames(1);
    }
    static std::shared_ptr<ShopProductInfo> Product(int id, int purchases) {
        auto product = std::make_shared<ShopProductInfo>();
        product->ShopData.ShopProductID = id;
        product->PurchaseCount = purchases;
        return product;
    }
    // A missing parameter gives nullopt rather than an empty string, so a comparison with an
    // expected value fails in both cases but prints differently.
    std::optional<std::string> Param(std::size_t event, std::string_view name) const {
        for (const AnalyticsParameter& p : events.at(event).second)
            if (p.name == name) return p.value;
        return std::nullopt;
    }
    // The search runs from the newest event backwards, so other events around a claim do not
    // matter. The index is unsigned, so it is tested before it is lowered: with three events the
    // loop visits 2, 1, 0 and stops. Without a match the test is marked failed and 0 is returned
    // only to have a value.
    std::size_t PassEvent() const {
        for (std::size_t i = events.size(); i-- > 0;)
            if (events[i].first == "log_pass") return i;
        ADD_FAILURE() << "no pass event";
        return 0;
    }

    engine::test::TempFolder folder;
    std::vector<std::vector<QuestSubTypeNameEnum>> redraws;
    std::vector<std::pair<std::string, Params>> events;
};

using K = QuestSubTypeNameEnum;

TEST_F(PassManagerTest, RecordsMergeClaimsAndAnEndedPeriodForgetsThem) {
    // A record reads: player, product, last claimed free step, last claimed paid step, end of the
    // period. The first one says that steps 1 and 2 of product 91 are claimed on the free track,
    // step 1 on the paid track, and that the period ends at 5000.
    Pass().RefreshPassInfo({{kPlayer, 91, 2, 1, 5000}, {kPlayer, 92, 11, 0, 0}, {kPlayer, 77, 3, 3, 0}});
    EXPECT_EQ(List(K::Playtime).LastRecvID_Free, 2);
    EXPECT_EQ(List(K::Playtime).LastRecvID_Pay_Data->PassID, 1);
    EXPECT_EQ(List(K::Login).LastRecvID_Free_Data->PassID, 11);
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0], (std::vector{K::Playtime, K::Login})) << "the unknown product 77 is skipped";

    // The same records again change nothing and redraw nothing.
    Pass().RefreshPassInfo({{kPlayer, 91, 2, 1, 5000}});
    EXPECT_EQ(redraws.size(), 1u);

    // Past its period's end a record's claims are ignored and the kept ones forgotten; 0 is no period.
    SetServerTime(6000);
    // At 6000 the end of 5000 has passed, so the 3 and 3 sent for product 91 are dropped and the
    // kept 2 and 1 go back to 0. Product 92 has no end, so its step 12 is taken over.
    Pass().RefreshPassInfo({{kPlayer, 91, 3, 3, 5000}, {kPlayer, 92, 12, 0, 0}});
    EXPECT_EQ(List(K::Playtime).LastRecvID_Free, 0);
    EXPECT_EQ(List(K::Playtime).LastRecvID_Pay_Data, nullptr);
    EXPECT_EQ(List(K::Login).LastRecvID_Free, 12);
}

TEST_F(PassManagerTest, ACountRaisesTheBadgeOnlyForAnOpenTrack) {
    // claimedFree is a PassID, while count is measured against the QuestCount of the steps.
    struct Case {
        const char* name;
        K kind;
        int claimedFree;
        int count;
        bool bought;
        bool badge;
    };
    // Take the second and third rows: with step 11 claimed free, the next free step needs 2 and
    // the count is 1, so only paid step 11 is left, and that needs the purchase. In the fourth row
    // the next free step needs 20 and the count is 10, but the ad track's first step needs just 10
    // and no purchase.
    const Case cases[] = {
        {"next free step reached", K::Login, 0, 1, false, true},
        {"free claimed, paid pass not bought", K::Login, 11, 1, false, false},
        {"free claimed, paid pass bought", K::Login, 11, 1, true, true},
        {"free claimed, ad track open by count", K::Playtime, 1, 10, false, true},
        {"next step not reached", K::Playtime, 0, 9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentDetailList badge = PassManager::BadgeOf(c.kind);
        RedDotManager::Instance()->HideRedDot(badge);
        // The rows share one manager, so the count goes back to 0 first. Three rows in a row use a
        // count of 1, and setting an unchanged count raises no badge, so without this step the
        // third row would fail.
        Pass().SetPassCount(c.kind, 0);
        int product = c.kind == K::Login ? 92 : 91;
        Pass().RefreshPassInfo({{kPlayer, product, c.claimedFree, 0, 0}});
        Pass().RefreshPassProduct(Product(product, c.bought ? 1 : 0));
        // The count comes last, so that the change is judged with this row's claims and purchase
        // already in place.
        Pass().SetPassCount(c.kind, c.count);
        EXPECT_EQ(Badge(badge), c.badge);
        EXPECT_EQ(Pass().GetPassCount(c.kind), c.count);
    }
}

TEST_F(PassManagerTest, TheSameCountAgainRedrawsAnEmptyListAndAKindWithoutPassNothing) {
    Pass().SetPassCount(K::Login, 1);
    // The badge raised by the first count is taken down here, so that a badge seen later could
    // only come from the second call.
    RedDotManager::Instance()->HideRedDot(ContentDetailList::PassLogin);
    redraws.clear();
    Pass().SetPassCount(K::Login, 1);
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_TRUE(redraws[0].empty());
    EXPECT_FALSE(Badge(ContentDetailList::PassLogin));

    // No chart row has this kind, so the 40 is not stored, no message goes out and the redraw
    // count stays at 1.
    Pass().SetPassCount(K::CharLevelUp, 40);
    EXPECT_EQ(redraws.size(), 1u);
    EXPECT_EQ(Pass().GetPassCount(K::CharLevelUp), 0);
    EXPECT_EQ(Pass().GetPassInfo(K::CharLevelUp), nullptr);
    EXPECT_EQ(Pass().GetCurrentStep(K::Login), 0);
}

TEST_F(PassManagerTest, ThePeriodEndResetsOnceAndAttendanceKeepsItsDays) {
    // Four attended days differ from the count of 9 set below, which shows where the login count
    // comes from after the reset.
    PlayerDataManager::Instance()->SetPlayerAttendance_Count(4);
    Pass().RefreshPassInfo({{kPlayer, 91, 2, 2, 5000}, {kPlayer, 92, 12, 11, 5000}});
    Pass().SetPassCount(K::Playtime, 25);
    Pass().SetPassCount(K::Login, 9);
    Pass().RefreshPassState();
    EXPECT_EQ(List(K::Playtime).LastRecvID_Free, 2) << "before the end nothing resets";

    // One second past the shared end of 5000 is enough for both passes to reset.
    SetServerTime(5001);
    redraws.clear();
    Pass().RefreshPassState();
    EXPECT_EQ(List(K::Playtime).LastRecvID_Free, 0);
    EXPECT_EQ(List(K::Login).LastRecvID_Pay, 0);
    EXPECT_EQ(Pass().GetPassCount(K::Playtime), 0);
    // Play minutes start again from 0, but the login count returns to the player's attendance of
    // 4, neither 0 nor the old 9.
    EXPECT_EQ(Pass().GetPassCount(K::Login), 4);
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0], (std::vector{K::Playtime, K::Login}));

    // The clock is still past the old end, so a second reset would wipe this 12. The end has to be
    // used up by the first reset.
    Pass().SetPassCount(K::Playtime, 12);
    redraws.clear();
    Pass().RefreshPassState();
    EXPECT_TRUE(redraws.empty()) << "one reset for one period end";
    EXPECT_EQ(Pass().GetPassCount(K::Playtime), 12);
}

TEST_F(PassManagerTest, AdFreeOpensTheAdTracksOnlyAndAtOnceOnALaterStart) {
    EXPECT_FALSE(List(K::Playtime).IsPuechasePass);
    // The flag is set before the call, because ChangeAdFreeMode takes no argument and acts on the
    // flag.
    Define::IsAdFree = true;
    Pass().ChangeAdFreeMode();
    EXPECT_TRUE(List(K::Playtime).IsPuechasePass);
    EXPECT_FALSE(List(K::Login).IsPuechasePass) << "a bought pass is not opened by ad-free";
    ASSERT_FALSE(redraws.empty());
    EXPECT_EQ(redraws.back(), std::vector{K::Playtime});

    // A shop merge of the ad pass's product, never bought, keeps the ad-free player's track open.
    Pass().RefreshPassProduct(Product(91, 0));
    EXPECT_TRUE(List(K::Playtime).IsPuechasePass);

    // A later start, already ad-free, opens them as it builds the kinds.
    Pass().Owner().Destroy();
    Frames(1);
    // This check must come before the next List call, because List goes through Instance() and so
    // brings up a new manager.
    ASSERT_FALSE(PassManager::isAlive());
    EXPECT_TRUE(List(K::Playtime).IsPuechasePass);
}

TEST_F(PassManagerTest, ASingleClaimGoesOutOnceAndItsReplyPaysAndReports) {
    // Ten minutes are exactly the goal of the first step, which makes it claimable.
    Pass().SetPassCount(K::Playtime, 10);
    const PassData* first = List(K::Playtime).passDatas().at(0);
    // The second argument picks the track: true claims the paid reward, which is why the request
    // goes to the paid path.
    Pass().RecvPassReward(first, true);
    Pass().RecvPassReward(first, false);  // one claim at a time
    Pass().RecvPassReward(nullptr, false);
    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(PathOf(0), "api/v1/pass-paid-reward-receive");
    EXPECT_EQ(BodyOf(0), R"({"player_uid":7,"shop_product_id":91,"pass_id":1})");

    // The balance is put at 40 so that the 45 in the reply is a gain of 5, the paid count of step
    // 1 in the chart. The chart names item 211 for it, while the reply and the event both use 201.
    PlayerDataManager::Instance()->SetGoodsAmount(201, 40);
    Reply(0, R"({"error_code":0,"currency_list":[{"currency_id":201,"currency_amount":45}],"item_list":[],)"
             R"("pass_list":[{"player_uid":7,"shop_product_id":91,"rewarded_free_pass_id":0,)"
             R"("rewarded_paid_pass_id":1,"init_timestamp":0}]})");
    EXPECT_FALSE(Pass().IsClaimWaiting());
    // The claim is recorded through the pass_list inside the reply; the test makes no
    // RefreshPassInfo call of its own.
    EXPECT_EQ(List(K::Playtime).LastRecvID_Pay, 1);
    std::size_t e = PassEvent();
    EXPECT_EQ(Param(e, "idx"), "91");
    EXPECT_EQ(Param(e, "type"), "2") << "the ad track";
    EXPECT_EQ(Param(e, "skip_flag"), "2") << "an ad was watched";
    EXPECT_EQ(Param(e, "stage"), "1");
    EXPECT_EQ(Param(e, "reward_type"), "201") << "paid gems are reported as gems";

    // A refused claim only releases the claim.
    Pass().RecvPassReward(List(K::Playtime).passDatas().at(0), false);
    Reply(1, R"({"error_code":5,"error_message":"no"})");
    EXPECT_FALSE(Pass().IsClaimWaiting());
    EXPECT_EQ(List(K::Playtime).LastRecvID_Free, 0);
}

TEST_F(PassManagerTest, ClaimAllKeepsItsEndRowWhenTheDialogClearsIt) {
    auto bought = Product(92, 1);
    Pass().RefreshPassProduct(bought);
    Pass().SetPassCount(K::Login, 2);
    Pass().RecvPassRewardAll(bought);
    EXPECT_TRUE(http->sent.empty()) << "nothing without a reached end row";

    // The end row is the last step to claim. Row 1 is PassID 12, and the request sends that id
    // alone to cover steps 11 and 12.
    Pass().AllRecvDataEnd = List(K::Login).passDatas().at(1);
    Pass().RecvPassRewardAll(bought);
    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(PathOf(0), "api/v1/pass-free-paid-reward-receive-all");
    EXPECT_NE(BodyOf(0).find(R"("shop_product_id":92,"pass_id":12)"), std::string::npos) << BodyOf(0);

    // The event checked below still has to report both steps, so the claim must hold its own end
    // row instead of reading this field again when the reply comes.
    Pass().AllRecvDataEnd = nullptr;  // a tab change while the claim is out
    Reply(0, R"({"error_code":0,"currency_list":[],"item_list":[],"pass_list":[{"player_uid":7,)"
             R"("shop_product_id":92,"rewarded_free_pass_id":12,"rewarded_paid_pass_id":12,"init_timestamp":0}]})");
    EXPECT_EQ(List(K::Login).LastRecvID_Pay, 12);
    std::size_t e = PassEvent();
    EXPECT_EQ(Param(e, "idx"), "92");
    // The track codes are 1 for free, 2 for ad and 3 for bought; the ad claim in the test above
    // reports 2 at this place.
    EXPECT_EQ(Param(e, "type"), "1,3") << "both tracks, the second bought";
    // Stages are the Sequence values of the steps, so PassIDs 11 and 12 are reported as 1 and 2.
    EXPECT_EQ(Param(e, "stage"), "1,2");
}

}  // namespace
}  // namespace Varnholt::test
