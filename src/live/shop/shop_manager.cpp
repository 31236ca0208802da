// The shop's products: built from the chart, merged from the server's purchase records, renewed by the
// tick and by the daily reset.

#include "live/shop/shop_manager.h"

#include <algorithm>

#include "app/define.h"
#include "data/charts/shop_local_chart.h"
#include "data/table_manager.h"
#include "live/analytics/third_party_log.h"
#include "live/game_pot_manager.h"
#include "live/mail/mail_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "net/orv_server_manager.h"
#include "player/chart_handle.h"

namespace Varnholt {

namespace {

// Products for which this is false are left alone by the tick and the daily reset; the merge
// handles Once on its own.
bool Renews(const ShopProductInfo& product) {
    PurchaseLimitRenewTypeNameEnum renew = product.ShopData.PurchaseLimitRenewTypeNameEnum;
    return renew == PurchaseLimitRenewTypeNameEnum::Daily || renew == PurchaseLimitRenewTypeNameEnum::Weekly ||
           renew == PurchaseLimitRenewTypeNameEnum::Monthly;
}

bool IsAd(const ShopProductInfo& product) {
    return product.ShopData.ProductCostTypeNameEnum == ProductCostTypeNameEnum::Ad;
}

/// A limit of 0 means no limit, so only a positive one is ever reached.
bool LimitReached(const ShopProductInfo& product) {
    return product.ShopData.PurchaseLimitCount > 0 && product.PurchaseCount >= product.ShopData.PurchaseLimitCount;
}

// The tick calls this every second for ad products. That causes no stream of messages, as the
// badge service ignores a state it already has.
void SetStoreGemBadge(bool on) {
    engine::Ref<RedDotManager> badges = RedDotManager::Instance();
    if (!badges) return;
    if (on)
        badges->ShowRedDot(ContentDetailList::StoreGem);
    else
        badges->HideRedDot(ContentDetailList::StoreGem);
}

}  // namespace

// Builds the products, fills the mailbox links, asks the platform for its purchase list and
// subscribes to the daily reset. The mailbox links get a default only when unset, so one that an
// owner set earlier is kept.
void ShopManager::Init() {
    BuildProducts();
    // The pass sets its own link when it starts; the mailbox is asked for whenever goods arrive.
    if (!links.RefreshMailBox)
        links.RefreshMailBox = [](const std::vector<MailBoxInfo_ServerData>& list) {
            if (engine::Ref<MailManager> mail = MailManager::Instance()) mail->RefreshMailBox(list);
        };
    if (!links.RefreshAllMail)
        links.RefreshAllMail = [] {
            if (engine::Ref<MailManager> mail = MailManager::Instance()) mail->RefreshAllMail();
        };
    if (GamePotManager::isAlive())
        GamePotManager::Instance()->GetPurchaseDetailListAsync(
            [self = engine::Ref<ShopManager>(this)](bool success, const std::vector<PlatformPurchaseItem>& items,
                                                    const PlatformError& error) {
                // The list arrives later, so the handle is tested in case the manager has gone by
                // then.
                if (self) self->RecvPurchaseDetailListAsync(success, items, error);
            });
    if (engine::Ref<OrvServerManager> server = OrvServerManager::Instance())
        server->OnRefreshInitServer.Add(this, &ShopManager::OnRefreshInitServer);
}

void ShopManager::Release() {
    // Stops the tick and takes back the subscription made in Init. The server manager is asked for
    // only while it is alive, since it may go first at shutdown.
    m_tick.Stop();
    if (OrvServerManager::isAlive())
        OrvServerManager::Instance()->OnRefreshInitServer.Remove(this, &ShopManager::OnRefreshInitServer);
}

void ShopManager::BuildProducts() {
    if (m_productsBuilt) return;
    ChartHandle<ShopLocalChart> chart;
    if (!chart) return;  // a shop made before the charts builds its products on first use after
    // Set only once the chart is there, so an earlier call that found none is simply repeated by
    // the next one.
    m_productsBuilt = true;
    auto build = [&](const std::vector<const ShopData*>& rows, std::vector<Product>& list) {
        for (const ShopData* row : rows) {
            if (!row) continue;
            auto product = std::make_shared<ShopProductInfo>();
            // The row is copied, so the product does not depend on the chart's own storage.
            product->ShopData = *row;
            list.push_back(product);
            // The first row of an id wins. A later row with the same id enters its category list
            // but not m_products, so the tick, the reset and the merge do not reach it.
            if (m_shopProductDatas.try_emplace(row->ShopProductID, product).second) m_products.push_back(product);
            m_shopProductDatas_ProductId.try_emplace(row->ProductID, product);
            const std::vector<int>& adFree = Define::Adfree_ShopProductID;
            if (std::find(adFree.begin(), adFree.end(), row->ShopProductID) != adFree.end())
                m_adFreePackage.try_emplace(row->ShopProductID, product);
        }
    };
    build(chart->GetPackageData(), m_shopPackageDatas);
    build(chart->GetGemData(), m_shopGemDatas);
    build(chart->GetMileageData(), m_shopMileageDatas);
    build(chart->GetPassData(), m_shopPassDatas);
}

double ShopManager::ServerNow() const {
    // With no server the time is 0, which lies before any positive time stamp, so no such period
    // counts as over.
    return OrvServerManager::isAlive() ? OrvServerManager::Instance()->Server_TimeStamp() : 0.0;
}

void ShopManager::SendRefresh() {
    if (refreshStoreUIMsg.shopProductInfos.empty()) return;
    App().GetBus().Send(refreshStoreUIMsg);
}

ShopManager::Product ShopManager::GetShopProductInfo(int shopProductId) const {
    auto found = m_shopProductDatas.find(shopProductId);
    return found == m_shopProductDatas.end() ? nullptr : found->second;
}

// Prefers the product's own copy of the row. The chart answers for ids without a product, for
// instance before the products are built. The result is null when neither knows the id.
const ShopData* ShopManager::GetShopData(int shopProductId) const {
    if (Product product = GetShopProductInfo(shopProductId)) return &product->ShopData;
    ChartHandle<ShopLocalChart> chart;
    return chart ? chart->GetShopData(shopProductId) : nullptr;
}

void ShopManager::SetShopInfo() {
    BuildProducts();
    // The old tick is stopped first, so calling this again does not leave two running.
    m_tick.Stop();
    m_tick = StartRoutine(ShopStateRoutine());
}

engine::Routine ShopManager::ShopStateRoutine() {
    for (;;) {
        RefreshShopState();
        co_await engine::Seconds(1);
    }
}

// Merges purchase records into the products and sends the ones that changed. Records with an
// unknown id are skipped. Products bought once close for good on their first record; renewing ones
// take the new time stamps, then the count, then the ad cooldown. The message is a member shared
// with the tick and the daily reset, so each of them clears it before filling it.
void ShopManager::RefreshShopproductList(const std::vector<ShopProductInfo_ServerData>& list) {
    BuildProducts();
    refreshStoreUIMsg.shopProductInfos.clear();
    double now = ServerNow();
    for (const ShopProductInfo_ServerData& record : list) {
        Product product = GetShopProductInfo(record.shop_product_id);
        if (!product) continue;
        ShopProductInfo& p = *product;
        // Comes before the renewal cases, so an active ad-free package takes effect even when its
        // product is skipped below.
        if (!Define::IsAdFree && record.is_active && m_adFreePackage.count(record.shop_product_id)) ChangeAdFree();
        PurchaseLimitRenewTypeNameEnum renew = p.ShopData.PurchaseLimitRenewTypeNameEnum;
        bool listed = false;
        if (renew == PurchaseLimitRenewTypeNameEnum::Once) {
            // A closed product was merged before, so further records for it change nothing and are
            // not listed.
            if (!p.IsEnable) continue;
            p.PurchaseCount = record.purchase_count;
            p.IsEnable = false;
            listed = true;
        } else if (Renews(p)) {
            // The stamps are taken over first, because the period and cooldown tests below compare
            // against them.
            p.Init_TimeStamp = record.init_timestamp;
            p.Init_Ad_TimeStamp = record.expired_ad_timestamp;
            bool changed = false;
            if (now > p.Init_TimeStamp) {
                // The record's period is over: its count belongs to that period.
                if (p.PurchaseCount > 0) {
                    // With a period end of 900 and the time at 1000, a count of 3 drops to 0 and
                    // the product opens again, whatever count the record carries.
                    p.PurchaseCount = 0;
                    p.IsEnable = true;
                    changed = true;
                }
            } else if (p.IsEnable) {
                if (p.PurchaseCount != record.purchase_count) {
                    p.PurchaseCount = record.purchase_count;
                    changed = true;
                }
                // Tested after the count is taken over: with a limit of 5, a record of 5 closes
                // the product at once.
                if (LimitReached(p)) {
                    p.IsEnable = false;
                    changed = true;
                }
            }
            // Follows the period step, so an ad product that was just reopened closes again while
            // its cooldown runs.
            if (IsAd(p) && p.IsEnable && now < p.Init_Ad_TimeStamp) {
                p.IsEnable = false;
                changed = true;
            }
            listed = changed;
        } else {
            continue;  // never renewed: nothing to merge
        }
        if (!listed) continue;
        refreshStoreUIMsg.shopProductInfos.push_back(product);
        // Reached only by listed products, so the pass hears of changes and not of every record.
        if (p.ShopData.ProductTypeEnum == ProductTypeNameEnum::Pass) {
            if (links.RefreshPassProduct) links.RefreshPassProduct(&p);
        }
    }
    SendRefresh();
}

// The tick's pass over the renewing products. It ends periods that have run out, closes and
// reopens ad products by their cooldown, keeps the gem badge in step, and sends the products that
// changed. SendRefresh drops an empty list, so a second without changes sends nothing.
void ShopManager::RefreshShopState() {
    refreshStoreUIMsg.shopProductInfos.clear();
    double now = ServerNow();
    for (const Product& product : m_products) {
        ShopProductInfo& p = *product;
        if (!Renews(p)) continue;
        bool changed = false;
        // The stamp stays in the past until a new record comes. Testing the count as well keeps
        // the product from being listed as renewed every second.
        if (now > p.Init_TimeStamp && p.PurchaseCount > 0) {
            p.PurchaseCount = 0;
            p.IsEnable = true;
            changed = true;
        }
        if (IsAd(p)) {
            // Worked out after the period step, so a new period starts from a count of 0.
            bool belowLimit = !LimitReached(p);
            // Also catches a product that the period step has just opened while its cooldown still
            // runs.
            if (p.IsEnable && now < p.Init_Ad_TimeStamp) {
                p.IsEnable = false;
                changed = true;
                SetStoreGemBadge(false);
            } else if (p.IsEnable) {
                SetStoreGemBadge(belowLimit);
            } else {
                // A waiting ad product is listed every second, so its card counts the cooldown down.
                changed = true;
                // Both must hold: with the cooldown over but the limit reached, the product stays
                // closed until its count is reset.
                if (now > p.Init_Ad_TimeStamp && belowLimit) {
                    p.IsEnable = true;
                    // Sent only on the change from closed to open, as the next tick finds the
                    // product enabled and takes another branch.
                    if (ThirdPartyLog::isAlive()) ThirdPartyLog::Instance()->SendAdShopEvent(p.ShopData.ShopProductID);
                    SetStoreGemBadge(true);
                } else {
                    SetStoreGemBadge(false);
                }
            }
        }
        if (changed) refreshStoreUIMsg.shopProductInfos.push_back(product);
    }
    SendRefresh();
}

// Clears the renewing products whose period ended by the given reset time. With a reset at 1000, a
// product ending at 1000 goes back to 0, while one ending at 5000 keeps its count and state. An ad
// product whose cooldown lasts beyond the reset gets its count cleared but stays closed.
void ShopManager::OnRefreshInitServer(double previousReset) {
    refreshStoreUIMsg.shopProductInfos.clear();
    for (const Product& product : m_products) {
        ShopProductInfo& p = *product;
        if (!Renews(p)) continue;
        if (p.Init_TimeStamp <= previousReset) {
            p.PurchaseCount = 0;
            p.IsEnable = !(IsAd(p) && p.Init_Ad_TimeStamp > previousReset);
        }
        // Listed even when nothing changed, so the UI hears of every renewing product at the
        // reset.
        refreshStoreUIMsg.shopProductInfos.push_back(product);
    }
    // Sent directly and not through SendRefresh, so the message goes out even with an empty list.
    App().GetBus().Send(refreshStoreUIMsg);
}

void ShopManager::ChangeAdFree() {
    if (Define::IsAdFree) return;
    // Set before anyone is told, so listeners read the new state and a call made from one of them
    // returns at once.
    Define::IsAdFree = true;
    AdFreeChange.Invoke();
    if (links.CheckGetAdBuff) links.CheckGetAdBuff();
    App().GetBus().Send(Event::ChangeAdFreeStateUIMsg{});
}

}  // namespace Varnholt
