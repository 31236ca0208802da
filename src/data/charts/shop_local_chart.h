#pragma once
// The shop chart: the products of the four shop tabs in display order, with the reward sums the product
// cards show.

#include "data/charts/chart_source.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/live_rows.h"

#include <map>
#include <vector>

namespace Varnholt {

class ShopLocalChart {
public:
    static constexpr const char* kFile = "Shop.json";

    ShopLocalChart() = default;
    ShopLocalChart(const ShopLocalChart&) = delete;
    ShopLocalChart& operator=(const ShopLocalChart&) = delete;

    /// Rows with ArrayPriority 0 are dropped; the item chart gives the reward kinds.
    void InitData(const ChartSource& source, const ItemLocalChart& items);

    /// The products of a type, by ArrayPriority.
    const std::vector<const ShopData*>& GetPackageData() const { return m_shopPackageDatas; }
    const std::vector<const ShopData*>& GetGemData() const { return m_shopGemDatas; }
    const std::vector<const ShopData*>& GetMileageData() const { return m_shopMileageDatas; }
    const std::vector<const ShopData*>& GetPassData() const { return m_shopPassDatas; }
    /// The first product of that id in file order.
    const ShopData* GetShopData(int id) const;

private:
    std::vector<ShopData> m_rows;
    std::vector<const ShopData*> m_shopPackageDatas;
    std::vector<const ShopData*> m_shopGemDatas;
    std::vector<const ShopData*> m_shopMileageDatas;
    std::vector<const ShopData*> m_shopPassDatas;
    std::map<int, const ShopData*> m_shopDatas_Dic;
};

/// Fills the reward sums of a product whose lists are read: mileage, the kind that reward and bonus share,
/// and whether the bonus doubles it. A bonus of that kind beyond the bonus amounts is a fault (false).
bool SumShopRewards(ShopData& row, const ItemLocalChart& items);

}  // namespace Varnholt
