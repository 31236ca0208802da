// The pace command: a new player plays the farm for a stretch of game time, spending what he earns or
// nothing, and taking the boss whenever its button is ready. The clock runs from the first pace command
// of the scenario, so that several stretches are measured from the same start.

#include <fmt/format.h>

#include <cmath>

#include "base/log.h"
#include "base/parse_number.h"
#include "battle/dungeons/dungeon_data_container.h"
#include "battle/dungeons/dungeon_farm.h"
#include "battle/dungeons/dungeon_manager.h"
#include "data/charts/gacha_rows.h"
#include "drive/pace_spender.h"
#include "drive/scenario_runner.h"
#include "engine/host/host.h"
#include "engine/ui/ui_query.h"
#include "player/player_data_manager.h"

namespace Varnholt::Drive {
namespace {

constexpr double kRoundSeconds = 2.0;     // how often the spender looks at his wallet
constexpr double kRetryAfterLoss = 30.0;  // a lost boss is tried again after this much farming
constexpr long kLookFrames = 6;           // frames between two looks at the screen
constexpr long kCheckFrames = 600;        // frames between two checks of the log and the labels
constexpr const char* kBossReady = "DungeonProcessDialog/View/Strip/Farm/BossReady";
constexpr const char* kBossButton = "DungeonProcessDialog/View/Strip/Farm/Boss";
// What a claim may open over the fight, closed as a player closes it.
constexpr const char* kRewardOk = "GlobalPopupDialog/View/Reward/Window/Frame/Content/Ok";

std::string Clock(double seconds) {
    const long whole = std::lround(std::max(0.0, seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

Dungeon_Farm* Farm() {
    if (!DungeonManager::isAlive()) return nullptr;
    return dynamic_cast<Dungeon_Farm*>(DungeonManager::Instance()->GetDungeonLogic(DungeonType::Farm));
}

}  // namespace

ScenarioRunner::Outcome ScenarioRunner::DoPace(const Args& args) {
    if (args[0] == "draw") {
        if (args.size() != 1) return "pace draw takes nothing more";
        const GachaCostData* cheapest = CheapestPaidDraw();
        if (!cheapest) return "the game has no priced draw";
        if (!PlayerDataManager::isAlive()) return "the game has no player yet";
        const double held = PlayerDataManager::Instance()->GetGoodsAmount(cheapest->CostItemSortTypeEnum);
        if (held < cheapest->CostItemCount)
            return fmt::format("the player holds {} of item {}; the cheapest draw costs {}", held,
                               cheapest->CostItemSortTypeEnum, cheapest->CostItemCount);
        return {};
    }
    const bool spends = args[0] == "spend";
    if ((!spends && args[0] != "save") || args.size() != 3) return "wants pace draw, or pace spend|save STAGE SECONDS";
    std::optional<int> stage = base::ParseInt(args[1]);
    std::optional<double> seconds = base::ParseDouble(args[2]);
    if (!stage || *stage < 1 || !seconds || !std::isfinite(*seconds) || *seconds < 0)
        return "STAGE and SECONDS must be numbers above 0";

    engine::Application& app = m_host->App();
    auto now = [&] { return app.GetTime().time; };
    if (!m_paceStart) m_paceStart = now();
    const double deadline = *m_paceStart + *seconds;
    const DungeonDataContainer& records = DungeonDataContainer::Of(app);
    double nextRound = 0, retryAt = 0;
    bool fighting = false;
    int fightStage = 0, lost = 0;
    for (long frame = 1;; ++frame) {
        const int cleared = records.Farm_Progress_Stage_Id - 1;
        if (cleared >= *stage) {
            base::Log("pace: the {} cleared stage {} at {} of game time", spends ? "spender" : "saver", *stage,
                      Clock(now() - *m_paceStart));
            if (spends) return {};
            return fmt::format("the player who spends nothing cleared stage {} at {}", *stage,
                               Clock(now() - *m_paceStart));
        }
        if (now() >= deadline) break;
        // A fight that ends without the ladder moving on was lost, to the clock or by a fall.
        Dungeon_Farm* farm = Farm();
        const bool hunting = farm && farm->PlayBossHunting();
        if (hunting && !fighting) fightStage = records.Farm_Progress_Stage_Id;
        if (fighting && !hunting && records.Farm_Progress_Stage_Id == fightStage) {
            ++lost;
            retryAt = now() + kRetryAfterLoss;
            base::Log("pace: the boss of stage {} won at {}", fightStage, Clock(now() - *m_paceStart));
        }
        fighting = hunting;
        // The screen is looked at ten times a second, as walking the interface every frame would cost
        // more than the game's own frame.
        if (frame % kLookFrames == 0 && !Busy()) {
            if (spends && now() >= nextRound) {
                SpendRound();
                nextRound = now() + kRoundSeconds;
            }
            glm::vec2 point;
            if (engine::FindVisible(app, kRewardOk) && Target(kRewardOk, point).empty()) {
                if (Outcome why = Tap(point); !why.empty()) return why;
                continue;
            }
            if (!hunting && now() >= retryAt && farm && farm->State() == Dungeon_Farm::FarmState::Wave &&
                engine::FindVisible(app, kBossReady) && Target(kBossButton, point).empty()) {
                if (Outcome why = Tap(point); !why.empty()) return why;
                continue;
            }
        }
        if (!Frame()) return "the program quit";
        if (frame % kCheckFrames == 0)
            if (Outcome why = CheckAfter(); !why.empty()) return why;
    }
    const int reached = records.Farm_Progress_Stage_Id - 1;
    base::Log("pace: after {} of game time the {} has cleared stage {} and lost {} boss fights", Clock(*seconds),
              spends ? "spender" : "saver", reached, lost);
    if (spends)
        return fmt::format("stage {} was not cleared within {} (stage {} was)", *stage, Clock(*seconds), reached);
    if (lost == 0) return fmt::format("the player who spends nothing lost no boss fight in {}", Clock(*seconds));
    return {};
}

}  // namespace Varnholt::Drive
