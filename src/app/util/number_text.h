#pragma once
// The number texts that the UI shows for currencies, stats and rewards.

#include <string>

namespace Varnholt::Util {

/// A big number with a letter per power of one thousand: 1234 is "1.234A", 1234567 "1.235B", up to
/// "Z" for 10^78; below a thousand at most three decimals ("12.5"); a negative one gets a leading '-'.
std::string GetAlphabetNumber(double value);

/// The amount as an item kind shows it: gems, mileage and the equipment, skill and ally kinds as a
/// whole number with group commas ("1,235"); every other kind as GetAlphabetNumber.
std::string GetIconAmountText(int itemSortTypeName, double amount);

}  // namespace Varnholt::Util
