/*
 * Turns a number into text by a short format string. TryFormatNumber picks the route: an empty
 * format or one letter with up to two digits goes to Standard, anything else to Custom, and an
 * unknown format comes back as nullopt, which ToString logs. Both routes first call Prepare to
 * turn the value into a DecimalNumber, then round and print those decimal digits instead of
 * working on the binary value. No state is kept between calls.
 */
#include "base/number_format.h"

#include "base/decimal_number.h"
#include "base/log.h"

#include <algorithm>
#include <charconv>

namespace base {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

struct Prepared {
    DecimalNumber number;
    bool integer = false;
    int significant = 0;  // digits the type carries; 0 for integers
};

Prepared Prepare(const Number& value) {
    Prepared prepared;
    std::visit(
        [&](auto v) {
            using T = decltype(v);
            if constexpr (std::is_same_v<T, double>) {
                prepared.number = DecimalNumber::FromDouble(v, kDoubleDigits);
                prepared.significant = kDoubleDigits;
            } else if constexpr (std::is_same_v<T, float>) {
                prepared.number = DecimalNumber::FromDouble(v, kFloatDigits);
                prepared.significant = kFloatDigits;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                prepared.number = DecimalNumber::FromInteger(v);
                prepared.integer = true;
            } else {
                prepared.number = DecimalNumber::FromUnsigned(v);
                prepared.integer = true;
            }
        },
        value.Value());
    return prepared;
}

std::string NonFinite(const DecimalNumber& number) {
    if (number.kind == DecimalNumber::Kind::NotANumber) return "NaN";
    return number.negative ? "-Infinity" : "Infinity";
}

std::string Grouped(const std::string& digits) {
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever a multiple of three digits is still to come: 1234567 gets one
        // before the 2 and one before the 5. The test on i keeps 123456 from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// Fixed-point text with exactly `decimals` digits after the point.
std::string Fixed(DecimalNumber number, int decimals, bool grouping) {
    if (number.kind != DecimalNumber::Kind::Finite) return NonFinite(number);
    number.RoundToDecimals(decimals);
    std::string integer = number.IntegerDigits(1);
    // The sign is judged after rounding, so -0.001 with two decimals prints 0.00 and not -0.00.
    std::string text = number.negative && !number.IsZero() ? "-" : "";
    text += grouping ? Grouped(integer) : integer;
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i) text += number.DigitAt(i);
    }
    return text;
}

