/*
 * Turns each event into one JSON object and appends it to the application's ReportLog.
 * BeginReportLine writes the fields shared with the attribution lines, and the code here adds the
 * user and the parameters.
 */
#include "sdk/reporting/local_analytics_service.h"

#include "base/json_writer.h"
#include "base/log.h"
#include "engine/core/application.h"
#include "sdk/reporting/report_line.h"
#include "sdk/reporting/report_log.h"

namespace Varnholt {

void LocalAnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    ReportLog* log = ReportLog::Of(m_app);
    if (!log) {
        base::Log("analytics event {} (no report file)", name);
        return;
    }
    base::JsonWriter line;
    BeginReportLine(line, m_app, "analytics", name);
    line.Key("user");
    // Until SetUserId has run there is no id and the line carries null, which keeps such events
    // apart from those of a user whose id is an empty text.
    if (m_userId)
        line.String(*m_userId);
    else
        line.Null();
    line.Key("params");
    line.BeginObject();
    for (const AnalyticsParameter& parameter : parameters) {
        line.Key(parameter.name);
        if (parameter.value)
            line.String(*parameter.value);
        else
            line.Null();
    }
    line.End();
    log->Append(line.Text());
}

}  // namespace Varnholt
