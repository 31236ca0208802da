#pragma once
// The shop: the state of every product of the shop chart (bought how often in its renewal period,
// buyable now, when the period and the ad cooldown end), merged from the server's purchase records and
// renewed on the server clock; the four ways to pay (store money through the game platform, an item, a
// rewarded ad, free); and the ad-free entitlement, which once owned stays on for the run.
//
//   ShopManager::Instance()->RefreshShopproductList(snapshot.shop_product_list);   // login hand-over
//   ShopManager::Instance()->SetShopInfo();                                        // in-game entry
//   ShopManager::Instance()->BuyShopProduct(product, "");                          // a store card
//   ShopManager::Instance()->AdFreeChange.Add(this, &PassManager::ChangeAdFreeMode);

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/messages/live_messages.h"
#include "app/singletons/mono_singleton.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "live/shop/shop_links.h"
#include "live/shop/shop_messages.h"
#include "live/shop/shop_product_info.h"
#include "net/records/live_records.h"
#include "sdk/platform/game_platform.h"
#include "sdk/platform/platform_purchase.h"

namespace Varnholt {

class ShopManager : public MonoSingleton<ShopManager> {
public:
    using Product = std::shared_ptr<ShopProductInfo>;

    ShopLinks links;

    /// Merges the server's purchase records into the products; records of unknown products are skipped.
    /// Sends RefreshStoreUIMsg with the products that changed, when there are any.
    void RefreshShopproductList(const std::vector<ShopProductInfo_ServerData>& list);
    /// Starts the once-a-second renewal tick (again, if it runs already).
    void SetShopInfo();

    /// The products of each list, in chart order.
    const std::vector<Product>& GetShopPackageDatas() const { return m_shopPackageDatas; }
    const std::vector<Product>& GetShopGemDatas() const { return m_shopGemDatas; }
    const std::vector<Product>& GetShopMileageDatas() const { return m_shopMileageDatas; }
    const std::vector<Product>& GetShopPassDatas() const { return m_shopPassDatas; }
    /// The product of a shop product id; null when the chart has none.
    Product GetShopProductInfo(int shopProductId) const;
    /// The product's chart row (with the store's price text); null when the chart has none.
    const ShopData* GetShopData(int shopProductId) const;

    /// Where a purchase starts: the product, or the one its RewardShopProductID names, goes to the
    /// purchase confirmation, or is bought at once when it costs an ad or nothing. `place` is "" for the
    /// store, "pass" or "buff".
    void BuyShopProduct(const Product& product, const std::string& place);
    /// Runs the purchase once the player has confirmed; refused silently when one is outstanding, the
    /// limit is reached, or the item, mileage or ad cooldown does not allow it.
    void DoBuyShopProduct(const Product& product);
    /// Buys the first ad-free package of the chart, from the ad-buff screen.
    void BuyAdFreeProduct();
    /// Turns the ad-free entitlement on; once only.
    void ChangeAdFree();
    /// Raised once, when the ad-free entitlement turns on.
    engine::Event<> AdFreeChange;

    // What the game platform reports (through its listener).
    void onPurchaseSuccess(const PlatformPurchase& purchase);
    void onPurchaseFailure(const PlatformError& error);
    void onPurchaseCancel();
    /// The store's details of its products: the localised price texts replace the chart's.
    void RecvPurchaseDetailListAsync(bool success, const std::vector<PlatformPurchaseItem>& items,
                                     const PlatformError& error);
    /// The daily reset, with the reset time that has just passed.
    void OnRefreshInitServer(double previousReset);
    /// One step of the tick: renewals and ad cooldowns on the server clock.
    void RefreshShopState();

    void API_Shop_Product_PurchaseResponse(const ShopProductPurchaseResponse& reply);
    void API_Shop_Product_Purchase_Get_AllResponse(const ShopProductPurchaseGetAllResponse& reply);

    /// True while a purchase sent to the game server waits for its reply.
    bool IsBuying() const { return m_benDoBuyShopProduct; }
    /// The ad-free packages by shop product id (the game rules list them).
    const std::map<int, Product>& AdFreePackages() const { return m_adFreePackage; }

protected:
    void Init() override;
    void Release() override;

private:
    /// Makes the products from the chart, once it is there.
    void BuildProducts();
    engine::Routine ShopStateRoutine();
    double ServerNow() const;
    void SendRefresh();
    /// The wallet lists of a purchase reply, its mail, and the closing of the confirmation.
    void ApplyPurchase(const ShopProductPurchaseResponse& reply);

    std::vector<Product> m_shopPackageDatas;
    std::vector<Product> m_shopGemDatas;
    std::vector<Product> m_shopMileageDatas;
    std::vector<Product> m_shopPassDatas;
    /// Every product in chart order, the first of an id only.
    std::vector<Product> m_products;
    std::map<int, Product> m_shopProductDatas;
    std::map<std::string, Product> m_shopProductDatas_ProductId;
    std::map<int, Product> m_adFreePackage;
    bool m_productsBuilt = false;

    Event::RefreshStoreUIMsg refreshStoreUIMsg;
    Event::HidePurchaseConfirmPopupMsg hidePurchaseConfirmPopupMsg;
    engine::RoutineHandle m_tick;
    bool m_benDoBuyShopProduct = false;
    Product log_shop;
    Product log_shop_iap;
    std::string m_place;
    /// The store orders reported this run: the server credits an order once, and a second report of it
    /// (a store that delivers a purchase again) must not count its revenue twice either.
    std::set<std::string> m_reportedOrders;
};

}  // namespace Varnholt
