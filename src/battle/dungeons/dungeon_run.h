#pragma once
// The run that the four dungeons share: the mode's cutscene, the set-up behind a fade, the start request
// that returns a battle token, the fight, the finish request, the reward with its ten-second countdown,
// restart, give-up and the way back to the farm. A mode derives from it and fills in only its own parts:
// what it fights, its clock, its end conditions, its two requests and its record.
//
// Rules that hold over the step-by-step flow: a stopped run ends no second time, so a hit that lands
// after the end sends no second finish; a start or finish reply that carries an error leaves the dungeon
// as a run that did not succeed does, rather than stranding the player; and a reply of an earlier run
// only applies the player's data the server paid.
//
//   class Dungeon_Savage : public DungeonRun { ... };     // the mode's parts
//   manager.SetDungeonLogic(DungeonType::Savage, std::make_unique<Dungeon_Savage>(owner, port));

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/messages/dungeon_messages.h"
#include "battle/dungeons/dungeon_base.h"
#include "battle/dungeons/dungeon_run_port.h"
#include "engine/core/event.h"

namespace engine {
class Object;
}

namespace Varnholt {

/// The cause of a run's end as analytics reports it.
enum class LogBattleFinish_Type { None = 0, Success = 1, Dead = 2, TimeOut = 3, GiveUp = 4 };

class DungeonRun : public Dungeon_Base {
public:
    /// When analytics hears of a run: its end without success, its success, the reward dialog's exit.
    enum class LogOccasion { NotSuccessful, Successful, RewardExit };
    /// What the reward message shows of a successful run.
    struct RunRecords {
        double current = 0;
        double highest = 0;
        bool isMaxStage = false;
    };

    /// `owner` holds the run's bus subscriptions; both outlive the mode.
    DungeonRun(const engine::Object& owner, DungeonRunPort& port, DungeonType type);
    ~DungeonRun() override;

    void OnEnterDungeon() final;
    void OnExitDungeon(std::function<void()> complete) final;
    void Updated() final;

    /// Stops the fight and sends the finish; ignored while the run is stopped or its finish is in flight.
    void EndDungeon(BattleFinish_Type type);
    void ExitSavage();
    void ReStartSavage();
    void OnClick_ExitDungeon();
    void OnClick_ReStartDungeon();
    void OnClick_ForceToExitDungeon();

    // What the monsters report while the port listens; a mode takes the ones it fights.
    virtual void RecvWaveDeadMonster(int /*localId*/, glm::vec3 /*position*/) {}
    virtual void RecvDeadBoss(glm::vec3 /*position*/) {}
    virtual void RecvBossHP(double /*current*/, double /*max*/) {}

    DungeonType Type() const { return m_type; }
    bool IsStopped() const { return m_stopDungeon; }
    bool IsDirectionTime() const { return m_isDirectionTime; }
    bool IsFinishBanned() const { return m_banBattleFinish; }
    bool IsCountingDown() const { return m_sendDungeonAutoExitTime; }
    const std::string& Token() const { return m_dungeonToken; }
    BattleFinish_Type FinishType() const { return battleFinish_Type; }
    LogBattleFinish_Type LogFinishType() const { return logBattleFinish_Type; }

    static constexpr float kRewardExitSeconds = 10;

protected:
    // The mode's parts of the run.
    /// The set-up step (also a restart's): resets with `ResetRunFlags`, chooses what to fight, prepares
    /// the HUD and ends with `StartFadeIn`.
    virtual void SetSavageDungeon() = 0;
    /// Sends the start request, answered through `StartAnswer`.
    virtual void PlaySavageDungeon() = 0;
    /// The play step after a good start reply: the fight begins.
    virtual void PlayStarted() = 0;
    /// The fight's clock and waves, once a frame while the run is not stopped.
    virtual void TickFight(float deltaTime) = 0;
    /// Stops monsters, hero and boss at the end of the run.
    virtual void StopFight() = 0;
    /// Sends the finish request with the mode's fields, answered through `FinishAnswer`.
    virtual void SendFinish(BattleFinish_Type type) = 0;
    /// Stores the records of a successful finish (with the mode's achieved event).
    virtual RunRecords StoreRecords(const KnightInfo_ServerData* knight) = 0;
    /// The mode's stage, grade and record texts of an analytics event; false when it sends none then.
    virtual bool FillLog(LogOccasion occasion, DungeonResultLog& log) = 0;
    /// The guide mission of a successful run, or 0 for none.
    virtual int GuideMission() const { return 0; }
    /// Further subscriptions on entry, and the mode's clean-up when a mode switch leaves it.
    virtual void OnEnterMode() {}
    virtual void OnExitMode() {}

