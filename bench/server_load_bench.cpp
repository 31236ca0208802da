// The local server under fifty players farming at once, each sending what the game itself sends and when:
// the requests of a new knight's first minutes of farming are taken from the game played with drawing
// off, then sent again over sockets in real time for fifty players of the server's own, each starting at
// a moment of its own. Every answer is timed from the send to its last byte.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <thread>

#include "bench_server.h"
#include "game_play.h"

namespace {

using Varnholt::Bench::BenchPlayer;
using Varnholt::Bench::BenchServer;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 50;
constexpr double kTraceSeconds = 120;  // of farming, replayed for each player
constexpr double kSpreadSeconds = 10;  // over which the players' starts are spread
constexpr double kBudgetMs = 50;

struct TracedRequest {
    double at;  ///< game seconds since the farm started
    std::string path;
    std::string body;
    std::vector<std::string> handedOut;  ///< the reward ids its reply gave, in their order
};

/// The farm's reward ids in a text, in their order: each battle start hands out its own.
std::vector<std::string> RewardIds(const std::string& text) {
    static const std::regex kId("[0-9a-f]{32}");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kId); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

/// The ids of a player as its requests carry them.
struct Ids {
    int uid = 0;
    int charUid = 0;
};

/// The game's requests from its first farm start on, for `kTraceSeconds`, and the ids they carry.
std::vector<TracedRequest> TraceTheGame(Ids& ids, std::string& failure) {
    std::vector<TracedRequest> trace;
    double farmStart = -1;
    auto watch = [&](const engine::HttpRequest& request, const server::ServerReply& reply) {
        const double now = Varnholt::Bench::GameNow();
        std::string path = request.url;
        const std::size_t host = path.find("://");
        const std::size_t slash = host == std::string::npos ? std::string::npos : path.find('/', host + 3);
        if (slash != std::string::npos) path.erase(0, slash + 1);
        if (farmStart < 0) {
            if (path.find("battle-farm-start") == std::string::npos) return;
            farmStart = now;
            ids = {Varnholt::Bench::FirstNumber(request.body, "player_uid"),
                   Varnholt::Bench::FirstNumber(request.body, "char_uid")};
        }
        if (now - farmStart <= kTraceSeconds)
            trace.push_back({now - farmStart, path, request.body, RewardIds(reply.body)});
    };
    Varnholt::Bench::PlayGame(fmt::format("{}wait {}\n", Varnholt::Bench::kSignIn, kTraceSeconds + 10), failure, watch);
    return trace;
}

double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at = std::size_t(share * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(at), values.end());
    return values[at];
}

void BM_ServerFiftyFarmingPlayers(benchmark::State& state) {
    std::string failure;
    Ids traced;
    const std::vector<TracedRequest> trace = TraceTheGame(traced, failure);
    if (!failure.empty()) return state.SkipWithError(("the game did not farm: " + failure).c_str());
    if (trace.empty() || traced.uid == 0 || traced.charUid == 0)
        return state.SkipWithError("the game sent no farm start");

    std::string error;
    std::unique_ptr<BenchServer> bench = BenchServer::Open(error);
    if (!bench) return state.SkipWithError(error.c_str());
    std::vector<BenchPlayer> players;
    for (int i = 0; i < kPlayers; ++i) players.push_back(bench->MakePlayer(i));
    if (players.back().charUid == 0) return state.SkipWithError("a player was made without a knight");

    std::mutex lock;
    std::vector<double> answersMs;
    std::map<std::string, std::vector<double>> byPathMs;
    std::map<std::string, std::string> refusals;  // the first refusal of each path, for the record
    int unanswered = 0, refused = 0;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(0, kSpreadSeconds);
    // The traced ids in each body become the player's own.
    const std::string uidText = fmt::format(R"("player_uid":{})", traced.uid);
    const std::string charText = fmt::format(R"("char_uid":{})", traced.charUid);
    auto replace = [](std::string& body, const std::string& from, const std::string& to) {
        for (std::size_t at = body.find(from); at != std::string::npos; at = body.find(from, at + to.size()))
            body.replace(at, from.size(), to);
    };
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::vector<std::thread> clients;
        for (const BenchPlayer& player : players)
            clients.emplace_back([&, player, offset = spread(random)] {
                // Kept alive between requests and without Nagle's delay, as the game's client sends.
                httplib::Client client("127.0.0.1", bench->Port());
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                client.set_connection_timeout(2, 0);
                client.set_read_timeout(2, 0);
                const httplib::Headers headers{{"Authorization", "Bearer " + player.bearer}};
                const std::string ownUid = fmt::format(R"("player_uid":{})", player.uid);
                const std::string ownChar = fmt::format(R"("char_uid":{})", player.charUid);
                std::map<std::string, std::string> ownIds;  // the traced battles' reward ids to this player's
                for (const TracedRequest& request : trace) {
                    std::this_thread::sleep_until(start + std::chrono::duration<double>(offset + request.at));
                    std::string body = request.body;
                    replace(body, uidText, ownUid);
                    replace(body, charText, ownChar);
                    for (const auto& [from, to] : ownIds) replace(body, from, to);
                    const Clock::time_point sent = Clock::now();
                    httplib::Result reply = client.Post("/" + request.path, headers, body, "application/json");
                    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
                    if (reply && !request.handedOut.empty()) {
                        const std::vector<std::string> own = RewardIds(reply->body);
                        for (std::size_t i = 0; i < std::min(own.size(), request.handedOut.size()); ++i)
                            ownIds[request.handedOut[i]] = own[i];
                    }
                    std::lock_guard<std::mutex> guard(lock);
                    if (!reply || reply->status != 200) {
                        ++unanswered;
                        continue;
                    }
                    answersMs.push_back(ms);
                    byPathMs[request.path].push_back(ms);
                    if (reply->body.find("\"error_code\":0") == std::string::npos) {
                        ++refused;
                        refusals.emplace(request.path, reply->body.substr(0, 200));
                    }
                }
            });
        for (std::thread& client : clients) client.join();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["requests"] = double(answersMs.size() + std::size_t(unanswered));
    state.counters["perPlayerPerMinute"] = double(trace.size()) * 60.0 / kTraceSeconds;
    state.counters["unanswered"] = unanswered;
    state.counters["refused"] = refused;
    state.counters["p50Ms"] = Quantile(answersMs, 0.50);
    state.counters["p99Ms"] = Quantile(answersMs, 0.99);
    state.counters["mostMs"] = answersMs.empty() ? 0 : *std::max_element(answersMs.begin(), answersMs.end());
    state.counters["budgetMs"] = kBudgetMs;
    for (const auto& [path, ms] : byPathMs)
        fmt::print(stderr, "{}: {} answers, median {:.1f} ms, 99 % within {:.1f} ms\n", path, ms.size(),
                   Quantile(ms, 0.5), Quantile(ms, 0.99));
    for (const auto& [path, reply] : refusals) fmt::print(stderr, "refused {}: {}\n", path, reply);
}
BENCHMARK(BM_ServerFiftyFarmingPlayers)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
