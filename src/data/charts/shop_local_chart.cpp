/*
 * Loads the shop products, leaves out those without a display priority, and sums up what each one
 * grants. For every kept row the reward texts are split first, then SumShopRewards compares the
 * lists using the item chart, so that chart has to be loaded before this one. The rows are then
 * filed by product type and each tab is sorted by ArrayPriority. The tabs and the ID index point
 * into m_rows.
 */
#include "data/charts/shop_local_chart.h"

#include "base/number_format.h"
#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

#include <limits>

namespace Varnholt {

namespace {
void ReadRewardText(std::string& text, std::vector<int>& list) {
    text = chart::StripBrackets(text);
    list = chart::BracketSplit(text, chart::ToInt);
}

/// Sums saturate, so no chart can overflow them.
void AddTo(int& sum, int amount) {
    // Adds in a wider type and then clamps: 2147483000 + 1000 would be 2147484000 and is stored as
    // 2147483647.
    long long total = static_cast<long long>(sum) + amount;
    sum = static_cast<int>(
        std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

bool SumShopRewards(ShopData& row, const ItemLocalChart& items) {
    // Gives null for a position past the end, since an ID list may be longer than its list of
    // counts.
    auto amount = [](const std::vector<int>& list, std::size_t k) -> const int* {
        return k < list.size() ? &list[k] : nullptr;
    };
    // Bonus mileage has a loop of its own, so that it counts once per bonus, not once per reward
    // it is compared with.
    for (std::size_t k = 0; k < row.BounusRewardIDsList.size(); ++k) {
        const ItemData* bonus = items.GetItemData(row.BounusRewardIDsList[k]);
        if (bonus && bonus->ItemSortTypeName == ItemSortTypeName::Mileage)
            if (const int* count = amount(row.BounusItemCountsList, k)) AddTo(row.MileageAmount, *count);
    }
    for (std::size_t j = 0; j < row.RewardIDsList.size(); ++j) {
        const ItemData* reward = items.GetItemData(row.RewardIDsList[j]);
        if (!reward) continue;
        if (reward->ItemSortTypeName == ItemSortTypeName::Mileage)
            if (const int* count = amount(row.RewardCountsList, j)) AddTo(row.MileageAmount, *count);
        // Compares this reward with every bonus; what they must share is the item kind, not the
        // item ID.
        for (std::size_t k = 0; k < row.BounusRewardIDsList.size(); ++k) {
            const ItemData* bonus = items.GetItemData(row.BounusRewardIDsList[k]);
            if (!bonus || bonus->ItemSortTypeName != reward->ItemSortTypeName) continue;
            row.isSamBonusReward = true;
            row.RewardSortTypeName = reward->ItemSortTypeName;
            if (const int* count = amount(row.RewardCountsList, j)) AddTo(row.MainRewardAmount, *count);
            const int* bonusCount = amount(row.BounusItemCountsList, k);
            // A missing reward count is just skipped, but a missing bonus count stops the sum:
            // bonus IDs 7,8 with the single count 10 fail when item 8 matches a reward's kind. The
            // sums made so far stay in the row.
            if (!bonusCount) return false;
            AddTo(row.BonusRewardAmount, *bonusCount);
            // Tested after each pair on the sums so far: a reward of 300 with a bonus of 300 sets
            // the flag, with a bonus of 30 it does not.
            if (row.BonusRewardAmount == row.MainRewardAmount) row.isDoubleReward = true;
        }
    }
    return true;
}

void ShopLocalChart::InitData(const ChartSource& source, const ItemLocalChart& items) {
    std::vector<ShopData> all = chart::ReadTypedList<ShopData>(
        source, kFile, {"RewardIDs", "RewardCounts", "BounusRewardIDs", "BounusItemCounts"});
    std::shared_ptr<const ChartAtlas> shopAtlas = source.Atlas(kFile, "TableResources/Textures/Shop", "ShopAtlas");
    std::shared_ptr<const ChartAtlas> globalAtlas =
        source.Atlas(kFile, "ContentResources/GlobalContent", "GlobalAtlas");
    // Remembers where each kept row stood in the file, so that faults name the right one. If file
    // row 1 is dropped, m_rows[1] is file row 2.
    std::vector<int> fileRows;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].ArrayPriority == 0) continue;
        m_rows.push_back(std::move(all[i]));
        fileRows.push_back(static_cast<int>(i));
    }
    // Runs as a second pass because pointers to the rows are stored below, and a push_back into
    // m_rows could move them.
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        auto mark = source.AtRow(kFile, fileRows[r]);
        ShopData& row = m_rows[r];
        std::string where = fmt::format("{}: row {}: ", kFile, fileRows[r]);
        row.SelectPrice = base::ToString(row.PriceKRW);
        if (row.ProductPassDesc == "None") row.ProductPassDesc.clear();
        row.ProductTypeEnum = static_cast<ProductTypeNameEnum>(row.ProductType);
        row.ProductCostTypeNameEnum =
            chart::ParseEnum<ProductCostTypeNameEnum>(row.CostTypeName, where + "CostTypeName");
        row.PurchaseLimitRenewTypeNameEnum = chart::ParseEnum<PurchaseLimitRenewTypeNameEnum>(
            row.PurchaseLimitRenewTypeName, where + "PurchaseLimitRenewTypeName");
        ReadRewardText(row.RewardCounts, row.RewardCountsList);
        ReadRewardText(row.BounusItemCounts, row.BounusItemCountsList);
        ReadRewardText(row.BounusRewardIDs, row.BounusRewardIDsList);
        ReadRewardText(row.RewardIDs, row.RewardIDsList);
        // Needs all four lists above to be filled; with empty lists it would return true and leave
        // the sums at 0.
        if (!SumShopRewards(row, items))
            throw ChartError(kFile, fileRows[r], "a bonus of a reward's kind has no amount in BounusItemCounts");
        row.ShopIcon = FindSprite(shopAtlas, row.ResIcon);
        if (!row.ShopIcon) row.ShopIcon = FindSprite(globalAtlas, row.ResIcon);
        switch (row.ProductTypeEnum) {
            case ProductTypeNameEnum::Package: m_shopPackageDatas.push_back(&row); break;
            case ProductTypeNameEnum::Gem: m_shopGemDatas.push_back(&row); break;
            case ProductTypeNameEnum::Mileage: m_shopMileageDatas.push_back(&row); break;
            case ProductTypeNameEnum::Pass: m_shopPassDatas.push_back(&row); break;
            default: break;
        }
        // Keeps the row already present when a product ID comes again.
        m_shopDatas_Dic.try_emplace(row.ShopProductID, &row);
    }
    for (auto* list : {&m_shopPackageDatas, &m_shopGemDatas, &m_shopMileageDatas, &m_shopPassDatas})
        chart::SortBy(*list, [](const ShopData* row) { return row->ArrayPriority; });
}

const ShopData* ShopLocalChart::GetShopData(int id) const { return chart::Find(m_shopDatas_Dic, id); }

}  // namespace Varnholt
