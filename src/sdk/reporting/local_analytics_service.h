#pragma once
// The analytics service's local stand-in: every event becomes one line of the report file, with the
// time, the user id and the parameters in their order (an absent value as null).

#include <optional>
#include <string>

#include "sdk/reporting/analytics_service.h"

namespace engine {
class Application;
}

namespace Varnholt {

class LocalAnalyticsService final : public AnalyticsService {
public:
    explicit LocalAnalyticsService(engine::Application& app) : m_app(app) {}

    void SetUserId(const std::string& userId) override { m_userId = userId; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    engine::Application& m_app;
    std::optional<std::string> m_userId;
};

}  // namespace Varnholt
