#pragma once
// The farming stage: endless waves of the progress stage, kills reported to the server as reward ids
// in batches, and the stage boss, challenged by the HUD's button or on its own once the kill target is
// met. A clear moves the player up the ladder; a failure keeps the kills for another try.
//
// Rules that hold over the step-by-step flow: a clear is final and its finish is sent, whatever comes
// after it; one run of a stage sends at most one finish; once the farm is being left, replies only
// change the player's data; and a clear the server refuses puts the player back on the stage fought.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/messages/farm_messages.h"
#include "battle/dungeons/dungeon_base.h"
#include "battle/dungeons/farm_stage_port.h"
#include "engine/core/event.h"

namespace engine {
class Object;
}

namespace Varnholt {

struct FarmStageData;

class Dungeon_Farm : public Dungeon_Base {
public:
    enum class FarmState { Wave = 0, Boss = 1, End = 2 };

    /// `owner` holds the farm's bus subscriptions; both outlive the farm.
    Dungeon_Farm(const engine::Object& owner, FarmStagePort& port);
    ~Dungeon_Farm() override;

    void OnEnterDungeon() override;
    void OnExitDungeon(std::function<void()> complete) override;
    void OnPlayerDead() override;
    void Updated() override;

    // What the monsters report while the port listens.
    void RecvWaveDeadMonster(int localId, glm::vec3 position);
    void RecvDeadBoss(glm::vec3 position);
    void RecvBossHP(double current, double max);

    // What the HUD and the chapter list ask.
    void OnClick_ChallengeFarmBossExit();
    void OnClick_BossExit();
    void OnClick_ChangeFarm();
    /// Ends the running pause at once (the failure notice's close).
    void EndActionCallBack() { m_DirectionEndTime = 0; }

    FarmState State() const { return m_farmState; }
    const FarmStageData* CurrentStage() const { return m_currFarmStageData; }
    int CurrentKillMonster() const { return m_currentKillMonster; }
    int TotalKillMonster() const { return m_totalKillMonster; }
    int CurrentWaveCount() const { return m_currentWaveCount; }
    bool IsDirectionTime() const { return m_isDirectionTime; }
    bool PlayBossHunting() const { return m_playBossHunting; }
    std::size_t SpawnedNormalMonsterCount() const { return m_spawnedNormalMonster.size(); }
    const FarmStagePort::RewardQueue& NormalRewardQueue() const { return m_normalRewardQueue; }
    int MySendRewardCount() const { return m_mySendRewardCount; }

private:
    void SetFarmDungeon();
    void PlayFarmWaveDungeon();
    void FarmWaveUpdate();
    void FarmBossUpdate();
    void PlayNextFarmWave();
    void SpawnWaveMonster();
    void EndFarmWave();
    void PlayFarmBoss();
    void FailBoss();
    void Retire();
    void EndDungeon();
    void ReStartDungeon();
    void LeaveField();
    void SetDirection(float duration, std::function<void()> callback);
    void Subscribe(bool on);
    void ListenState(bool on);
    /// The finish this run owes is decided: sent after `delay`, or at once when the pause is cut short.
    void DecideFinish(bool isClear, float delay);
    void SendPendingFinish();
    const FarmStageMonsterInfo_ServerData* DrawNormalReward();
    bool FinishDecided() const { return m_pendingFinish.has_value() || m_finishSent; }

    // The server's three paths and their replies.
    void RequestBattleFarm();
    void RequestBattleFarmRewardMonster();
    void RequestBattleFarmFinish(bool isclear);
    void API_Battle_Farm_StartResponse(const BattleFarmStartResponse& reply, int run);
    void API_Battle_Farm_Reward_MonsterResponse(const BattleFarmRewardMonsterResponse& reply);
    void API_Battle_Farm_FinishResponse(const BattleFarmFinishResponse& reply, int run, bool isclear,
                                        const FarmStageData* fought);
    void ApplyKnightRecords(const std::optional<KnightInfo_ServerData>& knight, bool takeProgress);
    /// Wraps a reply handler so that it does nothing once the farm is gone.
    template <class Reply, class Handler>
    std::function<void(Reply)> Guard(Handler handler);

    const engine::Object& m_owner;
    FarmStagePort& m_port;

    const FarmStageData* m_currFarmStageData = nullptr;
    FarmState m_farmState = FarmState::End;
    int m_waveMonsterTotalRatio = 0;
    int m_currentWaveCount = 0;
    double m_nextWaveTime = 0;
    int m_currentKillMonster = 0;
    int m_totalKillMonster = 0;
    double m_startBossModeTime = 0;
    float m_startBossModeDuration = 0;
    bool m_playBossHunting = false;
    float m_fadeTime = 1;
    bool m_isDirectionTime = false;
    double m_DirectionEndTime = 0;
    std::function<void()> m_fadeEndCallFunc;
    int m_limitSpawnCount = 15;
    float m_sendfarmrewardInterval = 1;
    double m_nextSendRewardTime = 0;
    bool m_isWaitFarmData = false;
    int m_mySendRewardCount = 0;
    int m_rewardRefreshCount = 0;
    std::map<int, FarmStageMonsterInfo_ServerData> m_spawnedNormalMonster;
    std::vector<FarmStageMonsterInfo_ServerData> normal_reward_list;
    FarmStagePort::RewardQueue m_normalRewardQueue;
    std::optional<FarmStageMonsterInfo_ServerData> boss;
    float m_clearDelayTime = 2;
    float m_endDelayTime = 4;
    int m_monsterKillCount = 0;
    bool m_savecurrentKillMonster = false;

    Event::StartFarmDungeonMsg m_startFarmDungeonMsg;
    Event::FarmDungeonProcressMsg m_farmDungeonProcressMsg;
    Event::StartFarmDungeon_BossMsg m_startFarmDungeon_BossMsg;
    Event::DungeonBossTimeMsg m_dungeonBossTimeMsg;
    Event::DungeonBossHpMsg m_dungeonBossHpMsg;
    Event::FarmDungeonBossResultMsg m_farmDungeonBossResultMsg;
    Event::ShowFailDungeonMsg m_showFailDungeonMsg;

    // Beyond the flow's own fields: what keeps a run's one finish and the exit's callback safe.
    int m_run = 0;                        ///< counts stage starts; a reply of an older run ends nothing
    std::optional<bool> m_pendingFinish;  ///< a decided finish waiting for its delay (true: a clear)
    bool m_finishSent = false;
    bool m_isLeaving = false;  ///< the exit has begun; its callback must stay the pending one
    std::vector<engine::ListenerId> m_listeners;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Varnholt
