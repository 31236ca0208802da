// The shop's product state: the merge of the server's records, the tick and the daily renewal, the
// ad-free switch, and purchases with their refusals and replies, over a small shop chart.

#include "live/shop/shop_manager.h"

#include "app/define.h"
#include "app/messages/global_ui_messages.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/shop_local_chart.h"
#include "live/game_pot_manager.h"
#include "live/live_fixture.h"
#include "net/senders/sender_fixture.h"
#include "player/player_data_manager.h"

namespace Varnholt::test {
namespace {

// These are the ShopProductID values of kShop. The rows there do not stand in id order: 8 comes
// before 6, and 7 after it.
constexpr int kAdFree = 1, kDaily = 2, kOnce = 3, kUnlimited = 4, kAdGems = 5, kMileage = 6, kFree = 7, kPayGems = 8,
              kAdPass = 9, kLostTarget = 10, kNever = 11;
// Both ids must have a row in kItems. Gems are the reward of the products that have one and also
// the cost of kNever; mileage pays for kMileage.
constexpr int kGem = 201, kMileageItem = 203;

// Two rows are enough, since the rewards and costs named in kShop use no item but 201 and 203.
constexpr const char* kItems = R"([
    {"ItemID": 201, "ItemTypeEnum": 2, "ItemSortTypeEnum": 4, "ItemSortTypeName": "Gem", "LinkChart": "None", "LinkID": 0, "ItemName": "", "ItemDesc": "", "ItemIcon": ""},
    {"ItemID": 203, "ItemTypeEnum": 2, "ItemSortTypeEnum": 6, "ItemSortTypeName": "Mileage", "LinkChart": "None", "LinkID": 0, "ItemName": "", "ItemDesc": "", "ItemIcon": ""}])";

// One product for each rule the shop tells apart.
constexpr const char* kShop = R"([
    {"ShopProductID": 1, "ProductID": "store.adfree", "ProductType": 1, "CostTypeName": "Pay", "PriceKRW": 11000, "PurchaseLimitRenewTypeName": "Once", "PurchaseLimitCount": 1, "ArrayPriority": 1, "RewardIDs": "[201]", "RewardCounts": "[10]", "BounusRewardIDs": "", "BounusItemCounts": ""},
    {"ShopProductID": 2, "ProductType": 1, "CostTypeName": "Free", "PurchaseLimitRenewTypeName": "Daily", "PurchaseLimitCount": 2, "ArrayPriority": 2, "RewardIDs": "[201]", "RewardCounts": "[10]", "BounusRewardIDs": "", "BounusItemCounts": ""},
    {"ShopProductID": 3, "ProductType": 1, "CostTypeName": "Free", "PurchaseLimitRenewTypeName": "Once", "PurchaseLimitCount": 1, "ArrayPriority": 3, "RewardIDs": "[201]", "RewardCounts": "[10]", "BounusRewardIDs": "", "BounusItemCounts": ""},
    {"ShopProductID": 4, "ProductType": 1, "CostTypeName": "Free", "PurchaseLimitRenewTypeName": "Daily", "PurchaseLimitCount": 0, "ArrayPriority": 4, "RewardIDs": "[201]", "RewardCounts": "[10]", "BounusRewardIDs": "", "BounusItemCounts": ""},
    {"ShopProductID": 5, "ProductType": 2, "CostTypeName": "Ad", "PurchaseLimitRenewTypeName": "Daily", "PurchaseLimitCount": 2, "ArrayPriority": 1, "RewardIDs": "[201]", "RewardCounts": "[30]", "BounusRewardIDs": "", "BounusItemCounts": ""},
    {"ShopProductID": 8, "ProductID": "store.gems", "ProductType": 2, "CostTypeName": "Pay", "PriceKRW": 1200, "PurchaseLimitRenewTypeName": "None", "ArrayPriority": 2, "RewardIDs": "[201]", "RewardCounts": "[100]", "BounusRewardIDs": "", "BounusItemCounts": ""},
    {"ShopProductID": 6, "ProductType": 3, "CostTypeName": "Item", "CostItemID": 203, "CostAmount": 50, "PurchaseLimitRenewTypeName": "Weekly", "PurchaseLimitCount": 3, "ArrayPriority": 1, "RewardIDs": "[201]", "RewardCounts": "[5]", "BounusRewardIDs": "", "BounusItemCounts": ""},
    {"ShopProductID": 7, "ProductType": 1, "CostTypeName": "Free", "PurchaseLimitRenewTypeName": "None", "ArrayPriority": 5, "RewardIDs": "[201]", "RewardCounts": "[1]", "BounusRewardIDs": "", "BounusItemCounts": ""},
    {"ShopProductID": 9, "ProductType": 9, "CostTypeName": "Ad", "PurchaseLimitRenewTypeName": "None", "RewardShopProductID": 1, "ArrayPriority": 1, "RewardIDs": "", "RewardCounts": "", "BounusRewardIDs": "", "BounusItemCounts": ""},
    {"ShopProductID": 10, "ProductType": 9, "CostTypeName": "Ad", "PurchaseLimitRenewTypeName": "None", "RewardShopProductID": 77, "ArrayPriority": 2, "RewardIDs": "", "RewardCounts": "", "BounusRewardIDs": "", "BounusItemCounts": ""},
    {"ShopProductID": 11, "ProductType": 1, "CostTypeName": "Item", "CostItemID": 201, "CostAmount": 500, "PurchaseLimitRenewTypeName": "None", "ArrayPriority": 6, "RewardIDs": "[201]", "RewardCounts": "[1]", "BounusRewardIDs": "", "BounusItemCounts": ""}])";

