#pragma once
// The Bounty dungeon: a ladder of stages, each a fixed list of monster waves to clear within the stage's
// time limit. The player fights the stage at the record's list position; waves come on a timer, or at
// once when every monster queued so far is dead. Killing them all is a success; the clock or the hero's
// fall is a failure. It needs no ticket and has no sweep.

#include "battle/dungeons/dungeon_run.h"

namespace Varnholt {

struct DungeonBountyData;

class Dungeon_Bounty : public DungeonRun {
public:
    Dungeon_Bounty(const engine::Object& owner, DungeonRunPort& port);

    void OnPlayerDead() override;
    void RecvWaveDeadMonster(int localId, glm::vec3 position) override;

    const DungeonBountyData* CurrentStage() const { return m_currentDungeonData; }
    int TotalKillCount() const { return m_bountyTotalKillCount; }
    int SpawnCount() const { return m_bountySpawnCount; }
    int KillCount() const { return m_bountyKillCount; }
    int WaveCount() const { return m_currentWaveCount; }
    float RemainTime() const { return m_bountyRemainTime; }

protected:
    void SetSavageDungeon() override;
    void PlaySavageDungeon() override;
    void PlayStarted() override;
    void TickFight(float deltaTime) override;
    void StopFight() override;
    void SendFinish(BattleFinish_Type type) override;
    RunRecords StoreRecords(const KnightInfo_ServerData* knight) override;
    bool FillLog(LogOccasion occasion, DungeonResultLog& log) override;

private:
    void PlayNextFarmWave();
    void SpawnWaveMonster();
    void SetRemainTime() { SendTime(m_bountyRemainTime); }
    void SetKillCount();
    int StageId() const;

    const DungeonBountyData* m_currentDungeonData = nullptr;
    int m_bountyTotalKillCount = 0;
    int m_bountySpawnCount = 0;
    int m_bountyKillCount = 0;
    float m_bountyRemainTime = 0;
    int m_currentWaveCount = 0;
    double m_nextWaveTime = 0;
};

}  // namespace Varnholt
