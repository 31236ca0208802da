#pragma once
// The bus records that carry shop products: the store's redraw and the purchase confirmation.

#include <memory>
#include <vector>

#include "live/shop/shop_product_info.h"

namespace Varnholt::Event {

/// The products whose state or price changed.
struct RefreshStoreUIMsg {
    std::vector<std::shared_ptr<ShopProductInfo>> shopProductInfos;
};

/// Opens the purchase confirmation for a product.
struct GlobalPurchaseConfirmPopupMsg {
    std::shared_ptr<ShopProductInfo> shopProductInfo;
};

}  // namespace Varnholt::Event
