// The shop paths: purchases by item, ad and for free within their limits and renewals, the list of
// products bought, and store orders credited once per order id before the platform reports them.

#include <fmt/format.h>

#include "base/json_record.h"
#include "net/records/live_records.h"
#include "server/rules/shop_rules.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// Products of the shipped shop chart.
constexpr int kAdFree = 1001, kGuidePackage = 1002, kDailyGift = 1003, kStarterPack = 1004, kAdGems = 2001,
              kForgeStones = 3001, kPhantomTicket = 3004;
// Item ids, not product ids: these are looked up in the balances of a reply.
constexpr int kGem = 201, kMileage = 203, kStoneEquip = 302;

// Purchases inside the game go through Buy with the player's bearer, while store orders go through
// Order with the member's sign-in token in the body and no bearer. Bought asks the server for the
// player's products, but Mails and SetAmount use the store file directly, each over a short
// connection of its own.
class ShopPaths : public ServerFixture {
protected:
    void SetUp() override { player = NewPlayer(); }

    ShopProductPurchaseResponse Buy(int productId) {
        ServerReply reply =
            Post("api/v1/shop-product-purchase",
                 fmt::format(R"({{"player_uid":{},"shop_product_id":{},"purchase_transation_token":""}})",
                             player.playerUid, productId),
                 player.bearer);
        return base::FromJson<ShopProductPurchaseResponse>(reply.body, "reply", nullptr)
            .value_or(ShopProductPurchaseResponse{});
    }

    // An empty token argument means the player's own sign-in token, so tests of a bad token must
    // pass some other text.
    ServerReply Order(const std::string& productId, const std::string& orderId, const std::string& token = "") {
        return Post("sdk/v1/purchase",
                    fmt::format(R"({{"member_id":"{}","token":"{}","product_id":"{}","order_id":"{}"}})",
                                player.memberId, token.empty() ? player.signInToken : token, productId, orderId));
    }

    void SetAmount(int itemId, double amount) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore(db).SetAmount(player.playerUid, itemId, amount);
    }

    // Reads only mails of type 1, the kind in which a store order's goods arrive.
    std::vector<MailBoxInfo_ServerData> Mails() {
        SqlDatabase db(folder.path / "server.db");
        return PlayerStore::Tables().mails.Select(db, player.playerUid, "AND mailbox_type = 1");
    }

    std::vector<ShopProductInfo_ServerData> Bought() {
        ServerReply reply = Post("api/v1/shop-product-purchase-get-all",
                                 fmt::format(R"({{"player_uid":{}}})", player.playerUid), player.bearer);
        return base::FromJson<ShopProductPurchaseGetAllResponse>(reply.body, "reply", nullptr)
            .value_or(ShopProductPurchaseGetAllResponse{})
            .shop_product_list;
    }

    // Gives the balance after the purchase, not the change. An item the reply does not mention
    // gives -1, which cannot be mistaken for an empty balance.
    static double Amount(const ShopProductPurchaseResponse& reply, int itemId) {
        for (const auto& entry : reply.currency_list)
            if (entry.currency_id == itemId) return entry.currency_amount;
        return -1;
    }

    TestPlayer player;
};

