// The server over real sockets: headers and bodies arrive as the framework made them, a taken port and
// missing content are refused with one line.

#include <fmt/format.h>
#include <httplib.h>

#include "server/core/http_listener.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using Listener = ServerFixture;

TEST_F(Listener, AnswersOverSocketsAndRefusesATakenPort) {
    std::string error;
    std::unique_ptr<HttpListener> listener = HttpListener::Start(*server, "127.0.0.1", 0, error);
    ASSERT_TRUE(listener) << error;
    ASSERT_GT(listener->Port(), 0);

    httplib::Client client("127.0.0.1", listener->Port());
    httplib::Result root = client.Get("/");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->status, 200);
    EXPECT_EQ(root->body, "{}");
    EXPECT_EQ(root->get_header_value("chart_version"), BuiltContent()->Version());

    httplib::Result big = client.Post("/api/v1/login", std::string(GameServer::kMaxBody + 10, ' '), "application/json");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
    EXPECT_FALSE(big->get_header_value("server_timestamp").empty());

    httplib::Result signIn =
        client.Post("/sdk/v1/sign-in", R"({"provider":9,"secret":"socket-device-secret-01"})", "application/json");
    ASSERT_TRUE(signIn);
    EXPECT_NE(signIn->body.find("member_id"), std::string::npos);

    // The archive's address is the one this client reached the server by.
    httplib::Result address = client.Post("/admin/v1/cdn-address-get", "{}", "application/json");
    ASSERT_TRUE(address);
    EXPECT_EQ(Text(Body({200, "", {}, address->body}), "cdn_address"),
              fmt::format("http://127.0.0.1:{}/charts/chart.zip", listener->Port()));

    std::unique_ptr<HttpListener> second = HttpListener::Start(*server, "127.0.0.1", listener->Port(), error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
}

TEST(ServerContentLoad, MissingContentIsOneLine) {
    TempFolder empty;
    std::string error;
    EXPECT_FALSE(ServerContent::Load(empty.path, error));
    EXPECT_NE(error.find("chart.zip"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace server::test
