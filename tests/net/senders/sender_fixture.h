#pragma once
// A signed-in server client for the sender tests: player 7 with knight 5 selected, and a knight record
// of uid 6, so that a body shows which of the two a sender read.

#include "app/scenes/scene_manager.h"
#include "base/log_capture.h"
#include "net/server_fixture.h"

#include <string>

namespace Varnholt::test {

class SenderFixture : public ServerFixture {
protected:
    static constexpr int kPlayer = 7;
    static constexpr int kSelected = 5;
    static constexpr int kKnight = 6;

    SenderFixture() {
        PlayerInfo_ServerData player;
        player.player_uid = kPlayer;
        player.selected_char_uid = kSelected;
        server->playerInfoData = player;
        KnightInfo_ServerData hero;
        hero.char_uid = kKnight;
        hero.player_uid = kPlayer;
        server->knight = hero;
    }

    /// Builds of another environment than Product mark their requests as a developer's.
    void SetBuild(BuildEnvironmentEnum build) {
        LogCapture quiet;  // the scene manager's start-up finds no intro here
        SceneManager::Instance()->BuildElement = build;
    }

    /// The path after the base address, and the body, of the index-th request sent.
    std::string PathOf(std::size_t index) const {
        const std::string& url = http->sent.at(index).request.url;
        const std::string base = server->ServerURL();
        return url.starts_with(base) ? url.substr(base.size()) : url;
    }
    const std::string& BodyOf(std::size_t index) const { return http->sent.at(index).request.body; }
};

}  // namespace Varnholt::test