TEST_F(ShopPaths, TheSamePaidOrderReportedTwiceIsCreditedOnce) {
    ServerReply first = Order("varnholt.package.1004", "TEST-order-1");
    EXPECT_EQ(Int(Body(first), "error_code"), 0) << first.body;
    ServerReply again = Order("varnholt.package.1004", "TEST-order-1");
    EXPECT_EQ(Int(Body(again), "error_code"), 0) << again.body;
    // The repeat is answered as a success and marked as credited before, so the reporting side
    // learns that the order is settled.
    EXPECT_NE(again.body.find("\"credited_before\":true"), std::string::npos) << again.body;

    std::vector<MailBoxInfo_ServerData> mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].shop_product_id, kStarterPack);
    // The mail carries the order id, which ties the goods to the one order that paid for them.
    EXPECT_EQ(mails[0].transaction_id, "TEST-order-1");
    std::vector<ShopProductInfo_ServerData> bought = Bought();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].purchase_count, 1);
    // Both counts stay at 1 after two reports: the repeat neither used up the limit nor added to
    // the total.
    EXPECT_EQ(bought[0].purchase_accumulate_count, 1);

    // A second order of a product sold once is refused, and credits nothing.
    EXPECT_EQ(Int(Body(Order("varnholt.package.1004", "TEST-order-2")), "error_code"),
              static_cast<int>(ErrorCode::BadValue));
    EXPECT_EQ(Mails().size(), 1u);
}

TEST_F(ShopPaths, StoreOrdersNeedTheMembersSignInAndAStoreProduct) {
    // The token is the only proof of who is ordering, so a wrong one is refused with a code of its
    // own, apart from the wrong product and the empty order id below.
    EXPECT_EQ(Int(Body(Order("varnholt.package.1004", "TEST-x", "not-a-token")), "error_code"),
              static_cast<int>(ErrorCode::SignInRefused));
    EXPECT_EQ(Int(Body(Order("varnholt.nothing", "TEST-y")), "error_code"), static_cast<int>(ErrorCode::BadValue));
    // Orders are told apart by their id, so one without an id is refused.
    EXPECT_EQ(Int(Body(Order("varnholt.package.1004", "")), "error_code"), static_cast<int>(ErrorCode::BadValue));
    EXPECT_TRUE(Mails().empty());
}

TEST_F(ShopPaths, TheAdFreePackageIsActiveOnceBought) {
    ASSERT_EQ(Int(Body(Order("varnholt.package.1001", "TEST-adfree")), "error_code"), 0);
    std::vector<ShopProductInfo_ServerData> bought = Bought();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].shop_product_id, kAdFree);
    EXPECT_TRUE(bought[0].is_active);
}

TEST_F(ShopPaths, PaidProductsAndProductsBoughtThroughAnotherAreRefusedHere) {
    // The starter pack is sold by store order, as the tests above do it, so asking for it on this
    // path must give BadValue and no product record.
    for (int product : {kStarterPack, 9001, 999999}) {
        ShopProductPurchaseResponse reply = Buy(product);
        EXPECT_EQ(reply.error_code, static_cast<int>(ErrorCode::BadValue)) << product;
        EXPECT_TRUE(reply.shop_product_list.empty());
    }
}

TEST_F(ShopPaths, AFreeProductPaysItsRewardsAndItsDailyLimitRenewsAtMidnight) {
    // From zero, the balance in the reply is the reward itself: 20 after the first purchase and 40
    // after the second.
    SetAmount(kGem, 0);
    ShopProductPurchaseResponse reply = Buy(kDailyGift);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    EXPECT_EQ(Amount(reply, kGem), 20);
    ASSERT_EQ(reply.shop_product_list.size(), 1u);
    EXPECT_EQ(reply.shop_product_list[0].purchase_count, 1);
    EXPECT_EQ(reply.shop_product_list[0].init_timestamp, kStart + 14 * 3600);  // the next midnight, UTC
    EXPECT_EQ(Buy(kDailyGift).error_code, static_cast<int>(ErrorCode::BadValue));

    // 10:00 plus 14 hours lands exactly on the end of the period, and the limit is already renewed
    // at that very second.
    clock->Advance(14 * 3600);
    reply = Buy(kDailyGift);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    EXPECT_EQ(reply.shop_product_list[0].purchase_count, 1);
    // The renewal restarts the count within the period at 1, while the running total goes on to 2.
    EXPECT_EQ(reply.shop_product_list[0].purchase_accumulate_count, 2);
    EXPECT_EQ(Amount(reply, kGem), 40);
}

