#pragma once
// What the game adds to the scenario driver: how to tell a string key from a text, and who answers requests.

#include <functional>
#include <string_view>

#include "engine/platform/in_process_http_client.h"

namespace Varnholt::Drive {

struct DriveHooks {
    /// True for a text that is a string key shown in place of its translation; unset, nothing is one.
    std::function<bool(std::string_view text)> isStringKey;
    /// Answers the scenario's requests in-process; unset, every request fails to connect.
    engine::InProcessHttpClient::Handler server;
    /// Set when the game asked to be started afresh; the scenario's `relaunch` does it and clears this.
    bool restartAsked = false;
};

/// The driver's hooks, filled by the game before a scenario runs.
DriveHooks& Hooks();

}  // namespace Varnholt::Drive
