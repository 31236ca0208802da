// The server constants: relative paths until start-up joins the address in front of them, once.

#include "net/orv_server_define.h"
#include "base/log_capture.h"

#include <gtest/gtest.h>

using namespace Varnholt;

namespace {
// Checks the endpoint constants before and after the server address is put in front of them. The
// constants are static and shared by the whole process, so the fixture resets them on both sides
// of a test; a joined address would otherwise leak into the next one. A test that needs full
// addresses sets the base and port first and then asks for the join itself.
struct ServerDefineTest : ::testing::Test {
    ServerDefineTest() { OrvServer_Define::Reset(); }
    ~ServerDefineTest() override { OrvServer_Define::Reset(); }
};
}  // namespace

TEST_F(ServerDefineTest, PathsStartRelativeInTheListsOrder) {
    const auto fields = OrvServer_Define::PathConstants();
    // Stops the test on a wrong size, because the loop below indexes kEndpointConstants with the
    // same i.
    ASSERT_EQ(fields.size(), 75u);
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(*fields[i], kEndpointConstants[i].path) << i;
    // Compares addresses, not text: entry 9 must be the API_Login variable itself, and a pointer
    // to a copy would fail.
    EXPECT_EQ(fields[9], &OrvServer_Define::API_Login);
    EXPECT_EQ(OrvServer_Define::API_Knight_Equip_Get_All, "api/v1/knight-get-all");
    EXPECT_EQ(OrvServer_Define::ServerPort, "3013");
    EXPECT_EQ(OrvServer_Define::Chart_VersionKey, "chart_version");
    EXPECT_EQ(OrvServer_Define::SavedPlayTime_InitTimeStampKey, "SavedPlayTimeInitTimeStamp");
}

TEST_F(ServerDefineTest, TheAddressIsJoinedOnceWithItsPort) {
    // {0} is the slot for the port; both values are set before the join.
    OrvServer_Define::ServerURL = "http://10.0.0.5:{0}/";
    OrvServer_Define::ServerPort = "4100";
    OrvServer_Define::ApplyServerAddress();
    EXPECT_EQ(OrvServer_Define::ServerURL, "http://10.0.0.5:4100/");
    EXPECT_EQ(OrvServer_Define::API_Login, "http://10.0.0.5:4100/api/v1/login");
    EXPECT_EQ(OrvServer_Define::Cheat_Cheat_Knight_Exp_Add, "http://10.0.0.5:4100/cheat/v1/cheat-knight-exp-add");

    LogCapture log;
    OrvServer_Define::ApplyServerAddress();  // joining twice would give "http://…/http://…/api/…"
    EXPECT_EQ(OrvServer_Define::API_Login, "http://10.0.0.5:4100/api/v1/login");
    // The second call changes nothing and leaves one logged error.
    ASSERT_EQ(log.errors.size(), 1u);

    // Reset also allows a new join, as the last lines show with the default port 3013.
    OrvServer_Define::Reset();
    EXPECT_EQ(OrvServer_Define::API_Login, "api/v1/login");
    EXPECT_EQ(OrvServer_Define::ServerURL, "http://127.0.0.1:{0}/");
    OrvServer_Define::ApplyServerAddress();
    EXPECT_EQ(OrvServer_Define::API_Offline_Reward, "http://127.0.0.1:3013/api/v2/offline-reward");
}
