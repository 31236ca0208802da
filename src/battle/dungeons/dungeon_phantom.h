#pragma once
// The Phantom dungeon: a ladder of duels against mirror knights. A run starts at the phantom the record
// names; each one that falls rises again behind the hero as the next, with a fresh clock, until a clock
// runs out, the hero falls or the ladder ends. A run in which at least one phantom fell is a success, and
// the finish reports the last one beaten.

#include "battle/dungeons/dungeon_run.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Varnholt {

class PhantomController;
struct DungeonPhantomData;

class Dungeon_Phantom : public DungeonRun {
public:
    Dungeon_Phantom(const engine::Object& owner, DungeonRunPort& port);
    ~Dungeon_Phantom() override;

    void OnPlayerDead() override;

    // The boss's three events.
    void RecvDeadPhantom(PhantomController& phantom);
    void RecvReleasePhantom(PhantomController& phantom);
    void RecvPhantomHP(double currenthp, double totalhp);

    const DungeonPhantomData* CurrentPhantom() const { return m_currentDungeonPhantomData; }
    int KillCount() const { return m_phantom_KillCount; }
    int LastClearStage() const { return m_lastClearStage; }
    int StartPhantomID() const { return m_startPhantomID; }
    float RemainTime() const { return m_phantomRemainTime; }
    bool ClockPaused() const { return m_pauseDungeonRemainTime; }

    /// How far from the hero the first phantom of a run stands.
    static constexpr float kSpawnPos = 2;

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
    void OnEnterMode() override;
    void OnExitMode() override;

private:
    /// A success when a phantom fell in this run, a failure otherwise.
    void EndSavage();
    void ResetPhantomDungeon();
    void SetRemainTime() { SendTime(m_phantomRemainTime); }
    void SetPhantomHP();
    void SubscribeBoss(bool on);
    PhantomController* Boss() const { return m_phantomController.GetIfAlive(); }

    engine::Ref<PhantomController> m_phantomController;
    const DungeonPhantomData* m_currentDungeonPhantomData = nullptr;
    double m_phantomMaxHP = 0;
    double m_phantomCurrentHP = 0;
    float m_phantomRemainTime = 0;
    int m_phantom_KillCount = 0;
    int m_startPhantomID = 0;
    int m_lastClearStage = -1;
    bool m_pauseDungeonRemainTime = false;
    /// The end under way is a success, so hero and boss finish their swings before they stand.
    bool m_endingInSuccess = false;
    engine::ListenerId m_deadListener = 0, m_releaseListener = 0, m_hpListener = 0;
};

}  // namespace Varnholt
