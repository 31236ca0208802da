/*
 * Turns shop rows and amounts into display strings and keeps no state. A row flagged as a bonus or
 * double reward gets its main and bonus amounts, the latter wrapped in a colour tag; other rows
 * fall back to the first entry of their reward lists, whose item is looked up for its kind.
 */
#include "ui/global/shop_product_texts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "data/charts/item_rows.h"
#include "player/item_manager.h"

namespace Varnholt::ShopProductTexts {

std::string HexColour(glm::vec4 colour) {
    // Clamped first so that each channel fits two digits: 0.5 gives 127.5, rounds to 128 and
    // prints as 80, while 1.7 prints as FF.
    auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

std::string FirstRewardText(const ShopData& row) {
    if (row.RewardIDsList.empty() || row.RewardCountsList.empty() || !ItemManager::isAlive()) return {};
    const ItemData* item = ItemManager::Instance()->GetItemData(row.RewardIDsList.front());
    if (!item) return {};
    return Util::GetIconAmountText(static_cast<int>(item->ItemSortTypeName), row.RewardCountsList.front());
}

std::string RewardAmountText(const ShopData& row, glm::vec4 bonusColour) {
    if (row.isSamBonusReward || row.isDoubleReward) {
        int kind = static_cast<int>(row.RewardSortTypeName);
        return base::FormatPattern("{0} + <#{1}>{2}</color>", Util::GetIconAmountText(kind, row.MainRewardAmount),
                                   HexColour(bonusColour), Util::GetIconAmountText(kind, row.BonusRewardAmount));
    }
    return FirstRewardText(row);
}

std::string MileageText(double amount) {
    return Util::GetIconAmountText(static_cast<int>(ItemSortTypeName::Mileage), amount);
}

}  // namespace Varnholt::ShopProductTexts
