#pragma once
// The parameter list of one analytics event, built in order: numbers as invariant decimal text, lists
// joined with "," and no spaces, and absent values kept apart from empty texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/reporting/analytics_service.h"

namespace Varnholt {

class AnalyticsParameters {
public:
    AnalyticsParameters& Int(std::string_view name, int value);
    /// In the general numeric format: 1234.5, 0.1, 1E+20.
    AnalyticsParameters& Number(std::string_view name, double value);
    AnalyticsParameters& Text(std::string_view name, std::string value);
    /// An empty optional goes as an absent value.
    AnalyticsParameters& MaybeText(std::string_view name, const std::optional<std::string>& value);
    AnalyticsParameters& Absent(std::string_view name);
    /// 0 goes as an absent value.
    AnalyticsParameters& IntOrAbsent(std::string_view name, int value);
    AnalyticsParameters& IntList(std::string_view name, const std::vector<int>& values);
    AnalyticsParameters& NumberList(std::string_view name, const std::vector<double>& values);
    AnalyticsParameters& TextList(std::string_view name, const std::vector<std::string>& values);

    const std::vector<AnalyticsParameter>& List() const { return m_list; }
    std::vector<AnalyticsParameter>& List() { return m_list; }

    static std::string NumberText(double value);

private:
    std::vector<AnalyticsParameter> m_list;
};

/// The names the events give some numbers; a number outside the list gives its decimal text.
namespace AnalyticsNames {
/// `QuestTypeNameEnum`: Daily 1, Repeat 2, Guide 3, Weekly 4.
std::string QuestType(int type);
/// `DungeonType`: Farm 0, Phantom 1, Savage 2, Bounty 3, Well 4.
std::string DungeonType(int type);
/// `GachaTypeName`: None 0, Sword 11 ... Ally 30.
std::string GachaType(int type);
}  // namespace AnalyticsNames

}  // namespace Varnholt
