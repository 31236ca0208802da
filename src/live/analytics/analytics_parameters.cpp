/*
 * Turns typed values into an ordered list of names with optional texts. Each adder appends one
 * entry and returns the same object, so calls chain and the call order becomes the stored order. A
 * list is joined into one text first and takes a single entry. A repeated name adds another entry
 * and does not replace the first. The name lookups at the end give plain text and do not touch any
 * list.
 */
#include "live/analytics/analytics_parameters.h"

#include <fmt/format.h>

#include <array>

#include "base/enum_names.h"
#include "base/number_format.h"
#include "data/charts/gacha_rows.h"

namespace Varnholt {

namespace {

template <class T, class Write>
std::string Join(const std::vector<T>& values, Write write) {
    // The comma goes in front of each element but the first: {3, 5, 8} gives "3,5,8". An empty
    // list gives an empty text, so it is sent as empty and not as absent.
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) joined += ',';
        joined += write(values[i]);
    }
    return joined;
}

// This format ignores the locale, so no group separators appear: 1234567 gives "1234567".
std::string IntText(int value) { return fmt::format("{}", value); }

}  // namespace

std::string AnalyticsParameters::NumberText(double value) { return base::ToString(value); }

AnalyticsParameters& AnalyticsParameters::Int(std::string_view name, int value) {
    m_list.push_back({std::string(name), IntText(value)});
    return *this;
}

AnalyticsParameters& AnalyticsParameters::Number(std::string_view name, double value) {
    m_list.push_back({std::string(name), NumberText(value)});
    return *this;
}

AnalyticsParameters& AnalyticsParameters::Text(std::string_view name, std::string value) {
    m_list.push_back({std::string(name), std::move(value)});
    return *this;
}

AnalyticsParameters& AnalyticsParameters::MaybeText(std::string_view name, const std::optional<std::string>& value) {
    m_list.push_back({std::string(name), value});
    return *this;
}

AnalyticsParameters& AnalyticsParameters::Absent(std::string_view name) {
    m_list.push_back({std::string(name), std::nullopt});
    return *this;
}

AnalyticsParameters& AnalyticsParameters::IntOrAbsent(std::string_view name, int value) {
    // 5 is stored as "5", while 0 is stored as nullopt. Use Int where a real zero has to be told
    // from no value.
    return value == 0 ? Absent(name) : Int(name, value);
}

AnalyticsParameters& AnalyticsParameters::IntList(std::string_view name, const std::vector<int>& values) {
    return Text(name, Join(values, IntText));
}

AnalyticsParameters& AnalyticsParameters::NumberList(std::string_view name, const std::vector<double>& values) {
    return Text(name, Join(values, NumberText));
}

AnalyticsParameters& AnalyticsParameters::TextList(std::string_view name, const std::vector<std::string>& values) {
    return Text(name, Join(values, [](const std::string& value) { return value; }));
}

namespace AnalyticsNames {

std::string QuestType(int type) {
    constexpr std::array<std::string_view, 4> kNames{"Daily", "Repeat", "Guide", "Weekly"};
    // The numbers start at 1 and the array at 0, so 4 reads index 3, "Weekly". The range check has
    // to come first; 0 and 5 give "0" and "5".
    if (type >= 1 && type <= 4) return std::string(kNames[static_cast<std::size_t>(type - 1)]);
    return IntText(type);
}

std::string DungeonType(int type) {
    constexpr std::array<std::string_view, 5> kNames{"Farm", "Phantom", "Savage", "Bounty", "Well"};
    // These numbers start at 0 and serve as the index unchanged: 1 gives "Phantom", 5 gives "5".
    if (type >= 0 && type <= 4) return std::string(kNames[static_cast<std::size_t>(type)]);
    return IntText(type);
}

std::string GachaType(int type) {
    std::string_view name = base::EnumName(static_cast<GachaTypeName>(type));
    // A number that matches no enumerator has an empty name and goes as its decimal text.
    return name.empty() ? IntText(type) : std::string(name);
}

}  // namespace AnalyticsNames

}  // namespace Varnholt
