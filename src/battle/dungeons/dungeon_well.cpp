// The Well dungeon's parts of the shared run.

#include "battle/dungeons/dungeon_well.h"

#include "app/define.h"
#include "app/util/number_text.h"
#include "base/log.h"
#include "battle/boss/well_controller.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/dungeon_rows.h"
#include "data/charts/live_rows.h"
#include "engine/core/game_object.h"

namespace Varnholt {
namespace {

DungeonDataManager* Records() { return DungeonDataManager::Instance().GetIfAlive(); }

}  // namespace

Dungeon_Well::Dungeon_Well(const engine::Object& owner, DungeonRunPort& port)
    : DungeonRun(owner, port, DungeonType::Well) {}

// The listener's lambda holds this run's pointer, so it has to leave the guardian before the run
// is gone.
Dungeon_Well::~Dungeon_Well() { SubscribeTarget(false); }

// The old listener is removed before a new one is added, so turning it on twice still leaves one
// listener and a hit is counted once.
void Dungeon_Well::SubscribeTarget(bool on) {
    if (WellController* target = Target()) target->m_sendDamage.Remove(m_damageListener);
    m_damageListener = 0;
    if (!on) return;
    // The port is asked for the guardian only while the held reference is not alive; otherwise the
    // one from an earlier entry is used again.
    if (!Target()) m_wellController = engine::Ref<WellController>(m_port.Well());
    if (WellController* target = Target())
        m_damageListener = target->m_sendDamage.Add(RunOwner(), [this](double damage) { RecvWellDamage(damage); });
}

void Dungeon_Well::OnEnterMode() {
    m_port.SelectMap("Map_Dungeon", "Map_Dungeon_Well");
    SubscribeTarget(true);
}

void Dungeon_Well::OnExitMode() {
    if (WellController* target = Target()) target->StopWell();
    SubscribeTarget(false);
    // Target() still finds the guardian here, because unsubscribing drops the listener but leaves
    // m_wellController set.
    if (WellController* target = Target()) target->Owner().SetActive(false);
}

void Dungeon_Well::SetSavageDungeon() {
    ResetRunFlags();
    battleFinish_Type = BattleFinish_Type::None;
    m_wellDamage = 0;
    // Without a guardian the run hands over to the farm at once, before a dialog is opened or the
    // clock is set.
    WellController* target = Target();
    if (!target) {
        base::Error("the Well dungeon has no guardian to strike; back to the farm");
        m_port.ChangeDungeon(DungeonType::Farm, false);
        return;
    }
    m_port.CloseDialog("DungeonRewardDialog");
    m_port.ResetPlayer();
    DungeonDataManager* records = Records();
    target->SetWellData(records ? records->GetWellFirstData() : nullptr);
    target->Owner().SetActive(true);
    m_port.OpenDialog("DungeonProcessDialog");
    SendDungeonUI(true, m_port.LocalString("Dungeon_Well"), m_port.LocalString("Dungeon_Well_CurrentScore"));
    SendDetail("0");
    m_phantomRemainTime = Define::Dungeon_Well_LimitTime;
    m_port.ReArmDecks();
    SetRemainTime();
    SetDetailValue();
    SendGauge(1);
    StartFadeIn();
}

void Dungeon_Well::PlaySavageDungeon() { m_port.SendWellStart(StartAnswer<DungeonWellBattleStartResponse>()); }

// Clearing m_stopDungeon opens the gate in RecvWellDamage, so this comes before the hero and the
// guardian are set going.
void Dungeon_Well::PlayStarted() {
    m_stopDungeon = false;
    m_port.StartHunting();
    if (WellController* target = Target()) target->PlayWell();
}

void Dungeon_Well::RecvWellDamage(double damage) {
    // Hits that land once the finish is out (or before the start) are no part of the score sent.
    if (m_stopDungeon) return;
    // A running sum: hits of 150 and 250 leave 400, which is shown at once and later sent by
    // SendFinish.
    m_wellDamage += damage;
    SetDetailValue();
}

void Dungeon_Well::SetDetailValue() { SendDetail(Util::GetAlphabetNumber(m_wellDamage)); }

// The frame that uses up the clock still returns, and the run ends on the next tick. With 0.01 s
// left and a step of 0.016, this tick shows -0.006 and the following one calls EndDungeon.
void Dungeon_Well::TickFight(float deltaTime) {
    if (m_phantomRemainTime > 0) {
        m_phantomRemainTime -= deltaTime;
        SetRemainTime();
        return;
    }
    EndDungeon(BattleFinish_Type::Success);
}

void Dungeon_Well::StopFight() {
    if (WellController* target = Target()) target->StopWell();
    m_port.ActionAndStopPlayer();
}

void Dungeon_Well::SendFinish(BattleFinish_Type type) {
    m_port.SendWellFinish(m_wellDamage, static_cast<int>(type), m_dungeonToken, 0,
                          FinishAnswer(&DungeonWellBattleFinishResponse::pick_item_list));
}

// Without a knight or the records manager, the run's own damage is returned, nothing is stored and
// m_replyBest keeps its former value.
DungeonRun::RunRecords Dungeon_Well::StoreRecords(const KnightInfo_ServerData* knight) {
    RunRecords shown{m_wellDamage, 0, false};
    DungeonDataManager* records = Records();
    if (!knight || !records) return shown;
    // The reward row must be read before the new best is stored. The achieved event goes out only
    // if the stored best then leads to a different row, not for each better score within the same
    // one.
    const DungeonWellData* before = records->GetWellBestRewardData();
    records->SetWell_HighestDamage(knight->well_best_damage);
    const DungeonWellData* after = records->GetWellBestRewardData();
    if (after && after != before) m_port.SendWellAchieved(after->DungeonWellID);
    m_replyBest = knight->well_best_damage;
    shown.highest = knight->well_best_damage;
    return shown;
}

// Both texts are filled only for a success, and rec_season relies on StoreRecords having put the
// reply's best into m_replyBest first. An unsuccessful run returns false before the log is
// touched.
bool Dungeon_Well::FillLog(LogOccasion occasion, DungeonResultLog& log) {
    if (occasion == LogOccasion::NotSuccessful) return false;
    log.stage = 0;
    log.grade = 0;
    if (occasion == LogOccasion::Successful) {
        log.rec_now = Util::GetAlphabetNumber(m_wellDamage);
        log.rec_season = Util::GetAlphabetNumber(m_replyBest);
    }
    return true;
}

int Dungeon_Well::GuideMission() const { return static_cast<int>(QuestSubTypeNameEnum::DungeonClearWell); }

}  // namespace Varnholt
