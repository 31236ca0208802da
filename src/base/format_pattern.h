#pragma once
// Composite patterns such as "{0} / {1}" or "{0:#,0}": checked, locale-free, and never throwing.

#include "base/number_format.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

/// One argument of a pattern: a number, a bool or a text (which ignores any number format).
class FormatArg {
public:
    template <class T>
    requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)FormatArg(T value)
        : m_number(value) {}  // NOLINT: converting on purpose
    FormatArg(bool value) : m_number(0), m_text(value ? "True" : "False"), m_isText(true) {}  // NOLINT
    FormatArg(std::string_view text) : m_number(0), m_text(text), m_isText(true) {}           // NOLINT
    FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}                 // NOLINT
    FormatArg(const char* text) : FormatArg(std::string_view(text)) {}                        // NOLINT

    bool IsText() const { return m_isText; }
    std::string_view Text() const { return m_text; }
    const Number& AsNumber() const { return m_number; }

private:
    Number m_number;
    std::string_view m_text;
    bool m_isText = false;
};

/// Fills {index}, {index,width} and {index:format} from the arguments; {{ and }} are literal braces.
/// A bad pattern (unbalanced brace, missing index, unknown format) is logged and returned as it is.
std::string FormatPatternArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string FormatPattern(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatPatternArgs(pattern, list);
}

}  // namespace base
