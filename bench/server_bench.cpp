// The local server under a burst: 50 logins sent at once over sockets, each on its own connection, as
// many clients starting together would. Every one must be answered, well inside the game's 2 s time-out.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <latch>
#include <thread>

#include "bench_server.h"

namespace {

using Varnholt::Bench::BenchPlayer;
using Varnholt::Bench::BenchServer;

constexpr int kBurst = 50;

void BM_ServerBurstOfLogins(benchmark::State& state) {
    std::string error;
    std::unique_ptr<BenchServer> bench = BenchServer::Open(error);
    if (!bench) return state.SkipWithError(error.c_str());
    std::vector<BenchPlayer> players;
    for (int i = 0; i < kBurst; ++i) players.push_back(bench->MakePlayer(i));

    double slowest = 0;
    for (auto _ : state) {
        std::atomic<int> answered{0};
        std::latch ready(kBurst + 1);
        std::vector<std::thread> clients;
        for (BenchPlayer& player : players)
            clients.emplace_back([&] {
                httplib::Client client("127.0.0.1", bench->Port());
                client.set_connection_timeout(2, 0);
                client.set_read_timeout(2, 0);
                httplib::Headers headers{{"Authorization", "Bearer " + player.bearer}};
                std::string body = fmt::format(R"({{"player_uid":{},"refresh_token":""}})", player.uid);
                ready.arrive_and_wait();
                httplib::Result reply = client.Post("/api/v1/login", headers, body, "application/json");
                if (reply && reply->status == 200 && reply->body.find("\"error_code\":0") != std::string::npos)
                    ++answered;
                // Each login hands out the bearer of the next, as the game's daily login does.
                if (reply) player.bearer = Varnholt::Bench::ReplyMember(reply->body, "session_token");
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
}
BENCHMARK(BM_ServerBurstOfLogins)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