TEST_F(ShopPaths, AnItemProductSpendsItsPriceOrIsRefusedUntouched) {
    // One short of the price: the purchase below takes 50, from 200 down to 150.
    SetAmount(kMileage, 49);
    EXPECT_EQ(Buy(kForgeStones).error_code, static_cast<int>(ErrorCode::NotEnoughGoods));
    SetAmount(kMileage, 200);
    SetAmount(kStoneEquip, 0);
    ShopProductPurchaseResponse reply = Buy(kForgeStones);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    EXPECT_EQ(Amount(reply, kMileage), 150);
    EXPECT_EQ(Amount(reply, kStoneEquip), 100);
    // A weekly product renews on the next Monday: 2026-01-01 was a Thursday.
    reply = Buy(kPhantomTicket);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    // 14 hours lead to Friday 00:00, and three more days to Monday 5 January, 00:00.
    EXPECT_EQ(reply.shop_product_list[0].init_timestamp, kStart + 14 * 3600 + 3 * 86400);
}

TEST_F(ShopPaths, AnAdProductWaitsForItsCooldown) {
    ShopProductPurchaseResponse reply = Buy(kAdGems);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    // The wait is stored as the moment it ends, 300 seconds after the purchase.
    EXPECT_EQ(reply.shop_product_list[0].expired_ad_timestamp, kStart + 300);
    EXPECT_EQ(Buy(kAdGems).error_code, static_cast<int>(ErrorCode::BadValue));
    // One second past the wait. The count of 2 below shows that the earlier refusal came from the
    // cooldown and not from a limit of one.
    clock->Advance(301);
    reply = Buy(kAdGems);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    EXPECT_EQ(reply.shop_product_list[0].purchase_count, 2);
}

TEST_F(ShopPaths, TheListHoldsOnlyProductsReallyBought) {
    // A new player's list is empty: products on sale but not bought do not appear as records with
    // a count of 0.
    EXPECT_TRUE(Bought().empty());
    ASSERT_EQ(Buy(kGuidePackage).error_code, 0);
    std::vector<ShopProductInfo_ServerData> bought = Bought();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].shop_product_id, kGuidePackage);
    EXPECT_EQ(Buy(kGuidePackage).error_code, static_cast<int>(ErrorCode::BadValue));  // once, for good
}

// Calls the period rule directly, with no server or folder. The moment is passed in as an
// argument, so the clock can stand at 0 and serve for its UTC offset.
TEST(ShopPeriods, EachRenewalEndsAtALocalMidnight) {
    ManualServerClock clock(0, 9 * 3600);           // UTC+9
    double thursdayNoon = 1767225600.0 + 3 * 3600;  // 2026-01-01 12:00 local
    // Local 1 January began nine hours before UTC midnight, at 15:00 UTC on 31 December. One day
    // later is 2 January 00:00 local, from which the weekly and monthly ends below are counted: 2
    // + 3 gives the 5th, and 30 days more give 1 February.
    double midnight = 1767225600.0 - 9 * 3600 + 86400;
    struct Case {
        PurchaseLimitRenewTypeNameEnum renew;
        double end;
    } cases[] = {
        {PurchaseLimitRenewTypeNameEnum::Daily, midnight},
        {PurchaseLimitRenewTypeNameEnum::Weekly, midnight + 3 * 86400},    // Monday 5 January
        {PurchaseLimitRenewTypeNameEnum::Monthly, midnight + 30 * 86400},  // 1 February
        {PurchaseLimitRenewTypeNameEnum::Once, 0},
        {PurchaseLimitRenewTypeNameEnum::None, 0},
    };
    // Once and None expect 0, the mark for a limit that does not renew.
    for (const Case& c : cases)
        EXPECT_EQ(ShopPeriodEnd(clock, c.renew, thursdayNoon), c.end) << static_cast<int>(c.renew);
}

}  // namespace
}  // namespace server::test
