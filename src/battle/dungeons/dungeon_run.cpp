// The dungeon run shared by the four modes: entry, fades, the direction timer, the end, the replies,
// the reward countdown, restart and leaving.

#include "battle/dungeons/dungeon_run.h"

#include <cmath>

#include "base/enum_names.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_reward_amounts.h"
#include "engine/core/application.h"
#include "engine/core/object.h"

namespace Varnholt {
namespace {

// Drives a run as a chain of timed steps and server replies. After the entry cutscene the mode
// sets itself up, StartFadeIn delays the start request until the fade is over, and a good reply
// begins the fight that Updated ticks. EndDungeon stops it and sends the finish, whose reply
// either leads back to the farm or pays the reward and starts the countdown. Fades and countdown
// share one timer, so a new step replaces the pending one. The run number tells late callbacks
// whether they still belong to the current run.
constexpr const char* kRewardDialog = "DungeonRewardDialog";

engine::Bus& Bus() { return engine::Application::Current().GetBus(); }

}  // namespace

DungeonRun::DungeonRun(const engine::Object& owner, DungeonRunPort& port, DungeonType type)
    : m_port(port), m_owner(owner), m_type(type) {}

DungeonRun::~DungeonRun() {
    *m_alive = false;
    // Unsubscribing reaches the bus through the current application, so it is skipped once there
    // is none.
    if (engine::Application::HasCurrent()) Subscribe(false);
}

void DungeonRun::OnEnterDungeon() {
    Subscribe(true);
    // A mode is reused: whatever an earlier visit left pending belongs to that visit.
    ++m_run;
    m_isDirectionTime = false;
    m_directionEndCallFunc = nullptr;
    m_banBattleFinish = false;
    m_sendDungeonAutoExitTime = false;
    OnEnterMode();
    m_stopDungeon = true;
    std::weak_ptr<bool> alive = m_alive;
    const int run = m_run;
    // The cutscene may end after the mode was left or destroyed. The token guards the object, and
    // the run number, raised on leaving, keeps an old cutscene from setting up a run.
    m_port.PlayDungeonEnterDirection(m_type, [this, alive, run] {
        if (auto token = alive.lock(); token && *token && run == m_run) SetSavageDungeon();
    });
}

void DungeonRun::OnExitDungeon(std::function<void()> complete) {
    Subscribe(false);
    // Replies and cutscenes still under way now carry an older number, so a late start reply is
    // dropped and a late finish reply only settles the player's data.
    ++m_run;
    m_stopDungeon = true;
    m_isDirectionTime = false;
    m_directionEndCallFunc = nullptr;
    m_sendDungeonAutoExitTime = false;
    // Kills after leaving belong to no run of this mode.
    m_port.ListenWaveKills(false);
    m_port.ListenBoss(false);
    OnExitMode();
    // Called last, when this mode has let go of its listeners, its timer and its boss.
    if (complete) complete();
}

// A pending timed step takes the whole frame, so the fight does not tick during a fade or the
// countdown.
void DungeonRun::Updated() {
    if (m_isDirectionTime) {
        const double now = m_port.Now();
        if (now > m_DirectionEndTime) {
            m_isDirectionTime = false;
            // The step may start the next timed step, so it leaves the field first.
            std::function<void()> step = std::move(m_directionEndCallFunc);
            m_directionEndCallFunc = nullptr;
            if (step) step();
        } else if (m_sendDungeonAutoExitTime) {
            // Whole seconds left, cut downward: with the end at 110 and the clock at 103.4 the
            // message says 6.
            m_showDungeonAutoExitTimeMsg.AutoExitTime = static_cast<int>(std::trunc(m_DirectionEndTime - now));
            Bus().Send(m_showDungeonAutoExitTimeMsg);
        }
        return;
    }
    if (!m_stopDungeon) TickFight(m_port.DeltaTime());
}

void DungeonRun::ResetRunFlags() {
    // A restart does not pass through OnEnterDungeon, so the number is raised here too and
    // separates the new run from the one before.
    ++m_run;
    m_dungeonToken.clear();
    m_stopDungeon = true;
    m_sendDungeonAutoExitTime = false;
    m_banBattleFinish = false;
}

void DungeonRun::StartFadeIn() {
    SetDirection(m_fadeTime, [this] { PlaySavageDungeon(); });
    m_port.DoDungeonFade(true, m_fadeTime);
}

void DungeonRun::SetDirection(float duration, std::function<void()> step) {
    m_isDirectionTime = true;
    m_DirectionEndTime = m_port.Now() + duration;
    m_directionEndCallFunc = std::move(step);
}

void DungeonRun::StartReplied(const DungeonBattleStartResponse& reply) {
    if (reply.error_code != 0) {
        base::Error("the {} dungeon could not start: {}", base::EnumName(m_type), reply.error_message);
        LeaveToFarm(false);
        return;
    }
    // Stored before the fight begins, because the finish request has to send it back.
    m_dungeonToken = reply.battle_token;
    PlayStarted();
}

void DungeonRun::EndDungeon(BattleFinish_Type type) {
    // Once stopped, the run has ended (or never began): a late hit or a second end condition sends nothing.
    if (m_banBattleFinish || m_stopDungeon) return;
    // Set before StopFight, so that an event raised while the fighters are being stopped cannot
    // end the run again.
    m_stopDungeon = true;
    m_port.VisibleDungeonExitPopup(false);
    StopFight();
    // Must precede SendFinish: FinishAnswer copies this field as the type that was sent. The ban
    // flag also goes up first, so a reply arriving within the call can clear it.
    battleFinish_Type = type;
    m_banBattleFinish = true;
    SendFinish(type);
}

void DungeonRun::FinishReplied(int run, BattleFinish_Type sent, const ResponseEnvelope& reply,
                               const DungeonReplyParts& parts, const std::vector<ItemResponseInfo_ServerData>& picks,
                               const std::vector<QuestInfo_ServerData>& quests) {
    if (run != m_run) {
        // The player left that run; what the server paid for it still reaches the wallet and records.
        if (reply.error_code != 0) return;
        m_port.RefreshQuests(quests);
        // The sent type is used because battleFinish_Type may by now describe a newer run. The ban
        // flag is left alone for the same reason.
        if (sent != BattleFinish_Type::Success) return;
        m_port.ApplyReply(parts);
        StoreRecords(parts.knight && *parts.knight ? &**parts.knight : nullptr);
        return;
    }
    m_banBattleFinish = false;
    if (reply.error_code != 0) {
        base::Error("the {} dungeon's finish failed: {}", base::EnumName(m_type), reply.error_message);
        LeaveToFarm(false);
        return;
    }
    m_port.RefreshQuests(quests);
    if (battleFinish_Type != BattleFinish_Type::Success) {
        SendResultLog(LogOccasion::NotSuccessful, nullptr);
        ExitSavage();
        return;
    }
    DungeonResultLog amounts;
    // The wallet is read on both sides of ApplyReply to log the gain: 100 before and 130 after
    // give 30. Moving either reading across that call would make the difference 0.
    NoteAmountsBefore(m_port, picks, amounts);
    m_port.ApplyReply(parts);
    m_port.OpenDialog(kRewardDialog);
    // The knight data may be absent at two levels, the pointer and what it points to; StoreRecords
    // gets null in both cases.
    const RunRecords records = StoreRecords(parts.knight && *parts.knight ? &**parts.knight : nullptr);
    NoteAmountsAfter(m_port, amounts);
    SendResultLog(LogOccasion::Successful, &amounts);

    m_showDungeonRewardMsg.ShowDungeonType = m_type;
    m_showDungeonRewardMsg.CurrentRecord = records.current;
    m_showDungeonRewardMsg.HighestRecord = records.highest;
    m_showDungeonRewardMsg.IsMaxStage = records.isMaxStage;
    m_showDungeonRewardMsg.RewardList.clear();
    m_showDungeonRewardMsg.RewardList = picks;
    Bus().Send(m_showDungeonRewardMsg);

    SetDirection(kRewardExitSeconds, [this] { ExitSavage(); });
    // The full ten is sent at once, since the next frame would already cut 9.98 to 9.
    m_showDungeonAutoExitTimeMsg.AutoExitTime = static_cast<int>(kRewardExitSeconds);
    Bus().Send(m_showDungeonAutoExitTimeMsg);
    // From here on Updated sends the remaining seconds and the dialog's two buttons respond.
    m_sendDungeonAutoExitTime = true;
    if (const int mission = GuideMission(); mission != 0) m_port.DoGuideMission(mission);
}

void DungeonRun::ExitSavage() { LeaveToFarm(battleFinish_Type == BattleFinish_Type::Success); }

// Clearing the flag first silences both the countdown messages and the buttons during the fade.
// The fade's step also replaces the countdown's, so the exit is not run a second time.
void DungeonRun::LeaveToFarm(bool showSelect) {
    m_sendDungeonAutoExitTime = false;
    m_port.CloseDialog(kRewardDialog);
    SetDirection(m_fadeTime, [this, showSelect] { m_port.ChangeDungeon(DungeonType::Farm, showSelect); });
    m_port.DoDungeonFade(false, m_fadeTime);
}

// Goes straight to the set-up behind a fade, without the entry cutscene; the set-up then raises
// the run number and asks for a new token.
void DungeonRun::ReStartSavage() {
    m_sendDungeonAutoExitTime = false;
    m_port.CloseDialog(kRewardDialog);
    SetDirection(m_fadeTime, [this] { SetSavageDungeon(); });
    m_port.DoDungeonFade(false, m_fadeTime);
}

void DungeonRun::OnClick_ExitDungeon() {
    // The reward dialog's buttons mean something only while its countdown runs.
    if (!m_sendDungeonAutoExitTime) return;
    // Only the button reports this occasion; a countdown that runs out calls ExitSavage directly.
    SendResultLog(LogOccasion::RewardExit, nullptr);
    ExitSavage();
}

void DungeonRun::OnClick_ReStartDungeon() {
    if (!m_sendDungeonAutoExitTime) return;
    ReStartSavage();
}

void DungeonRun::OnClick_ForceToExitDungeon() {
    // Checked before the cause is written, because the reply of a finish already sent will still
    // log the earlier cause.
    if (m_stopDungeon) return;
    logBattleFinish_Type = LogBattleFinish_Type::GiveUp;
    EndDungeon(BattleFinish_Type::GiveUp);
}

void DungeonRun::SendDungeonUI(bool showDetail, std::string title, std::optional<std::string> detailTitle) {
    m_showDungeonUIMsg.ShowDetail = showDetail;
    m_showDungeonUIMsg.SetTitle = std::move(title);
    // Without a detail title the message member keeps the one from an earlier send.
    if (detailTitle) m_showDungeonUIMsg.SetDetailTitle = std::move(*detailTitle);
    Bus().Send(m_showDungeonUIMsg);
}

void DungeonRun::SendTime(float seconds) {
    m_setDungeonTimeMsg.TimeValue = seconds;
    Bus().Send(m_setDungeonTimeMsg);
}

void DungeonRun::SendDetail(std::string value) {
    m_setDetailValueMsg.DetailValue = std::move(value);
    Bus().Send(m_setDetailValueMsg);
}

void DungeonRun::SendGauge(float value) {
    m_setDungeonGaugeValueMsg.GaugeValue = value;
    Bus().Send(m_setDungeonGaugeValueMsg);
}

// Null lists leave the item lists empty. The mode has the last word: when FillLog returns false,
// nothing is sent.
void DungeonRun::SendResultLog(LogOccasion occasion, const DungeonResultLog* lists) {
    DungeonResultLog log;
    if (lists) log = *lists;
    log.idx = static_cast<int>(m_type);
    switch (occasion) {
        case LogOccasion::NotSuccessful:
            log.result = static_cast<int>(logBattleFinish_Type);
            log.count = 0;
            break;
        case LogOccasion::Successful:
            log.result = static_cast<int>(LogBattleFinish_Type::Success);
            log.count = 1;
            break;
        case LogOccasion::RewardExit:
            // Leaving through the reward dialog is logged as GiveUp with a count of 0, although
            // the run itself was already logged as a success.
            log.result = static_cast<int>(LogBattleFinish_Type::GiveUp);
            log.count = 0;
            break;
    }
    log.keep_quan = m_port.TicketCount(m_type);
    if (FillLog(occasion, log)) m_port.SendResultLog(log);
}

void DungeonRun::Subscribe(bool on) {
    engine::Bus& bus = Bus();
    if (!on) {
        // Ids are matched to message types by position, so the order of removal must follow the
        // order in which they are added below.
        if (m_listeners.size() == 3) {
            bus.RemoveListener<Event::OnClick_ExitDungeonMsg>({}, m_listeners[0]);
            bus.RemoveListener<Event::OnClick_ReStartDungeonMsg>({}, m_listeners[1]);
            bus.RemoveListener<Event::OnClick_ForceToExitDungeonMsg>({}, m_listeners[2]);
        }
        m_listeners.clear();
        return;
    }
    // A second call while subscribed does nothing; otherwise one click would be handled twice.
    if (!m_listeners.empty()) return;
    m_listeners.push_back(bus.AddListener<Event::OnClick_ExitDungeonMsg>(
        {}, m_owner, [this](const Event::OnClick_ExitDungeonMsg&) { OnClick_ExitDungeon(); }));
    m_listeners.push_back(bus.AddListener<Event::OnClick_ReStartDungeonMsg>(
        {}, m_owner, [this](const Event::OnClick_ReStartDungeonMsg&) { OnClick_ReStartDungeon(); }));
    m_listeners.push_back(bus.AddListener<Event::OnClick_ForceToExitDungeonMsg>(
        {}, m_owner, [this](const Event::OnClick_ForceToExitDungeonMsg&) { OnClick_ForceToExitDungeon(); }));
}

}  // namespace Varnholt