// The shortest text with at most `significant` digits, in scientific form for very large or small values.
std::string General(DecimalNumber number, int significant) {
    if (number.kind != DecimalNumber::Kind::Finite) return NonFinite(number);
    if (significant > 0) number.RoundToSignificant(significant);
    if (number.IsZero()) return "0";
    std::string text = number.negative ? "-" : "";
    // point counts the digits before the decimal point, so the exponent is one less. With G3,
    // 123456 rounds to 123 at point 6; exponent 5 reaches the 3 digits and gives 1.23E+05. On the
    // small side 0.00001 (exponent -5) stays plain and 0.000001 becomes 1E-06.
    int exponent = number.point - 1;
    bool scientific = (significant > 0 && exponent >= significant) || exponent < -5;
    if (!scientific) {
        text += number.IntegerDigits(1);
        if (number.FractionDigitCount() > 0) {
            text += '.';
            for (int i = 0; i < number.FractionDigitCount(); ++i) text += number.DigitAt(i);
        }
        return text;
    }
    text += number.digits[0];
    if (number.digits.size() > 1) text += '.' + number.digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

// A precision of -1 means the format gave none; an explicit 0 is kept by N and F, while G treats
// it as none. The letter has to be upper case, as TryFormatNumber makes it.
std::optional<std::string> Standard(const Number& value, char letter, int precision) {
    Prepared prepared = Prepare(value);
    switch (letter) {
        case 'N': return Fixed(prepared.number, precision < 0 ? 2 : precision, true);
        case 'F': return Fixed(prepared.number, precision < 0 ? 2 : precision, false);
        case 'D': {
            if (!prepared.integer) return std::nullopt;
            std::string text = prepared.number.negative ? "-" : "";
            return text + prepared.number.IntegerDigits(std::max(precision, 1));
        }
        case 'G': {
            int significant = precision > 0 ? precision : prepared.significant;
            // Prepare has already cut the number to the type's digits, so a larger precision must
            // start again from the original value: G17 on the double 0.1 then gives
            // 0.10000000000000001.
            if (precision > prepared.significant && !prepared.integer) {
                double exact = 0;
                std::visit([&](auto v) { exact = static_cast<double>(v); }, value.Value());
                prepared.number = DecimalNumber::FromDouble(exact, precision);
            }
            return General(prepared.number, significant);
        }
        default: return std::nullopt;
    }
}

// A custom format: 0 and # are digit places, '.' the point, ',' between places groups, ',' right before
// the point divides by a thousand, '%' multiplies by a hundred; quoted or escaped text is literal.
std::optional<std::string> Custom(const Number& value, std::string_view format) {
    struct Piece {
        enum Kind { Literal, Zero, Hash, Point, Group } kind;
        char literal = 0;
    };
    std::vector<Piece> pieces;
    bool seenPoint = false;
    bool anyPlace = false;
    int scale = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\'' || c == '"') {
            size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            for (size_t j = i + 1; j < end; ++j) pieces.push_back({Piece::Literal, format[j]});
            i = end;
        } else if (c == '\\') {
            if (i + 1 >= format.size()) return std::nullopt;
            pieces.push_back({Piece::Literal, format[++i]});
        } else if (c == ';') {
            return std::nullopt;  // sections are not supported
        } else if (c == '0' || c == '#') {
            pieces.push_back({c == '0' ? Piece::Zero : Piece::Hash});
            anyPlace = true;
        } else if (c == '.' && !seenPoint) {
            pieces.push_back({Piece::Point});
            seenPoint = true;
        } else if (c == ',' && !seenPoint) {
            pieces.push_back({Piece::Group});
        } else if (c == '%') {
            pieces.push_back({Piece::Literal, '%'});
            scale += 2;
        } else {
            pieces.push_back({Piece::Literal, c});
        }
    }
    if (!anyPlace) return std::nullopt;

    // Commas directly before the point (or after the last integer place) scale; others switch grouping on.
    bool grouping = false;
    int integerPlaces = 0;
    int minInteger = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
    {
        bool afterPoint = false;
        bool seenZero = false;
        int pendingCommas = 0;
        for (Piece& piece : pieces) {
            switch (piece.kind) {
                case Piece::Zero:
                case Piece::Hash:
                    if (afterPoint) {
                        ++maxDecimals;
                        if (piece.kind == Piece::Zero) minDecimals = maxDecimals;
                    } else {
                        // A comma with places on both sides means grouping; its count is dropped
                        // so that it does not scale too.
                        if (pendingCommas > 0 && integerPlaces > 0) grouping = true;
                        pendingCommas = 0;
                        ++integerPlaces;
                        if (piece.kind == Piece::Zero) seenZero = true;
                        // From the first 0 on, every integer place forces a digit: #0# asks for at
                        // least two.
                        if (seenZero) ++minInteger;
                    }
                    break;
                case Piece::Group:
                    if (integerPlaces > 0) ++pendingCommas;
                    break;
                case Piece::Point: afterPoint = true; break;
                case Piece::Literal: break;
            }
            // 1234 in 0,.0 is divided by a thousand and prints 1.2. Clearing the count keeps the
            // line after the loop from scaling again; that line serves formats without a point,
            // such as 0,, for millions.
            if (piece.kind == Piece::Point) scale -= 3 * pendingCommas, pendingCommas = 0;
        }
        scale -= 3 * pendingCommas;
    }

    Prepared prepared = Prepare(value);
    DecimalNumber& number = prepared.number;
    // NaN and the infinities print alone, without the format's literals.
    if (number.kind != DecimalNumber::Kind::Finite) return NonFinite(number);
    // The shift has to come before rounding, because the decimal places belong to the scaled
    // value: 0.256 in 0.0% becomes 25.6, not 30.0.
    number.Shift(scale);
    number.RoundToDecimals(maxDecimals);
    std::string integer = number.IntegerDigits(minInteger);
    // Optional decimals appear only while the number has digits for them: in 0.0## the value 1.5
    // keeps one decimal and 2 still shows 2.0.
    int decimals = std::max(minDecimals, std::min(maxDecimals, number.FractionDigitCount()));

    // The sign goes ahead of any leading literal, so -5 in $0 reads -$5.
    std::string text = number.negative && !number.IsZero() ? "-" : "";
    int placeIndex = 0;  // integer places met so far
    int emitted = 0;     // integer digits written so far
    int fraction = 0;    // fraction places met so far
    bool afterPoint = false;
    // Commas are placed by the digits still to come, not where the format has them: after the 1 of
    // 1234 three remain, so one follows.
    auto emitDigit = [&](char digit) {
        text += digit;
        ++emitted;
        int remaining = static_cast<int>(integer.size()) - emitted;
        if (grouping && remaining > 0 && remaining % 3 == 0) text += ',';
    };
    for (const Piece& piece : pieces) {
        switch (piece.kind) {
            case Piece::Literal: text += piece.literal; break;
            case Piece::Group: break;
            case Piece::Point:
                afterPoint = true;
                // With no integer place to carry them, the integer digits go out at the point:
                // 12.5 in .00 prints 12.50.
                if (integerPlaces == 0)
                    for (char digit : integer) emitDigit(digit);
                if (decimals > 0) text += '.';
                break;
            case Piece::Zero:
            case Piece::Hash:
                if (afterPoint) {
                    if (fraction < decimals) text += number.DigitAt(fraction);
                    ++fraction;
                } else {
                    // Digits beyond the places all go at the first one.
                    int index = static_cast<int>(integer.size()) - integerPlaces + placeIndex;
                    // index lines the places up with the right end of the digits. 12345 in 00
                    // starts at index 3, so digits 0 to 2 go out first; 42 in #### starts at -2,
                    // and negative places print nothing.
                    if (placeIndex == 0)
                        for (int i = 0; i < index; ++i) emitDigit(integer[i]);
                    if (index >= 0) emitDigit(integer[index]);
                    ++placeIndex;
                }
                break;
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> TryFormatNumber(const Number& value, std::string_view format) {
    if (format.empty()) return Standard(value, 'G', -1);
    char letter = format[0];
    if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) {
        std::string_view rest = format.substr(1);
        bool standard =
            rest.size() <= 2 && std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
        // A letter with up to two digits never falls back to Custom, so x0 is refused while 'x'0
        // prints an x before the number.
        if (standard) {
            int precision = -1;
            if (!rest.empty()) std::from_chars(rest.data(), rest.data() + rest.size(), precision);
            if (letter >= 'a') letter = static_cast<char>(letter - 'a' + 'A');
            return Standard(value, letter, precision);
        }
    }
    return Custom(value, format);
}

std::string ToString(const Number& value, std::string_view format) {
    if (std::optional<std::string> text = TryFormatNumber(value, format)) return std::move(*text);
    Error("bad number format \"{}\"", format);
    return std::string(format);
}

}  // namespace base
