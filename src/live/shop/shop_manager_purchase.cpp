// The shop's purchases: the entry and its confirmation, the four ways to pay, the game server's replies
// and what the game platform reports of store purchases.

#include <cmath>

#include "app/define.h"
#include "base/log.h"
#include "base/number_format.h"
#include "data/local_string_manager.h"
#include "live/analytics/third_party_log.h"
#include "live/game_pot_manager.h"
#include "live/shop/shop_manager.h"
#include "net/orv_server_manager.h"
#include "player/player_data_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

namespace {

std::string Localised(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

double WalletAmount(int itemId) {
    // Without a wallet the balance reads as 0, so an item purchase with a positive cost is refused
    // in DoBuyShopProduct.
    return PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->GetGoodsAmount(itemId) : 0.0;
}

/// Whole wallet amounts for analytics, saturated.
int WholeAmount(double amount) {
    // NaN and either infinity count as 0, so an infinite balance does not reach the cap below.
    if (!std::isfinite(amount) || amount <= 0) return 0;
    // Casting a double beyond the int range is undefined, so the cap comes before the cast. The
    // cast drops the fraction: 1234.9 becomes 1234.
    return amount >= 2147483647.0 ? 2147483647 : static_cast<int>(amount);
}

}  // namespace

void ShopManager::BuyShopProduct(const Product& product, const std::string& place) {
    if (!product) return;
    m_place = place;
    Product target = product;
    // Only one step is followed: the target's own RewardShopProductID is not looked at. From here
    // on the target's cost, type and limit count, not those of the product that was tapped.
    if (int reward = product->ShopData.RewardShopProductID; reward != 0) {
        target = GetShopProductInfo(reward);
        if (!target) {
            // The chart names a product it does not hold: there is nothing to buy.
            base::Error("shop product {} buys product {}, which the shop chart lacks", product->ShopData.ShopProductID,
                        reward);
            return;
        }
    }
    // An ad-free package bought with no place given is logged as "shop"; "pass" and "buff" stay as
    // the caller passed them. The value waits in m_place until onPurchaseSuccess logs it.
    if (m_place.empty() && m_adFreePackage.count(target->ShopData.ShopProductID)) m_place = "shop";
    ProductCostTypeNameEnum cost = target->ShopData.ProductCostTypeNameEnum;
    if (cost == ProductCostTypeNameEnum::Ad || cost == ProductCostTypeNameEnum::Free) {
        DoBuyShopProduct(target);
        return;
    }
    if (target->ShopData.ProductTypeEnum == ProductTypeNameEnum::Mileage && PlayerDataManager::isAlive() &&
        PlayerDataManager::Instance()->GetMileage() < target->ShopData.CostAmount)
        return;
    GlobalContent::ShowGlobalPurchaseConfirm(target);
}

void ShopManager::DoBuyShopProduct(const Product& product) {
    if (!product || m_benDoBuyShopProduct) return;
    const ShopData& row = product->ShopData;
    // A limit of 0 means no limit.
    if (row.PurchaseLimitCount != 0 && product->PurchaseCount >= row.PurchaseLimitCount) return;
    switch (row.ProductCostTypeNameEnum) {
        case ProductCostTypeNameEnum::Pay:
            // Store money takes its own path: no request goes to the game server here, and
            // m_benDoBuyShopProduct stays false. The outcome arrives through onPurchaseSuccess,
            // onPurchaseFailure or onPurchaseCancel, and each of these can lift the overlay shown
            // here.
            GlobalContent::VisibleBufferingUI(true);
            if (GamePotManager::isAlive()) GamePotManager::Instance()->Purchase(row.ProductID);
            App().GetBus().Send(hidePurchaseConfirmPopupMsg);
            log_shop_iap = product;
            return;
        case ProductCostTypeNameEnum::Item:
            // A balance equal to the cost is enough: 300 held buys a product for 300, 299 does
            // not.
            if (WalletAmount(row.CostItemID) < row.CostAmount) return;
            break;
        case ProductCostTypeNameEnum::Ad:
            // The cooldown is over at the very second it names: with an end of 1000, server time
            // 999 is refused and 1000 passes.
            if (ServerNow() < product->Init_Ad_TimeStamp) return;
            break;
        default: break;
    }
    // Looked up before any state changes, so that an attempt without a server client does not
    // leave the shop marked as busy.
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    if (!server) return;
    // Both are set before the request goes out, because the reply handler reads log_shop for its
    // log entry and clears the flag.
    log_shop = product;
    m_benDoBuyShopProduct = true;
    // The store's purchase token belongs to store purchases, which never come this way.
    server->API_Shop_Product_PurchaseRequest(
        row.ShopProductID, "", [self = engine::Ref<ShopManager>(this)](const ShopProductPurchaseResponse& reply) {
            if (self) self->API_Shop_Product_PurchaseResponse(reply);
        });
    GlobalContent::VisibleBufferingUI(true);
}

void ShopManager::BuyAdFreeProduct() {
    if (m_adFreePackage.empty()) return;
    // The first of the chart's order, which the map's key order need not be.
    for (const Product& product : m_products)
        if (m_adFreePackage.count(product->ShopData.ShopProductID)) {
            // Goes through the normal entry, so the package's cost type still decides between the
            // confirmation and an immediate purchase.
            BuyShopProduct(product, "buff");
            return;
        }
}

void ShopManager::API_Shop_Product_PurchaseResponse(const ShopProductPurchaseResponse& reply) {
    GlobalContent::VisibleBufferingUI(false);
    // Cleared for refusals as well as successes; while it stays set, DoBuyShopProduct turns every
    // purchase away.
    m_benDoBuyShopProduct = false;
    if (reply.error_code != 0) {
        base::Error("shop purchase refused: {}", reply.error_message);
        log_shop = nullptr;
        return;
    }
    GlobalContent::ShowGlobalNotice(Localised("Shop_Message_PurchaseComplete"));
    // Must run before the log entry below, which reads the wallet as the reply left it.
    ApplyPurchase(reply);
    if (!log_shop) return;
    const ShopData& row = log_shop->ShopData;
    int skipFlag = 0;
    // 0 stands for a product not paid with an ad, 1 for an ad product while Define::IsAdFree is
    // set, 2 for an ad product otherwise.
    if (row.ProductCostTypeNameEnum == ProductCostTypeNameEnum::Ad) skipFlag = Define::IsAdFree ? 1 : 2;
    bool item = row.ProductCostTypeNameEnum == ProductCostTypeNameEnum::Item;
    // The balance after the purchase. The log gets the starting balance as the sum: 700 kept and
    // 300 used are sent as 1000, 300 and 700.
    int kept = item ? WholeAmount(WalletAmount(row.CostItemID)) : 0;
    int used = item ? row.CostAmount : 0;
    if (ThirdPartyLog::isAlive())
        ThirdPartyLog::Instance()->SendLog_ShopEvent(skipFlag, item ? row.CostItemID : 0, item ? used + kept : 0, used,
                                                     kept, row.ShopProductID);
    log_shop = nullptr;
}

void ShopManager::ApplyPurchase(const ShopProductPurchaseResponse& reply) {
    RefreshShopproductList(reply.shop_product_list);
    if (PlayerDataManager::isAlive()) {
        PlayerDataManager::Instance()->SetCurrencyDatas(reply.currency_list);
        PlayerDataManager::Instance()->SetItemDatas(reply.item_list);
    }
    if (links.RefreshMailBox) links.RefreshMailBox(reply.mailbox_list);
    App().GetBus().Send(hidePurchaseConfirmPopupMsg);
    // Comes last, when the products, wallet and mailbox have already been handed the reply's data.
    if (links.CheckBuyPackage) links.CheckBuyPackage();
}

void ShopManager::API_Shop_Product_Purchase_Get_AllResponse(const ShopProductPurchaseGetAllResponse& reply) {
    if (reply.error_code != 0) {
        base::Error("shop purchase list refused: {}", reply.error_message);
        return;
    }
    RefreshShopproductList(reply.shop_product_list);
}

void ShopManager::onPurchaseSuccess(const PlatformPurchase& purchase) {
    // The insert does the test and the recording in one step: the first report of an order id goes
    // on, a repeat stops here, before the notice and the revenue events. Reports with an empty id
    // cannot be told apart, so each of them is handled as new.
    if (!purchase.orderId.empty() && !m_reportedOrders.insert(purchase.orderId).second) {
        // The goods were credited with the first report; the purchase in flight, if any, is another one.
        base::Log("store order {} was reported again; it was credited once already", purchase.orderId);
        if (links.RefreshAllMail) links.RefreshAllMail();
        return;
    }
    GlobalContent::ShowGlobalNotice(Localised("Shop_Message_PurchaseComplete"));
    // The goods wait in the mailbox, where the platform put them before it reported the purchase.
    if (links.RefreshAllMail) links.RefreshAllMail();
    // The platform's report carries no purchase records, so the full list is fetched to bring
    // purchase counts up to date.
    if (engine::Ref<OrvServerManager> server = OrvServerManager::Instance())
        server->API_Shop_Product_Purchase_Get_AllRequest(
            [self = engine::Ref<ShopManager>(this)](const ShopProductPurchaseGetAllResponse& reply) {
                if (self) self->API_Shop_Product_Purchase_Get_AllResponse(reply);
            });
    if (ThirdPartyLog::isAlive())
        ThirdPartyLog::Instance()->SendPurchaseEvent(purchase.price, purchase.currency, purchase.productId,
                                                     purchase.orderId);
    GlobalContent::VisibleBufferingUI(false);
    // Set only by the Pay branch of DoBuyShopProduct. A report with no such purchase behind it
    // sends the revenue event above but not this one.
    if (log_shop_iap && ThirdPartyLog::isAlive())
        ThirdPartyLog::Instance()->SendLog_Shop_IapEvent(std::to_string(log_shop_iap->ShopData.ShopProductID),
                                                         base::ToString(log_shop_iap->ShopData.PriceKRW), m_place);
    m_place.clear();
    log_shop_iap = nullptr;
}

void ShopManager::onPurchaseFailure(const PlatformError& error) {
    base::Warn("onPurchaseFailure code : {}, message : {}", error.code, error.message);
    // The platform bridge has shown the failure notice already; a second one would only repeat it.
    GlobalContent::VisibleBufferingUI(false);
}

void ShopManager::onPurchaseCancel() {
    base::Log("onPurchaseCancel");
    // Only the overlay has to go: the Pay branch returned before it could set
    // m_benDoBuyShopProduct.
    GlobalContent::VisibleBufferingUI(false);
}

void ShopManager::RecvPurchaseDetailListAsync(bool success, const std::vector<PlatformPurchaseItem>& items,
                                              const PlatformError& error) {
    if (!success) {
        base::Warn("the store's product details did not come: {}", error.message);
        return;
    }
    // The message is a member that is used again for each refresh, so products from the previous
    // one must go first.
    refreshStoreUIMsg.shopProductInfos.clear();
    for (const PlatformPurchaseItem& item : items) {
        auto found = m_shopProductDatas_ProductId.find(item.productId);
        // Store items that match no product of the shop are skipped.
        if (found == m_shopProductDatas_ProductId.end()) continue;
        found->second->ShopData.SelectPrice = item.priceWithCurrency;
        refreshStoreUIMsg.shopProductInfos.push_back(found->second);
    }
    SendRefresh();
}

}  // namespace Varnholt
