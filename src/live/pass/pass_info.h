#pragma once
// What the pass service keeps of each pass kind: the chart's ladders with the player's claims on both
// tracks, whether the second track is open, the end of the current period, and the progress count.

#include <memory>
#include <vector>

#include "data/charts/live_rows.h"
#include "live/shop/shop_product_info.h"

namespace Varnholt {

/// One pass product's ladder of steps (the chart's PassDataList) and the player's state on it.
struct PassListState {
    const PassDataList* chart = nullptr;
    /// The shop chart's row of the second track's product; null when the shop chart lacks it.
    const ShopData* shopData = nullptr;
    /// The shop product of the second track; null while the shop does not know it.
    std::shared_ptr<ShopProductInfo> PassProductInfo;
    int LastRecvID_Free = 0;
    const PassData* LastRecvID_Free_Data = nullptr;
    int LastRecvID_Pay = 0;
    const PassData* LastRecvID_Pay_Data = nullptr;
    /// The second track is open: the product is bought, or it is an ad track and the player is ad-free.
    bool IsPuechasePass = false;
    /// End of the current period in server seconds; 0 means the pass has no period.
    double Init_Timestamp = 0;
    /// The period end whose local reset was already done.
    double LastInitTimestamp = 0;

    int PassProductID() const { return chart ? chart->PassProductID : 0; }
    int MinPassID() const { return chart ? chart->MinPassID : 0; }
    const std::vector<const PassData*>& passDatas() const;
    /// The cost kind of the second track's product; None without a row.
    ProductCostTypeNameEnum CostKind() const {
        return shopData ? shopData->ProductCostTypeNameEnum : ProductCostTypeNameEnum::None;
    }
    bool IsAdPass() const { return CostKind() == ProductCostTypeNameEnum::Ad; }
};

/// One pass kind: every pass product that counts the same deed, and the player's count of it.
struct PassInfo {
    QuestSubTypeNameEnum PassTypeEnum = QuestSubTypeNameEnum::Max;
    const Varnholt::PassGroupData* PassGroupData = nullptr;
    /// The kind's pass lists in the chart's order (PassGroupData->PassDataList_List).
    std::vector<PassListState> PassDataList_List;
    int PassCount = 0;
};

namespace Event {

/// The pass kinds to redraw; empty when a count was set again unchanged.
struct RefreshPassUIMsg {
    std::vector<const PassInfo*> passInfos;
};

/// The pass steps to redraw; declared beside the refresh above, though nothing sends it.
struct RefreshPassStepMsg {
    std::vector<const PassInfo*> passInfos;
};

}  // namespace Event

}  // namespace Varnholt
