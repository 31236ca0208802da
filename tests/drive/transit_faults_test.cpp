// The bad line of the fault scenarios: its rolls follow the seed, each kind of fault reaches the server as
// it should, and a request that must pay once is caught when its second arrival changes anything.

#include "drive/transit_faults.h"

#include <gtest/gtest.h>

namespace Varnholt::Drive {
namespace {

engine::HttpRequest Post(std::string url) {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = "{}";
    return request;
}

TEST(TransitFaults, EachFaultReachesTheServerAsItShouldAndTheRollsFollowTheSeed) {
    int served = 0;
    auto server = [&](const engine::HttpRequest&) {
        ++served;
        return engine::HttpResult{.outcome = engine::HttpOutcome::Response, .status = 200};
    };
    auto play = [&](std::uint64_t seed) {
        TransitFaults faults;
        faults.Start(seed, 1.0);
        std::vector<std::pair<int, bool>> trace;  // requests served, and whether the caller had an answer
        for (int i = 0; i < 60; ++i) {
            served = 0;
            bool answered = faults.Answer(server, Post("http://127.0.0.1:3013/api/v1/gacha-equip"), {}).HasResponse();
            trace.emplace_back(served, answered);
        }
        return trace;
    };
    std::vector<std::pair<int, bool>> trace = play(5);
    EXPECT_EQ(trace, play(5));
    EXPECT_NE(trace, play(6));
    // Refused: never served; cut: served and unanswered; twice: served twice and answered.
    for (const auto& step : trace)
        EXPECT_TRUE(step == std::make_pair(0, false) || step == std::make_pair(1, false) ||
                    step == std::make_pair(2, true));
    for (const auto& kind : {std::make_pair(0, false), std::make_pair(1, false), std::make_pair(2, true)})
        EXPECT_NE(std::find(trace.begin(), trace.end(), kind), trace.end()) << kind.first;

    // Off, or outside the game's paths, every request goes through untouched.
    TransitFaults off;
    served = 0;
    EXPECT_TRUE(off.Answer(server, Post("http://127.0.0.1:3013/api/v1/gacha-equip"), {}).HasResponse());
    EXPECT_EQ(off.DelayPolls(Post("http://127.0.0.1:3013/api/v1/gacha-equip")), 0);
    TransitFaults on;
    on.Start(1, 1.0);
    EXPECT_TRUE(on.Answer(server, Post("http://127.0.0.1:3013/sdk/v1/sign-in"), {}).HasResponse());
    EXPECT_EQ(on.DelayPolls(Post("http://127.0.0.1:3013/charts/chart.zip")), 0);
    const int delay = on.DelayPolls(Post("http://127.0.0.1:3013/api/v1/login"));
    EXPECT_TRUE(delay >= 1 && delay <= 150) << delay;
}

TEST(TransitFaults, ARequestThatMustPayOnceIsCaughtWhenItsSecondArrivalChangesTheServer) {
    int state = 0;
    bool keyed = true;  // a keyed server answers a repeat from what it stored
    std::string lastBody;
    auto server = [&](const engine::HttpRequest& request) {
        if (!keyed || request.body != lastBody) ++state;
        lastBody = request.body;
        return engine::HttpResult{.outcome = engine::HttpOutcome::Response, .status = 200};
    };
    TransitFaults::Digest digest = [&] { return std::to_string(state); };
    TransitFaults faults;
    faults.Start(3, 1.0);
    for (int i = 0; i < 40; ++i) {
        engine::HttpRequest request = Post("http://127.0.0.1:3013/api/v1/dungeon-savage-battle-finish");
        request.body = "{\"battle_token\":\"" + std::to_string(i) + "\"}";
        faults.Answer(server, request, digest);
    }
    EXPECT_TRUE(faults.TakeViolations().empty());
    keyed = false;
    for (int i = 0; i < 40; ++i) faults.Answer(server, Post("http://127.0.0.1:3013/api/v1/quest-reward"), digest);
    std::vector<std::string> paidTwice = faults.TakeViolations();
    ASSERT_FALSE(paidTwice.empty());
    EXPECT_NE(paidTwice[0].find("quest-reward"), std::string::npos);
    // Draws carry no id and may apply twice: nothing is reported for them.
    for (int i = 0; i < 40; ++i) faults.Answer(server, Post("http://127.0.0.1:3013/api/v1/gacha-skill"), digest);
    EXPECT_TRUE(faults.TakeViolations().empty());
}

}  // namespace
}  // namespace Varnholt::Drive
