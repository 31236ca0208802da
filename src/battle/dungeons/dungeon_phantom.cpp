// The Phantom dungeon's parts of the shared run.

#include "battle/dungeons/dungeon_phantom.h"

#include <string>

#include "base/log.h"
#include "battle/boss/phantom_controller.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/dungeon_rows.h"
#include "data/charts/live_rows.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Varnholt {
namespace {

// Runs the ladder of phantom duels by reacting to three boss events and a per-frame clock.
// SetSavageDungeon picks the first phantom from the record and arms clock and gauge; PlayStarted
// sets the fight going, both after the start reply and for each following phantom. A fall pauses
// the clock, and the release that follows counts the kill and loads the next row. Timeout, the
// hero's death and the end of the ladder meet in EndSavage, which decides between success and
// failure by whether a phantom was beaten.
DungeonDataManager* Records() { return DungeonDataManager::Instance().GetIfAlive(); }

}  // namespace

Dungeon_Phantom::Dungeon_Phantom(const engine::Object& owner, DungeonRunPort& port)
    : DungeonRun(owner, port, DungeonType::Phantom) {}

// The boss's listeners capture this object by bare pointer, so they are removed before it goes.
Dungeon_Phantom::~Dungeon_Phantom() { SubscribeBoss(false); }

// Old listeners come off first, while the reference still names the boss they were added to; only
// then is the port's current boss taken. Calling it twice with true therefore leaves one set of
// listeners, not two.
void Dungeon_Phantom::SubscribeBoss(bool on) {
    if (PhantomController* boss = Boss()) {
        boss->m_sendDeadPhantom.Remove(m_deadListener);
        boss->m_sendReleasePhantom.Remove(m_releaseListener);
        boss->m_sendHP.Remove(m_hpListener);
    }
    m_deadListener = m_releaseListener = m_hpListener = 0;
    if (!on) return;
    m_phantomController = engine::Ref<PhantomController>(m_port.Phantom());
    PhantomController* boss = Boss();
    if (!boss) return;
    m_deadListener = boss->m_sendDeadPhantom.Add(RunOwner(), [this](PhantomController& p) { RecvDeadPhantom(p); });
    m_releaseListener =
        boss->m_sendReleasePhantom.Add(RunOwner(), [this](PhantomController& p) { RecvReleasePhantom(p); });
    m_hpListener = boss->m_sendHP.Add(RunOwner(), [this](double now, double max) { RecvPhantomHP(now, max); });
}

void Dungeon_Phantom::OnEnterMode() { SubscribeBoss(true); }

void Dungeon_Phantom::OnExitMode() {
    SubscribeBoss(false);
    // SubscribeBoss(false) drops the listeners but keeps the reference, so the boss can still be
    // reached here and switched off.
    if (PhantomController* boss = Boss()) boss->Owner().SetActive(false);
}

