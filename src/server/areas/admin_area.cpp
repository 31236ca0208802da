// The charts: their version, the archive's address and the archive itself by a plain GET, and the
// empty answer of the base address.

#include <fmt/format.h>

#include "net/records/endpoint_paths.h"
#include "server/areas/areas.h"
#include "server/core/game_server.h"

namespace server {

namespace {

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
                    return Success("cdn_address", context.baseUrl + std::string(GameServer::kArchivePath));
                }});
    Route archive{"GET", Access::Open,
                  [](RequestContext& context, const base::JsonValue&) { return context.content.Archive(); }};
    archive.contentType = "application/zip";
    routes.Add(std::string(GameServer::kArchivePath), std::move(archive));
    routes.Add("", {"GET", Access::Open, [](RequestContext&, const base::JsonValue&) { return std::string("{}"); }});
}

}  // namespace server
