// The shop: purchases paid with an item, an ad or nothing, the list of products bought, and the test
// platform's store, which credits a paid order (purchase record and mail) once per order id before the
// platform reports it, and lists the store's products with their prices.

#include <fmt/format.h>
#include <boost/describe/class.hpp>

#include <cmath>

#include "data/charts/chart_tables.h"
#include "data/charts/shop_local_chart.h"
#include "net/records/endpoint_paths.h"
#include "net/records/live_records.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/owned_entries.h"
#include "server/rules/shop_rules.h"
#include "server/storage/account_store.h"
#include "server/storage/player_store.h"
#include "server/storage/shop_order_store.h"

namespace server {

// A report from the platform that an order was paid. It carries the member's own token because its
// route is open, and CreditOrder has to establish who the member is by itself.
struct SdkPurchaseRequest {
    std::string member_id;
    std::string token;  ///< the member's sign-in token
    std::string product_id;
    std::string order_id;
};
// Described structs expose only the members listed here, so a new field must be added to this list
// as well as to the struct.
BOOST_DESCRIBE_STRUCT(SdkPurchaseRequest, (), (member_id, token, product_id, order_id))

struct SdkPurchaseResponse {
    // The handlers in this area leave the error fields at their defaults and signal a refusal by
    // throwing, so a reply they return always carries code 0.
    int error_code = 0;
    std::string error_message;
    std::string game_message;
    std::string order_id;
    bool credited_before = false;  ///< the order had been credited by an earlier report
};
BOOST_DESCRIBE_STRUCT(SdkPurchaseResponse, (), (error_code, error_message, game_message, order_id, credited_before))

struct SdkStoreProductsRequest {};
// Even without members the struct is described, so it can be used like the other request types.
BOOST_DESCRIBE_STRUCT(SdkStoreProductsRequest, (), ())

struct SdkStoreProduct {
    // This is the chart's text ProductID, the one CreditOrder matches, and not the numeric
    // ShopProductID that in-game purchases use.
    std::string product_id;
    // The price is plain digits for programs and price_text is the same amount for display: 5500
    // gives "5500" here and "₩5,500" there.
    std::string price;
    std::string currency;
    std::string price_text;
    std::string title;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(SdkStoreProduct, (), (product_id, price, currency, price_text, title, description))

struct SdkStoreProductsResponse {
    int error_code = 0;
    std::string error_message;
    std::string game_message;
    std::vector<SdkStoreProduct> products;
};
BOOST_DESCRIBE_STRUCT(SdkStoreProductsResponse, (), (error_code, error_message, game_message, products))

namespace {

using namespace Varnholt;

/// Order ids are the platform's; a bounded length keeps a forged one from filling the store.
constexpr std::size_t kLongestOrderId = 128;

// Fetches the shop chart or refuses the request, so callers never handle a null chart.
const ShopLocalChart& Chart(RequestContext& context) {
    const ShopLocalChart* chart = context.content.Tables().Get<ShopLocalChart>();
    if (!chart) throw Refusal(ErrorCode::BadValue, "the shop chart is missing");
    return *chart;
}

/// Won as the store shows it: "₩5,500".
std::string WonText(double price) {
    // Negative prices become 0 before rounding, so the digits never start with a minus sign that
    // the grouping below would count as a digit.
    auto whole = static_cast<long long>(std::llround(std::max(price, 0.0)));
    std::string digits = std::to_string(whole);
    // Commas go in from the right, so the positions still to come don't shift: 1234567 becomes
    // 1234,567 and then 1,234,567. With three digits or fewer the loop never runs.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return "\u20A9" + digits;
}

// Handles purchases made inside the game. The row's cost type decides what is checked and charged,
// and every refusal based on the row comes before anything is spent.
ShopProductPurchaseResponse Purchase(const ShopProductPurchaseRequest& request, RequestContext& context) {
    // The store's purchase token belongs to store purchases, which never come this way; it is not read.
    const ShopData* row = Chart(context).GetShopData(request.shop_product_id);
    if (!row) throw Refusal(ErrorCode::BadValue, fmt::format("there is no shop product {}", request.shop_product_id));
    // A row that points to another product is not sold under its own id; the refusal names the id
    // to use.
    if (row->RewardShopProductID != 0)
        throw Refusal(ErrorCode::BadValue, fmt::format("shop product {} is bought as product {}", row->ShopProductID,
                                                       row->RewardShopProductID));
    ProductCostTypeNameEnum cost = row->ProductCostTypeNameEnum;
    // Money products must go through CreditOrder, which ties them to a verified member and an
    // order id. Letting them through here would hand them out unpaid.
    if (cost == ProductCostTypeNameEnum::Pay)
        throw Refusal(ErrorCode::BadValue, "products bought with money are credited by the store");
    // Any other cost type is refused by name, so a row with no usable price can't fall through and
    // be given away as free.
    if (cost != ProductCostTypeNameEnum::Item && cost != ProductCostTypeNameEnum::Ad &&
        cost != ProductCostTypeNameEnum::Free)
        throw Refusal(ErrorCode::BadValue, fmt::format("shop product {} has no price", row->ShopProductID));

    ShopProductInfo_ServerData record = ShopRecord(context, request.player_uid, *row);
    // The limit is checked before payment, so a product already used up takes nothing from the
    // player.
    CheckShopLimit(*row, record);
    ShopProductPurchaseResponse reply;
    // The wait applies to ad products only, and a purchase at exactly the stored time is allowed.
    if (cost == ProductCostTypeNameEnum::Ad && context.now < record.expired_ad_timestamp)
        throw Refusal(ErrorCode::BadValue, "the next ad purchase is not ready yet");
    // Only item products are charged; ad and free ones go straight on to counting and delivery.
    if (cost == ProductCostTypeNameEnum::Item)
        SpendItem(context, request.player_uid, row->CostItemID, row->CostAmount, reply.currency_list);
    CountShopPurchase(context, request.player_uid, *row, record);
    // The payment and the goods share one currency list, so the reply covers both what was spent
    // and what was received.
    PayShopProduct(context, request.player_uid, *row, reply.currency_list, reply.mailbox_list);
    reply.shop_product_list.push_back(record);
    return reply;
}

ShopProductPurchaseGetAllResponse PurchaseList(const ShopProductPurchaseGetAllRequest& request,
                                               RequestContext& context) {
    ShopProductPurchaseGetAllResponse reply;
    // Records that exist without a counted purchase are filtered out, so the list holds only
    // products actually bought.
    reply.shop_product_list =
        PlayerStore::Tables().shopProducts.Select(context.db, request.player_uid, "AND purchase_accumulate_count > 0");
    return reply;
}

// Credits a paid order at most once. The member is verified first, then an earlier credit is
// looked up, and only a new order goes on to the product, the limit, the goods and finally the
// order record.
SdkPurchaseResponse CreditOrder(const SdkPurchaseRequest& request, RequestContext& context) {
    if (request.order_id.empty() || request.order_id.size() > kLongestOrderId)
        throw Refusal(ErrorCode::BadValue, "the order id is missing or too long");
    // An empty member id is refused without asking the account store; otherwise the token must
    // verify for exactly this member.
    if (request.member_id.empty() || !context.accounts.VerifySignIn(request.member_id, request.token))
        throw Refusal(ErrorCode::SignInRefused, "the purchase names no signed-in member");
    std::optional<int> player = context.players.PlayerOfMember(request.member_id);
    if (!player) throw Refusal(ErrorCode::NoAccount, "the member has no player to credit");

    ShopOrderStore orders(context.db);
    SdkPurchaseResponse reply;
    reply.order_id = request.order_id;
    // This lookup must come before the limit check: a repeated report of a credited order has to
    // succeed even if that very order used up the product's limit.
    if (std::optional<ShopOrder> known = orders.Find(request.order_id)) {
        // Order ids are shared by all players, so a known one counts as a repeat only for the
        // player it was credited to.
        if (known->playerUid != *player) throw Refusal(ErrorCode::BadValue, "that order belongs to another player");
        reply.credited_before = true;
        return reply;
    }
    const ShopData* row = nullptr;
    // The loops run to the end, but the test for an empty row keeps the first match, so on a
    // duplicate product id the earlier list wins. Only products priced in money qualify.
    for (const auto* list : {&Chart(context).GetPackageData(), &Chart(context).GetGemData(),
                             &Chart(context).GetMileageData(), &Chart(context).GetPassData()})
        for (const ShopData* candidate : *list)
            if (!row && candidate && candidate->ProductID == request.product_id &&
                candidate->ProductCostTypeNameEnum == ProductCostTypeNameEnum::Pay)
                row = candidate;
    if (!row) throw Refusal(ErrorCode::BadValue, fmt::format("the store sells no {}", request.product_id));

    ShopProductInfo_ServerData record = ShopRecord(context, *player, *row);
    // Paid orders obey the same limit as in-game purchases; one over the limit is refused before
    // any goods are sent.
    CheckShopLimit(*row, record);
    CountShopPurchase(context, *player, *row, record);
    // The goods wait in the shop mailbox; a pass opens its second track through the purchase record.
    if (row->ProductTypeEnum != ProductTypeNameEnum::Pass) ShopProductMail(context, *player, *row, 1, request.order_id);
    // The order is kept only once everything above has succeeded. A refused order never reaches
    // this line, so a later report of it runs through all the checks again.
    orders.Keep(request.order_id, {*player, row->ShopProductID}, context.now);
    return reply;
}

// Lists products from the same four chart lists and with the same money test as CreditOrder, so
// what is offered here can also be found there. Keep the two in step when changing either.
SdkStoreProductsResponse StoreProducts(const SdkStoreProductsRequest&, RequestContext& context) {
    SdkStoreProductsResponse reply;
    for (const auto* list : {&Chart(context).GetPackageData(), &Chart(context).GetGemData(),
                             &Chart(context).GetMileageData(), &Chart(context).GetPassData()})
        for (const ShopData* row : *list) {
            if (!row || row->ProductCostTypeNameEnum != ProductCostTypeNameEnum::Pay) continue;
            // Clamped and rounded exactly as WonText does it, so the plain price and the displayed
            // one can't disagree.
            auto won = static_cast<long long>(std::llround(std::max(row->PriceKRW, 0.0)));
            reply.products.push_back({row->ProductID, std::to_string(won), "KRW", WonText(row->PriceKRW),
                                      row->ProductName, row->ProductTitle});
        }
    return reply;
}

}  // namespace

void AddShopArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Shop_Product_Purchase),
               TypedRoute<ShopProductPurchaseRequest, ShopProductPurchaseResponse>(Access::Bearer, Purchase));
    routes.Add(
        std::string(EndpointPaths::API_Shop_Product_Purchase_Get_All),
        TypedRoute<ShopProductPurchaseGetAllRequest, ShopProductPurchaseGetAllResponse>(Access::Bearer, PurchaseList));
    // Both store routes are open rather than bearer; CreditOrder makes up for it by verifying the
    // member's token, while the product list reads only chart data.
    routes.Add("sdk/v1/purchase", TypedRoute<SdkPurchaseRequest, SdkPurchaseResponse>(Access::Open, CreditOrder));
    routes.Add("sdk/v1/store-products",
               TypedRoute<SdkStoreProductsRequest, SdkStoreProductsResponse>(Access::Open, StoreProducts));
}

}  // namespace server
