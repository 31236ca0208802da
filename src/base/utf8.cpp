/*
 * Decodes, measures and maps UTF-8 on top of utf8proc. DecodeUtf8 is the base step: CodePoints
 * walks a text through it, and the UTF-16 and case functions walk CodePoints, so they treat a bad
 * byte the same way. The case functions finish in Map, which lets utf8proc compose or fold the
 * repaired text.
 */
#include "base/utf8.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string Map(std::string_view text, int options) {
    // Invalid input is first made valid, so that mapping cannot fail on it.
    std::string valid;
    valid.reserve(text.size());
    for (char32_t c : CodePoints(text)) AppendUtf8(valid, c);
    utf8proc_uint8_t* mapped = nullptr;
    utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()),
                     static_cast<utf8proc_ssize_t>(valid.size()), &mapped, static_cast<utf8proc_option_t>(options));
    // utf8proc_map allocates its result with malloc, so it has to be released with free, whichever
    // way the function returns.
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
    // On failure the repaired text comes back unmapped.
    if (length < 0) return valid;
    return std::string(reinterpret_cast<const char*>(mapped), static_cast<size_t>(length));
}

}  // namespace

std::size_t DecodeUtf8(std::string_view text, std::size_t offset, char32_t& codePoint) {
    if (offset >= text.size()) {
        codePoint = 0;
        return 0;
    }
    utf8proc_int32_t value = 0;
    utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                               static_cast<utf8proc_ssize_t>(text.size() - offset), &value);
    // Stepping one byte lets decoding pick up at the next possible start: the cut-off pair E2 82
    // gives two replacements.
    if (length <= 0) {
        codePoint = kReplacement;
        return 1;
    }
    codePoint = static_cast<char32_t>(value);
    return static_cast<std::size_t>(length);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    // Surrogates and values above U+10FFFF have no valid encoding; after this check the result
    // fits the four bytes.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint))) codePoint = kReplacement;
    utf8proc_uint8_t buffer[4];
    utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), buffer);
    text.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

bool IsValidUtf8(std::string_view text) {
    // CodePoints would not do here, since it makes a bad byte look just like a real U+FFFD in the
    // text.
    for (std::size_t offset = 0; offset < text.size();) {
        utf8proc_int32_t value = 0;
        utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                                   static_cast<utf8proc_ssize_t>(text.size() - offset), &value);
        if (length <= 0) return false;
        offset += static_cast<std::size_t>(length);
    }
    return true;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (char32_t c : CodePoints(text)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

std::string_view CutToUtf16(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    for (auto it = CodePoints(text).begin(), end = CodePoints(text).end(); it != end; ++it) {
        units += *it > 0xFFFF ? 2 : 1;
        // The cut falls before the character that would overrun: with a limit of 2, an a followed
        // by an emoji of two units is cut after the a. The result is a view into the caller's
        // text.
        if (units > maxUnits) return text.substr(0, it.Offset());
    }
    return text;
}

CodePoints::Iterator::Iterator(std::string_view text, std::size_t offset) : m_text(text), m_offset(offset) {
    m_length = DecodeUtf8(m_text, m_offset, m_codePoint);
}

CodePoints::Iterator& CodePoints::Iterator::operator++() {
    // At the end the length is 0, so a further step stays there.
    m_offset += m_length;
    m_length = DecodeUtf8(m_text, m_offset, m_codePoint);
    return *this;
}

std::string ToLowerUtf8(std::string_view text) {
    std::string lower;
    for (char32_t c : CodePoints(text))
        AppendUtf8(lower, static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c))));
    return Map(lower, UTF8PROC_STABLE | UTF8PROC_COMPOSE);
}

std::string CaseFoldUtf8(std::string_view text) {
    // Folding may lengthen the text: ß becomes ss. Compatibility mapping turns a full-width A into
    // a plain a.
    return Map(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD);
}

}  // namespace base