// The server time, in seconds, at which each test starts. Period ends and cooldown ends are
// written as offsets from it, so kNow + 100 is still ahead until a test moves the clock.
constexpr double kNow = 1'700'000'000.0;

// The fixture loads the two charts, fixes the server clock at kNow and puts a fake store platform
// behind GamePotManager. It then listens to what the shop sends out: refreshes, confirmation
// popups and ad-free changes. Tests feed server records to RefreshShopproductList, or call the
// purchase methods, and read the result from the products, from these recordings and from the HTTP
// requests sent.
class ShopManagerTest : public SenderFixture {
protected:
    ShopManagerTest() {
        ChartTexts texts{{"Item.json", kItems}, {"Shop.json", kShop}};
        ChartSource source(texts);
        auto items = std::make_shared<ItemLocalChart>();
        items->InitData(source);
        auto shopChart = std::make_shared<ShopLocalChart>();
        // The shop chart is given the item chart as it loads, so the items have to be read first.
        shopChart->InitData(source, *items);
        TableManager::Instance()->Register(items);
        TableManager::Instance()->Register(shopChart);
        Define::Adfree_ShopProductID = {kAdFree};
        SetServerTime(kNow);
        // The factory has to be in place before InitGamePot below. It hands ownership of the fake
        // to its caller and keeps a plain pointer, which the tests use to read calls and to answer
        // the platform's callbacks.
        GamePotManager::SetPlatformFactory(*app, [this](engine::Application&) {
            auto made = std::make_unique<FakePlatform>();
            platform = made.get();
            return made;
        });
        GamePotManager::Instance()->InitGamePot();
        shop = ShopManager::Instance().GetIfAlive();
        // The switch to ad-free is reported in two ways, by this event and by
        // ChangeAdFreeStateUIMsg. Each has its own counter, so that one firing twice cannot hide
        // behind the other.
        shop->AdFreeChange.Add(*server, [this] { ++adFreeEvents; });
        app->GetBus().AddListener<Event::RefreshStoreUIMsg>("", *server, [this](const Event::RefreshStoreUIMsg& m) {
            // One inner list is added for each message, even an empty one. The size of refreshes
            // therefore counts messages, and refreshes[i] holds the product ids that message i
            // listed.
            refreshes.push_back({});
            for (const auto& product : m.shopProductInfos) refreshes.back().push_back(product->ShopData.ShopProductID);
        });
        app->GetBus().AddListener<Event::GlobalPurchaseConfirmPopupMsg>(
            "", *server, [this](const Event::GlobalPurchaseConfirmPopupMsg& m) {
                // A popup message without a product is recorded as 0, an id that no chart row
                // uses.
                confirms.push_back(m.shopProductInfo ? m.shopProductInfo->ShopData.ShopProductID : 0);
            });
        app->GetBus().AddListener<Event::ChangeAdFreeStateUIMsg>(
            "", *server, [this](const Event::ChangeAdFreeStateUIMsg&) { ++adFreeScreens; });
    }
    // Define keeps its values in statics, and one test turns IsAdFree on. Without the reset that
    // value would carry over into the next test.
    ~ShopManagerTest() override { Define::Reset(); }

