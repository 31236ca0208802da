/*
 * Converts text to numbers and flags, handing most of the work to the chart and base parsers so
 * that the same text reads alike everywhere. Failure is mostly silent, giving 0 or false; only the
 * double conversion throws.
 */
#include "app/util/string_extensions.h"

#include "base/parse_number.h"
#include "data/charts/chart_convert.h"

#include <optional>
#include <string>

namespace Varnholt {

// The chart loaders convert cells with the same rules; these share their bodies.

int StringExtensions::FastStringToInt(std::string_view text) { return chart::FastStringToInt(text); }

int StringExtensions::ToInt(std::string_view text) { return chart::ToInt(text); }

long long StringExtensions::ToLong(std::string_view text) { return base::ParseLong(text).value_or(0); }

float StringExtensions::ToFloat(std::string_view text) { return chart::ToFloat(text); }

// Commas are dropped wherever they stand, so "1,234.5" is parsed as "1234.5"; the error message
// quotes the text as it was passed in.
double StringExtensions::ToDouble(std::string_view text) {
    std::string bare;
    for (char c : text)
        if (c != ',') bare += c;
    std::optional<double> value = base::ParseDouble(bare);
    if (!value) throw FormatError("\"" + std::string(text) + "\" is not a number");
    return *value;
}

bool StringExtensions::ToBool(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // The length test also keeps the indexing below within bounds. "1" and "yes" are false.
    if (text.size() != 4) return false;
    constexpr std::string_view kTrue = "true";
    for (std::size_t i = 0; i < 4; ++i) {
        // Lowers ASCII letters by hand, so the result doesn't depend on the locale.
        char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != kTrue[i]) return false;
    }
    return true;
}

void Util::ConvertRewardArrStringInList_int(std::string_view text, std::vector<int>& list) {
    chart::ConvertRewardList(text, list);
}

}  // namespace Varnholt
