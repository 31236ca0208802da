#pragma once
// The Well dungeon: a damage test. The hero's side strikes the Well's guardian, which cannot fall, for a
// fixed time; the sum of what it took is the score. When the clock runs out the run is a success, and the
// best damage is the record that decides the sweep. The hero's fall changes nothing here.

#include "battle/dungeons/dungeon_run.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Varnholt {

class WellController;

class Dungeon_Well : public DungeonRun {
public:
    Dungeon_Well(const engine::Object& owner, DungeonRunPort& port);
    ~Dungeon_Well() override;

    /// A hit the guardian took.
    void RecvWellDamage(double damage);

    double Damage() const { return m_wellDamage; }
    float RemainTime() const { return m_phantomRemainTime; }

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
    void SetRemainTime() { SendTime(m_phantomRemainTime); }
    void SetDetailValue();
    void SubscribeTarget(bool on);
    WellController* Target() const { return m_wellController.GetIfAlive(); }

    engine::Ref<WellController> m_wellController;
    /// Seconds left on the clock (the Phantom mode's name, kept for the twin).
    float m_phantomRemainTime = 0;
    double m_wellDamage = 0;
    /// The best damage of the last successful reply, for its analytics event.
    double m_replyBest = 0;
    engine::ListenerId m_damageListener = 0;
};

}  // namespace Varnholt