    void SetServerTime(double seconds) { server->SetServerTimeStamp(fmt::format("{}", seconds)); }
    // Looks the product up and dereferences it, so the id must be in kShop; for an id such as 999
    // the lookup gives null.
    ShopProductInfo& P(int id) { return *shop->GetShopProductInfo(id); }
    // The one count fills both count fields of the record. init is the end of the purchase period
    // and ad the end of the ad cooldown, both in server seconds; the default of 0 stands for
    // products that have neither.
    static ShopProductInfo_ServerData Record(int id, int count, double init = 0, double ad = 0, bool active = false) {
        return {kPlayer, id, count, count, init, ad, active};
    }
    void SetWallet(int item, double amount) {
        PlayerDataManager::Instance()->SetCurrencyDatas({{kPlayer, item, amount}});
    }
    // Goes through all requests sent so far, so a test can tell a purchase from the list and mail
    // requests that may lie around it.
    std::size_t PurchasesSent() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < http->sent.size(); ++i)
            if (PathOf(i) == "api/v1/shop-product-purchase") ++count;
        return count;
    }
    // The answer is followed by one frame, so its effects can be checked as soon as this returns.
    void Reply(std::size_t index, const std::string& body) {
        http->Answer(index, ScriptedHttpClient::Ok(body));
        Frames(1);
    }

    ShopManager* shop = nullptr;
    FakePlatform* platform = nullptr;
    std::vector<std::vector<int>> refreshes;
    std::vector<int> confirms;
    int adFreeEvents = 0;
    int adFreeScreens = 0;
};

TEST_F(ShopManagerTest, ProductsFollowTheChartListsAndItsFirstRows) {
    // The lists follow ProductType: 1, 2, 3, 4, 7 and 11 are packages, 5 and 8 gems, 6 mileage, 9
    // and 10 passes.
    ASSERT_EQ(shop->GetShopPackageDatas().size(), 6u);
    EXPECT_EQ(shop->GetShopPackageDatas()[0]->ShopData.ShopProductID, kAdFree);
    EXPECT_EQ(shop->GetShopGemDatas().size(), 2u);
    EXPECT_EQ(shop->GetShopMileageDatas().size(), 1u);
    EXPECT_EQ(shop->GetShopPassDatas().size(), 2u);
    EXPECT_EQ(shop->GetShopProductInfo(999), nullptr);
    // Compares pointers: the chart row returned is the one held inside the product, not a copy.
    EXPECT_EQ(shop->GetShopData(kDaily), &P(kDaily).ShopData);
    EXPECT_EQ(shop->AdFreePackages().count(kAdFree), 1u);
    // No server record has been merged yet, so a product starts out enabled.
    EXPECT_TRUE(P(kDaily).IsEnable);
}

TEST_F(ShopManagerTest, TheMergeRenewsLimitsAndCooldownsOnTheServerClock) {
    // count and enabled describe the product after the merge, and listed tells whether the merge
    // sent a refresh message at all.
    struct Case {
        const char* name;
        ShopProductInfo_ServerData record;
        int count;
        bool enabled;
        bool listed;
    };
    const Case cases[] = {
        {"daily under its limit", Record(kDaily, 1, kNow + 100), 1, true, true},
        {"daily at its limit", Record(kDaily, 2, kNow + 100), 2, false, true},
        {"limit 0 is no limit", Record(kUnlimited, 40, kNow + 100), 40, true, true},
        {"once, bought", Record(kOnce, 1), 1, false, true},
        {"never renewed: not merged", Record(kNever, 3), 0, true, false},
        {"ad cooling down", Record(kAdGems, 1, kNow + 100, kNow + 30), 1, false, true},
        {"unknown product", Record(999, 1), 0, true, false},
    };
    // The cases run in order on one manager. kDaily comes twice, with 1 and then 2 purchases, and
    // must end at 2: a record replaces the count and is not added to it.
    for (const Case& c : cases) {
        refreshes.clear();
        shop->RefreshShopproductList({c.record});
        // Product 999 is not in the chart, so for that case the lookup gives null and just the
        // missing refresh is checked.
        if (ShopManager::Product p = shop->GetShopProductInfo(c.record.shop_product_id)) {
            EXPECT_EQ(p->PurchaseCount, c.count) << c.name;
            EXPECT_EQ(p->IsEnable, c.enabled) << c.name;
        }
        EXPECT_EQ(!refreshes.empty(), c.listed) << c.name;
    }
    // A record of a period that is over is read as a new period: its count is ignored.
    SetServerTime(kNow + 200);
    // The clock stands at kNow + 200 and the record's period ended at kNow + 100. Its 2 purchases
    // would fill the limit of 2, but they belong to the old period.
    shop->RefreshShopproductList({Record(kDaily, 2, kNow + 100)});
    EXPECT_EQ(P(kDaily).PurchaseCount, 0);
    EXPECT_TRUE(P(kDaily).IsEnable);
    // A product once bought is never enabled again.
    shop->RefreshShopproductList({Record(kOnce, 0)});
    // The loop above merged this product with a count of 1. The record with 0 does not undo that.
    EXPECT_FALSE(P(kOnce).IsEnable);
}