// Serves the first set-up and a restart alike, so the results of the previous run are cleared
// here. A last clear stage of -1 means that no phantom has fallen yet, and EndSavage relies on
// that value.
void Dungeon_Phantom::SetSavageDungeon() {
    ResetRunFlags();
    battleFinish_Type = BattleFinish_Type::None;
    m_phantom_KillCount = 0;
    m_lastClearStage = -1;
    m_endingInSuccess = false;
    DungeonDataManager* records = Records();
    m_currentDungeonPhantomData = records ? records->GetChallengePhantomStep() : nullptr;
    PhantomController* boss = Boss();
    if (!m_currentDungeonPhantomData || !boss) {
        // Nothing to fight: the player goes back rather than waiting on a run that cannot start.
        base::Error("the Phantom dungeon has no phantom for the record {} or no boss; back to the farm",
                    records ? records->GetHighestPhantomStep() : 0);
        m_port.ChangeDungeon(DungeonType::Farm, false);
        return;
    }
    const DungeonPhantomData& row = *m_currentDungeonPhantomData;
    // The current row moves on with each kill, so the run's first ID is kept apart for the
    // analytics event.
    m_startPhantomID = row.DungeonPhantomID;
    m_port.CloseDialog("DungeonRewardDialog");
    m_port.ResetPlayer();
    m_port.SelectMap("Map_Dungeon", "Map_Dungeon_RedKnight");
    boss->SetPhantomData(row);
    glm::vec3 place = boss->HeroPosition();
    // Only x is shifted from the hero's place: with the hero at x = 5 the boss stands at 3 for
    // Left and at 7 for any other direction.
    place.x += row.WaveDirectionEnum == StageGenerateDirections::Left ? -kSpawnPos : kSpawnPos;
    boss->Owner().GetTransform().SetPosition(place);
    boss->Owner().SetActive(true);
    boss->FaceHero();
    // The boss is visible but held until PlayStarted, since the fade and the start request still
    // lie ahead.
    boss->StopPhantom();

    m_port.OpenDialog("DungeonProcessDialog");
    SendDungeonUI(true, m_port.LocalString("Dungeon_Phantom"), m_port.LocalString("Dungeon_Phantom_CurrentScore"));
    SendDetail(std::to_string(row.DungeonPhantomID));
    m_phantomRemainTime = row.LimitTime;
    m_phantomMaxHP = m_phantomCurrentHP = row.HP;
    m_port.ReArmDecks();
    SetRemainTime();
    SetPhantomHP();
    StartFadeIn();
}

void Dungeon_Phantom::PlaySavageDungeon() {
    const int id = m_currentDungeonPhantomData ? m_currentDungeonPhantomData->DungeonPhantomID : 0;
    m_port.SendPhantomStart(id, StartAnswer<DungeonPhantomBattleStartResponse>());
}

// Also called by ResetPhantomDungeon for each following phantom, without a new start request, so
// it has to undo the clock pause set when the last one fell.
void Dungeon_Phantom::PlayStarted() {
    m_stopDungeon = false;
    m_pauseDungeonRemainTime = false;
    m_port.StartHunting();
    PhantomController* boss = Boss();
    if (!boss || !m_currentDungeonPhantomData) return;
    boss->PlayPhantom();
    boss->ShowDialogBubble(m_port.LocalString(m_currentDungeonPhantomData->Dialog));
}

void Dungeon_Phantom::TickFight(float deltaTime) {
    if (m_phantomRemainTime > 0) {
        if (!m_pauseDungeonRemainTime) {
            // The clock may pass zero here, for example from 0.01 to -0.006 with a frame of 0.016;
            // the timeout branch then runs on the next tick.
            m_phantomRemainTime -= deltaTime;
            SetRemainTime();
        }
        return;
    }
    logBattleFinish_Type = LogBattleFinish_Type::TimeOut;
    if (PhantomController* boss = Boss()) boss->StopPhantom();
    EndSavage();
}

void Dungeon_Phantom::RecvPhantomHP(double currenthp, double totalhp) {
    m_phantomMaxHP = totalhp;
    m_phantomCurrentHP = currenthp;
    SetPhantomHP();
}

void Dungeon_Phantom::SetPhantomHP() {
    const float max = static_cast<float>(m_phantomMaxHP);
    // A maximum of 0 gives an empty gauge instead of a division by zero; 250 of 1000 gives 0.25.
    SendGauge(max > 0 ? static_cast<float>(m_phantomCurrentHP) / max : 0.0f);
}

void Dungeon_Phantom::RecvDeadPhantom(PhantomController&) {
    // A boss that falls after the run ended leaves the stopped hero alone.
    if (m_stopDungeon) return;
    m_port.ActionAndStopPlayer();
    // The kill is counted only at the release, so the clock stands still in between; otherwise
    // time could run out on a phantom that has already fallen.
    m_pauseDungeonRemainTime = true;
}

void Dungeon_Phantom::RecvReleasePhantom(PhantomController&) { ResetPhantomDungeon(); }

