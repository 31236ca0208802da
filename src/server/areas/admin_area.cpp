// The charts: their version, the archive's address and the archive itself by a plain GET, and the
// empty answer of the base address.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "net/records/endpoint_paths.h"
#include "server/areas/areas.h"
#include "server/core/game_server.h"

namespace server {

namespace {

/// The address the client reached this server by, from its "Host" header, so a client on another machine is
/// sent to this one and not to its own loopback; the server's own address when the header is missing or odd.
std::string ReachedAddress(const RequestContext& context) {
    const std::string& host = context.request.host;
    bool plain = !host.empty() && host.size() <= 255 && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
    return plain ? fmt::format("http://{}/", host) : context.baseUrl;
}

std::string Success(std::string_view key, std::string_view value) {
    base::JsonValue body;
    body.Set("error_code", 0);
    body.Set("error_message", "");
    body.Set("game_message", "");
    body.Set(key, value);
    return body.Dump();
}

}  // namespace

void AddAdminArea(RouteTable& routes) {
    routes.Add(std::string(Varnholt::EndpointPaths::Admin_Chart_Version_Get),
               {"POST", Access::Open, [](RequestContext& context, const base::JsonValue&) {
                    return Success("chart_version", context.content.Version());
                }});
    routes.Add(std::string(Varnholt::EndpointPaths::Admin_Cdn_Address_Get),
               {"POST", Access::Open, [](RequestContext& context, const base::JsonValue&) {
                    return Success("cdn_address", ReachedAddress(context) + std::string(GameServer::kArchivePath));
                }});
    Route archive{"GET", Access::Open,
                  [](RequestContext& context, const base::JsonValue&) { return context.content.Archive(); }};
    archive.contentType = "application/zip";
    routes.Add(std::string(GameServer::kArchivePath), std::move(archive));
    routes.Add("", {"GET", Access::Open, [](RequestContext&, const base::JsonValue&) { return std::string("{}"); }});
}

}  // namespace server
