#pragma once
// Text to number and bool conversions that the chart loaders and the server client share. Numbers are
// read the en-US way: a point for decimals, and commas between groups where a number allows them.

#include <stdexcept>
#include <string_view>
#include <vector>

namespace Varnholt {

/// Raised by ToDouble on a text that is not a number.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace StringExtensions {

/// value × 10 + (character − '0') over every character, with no sign and no check: only plain digits give
/// a true value, any other character a meaningless one (which wraps instead of overflowing).
int FastStringToInt(std::string_view text);
/// A whole number with optional blanks around it and a sign; 0 for anything else, group commas included.
int ToInt(std::string_view text);
long long ToLong(std::string_view text);
/// A number with point, exponent and group commas allowed (commas are dropped); 0 when it is not one.
float ToFloat(std::string_view text);
/// As ToFloat in double precision, but a text that is not a number raises FormatError.
double ToDouble(std::string_view text);
/// True for the word true in any letter case, blanks around it ignored.
bool ToBool(std::string_view text);

}  // namespace StringExtensions

namespace Util {

/// Drops every '[' and ']', splits on ',' and appends ToInt of each non-empty piece, in order.
void ConvertRewardArrStringInList_int(std::string_view text, std::vector<int>& list);

}  // namespace Util

}  // namespace Varnholt