    // Shared steps for the modes.
    /// The object that holds the run's subscriptions (the mode's own events among them).
    const engine::Object& RunOwner() const { return m_owner; }
    void ResetRunFlags();
    void StartFadeIn();
    /// Starts the one pending timed step, replacing any other.
    void SetDirection(float duration, std::function<void()> step);
    void SendDungeonUI(bool showDetail, std::string title, std::optional<std::string> detailTitle);
    void SendTime(float seconds);
    void SendDetail(std::string value);
    void SendGauge(float value);
    void SendResultLog(LogOccasion occasion, const DungeonResultLog* lists);

    template <class R>
    DungeonRunPort::Answer<R> StartAnswer() {
        const int run = m_run;
        return Guard<R>([this, run](const R& reply) {
            if (run == m_run) StartReplied(reply);
        });
    }
    /// `picks` names the reply's list of what the run paid.
    template <class R>
    DungeonRunPort::Answer<R> FinishAnswer(std::vector<ItemResponseInfo_ServerData> R::*picks) {
        const int run = m_run;
        const BattleFinish_Type sent = battleFinish_Type;
        return Guard<R>([this, run, sent, picks](const R& reply) {
            FinishReplied(run, sent, reply, DungeonReplyParts::Of(reply), reply.*picks, reply.quest_list);
        });
    }

    DungeonRunPort& m_port;
    float m_fadeTime = 1;
    bool m_isDirectionTime = false;
    double m_DirectionEndTime = 0;
    std::function<void()> m_directionEndCallFunc;
    std::string m_dungeonToken;
    BattleFinish_Type battleFinish_Type = BattleFinish_Type::None;
    LogBattleFinish_Type logBattleFinish_Type = LogBattleFinish_Type::None;
    bool m_stopDungeon = true;
    bool m_sendDungeonAutoExitTime = false;
    /// The finish request is waiting for its reply (one flag, whatever the mode).
    bool m_banBattleFinish = false;

private:
    template <class R, class Handler>
    DungeonRunPort::Answer<R> Guard(Handler handler) {
        std::weak_ptr<bool> alive = m_alive;
        return [alive, handler = std::move(handler)](R reply) {
            if (auto token = alive.lock(); token && *token) handler(reply);
        };
    }
    void StartReplied(const DungeonBattleStartResponse& reply);
    void FinishReplied(int run, BattleFinish_Type sent, const ResponseEnvelope& reply, const DungeonReplyParts& parts,
                       const std::vector<ItemResponseInfo_ServerData>& picks,
                       const std::vector<QuestInfo_ServerData>& quests);
    /// Fades to black and returns to the farm; the selection dialog opens again only after a success.
    void LeaveToFarm(bool showSelect);
    void Subscribe(bool on);

    const engine::Object& m_owner;
    DungeonType m_type;
    /// Counts entries and set-ups; a finish reply of an older run only applies the player's data.
    int m_run = 0;

    Event::ShowDungeonUIMsg m_showDungeonUIMsg;
    Event::SetDetailValueMsg m_setDetailValueMsg;
    Event::SetDungeonTimeMsg m_setDungeonTimeMsg;
    Event::SetDungeonGaugeValueMsg m_setDungeonGaugeValueMsg;
    Event::ShowDungeonRewardMsg m_showDungeonRewardMsg;
    Event::ShowDungeonAutoExitTimeMsg m_showDungeonAutoExitTimeMsg;

    std::vector<engine::ListenerId> m_listeners;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Varnholt
