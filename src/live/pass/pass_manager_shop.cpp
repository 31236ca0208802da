// The pass service's side of the shop: each pass list's product, whether its second track is open, and
// the ad-free switch-on that opens every ad track.

#include "app/define.h"
#include "live/pass/pass_manager.h"
#include "live/shop/shop_manager.h"

namespace Varnholt {

void PassManager::ConnectShopProducts() {
    engine::Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    for (const std::unique_ptr<PassInfo>& info : m_passInfos_List)
        for (PassListState& list : info->PassDataList_List) {
            list.PassProductInfo = shop->GetShopProductInfo(list.PassProductID());
            if (list.IsAdPass())
                list.IsPuechasePass = Define::IsAdFree;
            else
                list.IsPuechasePass = list.PassProductInfo && list.PassProductInfo->PurchaseCount > 0;
        }
}

void PassManager::SubscribeAdFree() {
    engine::Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    // The shop's merge hands over each pass product whose purchase state changed.
    engine::Ref<PassManager> self(this);
    shop->links.RefreshPassProduct = [self](const ShopProductInfo* product) {
        if (!self || !product || !ShopManager::isAlive()) return;
        self->RefreshPassProduct(ShopManager::Instance()->GetShopProductInfo(product->ShopData.ShopProductID));
    };
    if (Define::IsAdFree || m_adFreeSubscribed) return;
    m_adFreeSubscribed = shop->AdFreeChange.Add(this, &PassManager::ChangeAdFreeMode);
}

void PassManager::UnsubscribeAdFree() {
    if (!m_adFreeSubscribed) return;
    m_adFreeSubscribed = false;
    if (ShopManager::isAlive()) ShopManager::Instance()->AdFreeChange.Remove(this, &PassManager::ChangeAdFreeMode);
}

void PassManager::RefreshPassProduct(const std::shared_ptr<ShopProductInfo>& product) {
    if (!product) return;
    BuildPassInfos();
    refreshPassUIMsg.passInfos.clear();
    int id = product->ShopData.ShopProductID;
    for (const std::unique_ptr<PassInfo>& info : m_passInfos_List) {
        bool listed = false;
        for (PassListState& list : info->PassDataList_List) {
            if (list.PassProductID() != id) continue;
            list.PassProductInfo = product;
            // An ad track is never bought: a merge of its product must not close it for an ad-free player.
            list.IsPuechasePass = product->PurchaseCount > 0 || (list.IsAdPass() && Define::IsAdFree);
            listed = true;
        }
        if (listed) refreshPassUIMsg.passInfos.push_back(info.get());
    }
    Redraw();
}

void PassManager::ChangeAdFreeMode() {
    BuildPassInfos();
    refreshPassUIMsg.passInfos.clear();
    for (const std::unique_ptr<PassInfo>& info : m_passInfos_List) {
        bool listed = false;
        for (PassListState& list : info->PassDataList_List) {
            if (!list.IsAdPass() || list.IsPuechasePass == Define::IsAdFree) continue;
            list.IsPuechasePass = Define::IsAdFree;
            listed = true;
        }
        if (listed) refreshPassUIMsg.passInfos.push_back(info.get());
    }
    Redraw();
    if (Define::IsAdFree) UnsubscribeAdFree();
}

}  // namespace Varnholt
