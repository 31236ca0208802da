// The local server under a burst: 50 logins sent at once over sockets, each on its own connection, as
// many clients starting together would. Every one must be answered, well inside the game's 2 s time-out.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <latch>
#include <random>
#include <thread>

#include "base/json_value.h"
#include "server/core/game_server.h"
#include "server/core/http_listener.h"

namespace {

constexpr int kBurst = 50;

struct Player {
    int uid = 0;
    std::string bearer;
};

std::string Member(const std::string& body, std::string_view key) {
    std::optional<base::JsonValue> parsed = base::JsonValue::Parse(body, "reply");
    std::string value;
    if (parsed)
        if (std::optional<base::JsonReader> member = parsed->Member(key)) member->Read(value);
    return value;
}

/// Makes a player through the sign-in chain, in-process.
Player MakePlayer(server::GameServer& game, int n) {
    auto post = [&](std::string path, std::string body, std::string bearer = "") {
        return game.Handle(
            {"POST", std::move(path), bearer.empty() ? "" : "Bearer " + bearer, std::move(body), "127.0.0.1"});
    };
    std::string signIn =
        post("sdk/v1/sign-in", fmt::format(R"({{"provider":9,"secret":"bench-secret-{:06}"}})", n)).body;
    std::string member = Member(signIn, "member_id");
    post("api/v1/player-auth", fmt::format(R"({{"member_id":"{}","token":"{}"}})", member, Member(signIn, "token")));
    server::ServerReply created = post("api/v1/player-knight-create", fmt::format(R"({{"member_id":"{}"}})", member));
    std::optional<base::JsonValue> parsed = base::JsonValue::Parse(created.body, "reply");
    Player player;
    std::int64_t uid = 0;
    parsed->Member("player")->Member("player_uid")->Read(uid);
    player.uid = static_cast<int>(uid);
    player.bearer = Member(created.body, "session_token");
    return player;
}

void BM_ServerBurstOfLogins(benchmark::State& state) {
    std::random_device device;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("varnholt-bench-{}", device());
    std::filesystem::path content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    std::string error;
    std::shared_ptr<const server::ServerContent> charts = server::ServerContent::Load(content, error);
    server::ServerOptions options;
    options.dataDir = folder;
    std::unique_ptr<server::GameServer> game =
        charts ? server::GameServer::Open(options, charts, std::make_unique<server::SystemServerClock>(),
                                          std::make_unique<base::SeededRandom>(1), error)
               : nullptr;
    std::unique_ptr<server::HttpListener> listener =
        game ? server::HttpListener::Start(*game, "127.0.0.1", 0, error) : nullptr;
    if (!listener) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<Player> players;
    for (int i = 0; i < kBurst; ++i) players.push_back(MakePlayer(*game, i));

    double slowest = 0;
    for (auto _ : state) {
        std::atomic<int> answered{0};
        std::latch ready(kBurst + 1);
        std::vector<std::thread> clients;
        for (Player& player : players)
            clients.emplace_back([&] {
                httplib::Client client("127.0.0.1", listener->Port());
                client.set_connection_timeout(2, 0);
                client.set_read_timeout(2, 0);
                httplib::Headers headers{{"Authorization", "Bearer " + player.bearer}};
                std::string body = fmt::format(R"({{"player_uid":{},"refresh_token":""}})", player.uid);
                ready.arrive_and_wait();
                httplib::Result reply = client.Post("/api/v1/login", headers, body, "application/json");
                if (reply && reply->status == 200 && reply->body.find("\"error_code\":0") != std::string::npos)
                    ++answered;
                // Each login hands out the bearer of the next, as the game's daily login does.
                if (reply) player.bearer = Member(reply->body, "session_token");
            });
        ready.arrive_and_wait();
        auto start = std::chrono::steady_clock::now();
        for (std::thread& client : clients) client.join();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
        if (answered != kBurst) {
            state.SkipWithError(fmt::format("only {} of {} logins were answered", answered.load(), kBurst).c_str());
            break;
        }
    }
    state.counters["slowest_s"] = slowest;
    state.counters["budget_s"] = 0.5;
    listener.reset();
    game.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_ServerBurstOfLogins)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
