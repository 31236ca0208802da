// Other players on the scenario's server, and the operator.

#include "drive/other_players.h"

#include <fmt/format.h>

#include "base/json_value.h"

namespace Varnholt::Drive {

namespace {

// Lets a scenario have other people talk in chat, by making the requests those players' own
// clients would make. Say is the way in: the first time a name speaks, Make creates an account for
// it, and the id and bearer are kept in m_players for later lines. Requests go out through the
// m_server callback, while the operator's lines take a separate callback. Faults come back as
// text, and from Say an empty string means success.
constexpr std::string_view kBase = "http://127.0.0.1:3013/";

// Follows a dotted path one member at a time: "player.player_uid" reads player, then player_uid
// inside it. The first missing member ends the walk with an empty result.
std::optional<base::JsonReader> At(const base::JsonValue& body, std::string_view path) {
    std::optional<base::JsonReader> node = body.Reader();
    std::size_t start = 0;
    while (node && start <= path.size()) {
        std::size_t dot = path.find('.', start);
        node = node->Member(path.substr(start, dot == std::string_view::npos ? path.npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return node;
}

// Gives an empty string when the path is missing, so callers cannot tell that from an empty value.
std::string TextAt(const base::JsonValue& body, std::string_view path) {
    std::string text;
    if (std::optional<base::JsonReader> node = At(body, path)) node->Read(text);
    return text;
}

}  // namespace

std::string OtherPlayers::Post(const std::string& path, const std::string& body, const std::string& bearer) const {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = std::string(kBase) + path;
    request.body = body;
    request.headers.Set("Content-Type", "application/json");
    if (!bearer.empty()) request.headers.Set("Authorization", "Bearer " + bearer);
    engine::HttpResult result = m_server(request);
    // An unsuccessful request is reported only as an empty body; the status is dropped here.
    return result.IsSuccess() ? result.body : std::string();
}

// The steps form a chain: sign-in gives the member id and token, creation gives the player id and
// a first session token, and login trades that for the bearer used from then on. Early replies are
// not checked one by one; a break in the chain shows up as a missing player id.
std::string OtherPlayers::Make(const std::string& name, Player& player) {
    auto post = [this](std::string_view path, const std::string& body, const std::string& bearer = "") {
        // An empty or unreadable reply becomes an empty value, so later lookups find nothing
        // instead of failing.
        return base::JsonValue::Parse(Post(std::string(path), body, bearer)).value_or(base::JsonValue());
    };
    // Depends on the name alone, padded on the left to at least 16 characters: "Ann" gets 13
    // spaces, and a longer name is kept whole.
    const std::string secret = fmt::format("a scenario's other player {:>16}", name);
    base::JsonValue signIn = post("sdk/v1/sign-in", fmt::format(R"({{"provider":9,"secret":"{}"}})", secret));
    const std::string member = TextAt(signIn, "member_id");
    post("api/v1/player-auth",
         fmt::format(R"({{"member_id":"{}","token":"{}","is_cheat":false}})", member, TextAt(signIn, "token")));
    base::JsonValue created =
        post("api/v1/player-knight-create", fmt::format(R"({{"member_id":"{}","is_cheat":false}})", member));
    std::int64_t uid = 0;
    if (std::optional<base::JsonReader> id = At(created, "player.player_uid")) id->Read(uid);
    // Zero is the starting value, so it stands for a reply without an id.
    if (uid == 0) return "the other player could not be made";
    player.uid = static_cast<int>(uid);
    base::JsonValue login = post("api/v1/login", fmt::format(R"({{"player_uid":{},"refresh_token":""}})", uid),
                                 TextAt(created, "session_token"));
    player.bearer = TextAt(login, "session_token");
    base::JsonValue named;
    named.Set("player_uid", player.uid);
    named.Set("player_name", name);
    named.Set("is_cheat", false);
    base::JsonValue reply = post("api/v1/player-set-name", named.Dump(), player.bearer);
    std::int64_t code = 0;
    if (std::optional<base::JsonReader> error = At(reply, "error_code")) error->Read(code);
    return code == 0 ? "" : fmt::format("the name {} was refused: {}", name, TextAt(reply, "error_message"));
}

std::string OtherPlayers::Say(const std::string& name, const std::string& channel, const std::string& text) {
    auto found = m_players.find(name);
    if (found == m_players.end()) {
        Player made;
        // A player is stored only after Make succeeds, so a failed name is tried from the
        // beginning the next time it speaks.
        if (std::string fault = Make(name, made); !fault.empty()) return fault;
        found = m_players.emplace(name, made).first;
    }
    base::JsonValue body;
    body.Set("player_uid", found->second.uid);
    body.Set("channel", channel);
    body.Set("content", text);
    std::string reply = Post("sdk/v1/chat-send", body.Dump(), found->second.bearer);
    base::JsonValue answer = base::JsonValue::Parse(reply).value_or(base::JsonValue());
    std::int64_t code = 0;
    if (std::optional<base::JsonReader> error = At(answer, "error_code")) error->Read(code);
    // The empty reply needs its own test: with no answer there is no error code to read, and code
    // would still be 0.
    if (reply.empty() || code != 0)
        return fmt::format("the server refused the line: {}", TextAt(answer, "error_message"));
    return {};
}

// Without a callback the answer is a fault text, and nothing is sent.
std::string OtherPlayers::Operator(const std::string& channel, const std::string& text) {
    return m_operatorSay ? m_operatorSay(channel, text) : "no operator for this server";
}

}  // namespace Varnholt::Drive
