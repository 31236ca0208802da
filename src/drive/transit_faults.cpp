// Faults on the line between the game and its server.

#include "drive/transit_faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/log.h"

namespace Varnholt::Drive {
namespace {

// In polls, and inclusive: DelayPolls can return this very number.
constexpr int kLongestDelayPolls = 150;

/// Only the game's own paths meet faults; the stand-in platform's sign-in and chat, and the chart
/// download, have rules of their own.
bool IsGamePath(std::string_view url) {
    // Matches anywhere in the URL, so the host in front and the version number behind do not
    // matter.
    return url.find("/api/v") != std::string_view::npos || url.find("/admin/v") != std::string_view::npos;
}

// Used both when the request never reached the server and when the answer was lost; the client
// sees the same outcome and can tell them apart by the error text alone.
engine::HttpResult NoAnswer(std::string_view why) {
    engine::HttpResult result;
    result.outcome = engine::HttpOutcome::ConnectionFailed;
    result.error = std::string(why);
    return result;
}

}  // namespace

// Compares the whole last part of the path, so "mail-receive" and "mail-receive-all" need an entry
// each. Anything after the name, such as a query, makes it a different name.
bool PaysOnce(std::string_view url) {
    // Keep the size equal to the number of names: a larger one would add empty names, which match
    // a URL that ends in a slash.
    static constexpr std::array<std::string_view, 17> kOnce = {"dungeon-savage-battle-finish",
                                                               "dungeon-phantom-battle-finish",
                                                               "dungeon-bounty-battle-finish",
                                                               "dungeon-well-battle-finish",
                                                               "battle-farm-finish",
                                                               "quest-reward",
                                                               "mail-receive",
                                                               "mail-receive-all",
                                                               "pass-free-reward-receive",
                                                               "pass-paid-reward-receive",
                                                               "pass-free-paid-reward-receive-all",
                                                               "offline-reward",
                                                               "gacha-reward-levelup",
                                                               "equip-reward-first",
                                                               "ally-party-reward",
                                                               "equip-collection-set",
                                                               "player-set-name"};
    const std::size_t slash = url.rfind('/');
    // "/api/v1/quest-reward" gives "quest-reward"; a URL with no slash is compared whole.
    const std::string_view last = slash == std::string_view::npos ? url : url.substr(slash + 1);
    return std::find(kOnce.begin(), kOnce.end(), last) != kOnce.end();
}

// The same seed gives the same faults as long as the requests come in the same order, since all
// the choices draw from one generator. A rate outside 0 to 1 is brought to the nearer end; the
// counters are not reset.
void TransitFaults::Start(std::uint64_t seed, double rate) {
    m_dice.seed(seed);
    m_rate = std::clamp(rate, 0.0, 1.0);
}

void TransitFaults::Garble(double rate) { m_garble = std::clamp(rate, 0.0, 1.0); }

// The draw lies from 0 up to but not including 1, so a chance of 0 never hits and a chance of 1
// does each time. Either way one number is used up.
bool TransitFaults::Roll(double chance) { return std::uniform_real_distribution<double>(0, 1)(m_dice) < chance; }

void TransitFaults::GarbleBody(std::string& body) {
    static constexpr std::array<std::string_view, 14> kExtremes = {
        "-1",   "0",    "1e308", "-1e308", "2147483647", "2147483648", "-2147483649", "9007199254740993",
        "null", "\"\"", "\"x\"", "[]",     "{}",         "true"};
    // A number from 0 to n - 1, with 0 for an empty range, where the remainder would divide by
    // zero.
    auto below = [&](std::size_t n) { return n == 0 ? std::size_t{0} : static_cast<std::size_t>(m_dice() % n); };
    // One answer in four is cut short, one in four has bytes overwritten, and the other half go
    // through the number rewriting.
    switch (below(4)) {
        // The new length runs from 0 to the full size, so now and then the body stays whole.
        case 0: body.resize(below(body.size() + 1)); return;
        case 1:
            // Up to four places, perhaps the same one twice; the mask keeps the new bytes within
            // ASCII.
            for (int i = 0; i < 4 && !body.empty(); ++i) body[below(body.size())] = static_cast<char>(m_dice() & 0x7f);
            return;
        default: {
            // Every number after a colon or in a list may become an extreme, or a value of another type.
            std::string out;
            out.reserve(body.size());
            for (std::size_t i = 0; i < body.size();) {
                // In {"gold":120,"list":[3,4]} the 120, the 3 and the 4 qualify. The digit in a
                // key such as "slot2" does not, nor does a number with a space in front.
                const bool starts = (body[i] == '-' || (body[i] >= '0' && body[i] <= '9')) && i > 0 &&
                                    (body[i - 1] == ':' || body[i - 1] == ',' || body[i - 1] == '[');
                if (!starts) {
                    out += body[i++];
                    continue;
                }
                std::size_t end = i + 1;
                while (end < body.size() &&
                       std::string_view("0123456789.eE+-").find(body[end]) != std::string_view::npos)
                    ++end;
                // One number in five is replaced; the others are copied over unchanged.
                if (below(5) == 0)
                    out += kExtremes[below(kExtremes.size())];
                else
                    out.append(body, i, end - i);
                // Jumps past the whole number, so 120 is decided once and not digit by digit.
                i = end;
            }
            body = std::move(out);
        }
    }
}

int TransitFaults::DelayPolls(const engine::HttpRequest& request) {
    // The tests come before the roll, so requests that cannot be faulted use up no random numbers.
    // A result of 0 means no delay.
    if (!On() || !IsGamePath(request.url) || !Roll(m_rate)) return 0;
    // Rolled apart from Answer, so a late request can also be refused, cut, doubled or garbled.
    ++m_late;
    return std::uniform_int_distribution<int>(1, kLongestDelayPolls)(m_dice);
}

engine::HttpResult TransitFaults::Answer(const engine::InProcessHttpClient::Handler& inner,
                                         const engine::HttpRequest& request, const Digest& digest) {
    if (!On() || !IsGamePath(request.url)) return inner(request);
    // Most care is needed with the order of draws here: an added or moved roll changes each later
    // fault for the same seed.
    if (!Roll(m_rate)) {
        engine::HttpResult result = inner(request);
        // A body is garbled after the server has done its work, so the server's state is right and
        // the client alone sees the damage.
        if (result.HasResponse() && Roll(m_garble)) {
            ++m_garbled;
            GarbleBody(result.body);
        }
        return result;
    }
    switch (std::uniform_int_distribution<int>(0, 2)(m_dice)) {
        // The server is never called, so its state does not change.
        case 0: ++m_refused; return NoAnswer("connection refused on the way to the server");
        case 1:
            ++m_cut;
            // The server handles the request in full and its result is dropped, so the client sees
            // a failure for something that has happened.
            inner(request);
            return NoAnswer("connection cut on the way back from the server");
        default: {
            ++m_twice;
            engine::HttpResult first = inner(request);
            // A first answer that failed has paid nothing, so the comparison is made after a
            // success alone, and for paths that must not pay again.
            const bool check = digest && first.IsSuccess() && PaysOnce(request.url);
            // Taken between the two calls, so a difference afterwards comes from the second one
            // and not from the first, which may change the state.
            const std::string before = check ? digest() : std::string();
            engine::HttpResult second = inner(request);
            if (check && digest() != before)
                m_violations.push_back(
                    fmt::format("{} changed the server again when it arrived twice: {}", request.url, request.body));
            // The client gets the answer to the repeat, as if the first one had been lost.
            return second;
        }
    }
}

std::string TransitFaults::Summary() const {
    // Counts the faults made; the violations found are kept apart in m_violations.
    return fmt::format("{} late, {} refused, {} cut, {} twice, {} garbled", m_late, m_refused, m_cut, m_twice,
                       m_garbled);
}

}  // namespace Varnholt::Drive
