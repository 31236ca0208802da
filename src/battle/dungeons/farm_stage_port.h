#pragma once
// Everything the farming stage reaches outside itself: the clock and dice, the hero, the monsters, the
// HUD, the map, the decks, drops, analytics and the server. The game's own (`FarmStageWorld`) goes to
// the real managers; tests put a recording double in its place, so the stage's rules run alone.

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "base/ordered_map.h"
#include "data/charts/chart_enums.h"
#include "net/records/battle_records.h"

namespace Varnholt {

/// The dialogs the farm opens and closes.
enum class FarmDialog { DungeonProcessDialog, DungeonFarmChapterListDialog, InGamePlayMenuDialog };

class FarmStagePort {
public:
    using RewardQueue = base::OrderedMap<std::string, int>;
    virtual ~FarmStagePort() = default;

    /// Scaled game time in seconds.
    virtual double Now() = 0;
    /// A uniform integer in [min, maxExclusive).
    virtual int RandomRange(int min, int maxExclusive) = 0;

    // The hero and the camera.
    virtual void ResetPlayer() = 0;
    virtual void PlayDirectionRun() = 0;
    virtual void PlayFarmStartDirection() = 0;
    virtual void StartHunting() = 0;
    virtual void StopPlayer() = 0;
    virtual void ActionAndStopPlayer() = 0;

    // The monsters. While listening, the port hands kills and boss HP to the farm's receivers.
    virtual void AddSpawnMonster(int monsterid, double atk, double hp, StageGenerateDirections direction, bool isboss,
                                 int localid) = 0;
    virtual void ForceReleaseMonster() = 0;
    virtual void ListenWaveKills(bool on) = 0;
    virtual void ListenBoss(bool on) = 0;

    // Presentation.
    virtual void OpenDialog(FarmDialog dialog) = 0;
    virtual void CloseDialog(FarmDialog dialog) = 0;
    virtual void DoDungeonFade(bool visible, float duration) = 0;
    virtual void SelectMap(const std::string& mapKey, const std::string& mapName) = 0;
    /// Both decks ready again (`InitSkill(true)`).
    virtual void ReArmDecks() = 0;
    /// A flying icon and a line in the drop feed; the wallet waits for the server.
    virtual void ShowDrop(int itemId, double amount, glm::vec3 position) = 0;
    /// The kind of an item by its row; None without one.
    virtual ItemSortTypeName ItemKind(int itemId) = 0;
    virtual double GoldMultiplier() = 0;
    virtual double ExpMultiplier() = 0;

    // Analytics.
    virtual void SendMapEnter(int stageId) = 0;
    virtual void SendMapDefeat(int stageId) = 0;

    // The server. Each reply comes on a later frame, and never when the request failed on the wire.
    virtual void SendFarmStart(int stageId, std::function<void(BattleFarmStartResponse)> reply) = 0;
    virtual void SendFarmReward(int stageId, const RewardQueue& queue,
                                std::function<void(BattleFarmRewardMonsterResponse)> reply) = 0;
    virtual void SendFarmFinish(int stageId, int finishType, const std::string& rewardId, int killCount,
                                std::function<void(BattleFarmFinishResponse)> reply) = 0;
    /// Level, experience, wallet, equipment and quests of a reward or finish reply.
    virtual void ApplyRewardData(const BattleFarmRewardMonsterResponse& reply) = 0;
    virtual void ApplyFinishData(const BattleFarmFinishResponse& reply) = 0;
};

}  // namespace Varnholt
