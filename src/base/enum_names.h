#pragma once
// Names of enum values described with BOOST_DESCRIBE_ENUM, and the values back from their names.

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>

namespace base {

/// The value's name; "" for a value that has none.
template <class E>
std::string_view EnumName(E value) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (name.empty() && d.value == value) name = d.name;
    });
    return name;
}

namespace enum_detail {
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}
}  // namespace enum_detail

/// The value of that name; nothing when no value has it. ASCII letter case counts unless ignoreCase.
template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (!found && (ignoreCase ? enum_detail::SameIgnoringCase(name, d.name) : name == d.name)) found = d.value;
    });
    return found;
}

}  // namespace base
