#pragma once
// The live state of one shop product: its chart row, how often it was bought in the current renewal
// period, whether it can be bought now, and when its period and its ad cooldown end. The shop keeps
// one for each product of the chart; the pass, the ad buffs, the guide and the store and pass screens
// read them.

#include "data/charts/live_rows.h"

namespace Varnholt {

struct ShopProductInfo {
    /// The product's own copy of its chart row: the shop writes the store's price text into it.
    Varnholt::ShopData ShopData;
    int PurchaseCount = 0;
    bool IsEnable = true;
    /// Server seconds at which the purchase count renews.
    double Init_TimeStamp = 0;
    /// Server seconds at which the ad cooldown of an ad product ends.
    double Init_Ad_TimeStamp = 0;
};

}  // namespace Varnholt
