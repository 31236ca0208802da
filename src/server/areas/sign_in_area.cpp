// The stand-in platform's sign-in: a provider's secret kept on the device becomes a member and a sign-in
// token, which player-auth then verifies. A second secret may be linked to the same member.

#include <boost/describe/class.hpp>

#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/storage/account_store.h"

namespace server {

struct SdkSignInRequest {
    int provider = 0;
    std::string secret;
    std::string link_token;  ///< a sign-in token of the member to link the secret to; empty signs in
};
BOOST_DESCRIBE_STRUCT(SdkSignInRequest, (), (provider, secret, link_token))

struct SdkSignInResponse {
    int error_code = 0;
    std::string error_message;
    std::string game_message;
    std::string member_id;
    std::string token;
};
BOOST_DESCRIBE_STRUCT(SdkSignInResponse, (), (error_code, error_message, game_message, member_id, token))

namespace {

/// Secrets are made by the device's own random source; a short one could be guessed.
constexpr std::size_t kShortestSecret = 16;

SdkSignInResponse SignIn(const SdkSignInRequest& request, RequestContext& context) {
    if (request.secret.size() < kShortestSecret)
        throw Refusal(ErrorCode::BadValue, "the secret is too short to be one");
    std::optional<AccountStore::SignInResult> result =
        context.accounts.SignIn(request.provider, request.secret, request.link_token, context.now);
    if (!result) throw Refusal(ErrorCode::SignInRefused, "the account can't be linked");
    SdkSignInResponse reply;
    reply.member_id = result->memberId;
    reply.token = result->token;
    return reply;
}

}  // namespace

void AddSignInArea(RouteTable& routes) {
    routes.Add("sdk/v1/sign-in", TypedRoute<SdkSignInRequest, SdkSignInResponse>(Access::Open, SignIn));
}

}  // namespace server
