#pragma once
// A number as a string of decimal digits, so that rounding happens on the digits people see.

#include <cstdint>
#include <string>

namespace base {

/// value = 0.digits × 10^point, with no leading or trailing zeros in digits (empty means zero).
struct DecimalNumber {
    enum class Kind { Finite, NotANumber, Infinite };

    Kind kind = Kind::Finite;
    bool negative = false;
    std::string digits;
    int point = 0;

    /// The double first rounded to the given count of significant digits, halves away from zero.
    static DecimalNumber FromDouble(double value, int significant);
    static DecimalNumber FromInteger(std::int64_t value);
    static DecimalNumber FromUnsigned(std::uint64_t value);

    bool IsZero() const { return kind == Kind::Finite && digits.empty(); }

    /// Keeps at most this many digits after the point, halves away from zero.
    void RoundToDecimals(int decimals);
    /// Keeps at most this many significant digits, halves away from zero.
    void RoundToSignificant(int significant);
    /// Multiplies by 10^shift.
    void Shift(int shift);

    /// The digit at a position counted from the point: 0 is the first after it, -1 the last before it.
    char DigitAt(int position) const;
    /// The digits before the point, at least minDigits of them (zero-padded on the left).
    std::string IntegerDigits(int minDigits) const;
    /// The count of digits after the point that are not trailing zeros.
    int FractionDigitCount() const;
};

}  // namespace base
