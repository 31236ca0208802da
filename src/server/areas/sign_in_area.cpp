// The stand-in platform's sign-in: a provider's secret kept on the device becomes a member and a sign-in
// token, which player-auth then verifies. Linking maps a second provider's secret to the same member.

#include <boost/describe/class.hpp>

#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/storage/account_store.h"

namespace server {

struct SdkSignInRequest {
    int provider = 0;
    std::string secret;
};
BOOST_DESCRIBE_STRUCT(SdkSignInRequest, (), (provider, secret))

struct SdkLinkRequest {
    int provider = 0;
    std::string secret;
    std::string token;  ///< a sign-in token of the member that the secret joins
};
BOOST_DESCRIBE_STRUCT(SdkLinkRequest, (), (provider, secret, token))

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

SdkSignInResponse Answer(int provider, const std::string& secret, const std::string& linkToken,
                         RequestContext& context) {
    if (secret.size() < kShortestSecret) throw Refusal(ErrorCode::BadValue, "the secret is too short to be one");
    std::optional<AccountStore::SignInResult> result =
        context.accounts.SignIn(provider, secret, linkToken, context.now);
    if (!result) throw Refusal(ErrorCode::SignInRefused, "the account can't be linked");
    SdkSignInResponse reply;
    reply.member_id = result->memberId;
    reply.token = result->token;
    return reply;
}

SdkSignInResponse SignIn(const SdkSignInRequest& request, RequestContext& context) {
    return Answer(request.provider, request.secret, {}, context);
}

SdkSignInResponse Link(const SdkLinkRequest& request, RequestContext& context) {
    // Without a member's token this would sign in afresh, which a link never means.
    if (request.token.empty()) throw Refusal(ErrorCode::SignInRefused, "the link names no signed-in account");
    return Answer(request.provider, request.secret, request.token, context);
}

}  // namespace

void AddSignInArea(RouteTable& routes) {
    routes.Add("sdk/v1/sign-in", TypedRoute<SdkSignInRequest, SdkSignInResponse>(Access::Open, SignIn));
    routes.Add("sdk/v1/link", TypedRoute<SdkLinkRequest, SdkSignInResponse>(Access::Open, Link));
}

}  // namespace server
