#pragma once
// The cell converters that the charts name, and the two ways of splitting a list cell.

#include "base/enum_names.h"
#include "base/log.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnholt::chart {

/// A whole number with optional blanks and sign; 0 for anything else.
int ToInt(std::string_view text);
/// Digit accumulation without any check, so only plain unsigned digits give the right value; "" gives 0.
int FastStringToInt(std::string_view text);
/// A number (group commas allowed); 0 for anything else.
float ToFloat(std::string_view text);
/// A number; nothing for empty or non-numeric text, which the caller reports as a fault.
std::optional<double> ToDouble(std::string_view text);

/// The text without any "[" or "]".
std::string StripBrackets(std::string_view text);
/// Brackets removed, split at every comma, every piece converted, empty pieces too: "" gives {0}.
template <class Convert>
auto BracketSplit(std::string_view text, Convert convert) {
    std::vector<decltype(convert(std::string_view{}))> out;
    std::string bare = StripBrackets(text);
    std::string_view rest = bare;
    while (true) {
        std::size_t comma = rest.find(',');
        out.push_back(convert(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out;
}
/// Brackets removed, split at commas, empty pieces skipped, the rest through ToInt: "" gives {}.
void ConvertRewardList(std::string_view text, std::vector<int>& out);

/// The member of that name, letter case ignored. An unknown or empty name is logged, naming `where` (the
/// file, row and column), and gives the value 0, as the charts expect.
template <class E>
E ParseEnum(std::string_view name, std::string_view where) {
    if (std::optional<E> value = base::ParseEnum<E>(name, true)) return *value;
    base::Error("{}: unknown name '{}'", where, name);
    return static_cast<E>(0);
}

}  // namespace Varnholt::chart
