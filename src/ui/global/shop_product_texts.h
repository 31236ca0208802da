#pragma once
// The texts that the store's cards and the purchase confirmation both write for a product: the amount
// of a gem or mileage product with its bonus in the bonus colour, and amounts in mileage.

#include <string>

#include <glm/vec4.hpp>

#include "data/charts/live_rows.h"

namespace Varnholt::ShopProductTexts {

/// A colour as eight upper-case hexadecimal digits, RRGGBBAA.
std::string HexColour(glm::vec4 colour);

/// "main + bonus" with the bonus in `bonusColour` when the product adds a bonus of its reward's kind;
/// otherwise the first reward's amount, or "" when the lists are empty or the item has no row.
std::string RewardAmountText(const ShopData& row, glm::vec4 bonusColour);

/// The first reward's amount as its item kind shows it; "" without one.
std::string FirstRewardText(const ShopData& row);

/// An amount of mileage, with group commas.
std::string MileageText(double amount);

}  // namespace Varnholt::ShopProductTexts
