#pragma once
// The Savage dungeon: a score attack. Monsters come one at a time from the Savage chart's rows on a
// timer, a clock runs down from a game constant and every kill adds the killed monster's row bonus to it.
// The clock running out, the hero's fall and the last row's kill all end the run as a success whose
// score is the kill count; only a give-up is not one.

#include "battle/dungeons/dungeon_run.h"
#include "player/chart_handle.h"

namespace Varnholt {

class DungeonSavageLocalChart;
struct DungeonSavageRewardData;

class Dungeon_Savage : public DungeonRun {
public:
    Dungeon_Savage(const engine::Object& owner, DungeonRunPort& port);

    void OnPlayerDead() override;
    void RecvWaveDeadMonster(int localId, glm::vec3 position) override;

    int KillCount() const { return m_savageKillCount; }
    float RemainTime() const { return m_savageRemainTime; }
    int SpawnedCount() const { return m_currentWaveCount; }

protected:
    void SetSavageDungeon() override;
    void PlaySavageDungeon() override;
    void PlayStarted() override;
    void TickFight(float deltaTime) override;
    void StopFight() override;
    void SendFinish(BattleFinish_Type type) override;
    RunRecords StoreRecords(const KnightInfo_ServerData* knight) override;
    bool FillLog(LogOccasion occasion, DungeonResultLog& log) override;
    int GuideMission() const override;
    void OnExitMode() override;

private:
    void SpawnWaveMonster();
    void SetRemainTime() { SendTime(m_savageRemainTime); }
    void SetKillCount();
    int RowCount() const;

    ChartHandle<DungeonSavageLocalChart> m_dungeonSavageLocalChart;
    const DungeonSavageRewardData* m_currentDungeonSavageRewardData = nullptr;
    int m_savageKillCount = 0;
    float m_savageRemainTime = 0;
    int m_currentWaveCount = 0;
    double m_nextWaveTime = 0;
};

}  // namespace Varnholt
