// The stand-in's store: a test sheet that pays, fails or cancels, and the game server, which credits a
// paid order before the platform reports it, and lists the store's products and prices.

#include <fmt/format.h>

#include "base/json_reader.h"
#include "base/json_value.h"
#include "base/log.h"
#include "engine/platform/http_client.h"
#include "engine/platform/secure_random.h"
#include "sdk/platform/local_game_platform.h"

namespace Varnholt {
namespace {

// Runs a test purchase and fetches the product list, both through PostJson, which sends a body to
// the game server and hands back the parsed reply or an error. Purchase shows the sheet,
// CreditPurchase asks the server to credit the order, and the outcome reaches the listener through
// the shared report queue. m_purchasing is held from the opening of the sheet until cancel,
// failure or success. GetPurchaseDetailListAsync fills m_storeItems, from which the other two take
// prices, so a purchase made before any listing has none.
constexpr double kStoreTimeout = 10.0;
constexpr std::size_t kOrderIdBytes = 16;

// A missing member gives an empty string. Callers use that as "absent": PostJson falls back to its
// own message, and the product list drops a row without an id.
std::string Text(const base::JsonReader& reader, std::string_view key) {
    std::string text;
    if (std::optional<base::JsonReader> member = reader.Member(key)) member->Read(text);
    return text;
}

}  // namespace

void LocalGamePlatform::PostJson(const std::string& route, const std::string& body,
                                 std::function<void(const base::JsonValue* reply, const PlatformError* error)> done) {
    std::string base = m_setup.serverAddress ? m_setup.serverAddress() : std::string();
    if (!m_setup.http || base.empty()) {
        PlatformError error{PlatformErrorCode::kNetworkNotInitialised, "the platform has no network"};
        Post([done, error](GamePlatformListener&) { done(nullptr, &error); });
        return;
    }
    engine::HttpRequest request;
    request.method = "POST";
    request.url = base + route;
    request.headers.Set("Content-Type", "application/json");
    request.body = body;
    request.timeoutSeconds = kStoreTimeout;
    std::weak_ptr<bool> alive = m_alive;
    // Only the weak pointer is captured here, but done usually holds the platform itself, so the
    // check must come before every call to it.
    m_setup.http->Send(std::move(request), [alive, done](engine::HttpResult result) {
        if (alive.expired()) return;
        if (!result.HasResponse()) {
            PlatformError error{PlatformErrorCode::kNetworkError, result.error};
            done(nullptr, &error);
            return;
        }
        std::optional<base::JsonValue> reply = base::JsonValue::Parse(result.body, "the store's reply", nullptr);
        std::int64_t code = 0;
        if (reply)
            if (std::optional<base::JsonReader> member = reply->Member("error_code")) member->Read(code);
        // A reply must pass three tests: a good status, a body that parses, and an error_code of 0
        // or none. Status 200 with error_code 7 and "sold out" is refused with "sold out"; status
        // 500 without JSON gives "the store refused the request (HTTP 500)".
        if (!result.IsSuccess() || !reply || code != 0) {
            std::string message = reply ? Text(reply->Reader(), "error_message") : std::string();
            if (message.empty()) message = fmt::format("the store refused the request (HTTP {})", result.status);
            PlatformError error{PlatformErrorCode::kRefused, message};
            done(nullptr, &error);
            return;
        }
        // The reply belongs to this callback, so done must copy what it wants to keep. It is null
        // whenever an error is given.
        done(&*reply, nullptr);
    });
}

void LocalGamePlatform::Purchase(const std::string& storeProductId) {
    if (!m_user) {
        ReportPurchaseFailure({PlatformErrorCode::kRefused, "nobody is signed in to pay"});
        return;
    }
    if (m_purchasing) {
        base::Warn("a test purchase is under way; {} waits for it to end", storeProductId);
        return;
    }
    if (!m_setup.showSheet) {
        CreditPurchase(storeProductId);
        return;
    }
    // Set before the sheet opens, so a second Purchase is turned away while the player chooses.
    m_purchasing = true;
    std::string price;
    for (const PlatformPurchaseItem& item : m_storeItems)
        if (item.productId == storeProductId) price = item.priceWithCurrency;
    std::weak_ptr<bool> alive = m_alive;
    PlatformTestSheet sheet;
    sheet.titleKey = "Platform_Test_Purchase_Title";
    // A listed product shows its id with the price on the next line, such as "gems_100" above
    // "$4.99"; an unlisted one shows the id alone.
    sheet.body = price.empty() ? storeProductId : fmt::format("{}\n{}", storeProductId, price);
    sheet.buttons.push_back({"Platform_Test_Purchase_Pay", [this, alive, storeProductId] {
                                 // Pay leaves m_purchasing set, because the purchase is not over
                                 // until the server has answered.
                                 if (!alive.expired()) CreditPurchase(storeProductId);
                             }});
    sheet.buttons.push_back({"Platform_Test_Purchase_Fail", [this, alive] {
                                 if (alive.expired()) return;
                                 ReportPurchaseFailure({PlatformErrorCode::kRefused, "the test purchase was declined"});
                             }});
    sheet.buttons.push_back({"Platform_Test_Cancel", [this, alive] {
                                 if (alive.expired()) return;
                                 m_purchasing = false;
                                 Post([](GamePlatformListener& listener) { listener.onPurchaseCancel(); });
                             }});
    m_setup.showSheet(std::move(sheet));
}

// Releases m_purchasing together with the report, so the failure paths cannot leave later
// purchases blocked.
void LocalGamePlatform::ReportPurchaseFailure(PlatformError error) {
    m_purchasing = false;
    Post([error](GamePlatformListener& listener) { listener.onPurchaseFailure(error); });
}

void LocalGamePlatform::CreditPurchase(const std::string& storeProductId) {
    // Set here too, for the path without a sheet, where Purchase has not set it.
    m_purchasing = true;
    PlatformPurchase purchase;
    purchase.orderId = "TEST-" + engine::SecureRandomHex(kOrderIdBytes);
    purchase.productId = storeProductId;
    // A product that was not in the last listing is still credited, but its price and currency are
    // reported empty.
    for (const PlatformPurchaseItem& item : m_storeItems)
        if (item.productId == storeProductId) {
            purchase.price = item.price;
            purchase.currency = item.currency;
        }
    base::JsonValue body;
    // The player may have logged out while the sheet was open, so m_user is tested again and empty
    // strings are sent if it is gone.
    body.Set("member_id", m_user ? m_user->memberId : std::string());
    body.Set("token", m_user ? m_user->token : std::string());
    body.Set("product_id", storeProductId);
    body.Set("order_id", purchase.orderId);
    // Success is reported only once the server has credited the order; a lost answer is a failure,
    // and the order id makes a second report of the same order harmless.
    PostJson("sdk/v1/purchase", body.Dump(), [this, purchase](const base::JsonValue*, const PlatformError* error) {
        if (error) {
            ReportPurchaseFailure(*error);
            return;
        }
        m_purchasing = false;
        Post([purchase](GamePlatformListener& listener) { listener.onPurchaseSuccess(purchase); });
    });
}

void LocalGamePlatform::GetPurchaseDetailListAsync(PurchaseDetailsCallback done) {
    // With nobody to answer, no request is made, and m_storeItems stays as it was.
    if (!done) return;
    PostJson("sdk/v1/store-products", "{}", [this, done](const base::JsonValue* reply, const PlatformError* error) {
        if (error) {
            done(false, {}, *error);
            return;
        }
        std::vector<PlatformPurchaseItem> items;
        // A reply without a products array still counts as success, with an empty list.
        if (std::optional<base::JsonReader> list = reply->Member("products"); list && list->IsArray())
            for (std::size_t i = 0; i < list->Size(); ++i) {
                base::JsonReader row = list->At(i);
                // The values follow the field order of PlatformPurchaseItem, so "price_text" lands
                // in priceWithCurrency. All six are strings, so a wrong order would still compile.
                PlatformPurchaseItem item{Text(row, "product_id"), Text(row, "price"), Text(row, "currency"),
                                          Text(row, "price_text"), Text(row, "title"), Text(row, "description")};
                if (!item.productId.empty()) items.push_back(std::move(item));
            }
        // Replaces the whole earlier listing, so prices of products no longer listed are not shown
        // again.
        m_storeItems = items;
        done(true, items, PlatformError{});
    });
}

}  // namespace Varnholt
