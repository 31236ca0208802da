#pragma once
// Locale-free number texts: standard formats (N3, F1, D2, G) and custom ones (#,0 or 0.#0), always with a
// point for decimals and a comma between groups.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace base {

/// One number to format. A float keeps 7 significant digits, a double 15; integers are exact.
class Number {
public:
    template <class T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)Number(T value) {  // NOLINT: converting on purpose
        if constexpr (std::is_signed_v<T>)
            m_value = static_cast<std::int64_t>(value);
        else
            m_value = static_cast<std::uint64_t>(value);
    }
    Number(double value) : m_value(value) {}  // NOLINT
    Number(float value) : m_value(value) {}   // NOLINT

    const std::variant<std::int64_t, std::uint64_t, double, float>& Value() const { return m_value; }

private:
    std::variant<std::int64_t, std::uint64_t, double, float> m_value;
};

/// The number in the format, or nothing when the format is not one this formatter knows.
std::optional<std::string> TryFormatNumber(const Number& value, std::string_view format);

/// The number in the format ("" for the general one). A bad format is logged and returned as it is.
std::string ToString(const Number& value, std::string_view format = {});

}  // namespace base
