// Wall times as the service dialogs show them.

#include "live/local_time_text.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/local_date_time.h"

namespace Varnholt {
namespace {

// Turns a wall time in seconds into calendar fields and formats them, or reads the current time.
// Local asks the application's clock for the offset at the given moment rather than at the present
// one, so two dates may get different offsets. Both text functions format what Local returns,
// padding each field with zeros.
engine::LocalDateTime Local(double wallSeconds) {
    int offset = 0;
    if (engine::Application::HasCurrent())
        if (const engine::Clock* clock = engine::Application::Current().FindService<engine::Clock>())
            offset = clock->UtcOffsetSeconds(wallSeconds);
    return engine::LocalDateTime::At(wallSeconds, offset);
}

}  // namespace

std::string LocalTimeText(double wallSeconds) {
    engine::LocalDateTime t = Local(wallSeconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string LocalDateText(double wallSeconds) {
    engine::LocalDateTime t = Local(wallSeconds);
    return fmt::format("{:04}-{:02}-{:02}", t.year, t.month, t.day);
}

double WallNow() {
    if (!engine::Application::HasCurrent()) return 0;
    const engine::Clock* clock = engine::Application::Current().FindService<engine::Clock>();
    return clock ? clock->Now() : 0;
}

}  // namespace Varnholt
