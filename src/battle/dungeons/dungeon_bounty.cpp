// The Bounty dungeon's parts of the shared run.

#include "battle/dungeons/dungeon_bounty.h"

#include "base/format_pattern.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/dungeon_rows.h"

namespace Varnholt {
namespace {

// Plays a stage of monster waves against a clock. `SetSavageDungeon` picks the row and resets the
// counters, `PlayStarted` subscribes to kills and sends the first wave, and `TickFight` then runs
// the clock and sends the later ones. Kill reports and the tick meet in `m_nextWaveTime`: a
// cleared field pulls it forward to now, and the next ticks act on it. Success is judged by
// comparing kills with the total counted at set-up, so that total must be ready before fighting
// starts.
DungeonDataManager* Records() { return DungeonDataManager::Instance().GetIfAlive(); }

}  // namespace

Dungeon_Bounty::Dungeon_Bounty(const engine::Object& owner, DungeonRunPort& port)
    : DungeonRun(owner, port, DungeonType::Bounty) {}

// 0 stands for no chosen row, so labels, requests and logs can use it without a check.
int Dungeon_Bounty::StageId() const { return m_currentDungeonData ? m_currentDungeonData->DungeonBountyID : 0; }

void Dungeon_Bounty::SetSavageDungeon() {
    ResetRunFlags();
    DungeonDataManager* records = Records();
    m_currentDungeonData = records ? records->GetBountyDungeonStartStage() : nullptr;
    m_port.OpenDialog("DungeonProcessDialog");
    m_port.ResetPlayer();
    m_port.SelectMap("Map_Coast", "Map_Coast_Cloudy_1");
    SendDungeonUI(false, base::FormatPattern(m_port.LocalString("Dungeon_Bounty_Stage"), StageId()), std::nullopt);
    m_bountyRemainTime = m_currentDungeonData ? m_currentDungeonData->LimitTime : 0;
    m_bountyKillCount = 0;
    m_currentWaveCount = 0;
    m_bountySpawnCount = 0;
    m_bountyTotalKillCount = 0;
    // The total is summed before anything spawns: waves of 4 and 5 monsters give 9. Without a row
    // it stays 0, which `PlayStarted` turns away.
    if (m_currentDungeonData)
        for (const BountyWaveMonsterData& wave : m_currentDungeonData->bountyWaveMonsterDatas)
            m_bountyTotalKillCount += static_cast<int>(wave.WaveMonsterIDs.size());
    m_port.ReArmDecks();
    // Sent after the resets, since the mode object is reused and would otherwise show the last
    // run's time and kills.
    SetRemainTime();
    SetKillCount();
    StartFadeIn();
}

void Dungeon_Bounty::PlaySavageDungeon() {
    m_port.SendBountyStart(StageId(), StartAnswer<DungeonBountyBattleStartResponse>());
}

void Dungeon_Bounty::PlayStarted() {
    // A stage with nothing to fight could never end; such chart data goes back to the farm.
    if (!m_currentDungeonData || m_bountyTotalKillCount == 0) {
        base::Error("the Bounty stage {} has no monsters; back to the farm", StageId());
        m_port.ChangeDungeon(DungeonType::Farm, false);
        return;
    }
    // The flag is cleared and the listener added before the first wave, because
    // `RecvWaveDeadMonster` ignores kills while the flag is set.
    m_stopDungeon = false;
    m_port.ListenWaveKills(true);
    PlayNextFarmWave();
    m_port.StartHunting();
}

void Dungeon_Bounty::PlayNextFarmWave() {
    if (!m_currentDungeonData) return;
    // After the last wave this returns without moving `m_nextWaveTime`, so `TickFight` may keep
    // calling it with no effect.
    if (m_currentWaveCount >= static_cast<int>(m_currentDungeonData->bountyWaveMonsterDatas.size())) return;
    SpawnWaveMonster();
    // Counted from the actual spawn: with an interval of 10, a wave pulled forward to second 34
    // puts the next at 44, not at its former time.
    m_nextWaveTime = m_port.Now() + m_currentDungeonData->WaveInterval;
}

// Needs a row and a wave index within the list; `PlayNextFarmWave` checks both.
void Dungeon_Bounty::SpawnWaveMonster() {
    const DungeonBountyData& row = *m_currentDungeonData;
    const auto wave = static_cast<std::size_t>(m_currentWaveCount);
    // A stage with fewer directions than waves sends the rest from the right.
    const StageGenerateDirections direction =
        wave < row.WaveDirections.size() ? row.WaveDirections[wave] : StageGenerateDirections::Right;
    for (int id : row.bountyWaveMonsterDatas[wave].WaveMonsterIDs) {
        m_port.AddSpawnMonster(id, row.MonsterATK, row.MonsterHP, direction, false, -1);
        m_bountySpawnCount += 1;
    }
    m_currentWaveCount += 1;
}

void Dungeon_Bounty::TickFight(float deltaTime) {
    // The last step may take the clock below zero: with 0.01 left and a step of 0.02 this tick
    // still counts as fighting, and the next one ends the run as a time-out.
    if (m_bountyRemainTime > 0) {
        if (m_nextWaveTime < m_port.Now()) PlayNextFarmWave();
        m_bountyRemainTime -= deltaTime;
        SetRemainTime();
        return;
    }
    logBattleFinish_Type = LogBattleFinish_Type::TimeOut;
    EndDungeon(BattleFinish_Type::Fail);
}

void Dungeon_Bounty::RecvWaveDeadMonster(int, glm::vec3) {
    if (m_stopDungeon) return;
    m_bountyKillCount += 1;
    SetKillCount();
    // The total is tested first, so the last kill ends the run instead of asking for another wave.
    // With waves of 4 and 5, the 4th kill equals the spawn count and calls the second wave early;
    // the 9th is the success.
    if (m_bountyKillCount >= m_bountyTotalKillCount) {
        logBattleFinish_Type = LogBattleFinish_Type::Success;
        EndDungeon(BattleFinish_Type::Success);
    } else if (m_bountyKillCount >= m_bountySpawnCount) {
        m_nextWaveTime = m_port.Now();
    }
}

void Dungeon_Bounty::OnPlayerDead() {
    // A fall after the run has stopped must not turn its result into a failure.
    if (m_stopDungeon) return;
    logBattleFinish_Type = LogBattleFinish_Type::Dead;
    EndDungeon(BattleFinish_Type::Fail);
}

void Dungeon_Bounty::SetKillCount() {
    // The cast keeps the fraction: 3 of 4 gives 0.75, where integer division would give 0. The
    // test avoids dividing by a zero total.
    SendGauge(m_bountyTotalKillCount > 0 ? static_cast<float>(m_bountyKillCount) / m_bountyTotalKillCount : 0.f);
}

void Dungeon_Bounty::StopFight() {
    // Listening stops before the monsters are released, so nothing the release reports can count
    // as a kill.
    m_port.ListenWaveKills(false);
    m_port.ForceReleaseMonster();
    m_port.StopPlayer();
}

void Dungeon_Bounty::SendFinish(BattleFinish_Type type) {
    m_port.SendBountyFinish(StageId(), static_cast<int>(type), m_dungeonToken, m_bountyKillCount,
                            FinishAnswer(&DungeonBountyBattleFinishResponse::pick_reward_item_list));
}

DungeonRun::RunRecords Dungeon_Bounty::StoreRecords(const KnightInfo_ServerData* knight) {
    // Without a knight in the reply, or without the data manager, the best id stays as it was.
    if (DungeonDataManager* records = Records(); knight && records) records->SetBountyBestID(knight->bounty_best_id);
    return {0, 0, m_currentDungeonData && m_currentDungeonData->IsMax};
}

bool Dungeon_Bounty::FillLog(LogOccasion occasion, DungeonResultLog& log) {
    // Returning false here leaves `log` untouched.
    if (occasion == LogOccasion::RewardExit) return false;
    log.stage = StageId();
    log.grade = 0;
    log.keep_quan = 0;
    return true;
}

}  // namespace Varnholt
