// The scenario commands that put faults on the line to the server, stop the server in mid-play, and
// compare what the game shows with what the server keeps.

#include <fmt/format.h>

#include <cmath>

#include "base/log.h"
#include "base/parse_number.h"
#include "data/charts/item_local_chart.h"
#include "data/table_manager.h"
#include "drive/drive_hooks.h"
#include "drive/scenario_runner.h"
#include "engine/core/application.h"
#include "engine/host/host.h"
#include "net/orv_server_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt::Drive {
namespace {

constexpr int kFreeGem = 201;
constexpr int kPaidGem = 211;

}  // namespace

ScenarioRunner::Outcome ScenarioRunner::DoFaults(const Args& args) {
    std::optional<std::int64_t> seed = base::ParseLong(args[0]);
    std::optional<double> rate = base::ParseDouble(args[1]);
    if (!seed || !rate || !std::isfinite(*rate) || *rate < 0 || *rate > 1)
        return "SEED must be a whole number and RATE a share from 0 to 1";
    if (m_faults.On()) base::Log("faults so far: {}", m_faults.Summary());
    m_faults.Start(static_cast<std::uint64_t>(*seed), *rate);
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::DoGarble(const Args& args) {
    std::optional<double> rate = base::ParseDouble(args[0]);
    if (!rate || !std::isfinite(*rate) || *rate < 0 || *rate > 1) return "RATE must be a share from 0 to 1";
    m_faults.Garble(*rate);
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::DoRestartServer(const Args& args) {
    std::optional<double> seconds = base::ParseDouble(args[0]);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > 600) return "SECONDS must be 0 to 600";
    if (!Hooks().restartServer) return "no server to restart";
    // While it is down, nothing connects; then it opens again on what it had stored.
    Hooks().restartServer();
    m_http->SetOnline(false);
    Outcome why = Frames(*seconds);
    if (m_http) m_http->SetOnline(true);
    return why;
}

ScenarioRunner::Outcome ScenarioRunner::DoMaybe(const Args& args) {
    std::optional<double> seconds = base::ParseDouble(args[1]);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > 600) return "SECONDS must be 0 to 600";
    if (!Until(args[0], *seconds, true).empty()) {
        base::Log("{} did not show; it is not tapped", args[0]);
        return m_quit ? Outcome{"the program quit"} : Outcome{};
    }
    return DoTap({args[0]});
}

ScenarioRunner::Outcome ScenarioRunner::DoMatchesServer(const Args&) {
    if (!Hooks().serverWallet || !Hooks().serverLevel) return "no server to compare with";
    if (!PlayerDataManager::isAlive() || !OrvServerManager::isAlive()) return "the game has no player yet";
    const int uid = OrvServerManager::Instance()->GetPlayerUid();
    if (uid <= 0) return "the game has not signed in";
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    std::shared_ptr<ItemLocalChart> items = TableManager::Instance()->Shared<ItemLocalChart>();
    for (const auto& [id, amount] : Hooks().serverWallet(uid)) {
        const ItemData* row = items ? items->GetItemData(id) : nullptr;
        // Experience is the knight's own figure; the rest are wallet amounts the game shows.
        if (!row || row->ItemSortTypeName == ItemSortTypeName::EXP) continue;
        const PlayerDataContainer& wallet = player.Container();
        // The two gem ids are one amount in the game; each part is compared on its own.
        const double shown = id == kFreeGem   ? wallet.PlayerDia
                             : id == kPaidGem ? wallet.PlayerDia_Pay
                                              : player.GetGoodsAmount(id);
        if (shown != amount) return fmt::format("the game shows {} of item {}, the server keeps {}", shown, id, amount);
    }
    const int level = Hooks().serverLevel(uid);
    if (player.GetLevel() != level)
        return fmt::format("the game shows level {}, the server keeps {}", player.GetLevel(), level);
    base::Log("the game matches the server; faults played: {}", m_faults.Summary());
    return {};
}

}  // namespace Varnholt::Drive
