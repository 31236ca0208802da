#pragma once
// The attribution service's local stand-in: it checks its key, reports every install as organic in the
// results phase of the frame after the start, and writes each milestone as one line of the report file.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "sdk/reporting/attribution_service.h"

namespace Varnholt {

class LocalAttributionService final : public AttributionService {
public:
    /// What the stand-in reports as the install's conversion data.
    static constexpr std::string_view kOrganicConversion = R"({"status":"organic"})";

    explicit LocalAttributionService(engine::Application& app);
    ~LocalAttributionService() override;
    LocalAttributionService(const LocalAttributionService&) = delete;
    LocalAttributionService& operator=(const LocalAttributionService&) = delete;

    void InitSDK(const std::string& devKey, const std::string& appId,
                 std::weak_ptr<AttributionListener> listener) override;
    void StartSDK() override;
    void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;

    /// A key is 22 letters and digits.
    static bool IsDevKey(std::string_view key);

private:
    engine::Application& m_app;
    engine::Application::SystemId m_system = 0;
    std::deque<std::function<void()>> m_pending;
    std::weak_ptr<AttributionListener> m_listener;
    bool m_initialised = false;
    bool m_started = false;
};

}  // namespace Varnholt