TEST_F(ShopManagerTest, TheAdFreePackageTurnsTheEntitlementOnOnce) {
    // The active record arrives three times, twice in one list and once more in a second call, yet
    // the event and the screen message are each counted once.
    shop->RefreshShopproductList({Record(kAdFree, 1, 0, 0, true), Record(kAdFree, 1, 0, 0, true)});
    shop->RefreshShopproductList({Record(kAdFree, 1, 0, 0, true)});
    EXPECT_TRUE(Define::IsAdFree);
    EXPECT_EQ(adFreeEvents, 1);
    EXPECT_EQ(adFreeScreens, 1);
    // Owned but not active: nothing.
    Define::IsAdFree = false;
    shop->RefreshShopproductList({Record(kAdFree, 1)});
    // The flag was put back by hand, so a switch would show here. The record has a purchase count
    // of 1, but active is false, and that leaves the flag alone.
    EXPECT_FALSE(Define::IsAdFree);
}

TEST_F(ShopManagerTest, TheTickCountsAnAdCooldownDownAndKeepsASoldOutProductShut) {
    // One purchase of the two allowed, so it is the cooldown until kNow + 2 that shuts the
    // product, not its limit.
    shop->RefreshShopproductList({Record(kAdGems, 1, kNow + 1000, kNow + 2)});
    ASSERT_FALSE(P(kAdGems).IsEnable);
    refreshes.clear();
    shop->RefreshShopState();
    EXPECT_FALSE(P(kAdGems).IsEnable);
    ASSERT_EQ(refreshes.size(), 1u) << "a waiting ad product is listed every second";
    SetServerTime(kNow + 3);
    // At kNow + 3 the cooldown is over and the count is still 1 of 2, so the tick opens the
    // product.
    shop->RefreshShopState();
    EXPECT_TRUE(P(kAdGems).IsEnable);

    // At its limit the cooldown's end does not open it: an ad would buy nothing.
    shop->RefreshShopproductList({Record(kAdGems, 2, kNow + 1000, kNow + 5)});
    ASSERT_FALSE(P(kAdGems).IsEnable);
    SetServerTime(kNow + 10);
    shop->RefreshShopState();
    EXPECT_FALSE(P(kAdGems).IsEnable);
    // Its period's end renews it.
    SetServerTime(kNow + 1001);
    // kNow + 1001 is past the period end at kNow + 1000. The count returns to 0, and the cooldown
    // that ended at kNow + 5 no longer holds the product shut.
    shop->RefreshShopState();
    EXPECT_EQ(P(kAdGems).PurchaseCount, 0);
    EXPECT_TRUE(P(kAdGems).IsEnable);
}