void Dungeon_Phantom::ResetPhantomDungeon() {
    // A phantom counts as beaten only once it is released, and only in a run still fighting: the finish
    // of a stopped run has gone out with what it knew.
    if (m_stopDungeon || !m_currentDungeonPhantomData) return;
    // If phantom 5 is released, 5 becomes the last clear and row 6 is looked up. With a row 6 the
    // duel goes on under its own time limit and HP; without one the run ends as a success with 5.
    m_lastClearStage = m_currentDungeonPhantomData->DungeonPhantomID;
    m_phantom_KillCount += 1;
    DungeonDataManager* records = Records();
    const DungeonPhantomData* next = records ? records->GetPhantomData(m_lastClearStage + 1) : nullptr;
    PhantomController* boss = Boss();
    if (!next || !boss) {
        EndSavage();
        return;
    }
    m_currentDungeonPhantomData = next;
    boss->SetPhantomData(*next);
    m_port.StopPlayer();
    boss->StopPhantom();
    SendDetail(std::to_string(next->DungeonPhantomID));
    m_phantomRemainTime = next->LimitTime;
    m_phantomMaxHP = m_phantomCurrentHP = next->HP;
    SetRemainTime();
    SetPhantomHP();
    PlayStarted();
}

void Dungeon_Phantom::OnPlayerDead() {
    // A death after the end must not overwrite the cause that the pending finish reply will still
    // log.
    if (m_stopDungeon) return;
    logBattleFinish_Type = LogBattleFinish_Type::Dead;
    if (PhantomController* boss = Boss()) boss->StopPhantom();
    EndSavage();
}

// One beaten phantom is enough: a timeout or death on a later one is then logged as Success,
// replacing the cause set just before. The flag is up only during EndDungeon, which calls
// StopFight before it returns, so a later give-up does not see it.
void Dungeon_Phantom::EndSavage() {
    if (m_lastClearStage != -1) {
        logBattleFinish_Type = LogBattleFinish_Type::Success;
        m_endingInSuccess = true;
        EndDungeon(BattleFinish_Type::Success);
        m_endingInSuccess = false;
        return;
    }
    // The cause marked by the clock or the fall stays what analytics hears.
    EndDungeon(BattleFinish_Type::Fail);
}

void Dungeon_Phantom::StopFight() {
    PhantomController* boss = Boss();
    if (m_endingInSuccess) {
        m_port.ActionAndStopPlayer();
        if (boss) boss->ActionAndStopPlayer();
        return;
    }
    m_port.StopPlayer();
    if (boss) boss->StopPhantom();
}

void Dungeon_Phantom::SendFinish(BattleFinish_Type type) {
    // The last clear stage goes out as -1 when no phantom fell. The kill count is passed before it
    // is reset, so the reset must stay after the call.
    m_port.SendPhantomFinish(m_lastClearStage, static_cast<int>(type), m_dungeonToken, m_phantom_KillCount,
                             FinishAnswer(&DungeonPhantomBattleFinishResponse::pick_item_list));
    m_phantom_KillCount = 0;
}

DungeonRun::RunRecords Dungeon_Phantom::StoreRecords(const KnightInfo_ServerData* knight) {
    RunRecords shown{static_cast<double>(m_lastClearStage), 0, false};
    DungeonDataManager* records = Records();
    if (!knight || !records) return shown;
    // The stored record is compared before it is overwritten, or the change could not be seen.
    // With 4 stored and 7 in the reply, the achieved event carries 7 and both the record and the
    // dialog's highest become 7.
    if (knight->phantom_best_id != records->GetHighestPhantomStep())
        m_port.SendPhantomAchieved(knight->phantom_best_id);
    records->SetHightestPhantomStep(knight->phantom_best_id);
    shown.highest = knight->phantom_best_id;
    return shown;
}

// Stage is where the run began and grade is the phantom it had reached, for each occasion alike.
bool Dungeon_Phantom::FillLog(LogOccasion, DungeonResultLog& log) {
    log.stage = m_startPhantomID;
    log.grade = m_currentDungeonPhantomData ? m_currentDungeonPhantomData->DungeonPhantomID : 0;
    return true;
}

int Dungeon_Phantom::GuideMission() const { return static_cast<int>(QuestSubTypeNameEnum::DungeonClearPhantom); }

}  // namespace Varnholt
