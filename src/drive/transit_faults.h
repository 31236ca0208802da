#pragma once
// Faults on the line between the game and its server, for scenarios that play on through them: answers
// that come late and so out of order, requests that never reach the server, answers that are cut off after
// the server acted, and requests that reach it twice. Every roll comes from the scenario's seed.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/in_process_http_client.h"

namespace Varnholt::Drive {

class TransitFaults {
public:
    /// The whole server state as text, to tell whether a request changed anything.
    using Digest = std::function<std::string()>;

    /// From now on, each game request meets a fault with the given chance (0 turns them off).
    void Start(std::uint64_t seed, double rate);
    bool On() const { return m_rate > 0 || m_garble > 0; }
    /// From now on, each answer that meets no other fault is garbled with the given chance: cut short,
    /// with bytes changed, or with numbers put to extremes and to values of other types.
    void Garble(double rate);

    /// Polls a request waits before it is answered: up to 2.5 s of frames, so that a battle finish is
    /// sometimes sent again.
    int DelayPolls(const engine::HttpRequest& request);
    /// Answers through `inner`, with a fault now and then. A request that must not pay twice and reaches the
    /// server twice is checked to have changed nothing the second time.
    engine::HttpResult Answer(const engine::InProcessHttpClient::Handler& inner, const engine::HttpRequest& request,
                              const Digest& digest);

    /// What went wrong since the last call: requests paid twice.
    std::vector<std::string> TakeViolations() { return std::exchange(m_violations, {}); }
    /// How many faults of each kind were played, for the log: late, refused, cut, twice, garbled.
    std::string Summary() const;

private:
    bool Roll(double chance);
    void GarbleBody(std::string& body);

    std::mt19937_64 m_dice;
    double m_rate = 0;
    double m_garble = 0;
    int m_late = 0, m_refused = 0, m_cut = 0, m_twice = 0, m_garbled = 0;
    std::vector<std::string> m_violations;
};

/// Whether a path's request is applied once however often it arrives: a finish with its key, a one-time
/// claim, a first reward.
bool PaysOnce(std::string_view url);

}  // namespace Varnholt::Drive
