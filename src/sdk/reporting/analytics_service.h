#pragma once
// The analytics service as the game sees it: a user id and named events whose parameters are texts.
// Sending is fire and forget; nothing comes back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnholt {

/// One event parameter; a value may be absent, which the service keeps apart from an empty text.
struct AnalyticsParameter {
    std::string name;
    std::optional<std::string> value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Ties the events that follow to a user.
    virtual void SetUserId(const std::string& userId) = 0;
    /// Records an event with its parameters in the order given.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Varnholt
