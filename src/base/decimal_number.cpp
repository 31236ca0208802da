#include "base/decimal_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace base {
namespace {

// A double's exact decimal expansion never has more significant digits than this.
constexpr int kExactDigits = 780;

void StripZeros(DecimalNumber& number) {
    size_t end = number.digits.find_last_not_of('0');
    if (end == std::string::npos) {
        number.digits.clear();
        number.point = 0;
        return;
    }
    number.digits.resize(end + 1);
}

// Keeps the first `keep` digits and rounds on the next one; keep may be zero or negative.
void RoundAt(DecimalNumber& number, int keep) {
    if (number.kind != DecimalNumber::Kind::Finite || keep >= static_cast<int>(number.digits.size())) return;
    if (keep < 0) {
        number.digits.clear();
        number.point = 0;
        return;
    }
    bool up = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
        if (i >= 0) {
            ++number.digits[i];
        } else {
            number.digits.insert(number.digits.begin(), '1');
            ++number.point;
        }
    }
    StripZeros(number);
}

// Digits of |value| in scientific form, d.ddd…e±x, as fmt writes them without any locale.
void ParseScientific(const std::string& text, DecimalNumber& number) {
    size_t e = text.find('e');
    number.digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') number.digits += text[i];
    number.point = std::stoi(text.substr(e + 1)) + 1;
}

}  // namespace

DecimalNumber DecimalNumber::FromDouble(double value, int significant) {
    DecimalNumber number;
    number.negative = std::signbit(value);
    if (std::isnan(value)) {
        number.kind = Kind::NotANumber;
        number.negative = false;
        return number;
    }
    if (std::isinf(value)) {
        number.kind = Kind::Infinite;
        return number;
    }
    if (value == 0) return number;
    significant = std::clamp(significant, 1, kExactDigits);
    double magnitude = std::fabs(value);
    // fmt rounds its last digit, so ask for more than needed; only when all the extra digits come out zero
    // could that rounding have carried into the kept ones, and then the exact expansion decides.
    ParseScientific(fmt::format("{:.{}e}", magnitude, significant + 9), number);
    if (number.digits.find_first_not_of('0', significant) == std::string::npos)
        ParseScientific(fmt::format("{:.{}e}", magnitude, kExactDigits), number);
    RoundAt(number, significant);
    StripZeros(number);
    return number;
}

DecimalNumber DecimalNumber::FromUnsigned(std::uint64_t value) {
    DecimalNumber number;
    if (value == 0) return number;
    number.digits = fmt::format("{}", value);
    number.point = static_cast<int>(number.digits.size());
    StripZeros(number);
    return number;
}

DecimalNumber DecimalNumber::FromInteger(std::int64_t value) {
    // Through unsigned, so that the smallest value has a magnitude too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    DecimalNumber number = FromUnsigned(magnitude);
    number.negative = value < 0;
    return number;
}

void DecimalNumber::RoundToDecimals(int decimals) { RoundAt(*this, point + decimals); }

void DecimalNumber::RoundToSignificant(int significant) { RoundAt(*this, significant); }

void DecimalNumber::Shift(int shift) {
    if (!digits.empty()) point += shift;
}

char DecimalNumber::DigitAt(int position) const {
    int index = point + position;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
}

std::string DecimalNumber::IntegerDigits(int minDigits) const {
    std::string text;
    for (int position = -std::max(point, 0); position < 0; ++position) text += DigitAt(position);
    if (static_cast<int>(text.size()) < minDigits) text.insert(0, minDigits - text.size(), '0');
    return text;
}

int DecimalNumber::FractionDigitCount() const { return std::max(0, static_cast<int>(digits.size()) - point); }

}  // namespace base
