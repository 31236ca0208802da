// A game server over the built content in a temporary folder.

#include "server_fixture.h"

#include <fmt/format.h>

#include <cctype>
#include <random>

namespace server::test {

// Builds what the server tests stand on. The content is loaded on first use and shared by all
// tests in the process, while each fixture gets its own folder, clock and server. Post and Get
// fill in a request and hand it straight to the server's handler, with no socket between, and the
// replies are read back by dotted paths. NewPlayer passes the ids and tokens of each reply on to
// the next request, so its steps depend on their order.
std::shared_ptr<const ServerContent> BuiltContent() {
    static std::shared_ptr<const ServerContent> content = [] {
        std::string error;
        // Found from the running program, through Linux's /proc: a program at build/tests/t leads
        // up two levels to build, and so to build/content.
        std::filesystem::path folder =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
        std::shared_ptr<const ServerContent> loaded = ServerContent::Load(folder, error);
        if (!loaded) ADD_FAILURE() << error;
        return loaded;
    }();
    return content;
}

// The random number keeps test processes running side by side apart, and the serial keeps folders
// within one process apart.
TempFolder::TempFolder() {
    static std::atomic<int> serial{0};
    std::random_device device;
    path = std::filesystem::temp_directory_path() / fmt::format("varnholt-server-test-{}-{}", device(), serial++);
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form does not throw on a file system error, which a destructor must not let
    // out.
    std::filesystem::remove_all(path, ec);
}

// A parse error is dropped here and shows up in the lookups instead, as -1, an empty text or a
// count of 0.
base::JsonValue Body(const ServerReply& reply) {
    std::string error;
    std::optional<base::JsonValue> parsed = base::JsonValue::Parse(reply.body, "reply", &error);
    return parsed ? *parsed : base::JsonValue();
}

namespace {

// Follows one part of the path at a time: "currency_list.1.currency_amount" takes a member, then
// the second element, then a member. A part that is missing ends the walk with nothing, and an
// empty path gives the root.
std::optional<base::JsonReader> At(const base::JsonValue& body, std::string_view path) {
    std::optional<base::JsonReader> node = body.Reader();
    while (node && !path.empty()) {
        std::size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        // A number is an index only inside an array; in an object the same part is looked up as a
        // member name.
        if (node->IsArray() && !part.empty() && std::isdigit(static_cast<unsigned char>(part[0])))
            node = node->At(std::stoul(std::string(part)));
        else
            node = node->Member(part);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

}  // namespace

// A missing value gives -1 and not 0, so a lost error_code cannot pass for success. Whole numbers
// are tried first, and a real is cut towards zero, so 49.9 reads as 49.
std::int64_t Int(const base::JsonValue& body, std::string_view path) {
    std::optional<base::JsonReader> node = At(body, path);
    std::int64_t value = -1;
    if (node) {
        double real = 0;
        if (!node->Read(value) && node->Read(real)) value = static_cast<std::int64_t>(real);
    }
    return value;
}

std::string Text(const base::JsonValue& body, std::string_view path) {
    std::optional<base::JsonReader> node = At(body, path);
    std::string value;
    if (node) node->Read(value);
    return value;
}

// A missing list and an empty one both count 0.
std::size_t Count(const base::JsonValue& body, std::string_view list) {
    std::optional<base::JsonReader> node = At(body, list);
    return node ? node->Size() : 0;
}

void ServerFixture::Open(int utcOffset) {
    // The old server must let go of the folder before a new one can open it.
    server.reset();
    auto ownedClock = std::make_unique<ManualServerClock>(now, utcOffset);
    // Taken before ownership moves to the server, so the pointer is good only until the next Open
    // or Close.
    clock = ownedClock.get();
    ServerOptions options;
    options.dataDir = folder.path;
    options.cheats = cheats;
    std::string error;
    // The seed is fixed, so the rolls start from the same place at every opening.
    server = GameServer::Open(options, BuiltContent(), std::move(ownedClock), std::make_unique<base::SeededRandom>(7),
                              error);
    ASSERT_TRUE(server) << error;
}

ServerReply ServerFixture::Post(std::string_view path, std::string body, const std::string& bearer,
                                const std::string& address) {
    ServerRequest request;
    request.path = std::string(path);
    request.body = std::move(body);
    // An empty bearer sends no authorization at all, as the steps before login need.
    if (!bearer.empty()) request.authorization = "Bearer " + bearer;
    request.remoteAddress = address;
    return server->Handle(request);
}

ServerReply ServerFixture::Get(std::string_view path) {
    ServerRequest request;
    request.method = "GET";
    request.path = std::string(path);
    request.remoteAddress = "127.0.0.1";
    return server->Handle(request);
}

// Only the secret has to be set beforehand; the member id and the token are filled in from the
// sign-in reply. A sign-in that failed shows in the check on the player-auth after it.
std::string ServerFixture::SignInAndAuth(TestPlayer& player, const std::string& address) {
    base::JsonValue signIn =
        Body(Post("sdk/v1/sign-in", fmt::format(R"({{"provider":9,"secret":"{}"}})", player.secret), "", address));
    player.memberId = Text(signIn, "member_id");
    player.signInToken = Text(signIn, "token");
    base::JsonValue auth = Body(
        Post("api/v1/player-auth",
             fmt::format(R"({{"member_id":"{}","token":"{}","is_cheat":false}})", player.memberId, player.signInToken),
             "", address));
    EXPECT_EQ(Int(auth, "error_code"), 0) << Text(auth, "error_message");
    return player.signInToken;
}

TestPlayer ServerFixture::NewPlayer(const std::string& secret) {
    static int serial = 0;
    TestPlayer player;
    // Without a given secret each player gets a new numbered one, so players of one process are
    // different members. Passing a secret lets a test name the device itself.
    player.secret = secret.empty() ? fmt::format("device-secret-of-player-{:04}", ++serial) : secret;
    SignInAndAuth(player);
    // Sent without a bearer, since none has been issued yet; it relies on the player-auth just
    // before it.
    base::JsonValue created = Body(
        Post("api/v1/player-knight-create", fmt::format(R"({{"member_id":"{}","is_cheat":false}})", player.memberId)));
    EXPECT_EQ(Int(created, "error_code"), 0) << Text(created, "error_message");
    player.playerUid = static_cast<int>(Int(created, "player.player_uid"));
    player.charUid = static_cast<int>(Int(created, "knight.char_uid"));
    base::JsonValue login =
        Body(Post("api/v1/login", fmt::format(R"({{"player_uid":{},"refresh_token":""}})", player.playerUid),
                  Text(created, "session_token")));
    EXPECT_EQ(Int(login, "error_code"), 0) << Text(login, "error_message");
    // The token from creation served only for the login; the one the login returns is what tests
    // send.
    player.bearer = Text(login, "session_token");
    return player;
}

}  // namespace server::test