TEST_F(ShopManagerTest, TheDailyResetRenewsPeriodsThatHaveEnded) {
    // One product for each outcome: the daily period ends at the reset, the weekly one runs on to
    // kNow + 900, and the ad product's period ends at the reset while its cooldown lasts until
    // kNow + 300.
    shop->RefreshShopproductList(
        {Record(kDaily, 2, kNow + 100), Record(kMileage, 3, kNow + 900), Record(kAdGems, 1, kNow + 100, kNow + 300)});
    refreshes.clear();
    // The server clock still stands at kNow, so it is the time passed in that decides. A period
    // ending exactly at that time counts as over.
    shop->OnRefreshInitServer(kNow + 100);
    EXPECT_EQ(P(kDaily).PurchaseCount, 0);
    EXPECT_TRUE(P(kDaily).IsEnable);
    EXPECT_EQ(P(kMileage).PurchaseCount, 3) << "its week is not over";
    EXPECT_EQ(P(kAdGems).PurchaseCount, 0);
    EXPECT_FALSE(P(kAdGems).IsEnable) << "its cooldown outlasts the reset";
    ASSERT_EQ(refreshes.size(), 1u);
    // The four are products 2, 4 and 5, which are daily, and 6, which is weekly. Products of type
    // Once or None are left out.
    EXPECT_EQ(refreshes[0].size(), 4u);  // every renewing product, renewed or not
}

TEST_F(ShopManagerTest, PurchasesAreRefusedSilentlyWhenTheyCannotGoThrough) {
    SetWallet(kGem, 100);
    shop->DoBuyShopProduct(shop->GetShopProductInfo(kNever));  // 500 gems
    shop->RefreshShopproductList({Record(kDaily, 2, kNow + 100)});
    shop->DoBuyShopProduct(shop->GetShopProductInfo(kDaily));  // at its limit
    shop->RefreshShopproductList({Record(kAdGems, 0, kNow + 100, kNow + 50)});
    shop->DoBuyShopProduct(shop->GetShopProductInfo(kAdGems));  // cooling down
    shop->DoBuyShopProduct(nullptr);
    // None of the four calls above sent a request: too few gems, limit reached, cooldown running,
    // no product.
    EXPECT_EQ(PurchasesSent(), 0u);

    shop->RefreshShopproductList({Record(kUnlimited, 40, kNow + 100)});
    // A limit of 0 lets the purchase through although 40 are on record. The request is left
    // unanswered on purpose, so that the next call meets a purchase still under way.
    shop->DoBuyShopProduct(shop->GetShopProductInfo(kUnlimited));  // no limit
    shop->DoBuyShopProduct(shop->GetShopProductInfo(kFree));       // one is outstanding
    ASSERT_EQ(PurchasesSent(), 1u);
    EXPECT_TRUE(shop->IsBuying());
    // A free product has no store order behind it, so the token goes out empty. The key has to be
    // matched with the spelling that is sent.
    EXPECT_NE(BodyOf(0).find(R"("purchase_transation_token":"")"), std::string::npos) << BodyOf(0);
}

TEST_F(ShopManagerTest, TheEntryConfirmsPricedProductsAndBuysAdAndFreeOnesAtOnce) {
    SetWallet(kMileageItem, 40);
    shop->BuyShopProduct(shop->GetShopProductInfo(kMileage), "");  // 50 mileage: not even asked
    EXPECT_TRUE(confirms.empty());
    // 60 covers the price of 50, so the same call as before now reaches the confirmation popup.
    SetWallet(kMileageItem, 60);
    shop->BuyShopProduct(shop->GetShopProductInfo(kMileage), "");
    shop->BuyShopProduct(shop->GetShopProductInfo(kAdPass), "pass");  // buys the ad-free package
    shop->BuyShopProduct(shop->GetShopProductInfo(kLostTarget), "");  // names no product: refused
    // The pass row 9 has RewardShopProductID 1, so its popup shows product 1. Row 10 points at 77,
    // which kShop does not contain, and adds no entry.
    EXPECT_EQ(confirms, (std::vector<int>{kMileage, kAdFree}));
    // Asking for confirmation sends nothing by itself; the free product below goes out without a
    // popup.
    EXPECT_EQ(PurchasesSent(), 0u);
    shop->BuyShopProduct(shop->GetShopProductInfo(kFree), "");
    EXPECT_EQ(PurchasesSent(), 1u);
}

