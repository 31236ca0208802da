// The Savage dungeon's parts of the shared run.

#include "battle/dungeons/dungeon_savage.h"

#include <algorithm>
#include <string>

#include "app/define.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/dungeon_savage_local_chart.h"
#include "data/charts/live_rows.h"

namespace Varnholt {
namespace {

// Plays the score attack by filling in the steps of the shared run. Setup clears the counters and
// shows the HUD, the start request goes to the server, and PlayStarted then opens the fight. From
// there each tick spawns rows and runs the clock down, while kills come in through the port and
// add score and time. Time-out, death and the last kill all meet in EndDungeon, and m_stopDungeon
// keeps later kills and deaths from counting.
DungeonDataManager* Records() { return DungeonDataManager::Instance().GetIfAlive(); }

}  // namespace

Dungeon_Savage::Dungeon_Savage(const engine::Object& owner, DungeonRunPort& port)
    : DungeonRun(owner, port, DungeonType::Savage) {}

// A missing chart counts as zero rows, so PlayStarted handles both cases with one test.
int Dungeon_Savage::RowCount() const {
    const DungeonSavageLocalChart* chart = m_dungeonSavageLocalChart.get();
    return chart ? static_cast<int>(chart->GetDungeonSavageData_List().size()) : 0;
}

void Dungeon_Savage::SetSavageDungeon() {
    ResetRunFlags();
    DungeonDataManager* records = Records();
    // May be null; PlayStarted checks it before any fight begins.
    m_currentDungeonSavageRewardData = records ? records->GetSavageRewardData() : nullptr;
    m_port.CloseDialog("DungeonRewardDialog");
    m_port.OpenDialog("DungeonProcessDialog");
    m_port.ResetPlayer();
    m_port.SelectMap("Map_Forest", "Map_Forest_Dark_1");
    battleFinish_Type = BattleFinish_Type::None;
    SendDungeonUI(true, m_port.LocalString("Dungeon_Savage"), m_port.LocalString("Dungeon_Savage_CurrentScore"));
    m_savageRemainTime = Define::Dungeon_Savage_LimitTime;
    m_savageKillCount = 0;
    m_currentWaveCount = 0;
    m_port.ReArmDecks();
    // The HUD is sent the clock and the kill count only after both are reset above; sent earlier,
    // they would show the previous run's values.
    SetRemainTime();
    SetKillCount();
    SendGauge(1);
    StartFadeIn();
}

void Dungeon_Savage::PlaySavageDungeon() { m_port.SendSavageStart(StartAnswer<DungeonSavageBattleStartResponse>()); }

void Dungeon_Savage::PlayStarted() {
    // Without rows nothing could ever spawn, and the hero would stand idle until the clock ran
    // out. Listening has not begun yet, so there is nothing to undo before leaving.
    if (RowCount() == 0 || !m_currentDungeonSavageRewardData) {
        base::Error("the Savage dungeon has no rows or no reward row for the farm stage reached; back to the farm");
        m_port.ChangeDungeon(DungeonType::Farm, false);
        return;
    }
    // Cleared before the first spawn because RecvWaveDeadMonster ignores kills while it is set;
    // listening also starts before the spawn, so the first kill cannot be missed.
    m_stopDungeon = false;
    m_port.ListenWaveKills(true);
    SpawnWaveMonster();
    m_port.StartHunting();
}

void Dungeon_Savage::SpawnWaveMonster() {
    const DungeonSavageLocalChart* chart = m_dungeonSavageLocalChart.get();
    // After the last row m_nextWaveTime stays in the past, so TickFight calls this every frame and
    // it ends here.
    if (!chart || m_currentWaveCount >= RowCount()) return;
    const DungeonSavageData& row = chart->GetDungeonSavageData_List()[static_cast<std::size_t>(m_currentWaveCount)];
    m_port.AddSpawnMonster(row.MonsterID, row.MonsterATK, row.MonsterHP, row.WaveDirectionEnum, false,
                           row.DungeonSavageID);
    // The same field is the wait for the next monster and the bonus for killing this one. With
    // LimitTimeAdd 5 at time 100, the next row comes once the time passes 105, whether or not this
    // monster is dead, and its kill adds 5 seconds.
    m_nextWaveTime = m_port.Now() + row.LimitTimeAdd;
    m_currentWaveCount += 1;
}

void Dungeon_Savage::TickFight(float deltaTime) {
    if (m_savageRemainTime > 0) {
        if (m_nextWaveTime < m_port.Now()) SpawnWaveMonster();
        m_savageRemainTime -= deltaTime;
        SetRemainTime();
        return;
    }
    // The run ends as a success either way, so this value is what tells a time-out from a death;
    // set it before EndDungeon.
    logBattleFinish_Type = LogBattleFinish_Type::TimeOut;
    EndDungeon(BattleFinish_Type::Success);
}

void Dungeon_Savage::RecvWaveDeadMonster(int localId, glm::vec3 position) {
    // A kill after the end (a late hit) changes no score that was already sent.
    if (m_stopDungeon) return;
    const DungeonSavageLocalChart* chart = m_dungeonSavageLocalChart.get();
    // An id without a row adds no time, but the kill still scores.
    if (const DungeonSavageData* row = chart ? chart->GetDungeonSavageData(localId) : nullptr)
        m_savageRemainTime += row->LimitTimeAdd;
    m_savageKillCount += 1;
    SetKillCount();
    if (const DungeonSavageRewardData* reward = m_currentDungeonSavageRewardData) {
        // Ids and counts pair by index, so the shorter list sets the limit: 3 ids with 2 counts
        // show 2 drops.
        const std::size_t shown = std::min(reward->RewardItemIDsList.size(), reward->RewardItemCountsList.size());
        for (std::size_t i = 0; i < shown; ++i)
            m_port.ShowDrop(reward->RewardItemIDsList[i], reward->RewardItemCountsList[i], position);
    }
    if (m_savageKillCount >= RowCount()) EndDungeon(BattleFinish_Type::Success);
}

void Dungeon_Savage::OnPlayerDead() {
    // A death after the end must not replace the logged reason.
    if (m_stopDungeon) return;
    logBattleFinish_Type = LogBattleFinish_Type::Dead;
    EndDungeon(BattleFinish_Type::Success);
}

void Dungeon_Savage::SetKillCount() { SendDetail(std::to_string(m_savageKillCount)); }

void Dungeon_Savage::StopFight() {
    // Goes first, so that releasing the monsters cannot reach the score.
    m_port.ListenWaveKills(false);
    m_port.ForceReleaseMonster();
    m_port.StopPlayer();
}

void Dungeon_Savage::SendFinish(BattleFinish_Type type) {
    m_port.SendSavageFinish(m_savageKillCount, static_cast<int>(type), m_dungeonToken,
                            FinishAnswer(&DungeonSavageBattleFinishResponse::pick_item_list));
}

DungeonRun::RunRecords Dungeon_Savage::StoreRecords(const KnightInfo_ServerData* knight) {
    RunRecords shown{static_cast<double>(m_savageKillCount), 0, false};
    DungeonDataManager* records = Records();
    if (!knight || !records) return shown;
    // Compared before the new best is stored, since afterwards the two would always match. Stored
    // 12 and replied 15 sends 15; replied 12 sends nothing.
    if (knight->savage_monster_best_kill_count != records->GetSavageHighestScore())
        m_port.SendSavageAchieved(knight->savage_monster_best_kill_count);
    records->SetSavageHighestScore(knight->savage_monster_best_kill_count);
    shown.highest = knight->savage_monster_best_kill_count;
    return shown;
}

bool Dungeon_Savage::FillLog(LogOccasion, DungeonResultLog& log) {
    log.stage = 0;
    log.grade = 0;
    return true;
}

int Dungeon_Savage::GuideMission() const { return static_cast<int>(QuestSubTypeNameEnum::DungeonClearSavage); }

void Dungeon_Savage::OnExitMode() {
    m_port.DoDungeonFade(false, m_fadeTime);
    m_port.ForceReleaseMonster();
}

}  // namespace Varnholt
