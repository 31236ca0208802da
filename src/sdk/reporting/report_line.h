#pragma once
// The head that every line of the report file starts with: which service wrote it, when, and the event.

#include <string_view>

namespace base {
class JsonWriter;
}
namespace engine {
class Application;
}

namespace Varnholt {

/// Opens the line's object with "kind", "time" (wall seconds, when the application has a clock) and
/// "event"; the caller adds the rest.
void BeginReportLine(base::JsonWriter& line, engine::Application& app, std::string_view kind, std::string_view event);

}  // namespace Varnholt