TEST_F(ShopManagerTest, MoneyGoesThroughThePlatformAndTheServerReplyIsMerged) {
    SetWallet(kGem, 5);
    // Fixes the starting amount, so that the 77 at the end can be seen to come from the server's
    // reply.
    ASSERT_EQ(PlayerDataManager::Instance()->GetGoodsAmount(kGem), 5);
    // A product paid with money goes to the platform under its ProductID. No purchase request is
    // sent to the game server at this point.
    shop->DoBuyShopProduct(shop->GetShopProductInfo(kPayGems));
    EXPECT_EQ(PurchasesSent(), 0u);
    EXPECT_EQ(platform->calls.back(), "purchase store.gems");
    // When the platform reports success, the shop asks the server for the full list of purchases,
    // which is the last request sent.
    shop->onPurchaseSuccess({"order-1", "store.gems", "1200", "KRW"});
    ASSERT_FALSE(http->sent.empty());
    EXPECT_EQ(PathOf(http->sent.size() - 1), "api/v1/shop-product-purchase-get-all");

    shop->DoBuyShopProduct(shop->GetShopProductInfo(kFree));
    std::size_t purchase = http->sent.size() - 1;
    // A refusal must end the purchase too. If IsBuying stayed true, the next DoBuyShopProduct
    // would be refused as one already under way.
    Reply(purchase, R"({"error_code": 7, "error_message": "no"})");
    EXPECT_FALSE(shop->IsBuying());
    shop->DoBuyShopProduct(shop->GetShopProductInfo(kDaily));
    // The reply carries a count of 2, which is the limit of kDaily, and a period end of kNow +
    // 500, which is still ahead, so the product is shut. The gem amount of 77 replaces the 5 held
    // before and is not added to it.
    Reply(http->sent.size() - 1,
          R"({"shop_product_list": [{"shop_product_id": 2, "purchase_count": 2, "init_timestamp": 1700000500}],
              "currency_list": [{"player_uid": 7, "currency_id": 201, "currency_amount": 77}]})");
    EXPECT_FALSE(shop->IsBuying());
    EXPECT_FALSE(P(kDaily).IsEnable);
    EXPECT_EQ(PlayerDataManager::Instance()->GetGoodsAmount(kGem), 77);
}

TEST_F(ShopManagerTest, AStoreOrderReportedAgainIsNeitherAnnouncedNorCountedTwice) {
    int notices = 0;
    app->GetBus().AddListener<Event::GlobalNoticeMsg>("", *server, [&](const Event::GlobalNoticeMsg&) { ++notices; });
    // Counts the requests sent to one path, so that each kind of request can be followed on its
    // own.
    auto sent = [this](std::string_view path) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < http->sent.size(); ++i)
            if (PathOf(i) == path) ++count;
        return count;
    };
    const PlatformPurchase order{"order-1", "store.gems", "1200", "KRW"};
    shop->DoBuyShopProduct(shop->GetShopProductInfo(kPayGems));
    shop->onPurchaseSuccess(order);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(sent("api/v1/shop-product-purchase-get-all"), 1u);
    // Taken as a baseline after the first order, so the check below measures just what the
    // repeated report adds.
    const std::size_t mailFetches = sent("api/v1/mail-get-all");

    // The store delivers the first order again while a second purchase is under way.
    shop->DoBuyShopProduct(shop->GetShopProductInfo(kPayGems));
    // The repeat has the id order-1 again. It gives no notice and no new purchase list, but one
    // more mail request.
    shop->onPurchaseSuccess(order);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(sent("api/v1/shop-product-purchase-get-all"), 1u);
    EXPECT_EQ(sent("api/v1/mail-get-all"), mailFetches + 1) << "the mailbox is asked again, which pays nothing";

    // Same product and price, but a new order id, so it is announced and the list is fetched. The
    // order id tells a repeat from a new purchase.
    shop->onPurchaseSuccess({"order-2", "store.gems", "1200", "KRW"});
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(sent("api/v1/shop-product-purchase-get-all"), 2u);
}

TEST_F(ShopManagerTest, TheStoresPricesReplaceTheChartsOnes) {
    // The fake holds the callback with which the shop waits for the store's details. The assertion
    // stops the test before an empty function would be called.
    ASSERT_TRUE(platform->details);
    // store.gems belongs to kPayGems, while store.other matches no row of kShop. The refresh
    // therefore lists one product.
    platform->details(true,
                      {{"store.gems", "1200", "KRW", "\u20A91,200", "", ""}, {"store.other", "", "", "x", "", ""}}, {});
    EXPECT_EQ(P(kPayGems).ShopData.SelectPrice, "\u20A91,200");
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0], (std::vector<int>{kPayGems}));
    // A failed request for details sends no refresh, so the count stays at 1.
    platform->details(false, {}, {1, "offline"});
    EXPECT_EQ(refreshes.size(), 1u);
}

}  // namespace
}  // namespace Varnholt::test
