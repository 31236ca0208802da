#include "data/charts/chart_convert.h"

#include "base/parse_number.h"

#include <cstdint>

namespace Varnholt::chart {

int ToInt(std::string_view text) { return base::ParseInt(text).value_or(0); }

int FastStringToInt(std::string_view text) {
    // Unsigned arithmetic wraps instead of overflowing, so any text gives some number.
    std::uint32_t value = 0;
    // "42" runs through 0, 4 and 42.
    for (char c : text) value = value * 10u + static_cast<std::uint32_t>(static_cast<int>(c) - '0');
    return static_cast<int>(value);
}

float ToFloat(std::string_view text) {
    std::string bare;
    for (char c : text)
        if (c != ',') bare += c;
    return base::ParseFloat(bare).value_or(0.0f);
}

std::optional<double> ToDouble(std::string_view text) { return base::ParseDouble(text); }

std::string StripBrackets(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '[' && c != ']') out += c;
    return out;
}

void ConvertRewardList(std::string_view text, std::vector<int>& out) {
    std::string bare = StripBrackets(text);
    std::string_view rest = bare;
    while (true) {
        std::size_t comma = rest.find(',');
        // Without a further comma, substr takes all that is left.
        std::string_view piece = rest.substr(0, comma);
        // "[3,,7]" appends 3 and 7; values already in out stay in front of them.
        if (!piece.empty()) out.push_back(ToInt(piece));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace Varnholt::chart
