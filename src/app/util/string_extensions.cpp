#include "app/util/string_extensions.h"

#include "base/parse_number.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Varnholt {

namespace {

// Group commas may stand only among the digits before the point; they are dropped there. A comma after
// the point or the exponent is left in, so that the parse fails as it should.
std::string WithoutGroupCommas(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inFraction = false;
    for (char c : text) {
        if (c == '.' || c == 'e' || c == 'E') inFraction = true;
        if (c == ',' && !inFraction) continue;
        out += c;
    }
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

int StringExtensions::FastStringToInt(std::string_view text) {
    // Unsigned arithmetic wraps where a signed one would overflow.
    std::uint32_t value = 0;
    for (char c : text)
        value = value * 10u + static_cast<std::uint32_t>(static_cast<unsigned char>(c) - static_cast<unsigned>('0'));
    return static_cast<int>(value);
}

int StringExtensions::ToInt(std::string_view text) { return base::ParseInt(text).value_or(0); }

long long StringExtensions::ToLong(std::string_view text) { return base::ParseLong(text).value_or(0); }

float StringExtensions::ToFloat(std::string_view text) {
    return base::ParseFloat(WithoutGroupCommas(text)).value_or(0.0f);
}

double StringExtensions::ToDouble(std::string_view text) {
    std::optional<double> value = base::ParseDouble(WithoutGroupCommas(text));
    if (!value) throw FormatError("\"" + std::string(text) + "\" is not a number");
    return *value;
}

bool StringExtensions::ToBool(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.size() != 4) return false;
    constexpr std::string_view kTrue = "true";
    for (std::size_t i = 0; i < 4; ++i) {
        char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != kTrue[i]) return false;
    }
    return true;
}

void Util::ConvertRewardArrStringInList_int(std::string_view text, std::vector<int>& list) {
    std::string cleaned;
    for (char c : text)
        if (c != '[' && c != ']') cleaned += c;
    std::string_view rest = cleaned;
    while (true) {
        std::size_t comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        if (!piece.empty()) list.push_back(StringExtensions::ToInt(piece));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace Varnholt
