/*
 * Writes the opening fields of a report line and leaves the object open for the caller's own keys;
 * without a clock "time" is left out, not written as zero.
 */
#include "sdk/reporting/report_line.h"

#include "base/json_writer.h"
#include "engine/core/application.h"
#include "engine/platform/clock.h"

namespace Varnholt {

void BeginReportLine(base::JsonWriter& line, engine::Application& app, std::string_view kind, std::string_view event) {
    line.BeginObject();
    line.Key("kind");
    line.String(kind);
    if (const engine::Clock* clock = app.FindService<engine::Clock>()) {
        line.Key("time");
        line.Double(clock->Now());
    }
    line.Key("event");
    line.String(event);
}

}  // namespace Varnholt
