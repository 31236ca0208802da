/*
 * Turns the relative endpoint paths into full URLs, once. ApplyServerAddress refuses a second
 * call, which would prefix the address twice, until Reset restores the defaults and clears the
 * flag. Both reach the path fields through PathConstants.
 */
#include "net/orv_server_define.h"

#include "base/format_pattern.h"
#include "base/log.h"

namespace Varnholt {

namespace {
bool g_addressApplied = false;
}

std::array<std::string*, kEndpointConstants.size()> OrvServer_Define::PathConstants() {
    return {
#define VARNHOLT_PATH_FIELD(name, path) &OrvServer_Define::name,
        VARNHOLT_ENDPOINT_PATHS(VARNHOLT_PATH_FIELD)
#undef VARNHOLT_PATH_FIELD
    };
}

void OrvServer_Define::ApplyServerAddress() {
    if (g_addressApplied) {
        base::Error("OrvServer_Define: the server address is already applied ({}); left as it is", ServerURL);
        return;
    }
    // The port goes in first, because the loop copies the finished address into each path.
    ServerURL = base::FormatPattern(ServerURL, ServerPort);
    for (std::string* path : PathConstants()) *path = ServerURL + *path;
    g_addressApplied = true;
}

bool OrvServer_Define::AddressApplied() { return g_addressApplied; }

void OrvServer_Define::Reset() {
    ServerPort = kDefaultServerPort;
    ServerURL = kDefaultServerURL;
    const auto fields = PathConstants();
    // Paired by index, so PathConstants must keep the order of kEndpointConstants.
    for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = std::string(kEndpointConstants[i].path);
    g_addressApplied = false;
}

}  // namespace Varnholt
