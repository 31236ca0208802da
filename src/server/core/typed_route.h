#pragma once
// The handler shape: a typed request and the player's state in, a typed reply out. The body is read into
// the request record and the reply written with its envelope, here and nowhere else.

#include <functional>
#include <string>

#include "base/json_record.h"
#include "server/core/route_table.h"
#include "server/core/server_error.h"

namespace server {

/// The request record in the body; BadRequest (HTTP 400) when a field has the wrong type.
template <class Request>
Request ReadRequest(const RequestContext& context) {
    std::string error;
    std::optional<Request> request = base::FromJson<Request>(context.request.body, context.request.path, &error);
    if (!request) throw BadRequest(error);
    return std::move(*request);
}

template <class Request, class Response>
Route TypedRoute(Access access, std::function<Response(const Request&, RequestContext&)> handler,
                 std::function<std::string(const Request&)> replayKey = {}) {
    Route route;
    route.access = access;
    route.handle = [handler](RequestContext& context, const base::JsonValue&) {
        Response response = handler(ReadRequest<Request>(context), context);
        response.error_code = 0;
        return base::ToJson(response);
    };
    if (replayKey)
        route.replayKey = [replayKey](const base::JsonValue& body) {
            std::string ignored;  // a malformed body is reported once, by the handler
            std::optional<Request> request = base::FromJson<Request>(body.Dump(), "repeat key", &ignored);
            return request ? replayKey(*request) : std::string();
        };
    return route;
}

}  // namespace server
