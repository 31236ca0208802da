#pragma once
// Small helpers that every loader shares: lookups that give none for an absent key, the two ways of
// filling an index (strict, or first row wins) and the one sort by an integer key.

#include "base/enum_names.h"
#include "data/charts/chart_error.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Varnholt::chart {

/// The row under the key, or null.
template <class Map, class Key>
auto Find(const Map& map, const Key& key) -> typename Map::mapped_type {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>)
        return std::string(base::EnumName(key));
    else
        return fmt::format("{}", key);
}

/// Adds the row under its key; a second row with the same key is a fault of that row.
template <class Map, class Key, class Value>
void AddStrict(Map& map, const Key& key, Value value, const std::string& file, int row, std::string_view column) {
    if (!map.try_emplace(key, value).second)
        throw ChartError(file, row, fmt::format("{} {} is there twice", column, KeyText(key)));
}

/// Addresses of the rows, in their order.
template <class T>
std::vector<const T*> Pointers(const std::vector<T>& rows) {
    std::vector<const T*> out;
    out.reserve(rows.size());
    for (const T& row : rows) out.push_back(&row);
    return out;
}

/// Sorts ascending by the key; rows with equal keys keep their file order.
template <class T, class Key>
void SortBy(std::vector<T>& rows, Key key) {
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

/// The highest slot id that rows unlocking at or below `level` open; never below 1. Both deck slot charts
/// count their open slots this way.
template <class Row, class SlotId>
int HighestOpenSlot(const std::vector<Row>& rows, int level, SlotId slotId) {
    int highest = 1;
    for (const Row& row : rows)
        if (row.UnlockCharLv <= level) highest = std::max(highest, slotId(row));
    return highest;
}

}  // namespace Varnholt::chart
