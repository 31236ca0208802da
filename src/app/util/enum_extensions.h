#pragma once
// Enum values from their names in any letter case, for enums described with BOOST_DESCRIBE_ENUM.

#include "base/enum_names.h"
#include "base/log.h"

#include <string_view>

namespace Varnholt::EnumExtensions {

/// The value of that name, letter case ignored; logs the failure and gives the value 0 otherwise.
template <class T>
T Parse(std::string_view name) {
    if (auto value = base::ParseEnum<T>(name, true)) return *value;
    base::Error("\"{}\" names no value of the enum", name);
    return static_cast<T>(0);
}

template <class T>
int ParseToInt(std::string_view name) {
    return static_cast<int>(Parse<T>(name));
}

}  // namespace Varnholt::EnumExtensions
