#pragma once
// The chart a path needs, found in the server's tables; a path whose chart is missing is refused rather
// than answered from nothing.

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "server/core/request_context.h"
#include "server/core/server_error.h"

namespace server {

/// The chart `Chart`; refused (BadValue), naming `what` when given, when the tables lack it.
template <class Chart>
const Chart& Need(RequestContext& context, std::string_view what = {}) {
    const Chart* chart = context.content.Tables().template Get<Chart>();
    if (!chart)
        throw Refusal(ErrorCode::BadValue, what.empty() ? std::string("the charts lack a table this path needs")
                                                        : fmt::format("the {} chart is missing", what));
    return *chart;
}

}  // namespace server
