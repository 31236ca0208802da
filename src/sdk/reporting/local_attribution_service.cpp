/*
 * Checks the key, queues the conversion report for a system that runs in the results phase, and
 * writes milestones straight to the report file. The calls must come in the order InitSDK,
 * StartSDK, SendEvent: each of the last two looks at the flag set by the one before and otherwise
 * only warns.
 */
#include "sdk/reporting/local_attribution_service.h"

#include <algorithm>

#include "base/json_writer.h"
#include "base/log.h"
#include "sdk/reporting/report_line.h"
#include "sdk/reporting/report_log.h"

namespace Varnholt {

LocalAttributionService::LocalAttributionService(engine::Application& app) : m_app(app) {
    m_system = m_app.AddSystem(engine::Phase::Results, [this] {
        // The queue is swapped out before the reports run, so one pushed during the loop waits for
        // the next run and can't disturb the deque being walked.
        std::deque<std::function<void()>> due;
        due.swap(m_pending);
        for (std::function<void()>& report : due) report();
    });
}

// The system's callback captures this, so it must not outlive the object.
LocalAttributionService::~LocalAttributionService() { m_app.RemoveSystem(m_system); }

bool LocalAttributionService::IsDevKey(std::string_view key) {
    return key.size() == 22 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

void LocalAttributionService::InitSDK(const std::string& devKey, const std::string& /*appId*/,
                                      std::weak_ptr<AttributionListener> listener) {
    if (!IsDevKey(devKey)) {
        base::Error("the attribution key \"{}\" is not 22 letters and digits; attribution stays off", devKey);
        return;
    }
    m_listener = std::move(listener);
    m_initialised = true;
}

void LocalAttributionService::StartSDK() {
    if (!m_initialised) {
        base::Warn("attribution was started without a valid key and stays off");
        return;
    }
    // A second start would otherwise queue a second conversion report.
    if (m_started) return;
    m_started = true;
    m_pending.push_back([this] {
        // The listener is locked only when the report runs; if it has gone since the start, the
        // report is skipped.
        if (std::shared_ptr<AttributionListener> listener = m_listener.lock())
            listener->onConversionDataSuccess(std::string(kOrganicConversion));
    });
}

void LocalAttributionService::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    if (!m_started) {
        base::Warn("attribution event {} before the start was dropped", name);
        return;
    }
    ReportLog* log = ReportLog::Of(m_app);
    if (!log) {
        base::Log("attribution event {} (no report file)", name);
        return;
    }
    base::JsonWriter line;
    BeginReportLine(line, m_app, "attribution", name);
    line.Key("params");
    line.BeginObject();
    for (const auto& [key, value] : values) {
        line.Key(key);
        line.String(value);
    }
    line.End();
    log->Append(line.Text());
}

}  // namespace Varnholt
