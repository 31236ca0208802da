#pragma once
// Where the game server listens, as the build environment or a developer override sets it before the
// server client comes alive; kept per application, so that a fresh one starts from the defaults.

#include <string>

#include "engine/core/application.h"
#include "net/orv_server_define.h"

namespace Varnholt {

struct ServerAddress {
    explicit ServerAddress(engine::Application& /*app*/) {}
    static ServerAddress& Of(engine::Application& app) { return app.Service<ServerAddress>(); }

    /// The base address with "{0}" for the port, ending in a slash.
    std::string ServerURL{OrvServer_Define::ServerURL};
    std::string ServerPort{OrvServer_Define::ServerPort};
};

}  // namespace Varnholt
