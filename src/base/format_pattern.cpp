/*
 * Fills a composite pattern in one left-to-right pass: plain characters are copied, doubled braces
 * become one, and the inside of each single pair goes to FillItem. FillItem moves one cursor
 * through index, width and format, and answers nothing for a malformed item. Only
 * FormatPatternArgs logs; on a failure it drops the text built so far and returns the whole
 * pattern unchanged.
 */
#include "base/format_pattern.h"

#include "base/log.h"
#include "base/utf8.h"

#include <charconv>
#include <optional>

namespace base {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view text, size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

// Reads an unsigned number at i; nothing when there is none or it does not fit.
std::optional<int> ReadNumber(std::string_view text, size_t& i) {
    size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    int value = 0;
    // Only digits are taken, so a sign is refused, and a number too big for int, such as
    // 99999999999, is caught by from_chars.
    if (i == start || std::from_chars(text.data() + start, text.data() + i, value).ec != std::errc())
        return std::nullopt;
    return value;
}

// Wider padding than this is taken for a mistake, not a layout.
constexpr int kMaxWidth = 1000;

// Fills one item whose inside (between the braces) is `item`; nothing when it is malformed.
std::optional<std::string> FillItem(std::string_view item, std::span<const FormatArg> args) {
    size_t i = 0;
    std::optional<int> index = ReadNumber(item, i);
    if (!index || *index >= static_cast<int>(args.size())) return std::nullopt;
    SkipSpaces(item, i);
    int width = 0;
    if (i < item.size() && item[i] == ',') {
        ++i;
        SkipSpaces(item, i);
        bool left = i < item.size() && item[i] == '-';
        if (left) ++i;
        std::optional<int> parsed = ReadNumber(item, i);
        if (!parsed || *parsed > kMaxWidth) return std::nullopt;
        // The sign of width holds the side: "{0,-5}" with "ab" gives width -5 and pad 5 - 2 = 3,
        // so three spaces are appended; "{0,5}" puts them in front.
        width = left ? -*parsed : *parsed;
        SkipSpaces(item, i);
    }
    std::string_view format;
    if (i < item.size()) {
        if (item[i] != ':') return std::nullopt;
        // Spaces are skipped only before the colon; any after it belong to the format.
        format = item.substr(i + 1);
    }
    const FormatArg& arg = args[*index];
    std::string text;
    if (arg.IsText()) {
        text = arg.Text();
    } else if (std::optional<std::string> number = TryFormatNumber(arg.AsNumber(), format)) {
        text = std::move(*number);
    } else {
        return std::nullopt;
    }
    // Measured in UTF-16 units, not bytes, so an "é" counts as one although UTF-8 stores it in
    // two.
    int length = static_cast<int>(Utf16Length(text));
    int pad = (width < 0 ? -width : width) - length;
    if (pad > 0) {
        if (width > 0)
            text.insert(0, static_cast<size_t>(pad), ' ');
        else
            text.append(static_cast<size_t>(pad), ' ');
    }
    return text;
}

}  // namespace

std::string FormatPatternArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                text += '}';
                ++i;
                continue;
            }
            Error("bad pattern \"{}\": unbalanced '}}' at {}", pattern, i);
            return std::string(pattern);
        }
        if (c != '{') {
            text += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            text += '{';
            ++i;
            continue;
        }
        // Either brace stops the search, so items cannot nest. In "{0}}" the item ends at the
        // first '}', and the second is then reported as unbalanced.
        size_t end = pattern.find_first_of("{}", i + 1);
        if (end == std::string_view::npos || pattern[end] == '{') {
            Error("bad pattern \"{}\": unbalanced '{{' at {}", pattern, i);
            return std::string(pattern);
        }
        std::optional<std::string> item = FillItem(pattern.substr(i + 1, end - i - 1), args);
        if (!item) {
            Error("bad pattern \"{}\": cannot fill \"{}\" from {} argument(s)", pattern, pattern.substr(i, end - i + 1),
                  args.size());
            return std::string(pattern);
        }
        text += *item;
        // Stops on the closing brace; the loop's own ++i steps past it.
        i = end;
    }
    return text;
}

}  // namespace base
