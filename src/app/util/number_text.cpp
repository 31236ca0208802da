#include "app/util/number_text.h"

#include "base/format_pattern.h"
#include "base/number_format.h"

#include <array>
#include <cmath>

namespace Varnholt {

namespace {

// The divisors as literals, so that no power function is asked for them.
constexpr std::array<double, 26> kThousands{1e3,  1e6,  1e9,  1e12, 1e15, 1e18, 1e21, 1e24, 1e27,
                                            1e30, 1e33, 1e36, 1e39, 1e42, 1e45, 1e48, 1e51, 1e54,
                                            1e57, 1e60, 1e63, 1e66, 1e69, 1e72, 1e75, 1e78};

// Item kinds whose amounts are never shortened: Gem, Mileage, and Sword up to the last ally element.
constexpr int kGem = 4;
constexpr int kMileage = 6;
constexpr int kFirstEquipKind = 24;
constexpr int kLastAllyKind = 40;

}  // namespace

std::string Util::GetAlphabetNumber(double value) {
    double a = std::abs(value);
    double e = std::log10(a);
    int k = 0;
    for (int candidate = 26; candidate >= 1; --candidate)
        if (e >= 3.0 * candidate) {
            k = candidate;
            break;
        }
    std::string text;
    if (k > 0) {
        text = base::ToString(a / kThousands[static_cast<std::size_t>(k - 1)], "N3");
        text += static_cast<char>('A' + k - 1);
    } else {
        text = base::FormatPattern("{0:0.###}", a);
    }
    if (value < 0) return base::FormatPattern("-{0}", text);
    return text;
}

std::string Util::GetIconAmountText(int itemSortTypeName, double amount) {
    bool whole = itemSortTypeName == kGem || itemSortTypeName == kMileage ||
                 (itemSortTypeName >= kFirstEquipKind && itemSortTypeName <= kLastAllyKind);
    return whole ? base::FormatPattern("{0:#,0}", amount) : GetAlphabetNumber(amount);
}

}  // namespace Varnholt
