#pragma once
// Locale-free text to number: blanks around the number are allowed, anything else makes it fail.

#include <cstdint>
#include <optional>
#include <string_view>

namespace base {

/// A decimal integer with an optional sign; nothing when it is not one or does not fit.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
/// A decimal number with an optional sign, point and exponent (also "nan" and "inf").
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace base
