// The server address the program sets for the run, and the port the build environment's URL takes.

#include <gtest/gtest.h>

#include "app/game_server_address.h"

namespace Varnholt {
namespace {

TEST(GameServerAddress, PortComesFromTheAddressOrIsZero) {
    struct Case {
        const char* url;
        const char* stored;
        int port;
    };
    for (const Case& c :
         {Case{"http://127.0.0.1:40123", "http://127.0.0.1:40123/", 40123},
          Case{"http://127.0.0.1:3013/", "http://127.0.0.1:3013/", 3013},
          Case{"https://example.org/", "https://example.org/", 0}, Case{"http://[::1]/", "http://[::1]/", 0},
          Case{"http://[::1]:8080/", "http://[::1]:8080/", 8080}, Case{"http://host:99999/", "http://host:99999/", 0},
          Case{"", "", 0}}) {
        GameServerAddress::Set(c.url);
        EXPECT_EQ(GameServerAddress::Url(), c.stored) << c.url;
        EXPECT_EQ(GameServerAddress::Port(), c.port) << c.url;
    }
    GameServerAddress::Reset();
    EXPECT_EQ(GameServerAddress::Url(), "");
}

}  // namespace
}  // namespace Varnholt
