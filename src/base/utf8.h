#pragma once
// UTF-8 text helpers: validation, UTF-16 lengths and cuts, code points and case folding.
// A byte that does not start a valid sequence counts as one U+FFFD, so no input is ever rejected midway.

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

bool IsValidUtf8(std::string_view text);

/// The length the text would have in UTF-16 code units (a character beyond U+FFFF takes two).
std::size_t Utf16Length(std::string_view text);

/// The longest prefix of at most maxUnits UTF-16 code units that ends on a whole character.
std::string_view CutToUtf16(std::string_view text, std::size_t maxUnits);

/// Decodes the character starting at byte `offset`; returns its byte length (at least 1 before the end).
std::size_t DecodeUtf8(std::string_view text, std::size_t offset, char32_t& codePoint);

void AppendUtf8(std::string& text, char32_t codePoint);

/// The code points of a text, for range-for.
class CodePoints {
public:
    class Iterator {
    public:
        Iterator(std::string_view text, std::size_t offset);
        char32_t operator*() const { return m_codePoint; }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return m_offset == other.m_offset; }
        /// Where the current character starts, in bytes.
        std::size_t Offset() const { return m_offset; }

    private:
        std::string_view m_text;
        std::size_t m_offset;
        std::size_t m_length = 0;
        char32_t m_codePoint = 0;
    };

    explicit CodePoints(std::string_view text) : m_text(text) {}
    Iterator begin() const { return Iterator(m_text, 0); }
    Iterator end() const { return Iterator(m_text, m_text.size()); }

private:
    std::string_view m_text;
};

/// Lower-case letters, in NFC.
std::string ToLowerUtf8(std::string_view text);
/// Case-folded and compatibility-normalised text, for comparing words whatever their case or width.
std::string CaseFoldUtf8(std::string_view text);

}  // namespace base
