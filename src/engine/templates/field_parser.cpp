// The text readers behind template fields: numbers, flags, vectors, colours and lists.

#include "engine/templates/field_parser.h"

#include <charconv>
#include <cmath>

namespace engine::field {

namespace {
// Converts attribute text to plain values: each parser takes a view, returns whether it fits and
// writes a message to `error` when it does not. The number readers must consume the whole text and
// do not skip spaces, so text has to be trimmed first, as ParseFieldValue does through Trim.
// ParseFloats cuts its text into parts and hands them to ParseDouble. Trim and SplitList return
// views into the caller's text, which must outlive them.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool ParseBool(std::string_view text, bool& out, std::string& error) {
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    error = fmt::format("'{}' is not true or false", text);
    return false;
}

bool ParseSigned(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out, std::string& error) {
    // std::from_chars accepts a leading minus but no plus, so "+5" would be refused without this
    // step.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Range is tested before leftover characters, so for an 8-bit field "300x" is reported as out
    // of range, while "12x" falls through to the next check.
    if (ec == std::errc::result_out_of_range || (ec == std::errc{} && (value < min || value > max))) {
        error = fmt::format("'{}' is out of range ({} to {})", text, min, max);
        return false;
    }
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
        error = fmt::format("'{}' is not a whole number", text);
        return false;
    }
    out = value;
    return true;
}

bool ParseUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& out, std::string& error) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::uint64_t value = 0;
    // An unsigned from_chars takes no minus sign, so "-1" ends as "not a whole number of zero or
    // more" instead of wrapping to a huge value.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range || (ec == std::errc{} && value > max)) {
        error = fmt::format("'{}' is out of range (0 to {})", text, max);
        return false;
    }
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
        error = fmt::format("'{}' is not a whole number of zero or more", text);
        return false;
    }
    out = value;
    return true;
}

bool ParseDouble(std::string_view text, double& out, std::string& error) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan"; the isfinite test turns them away. Comparing `end`
    // with the end of the text refuses trailing characters, as in "1.5px".
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
        error = fmt::format("'{}' is not a number", text);
        return false;
    }
    out = value;
    return true;
}

bool ParseFloats(std::string_view text, float* out, int count, std::string& error) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The loop runs one step past the last character so that the final part is closed too.
        // Empty parts are dropped, so "1, 2" and "1  2" both give two numbers.
        if (i == text.size() || IsSpace(text[i]) || text[i] == ',') {
            if (i > start) parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (static_cast<int>(parts.size()) != count) {
        error = fmt::format("'{}' should be {} numbers", text, count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        double value = 0;
        if (!ParseDouble(parts[static_cast<std::size_t>(i)], value, error)) return false;
        // A finite double such as 1e39 has no float counterpart, so it is refused before the cast.
        if (std::abs(value) > std::numeric_limits<float>::max()) {
            error = fmt::format("'{}' is out of range", parts[static_cast<std::size_t>(i)]);
            return false;
        }
        out[i] = static_cast<float>(value);
    }
    return true;
}

bool ParseColour(std::string_view text, glm::vec4& out, std::string& error) {
    if (text.size() != 7 && text.size() != 9) {
        error = fmt::format("'{}' is not a colour #RRGGBB or #RRGGBBAA", text);
        return false;
    }
    float channels[4] = {1, 1, 1, 1};
    // Each step reads two hex digits after the first character, which is not checked here.
    // "#FF8000" gives 255, 128 and 0, so 1, about 0.5 and 0; alpha keeps its preset 1.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(text.data() + 1 + i, text.data() + 3 + i, value, 16);
        // The end is compared as well, because "1G" would otherwise pass as the single digit 1.
        if (ec != std::errc{} || end != text.data() + 3 + i) {
            error = fmt::format("'{}' is not a colour #RRGGBB or #RRGGBBAA", text);
            return false;
        }
        channels[i / 2] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> items;
    // One comma anywhere switches the whole text to comma mode, so items may then contain spaces:
    // "Big Icon, Small" is two items. "a,,b" is three, the middle one empty, and "a  b" is two.
    bool commas = text.find(',') != std::string_view::npos;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        bool split = i == text.size() || (commas ? text[i] == ',' : IsSpace(text[i]));
        if (!split) continue;
        std::string_view item = Trim(text.substr(start, i - start));
        // Spaces may run together; an empty item between two commas is kept as one.
        if (!item.empty() || commas) items.push_back(item);
        start = i + 1;
    }
    if (commas && Trim(text).empty()) items.clear();
    return items;
}

}  // namespace engine::field
