// A fault found in a template or theme, with the file and line it is on.

#include "engine/templates/template_issue.h"

#include <fmt/format.h>

namespace engine {

std::string TemplateIssue::Text() const {
    if (line <= 0) return fmt::format("{}: {}", file, message);
    return fmt::format("{}:{}: {}", file, line, message);
}

}  // namespace engine
