// The farming stage's flow: entry, stage start, waves, the boss, pauses, the end of a run and the exit.

#include "battle/dungeons/dungeon_farm.h"

#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/stage_rows.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "player/rules/growth_math.h"

namespace Varnholt {
namespace {

engine::Bus& Bus() { return engine::Application::Current().GetBus(); }

// Null when the manager is not alive, so the callers below test it before each use.
DungeonDataManager* Records() { return DungeonDataManager::Instance().GetIfAlive(); }

}  // namespace

Dungeon_Farm::Dungeon_Farm(const engine::Object& owner, FarmStagePort& port) : m_owner(owner), m_port(port) {}

// Clears the shared flag that the fail message's callback tests, then drops the bus listeners,
// whose lambdas hold a bare this.
Dungeon_Farm::~Dungeon_Farm() {
    *m_alive = false;
    // Subscribe goes through the current application's bus, which cannot be reached once the
    // application is gone.
    if (engine::Application::HasCurrent()) Subscribe(false);
}

// Listens to the buttons, prepares the fail popup's callback and starts the first run. Later runs
// come through ReStartDungeon and skip this setup.
void Dungeon_Farm::OnEnterDungeon() {
    m_isLeaving = false;
    Subscribe(true);
    // The play menu brings the slot bars with it; the switch closed it while the old mode left.
    m_port.OpenDialog(FarmDialog::InGamePlayMenuDialog);
    m_showFailDungeonMsg.DelayTime = m_endDelayTime;
    // Copies of the message may outlive this object, so the callback holds only a weak token and
    // does nothing once the token is gone or false.
    std::weak_ptr<bool> alive = m_alive;
    m_showFailDungeonMsg.ActionCallBack = [this, alive] {
        if (auto token = alive.lock(); token && *token) EndActionCallBack();
    };
    SetFarmDungeon();
}

// Resets the run, reads the progress stage afresh and leaves the first wave to a pause that
// Updated ends. A stage change therefore takes effect here, not in the middle of a run.
void Dungeon_Farm::SetFarmDungeon() {
    ++m_run;
    m_pendingFinish.reset();
    m_finishSent = false;
    // A boss attempt abandoned by a stage change or an exit does not carry into the new run.
    m_playBossHunting = false;
    m_farmState = FarmState::Wave;
    m_port.OpenDialog(FarmDialog::DungeonProcessDialog);
    m_port.ResetPlayer();

    DungeonDataManager* records = Records();
    m_currFarmStageData = records ? records->GetFarmProgressStageData() : nullptr;
    if (!m_currFarmStageData) {
        base::Error("the farm has no progress stage to play");
        // The End state and the null stage together keep Updated, the buttons and a hero's fall
        // from acting on a run that has no stage.
        m_farmState = FarmState::End;
        return;
    }
    const FarmStageData& stage = *m_currFarmStageData;
    // Only a stage above the highest one reached is announced; replaying an older stage sends
    // nothing.
    if (stage.FarmStageID > records->GetFarmReachMaxStageID()) m_port.SendMapEnter(stage.FarmStageID);
    m_port.SelectMap(stage.ResMapKey, stage.ResMapName);

    // OnClick_BossExit refuses while this is true, so a win in the last run must not carry over.
    m_farmDungeonBossResultMsg.IsClear = false;
    m_currentWaveCount = 0;
    // The count survives only after a lost boss fight, so the boss can be tried again without
    // clearing the waves anew.
    if (!m_savecurrentKillMonster) m_currentKillMonster = 0;
    m_limitSpawnCount = 15;
    m_monsterKillCount = 0;
    // The kills needed for the boss: 5 waves of 10 monsters make 50, and the refresh count below
    // then becomes 150.
    m_totalKillMonster = stage.NormalWaveCount * stage.NormalWaveMonsterCount;
    m_sendfarmrewardInterval = stage.NormalWaveInterval * 2.0f;
    m_rewardRefreshCount = m_totalKillMonster * 3;
    normal_reward_list.clear();
    m_normalRewardQueue.clear();
    m_port.ReArmDecks();

    SetDirection(m_fadeTime, [this] { PlayFarmWaveDungeon(); });
    m_port.DoDungeonFade(true, 1);
    Bus().Send(m_startFarmDungeonMsg);
    m_farmDungeonProcressMsg.CurrentMonster = m_currentKillMonster;
    m_farmDungeonProcressMsg.TotalMonster = m_totalKillMonster;
    Bus().Send(m_farmDungeonProcressMsg);
    // The mark serves a single restart; the run after that starts from zero unless another boss
    // fight is lost.
    m_savecurrentKillMonster = false;
    m_port.PlayDirectionRun();
    m_port.PlayFarmStartDirection();
}

// Called when the opening pause ends. SetFarmDungeon emptied the reward list, so the first
// PlayNextFarmWave asks for rewards instead of spawning, and monsters come once the list is
// filled.
void Dungeon_Farm::PlayFarmWaveDungeon() {
    m_port.ListenWaveKills(true);
    // The sum of the weights bounds the roll in SpawnWaveMonster, so it is worked out before any
    // wave spawns.
    m_waveMonsterTotalRatio = 0;
    for (const NormalWaveMonsterData& monster : m_currFarmStageData->NormalWaveMonsterDatas)
        m_waveMonsterTotalRatio += monster.MonsterRatio;
    m_isWaitFarmData = false;
    m_spawnedNormalMonster.clear();
    PlayNextFarmWave();
    m_port.StartHunting();
}

// The per-frame step. Queued rewards go out even during a pause, while waves and the boss clock
// stand still until the pause is over.
void Dungeon_Farm::Updated() {
    const double now = m_port.Now();
    if (now >= m_nextSendRewardTime && !m_normalRewardQueue.empty() && !m_isWaitFarmData)
        RequestBattleFarmRewardMonster();
    if (m_isDirectionTime) {
        if (now > m_DirectionEndTime) {
            m_isDirectionTime = false;
            // Taken out first: the callback may start the next pause.
            std::function<void()> callback = std::exchange(m_fadeEndCallFunc, nullptr);
            if (callback) callback();
        }
        return;
    }
    if (!m_currFarmStageData) return;
    if (m_farmState == FarmState::Wave)
        FarmWaveUpdate();
    else if (m_farmState == FarmState::Boss)
        FarmBossUpdate();
}

void Dungeon_Farm::FarmWaveUpdate() {
    DungeonDataManager* records = Records();
    // After a death the waves go on until the finish's reply, but no boss starts in that run.
    if (records && records->GetFarmAutoBossChallengeMode() && m_currentKillMonster >= m_totalKillMonster &&
        !FinishDecided()) {
        EndFarmWave();
        PlayFarmBoss();
    } else if (m_port.Now() > m_nextWaveTime) {
        PlayNextFarmWave();
    }
}

// Spawns a wave while the reward list has entries and its refresh count is not passed; otherwise
// it asks for a new list, unless a request is already open.
void Dungeon_Farm::PlayNextFarmWave() {
    if (!normal_reward_list.empty() && m_mySendRewardCount <= m_rewardRefreshCount) {
        // The limit is tested before a wave, not for each monster: 14 left and a wave of 10 make
        // 24. At the limit the next wave time stays unchanged, so the test repeats each step until
        // enough have fallen.
        if (static_cast<int>(m_spawnedNormalMonster.size()) < m_limitSpawnCount) {
            SpawnWaveMonster();
            m_nextWaveTime = m_port.Now() + m_currFarmStageData->NormalWaveInterval;
            ++m_currentWaveCount;
        }
    } else if (!m_isWaitFarmData) {
        RequestBattleFarm();
    }
}

void Dungeon_Farm::SpawnWaveMonster() {
    const FarmStageData& stage = *m_currFarmStageData;
    const auto& directions = stage.NormalWaveDirections;
    const int waves = stage.NormalWaveCount;
    // The directions repeat after the last wave: with 5 waves, wave 7 uses direction 2. A wave
    // count of zero gives -1, which avoids dividing by zero and is caught below.
    const int index = waves > 0 ? m_currentWaveCount % waves : -1;
    if (stage.NormalWaveMonsterDatas.empty() || index < 0 || index >= static_cast<int>(directions.size())) {
        base::Error("farm stage {} has no monster or no direction for wave {}; the wave is skipped", stage.FarmStageID,
                    m_currentWaveCount);
        // The caller still moves the timer and the wave count on, so the error repeats once per
        // interval rather than on each step.
        return;
    }
    for (int i = 0; i < stage.NormalWaveMonsterCount; ++i) {
        // The first row whose running sum reaches the roll is chosen. With ratios 30 and 70, a
        // roll of 30 takes the first row and 31 the second. The last row is the fallback.
        const int roll = m_port.RandomRange(0, m_waveMonsterTotalRatio + 1);
        int sum = 0;
        const NormalWaveMonsterData* chosen = &stage.NormalWaveMonsterDatas.back();
        for (const NormalWaveMonsterData& monster : stage.NormalWaveMonsterDatas) {
            sum += monster.MonsterRatio;
            if (sum >= roll) {
                chosen = &monster;
                break;
            }
        }
        // Wave 3, monster 7 becomes 307. Ids of different waves stay apart as long as a wave has
        // at most 100 monsters.
        const int localId = m_currentWaveCount * 100 + i;
        m_port.AddSpawnMonster(chosen->MonsterID, stage.MonsterATK, stage.MonsterHP, directions[index], false, localId);
        if (const FarmStageMonsterInfo_ServerData* entry = DrawNormalReward()) m_spawnedNormalMonster[localId] = *entry;
    }
}

const FarmStageMonsterInfo_ServerData* Dungeon_Farm::DrawNormalReward() {
    if (normal_reward_list.empty()) return nullptr;
    // The size is passed as the upper bound, so the index is valid only because RandomRange leaves
    // that bound out.
    return &normal_reward_list[m_port.RandomRange(0, static_cast<int>(normal_reward_list.size()))];
}

// A kill pays only if its id is still in the map, and erasing the id keeps a second report from
// paying twice. The entry paid is drawn now, not taken from the map.
void Dungeon_Farm::RecvWaveDeadMonster(int localId, glm::vec3 position) {
    if (m_spawnedNormalMonster.contains(localId)) {
        if (const FarmStageMonsterInfo_ServerData* entry = DrawNormalReward()) {
            // Only the number of kills per reward id is queued for sending; the multipliers below
            // affect just the amounts shown as drops.
            ++m_normalRewardQueue[entry->reward_id];
            for (const ItemResponseInfo_ServerData& item : entry->reward_list) {
                double amount = item.item_count;
                const ItemSortTypeName kind = m_port.ItemKind(item.item_id);
                if (kind == ItemSortTypeName::Gold)
                    amount *= m_port.GoldMultiplier();
                else if (kind == ItemSortTypeName::EXP)
                    amount *= m_port.ExpMultiplier();
                m_port.ShowDrop(item.item_id, RoundHalfEven(amount), position);
            }
        }
        m_spawnedNormalMonster.erase(localId);
    }
    // Counted even for an id that is not in the map, and not capped, so the progress can pass the
    // total.
    ++m_currentKillMonster;
    ++m_monsterKillCount;
    m_farmDungeonProcressMsg.CurrentMonster = m_currentKillMonster;
    m_farmDungeonProcressMsg.TotalMonster = m_totalKillMonster;
    Bus().Send(m_farmDungeonProcressMsg);
}

void Dungeon_Farm::EndFarmWave() {
    m_spawnedNormalMonster.clear();
    m_port.ForceReleaseMonster();
    m_port.ListenWaveKills(false);
}

// EndFarmWave comes first in both callers, so the wave monsters and their kill listener are gone
// before the boss appears.
void Dungeon_Farm::PlayFarmBoss() {
    const FarmStageData& stage = *m_currFarmStageData;
    m_port.CloseDialog(FarmDialog::DungeonFarmChapterListDialog);
    m_farmState = FarmState::Boss;
    m_port.ListenBoss(true);
    m_startBossModeTime = m_port.Now();
    m_startBossModeDuration = stage.BossWaveTimeLimit;
    m_playBossHunting = true;
    m_startFarmDungeon_BossMsg.ShowBossAlarm = true;
    Bus().Send(m_startFarmDungeon_BossMsg);
    m_dungeonBossTimeMsg.CurrentTime = 0;
    m_dungeonBossTimeMsg.TotalTime = m_startBossModeDuration;
    Bus().Send(m_dungeonBossTimeMsg);
    // Shows a full bar until RecvBossHP brings the real figures.
    m_dungeonBossHpMsg.MaxHP = 1;
    m_dungeonBossHpMsg.CurrentHP = 1;
    Bus().Send(m_dungeonBossHpMsg);
    // The id -1 cannot meet a wave monster's id, as those start at 0.
    m_port.AddSpawnMonster(stage.BossMonsterID, stage.BossMonsterATK, stage.BossMonsterHP, stage.BossWaveDirection,
                           true, -1);
}

void Dungeon_Farm::FarmBossUpdate() {
    if (!m_playBossHunting) return;
    const double now = m_port.Now();
    // A fight begun at second 100 with a limit of 30 is lost on the first step at or after 130,
    // unless its result is already decided.
    if (now >= m_startBossModeTime + m_startBossModeDuration) {
        if (!FinishDecided()) FailBoss();
        return;
    }
    m_dungeonBossTimeMsg.CurrentTime = static_cast<float>(now - m_startBossModeTime);
    m_dungeonBossTimeMsg.TotalTime = m_startBossModeDuration;
    Bus().Send(m_dungeonBossTimeMsg);
}

void Dungeon_Farm::RecvBossHP(double current, double max) {
    m_dungeonBossHpMsg.CurrentHP = current;
    m_dungeonBossHpMsg.MaxHP = max;
    Bus().Send(m_dungeonBossHpMsg);
}

void Dungeon_Farm::RecvDeadBoss(glm::vec3 position) {
    // A run whose result is decided (the hero fell first) keeps that result.
    if (FinishDecided() || !m_playBossHunting) return;
    ++m_monsterKillCount;
    if (boss)
        for (const ItemResponseInfo_ServerData& item : boss->reward_list)
            m_port.ShowDrop(item.item_id, item.item_count, position);
    // Stops the boss clock, so the time limit cannot turn the win into a loss.
    m_playBossHunting = false;
    m_farmDungeonBossResultMsg.IsClear = true;
    Bus().Send(m_farmDungeonBossResultMsg);
    // Moves the progress stage on before the run ends, so the next SetFarmDungeon already reads
    // the new stage.
    if (DungeonDataManager* records = Records()) records->SetNextCurrentFarmStage();
    m_port.ActionAndStopPlayer();
    DecideFinish(true, m_clearDelayTime);
}

void Dungeon_Farm::FailBoss() {
    m_savecurrentKillMonster = true;
    m_playBossHunting = false;
    m_farmDungeonBossResultMsg.IsClear = false;
    Bus().Send(m_farmDungeonBossResultMsg);
    Bus().Send(m_showFailDungeonMsg);
    // The kept kill count already meets the total, so with the automatic mode on the next run
    // would go straight back to the boss that was just lost.
    if (DungeonDataManager* records = Records()) records->SetFarmAutoBossChallengeMode(false);
    m_port.StopPlayer();
    m_port.ForceReleaseMonster();
    DecideFinish(false, m_endDelayTime);
}

void Dungeon_Farm::OnPlayerDead() {
    // Once leaving, between runs, or with the run's result already decided, a fall changes nothing.
    if (m_isLeaving || m_farmState == FarmState::End || FinishDecided() || !m_currFarmStageData) return;
    m_port.SendMapDefeat(m_currFarmStageData->FarmStageID);
    // A fall during the waves leaves the mark unset, and the next run counts from zero.
    if (m_playBossHunting) m_savecurrentKillMonster = true;
    Retire();
}

// Unlike FailBoss, this neither releases the monsters nor stops the player; only the result is
// fixed and the finish put off.
void Dungeon_Farm::Retire() {
    if (DungeonDataManager* records = Records()) records->SetFarmAutoBossChallengeMode(false);
    Bus().Send(m_showFailDungeonMsg);
    DecideFinish(false, m_endDelayTime);
}

// Starts the boss by hand, the same way as the automatic mode does in FarmWaveUpdate, once the
// kills have reached the total.
void Dungeon_Farm::OnClick_ChallengeFarmBossExit() {
    // Only from the waves themselves: not in a pause, not after the run's result, not while leaving.
    if (m_farmState != FarmState::Wave || m_isDirectionTime || FinishDecided() || m_isLeaving || !m_currFarmStageData ||
        m_currentKillMonster < m_totalKillMonster)
        return;
    EndFarmWave();
    PlayFarmBoss();
}

void Dungeon_Farm::OnClick_BossExit() {
    if (m_farmState != FarmState::Boss || !m_playBossHunting || m_farmDungeonBossResultMsg.IsClear || FinishDecided() ||
        m_isLeaving)
        return;
    FailBoss();
}

void Dungeon_Farm::OnClick_ChangeFarm() {
    if (m_isLeaving) return;
    EndDungeon();
}

void Dungeon_Farm::EndDungeon() {
    // Sent first because the pause set below replaces the callback that would have sent it.
    SendPendingFinish();
    // ListenState chooses the listener by the current state, so it must run before the state
    // becomes End, where it does nothing.
    ListenState(false);
    m_farmState = FarmState::End;
    SetDirection(1, [this] { ReStartDungeon(); });
    m_port.DoDungeonFade(false, 1);
    m_port.ForceReleaseMonster();
}

void Dungeon_Farm::ReStartDungeon() {
    m_port.CloseDialog(FarmDialog::DungeonProcessDialog);
    SetFarmDungeon();
}

void Dungeon_Farm::OnExitDungeon(std::function<void()> complete) {
    // A decided finish goes out now: the exit's pause takes the place of its delay.
    SendPendingFinish();
    m_isLeaving = true;
    Subscribe(false);
    ListenState(false);
    m_farmState = FarmState::End;
    // The caller's callback runs from Updated after the pause, so Updated has to be called until
    // then.
    SetDirection(1, std::move(complete));
    m_port.DoDungeonFade(false, 1);
    m_port.ForceReleaseMonster();
}

// There is one pause slot: a new pause replaces the end time and drops the callback of the one
// before it without calling it.
void Dungeon_Farm::SetDirection(float duration, std::function<void()> callback) {
    m_isDirectionTime = true;
    m_DirectionEndTime = m_port.Now() + duration;
    m_fadeEndCallFunc = std::move(callback);
}

void Dungeon_Farm::DecideFinish(bool isClear, float delay) {
    m_pendingFinish = isClear;
    SetDirection(delay, [this] { SendPendingFinish(); });
}

// Reached from the end of the delay, from EndDungeon and from OnExitDungeon. Clearing the pending
// result before the request makes the later calls do nothing, so a result is sent once.
void Dungeon_Farm::SendPendingFinish() {
    if (!m_pendingFinish) return;
    const bool isClear = *m_pendingFinish;
    m_pendingFinish.reset();
    m_finishSent = true;
    RequestBattleFarmFinish(isClear);
}

void Dungeon_Farm::ListenState(bool on) {
    if (m_farmState == FarmState::Wave)
        m_port.ListenWaveKills(on);
    else if (m_farmState == FarmState::Boss)
        m_port.ListenBoss(on);
}

// Safe to repeat: a second subscribe returns early, and an unsubscribe without listeners only
// clears an empty list.
void Dungeon_Farm::Subscribe(bool on) {
    engine::Bus& bus = Bus();
    if (!on) {
        // The handles are matched to their message types by position, so the removal order must
        // follow the order of the AddListener calls below.
        if (m_listeners.size() == 3) {
            bus.RemoveListener<Event::OnClick_ChallengeFarmBossExitMsg>({}, m_listeners[0]);
            bus.RemoveListener<Event::OnClick_BossExitMsg>({}, m_listeners[1]);
            bus.RemoveListener<Event::OnClick_ChangeFarmMsg>({}, m_listeners[2]);
        }
        m_listeners.clear();
        return;
    }
    if (!m_listeners.empty()) return;
    m_listeners.push_back(bus.AddListener<Event::OnClick_ChallengeFarmBossExitMsg>(
        {}, m_owner, [this](const Event::OnClick_ChallengeFarmBossExitMsg&) { OnClick_ChallengeFarmBossExit(); }));
    m_listeners.push_back(bus.AddListener<Event::OnClick_BossExitMsg>(
        {}, m_owner, [this](const Event::OnClick_BossExitMsg&) { OnClick_BossExit(); }));
    m_listeners.push_back(bus.AddListener<Event::OnClick_ChangeFarmMsg>(
        {}, m_owner, [this](const Event::OnClick_ChangeFarmMsg&) { OnClick_ChangeFarm(); }));
}

}  // namespace Varnholt
