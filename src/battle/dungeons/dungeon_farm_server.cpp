// The farming stage's three server paths: the start that brings the reward tables, the batched upload
// of kills as reward ids, and the finish of a boss attempt or a fall, with their replies.

#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/dungeon_farm.h"
#include "data/charts/stage_rows.h"

namespace Varnholt {
namespace {

DungeonDataManager* Records() { return DungeonDataManager::Instance().GetIfAlive(); }

}  // namespace

template <class Reply, class Handler>
std::function<void(Reply)> Dungeon_Farm::Guard(Handler handler) {
    std::weak_ptr<bool> alive = m_alive;
    return [alive, handler = std::move(handler)](Reply reply) {
        if (auto token = alive.lock(); token && *token) handler(reply);
    };
}

void Dungeon_Farm::RequestBattleFarm() {
    m_isWaitFarmData = true;
    const int run = m_run;
    m_port.SendFarmStart(m_currFarmStageData->FarmStageID,
                         Guard<BattleFarmStartResponse>([this, run](const BattleFarmStartResponse& reply) {
                             API_Battle_Farm_StartResponse(reply, run);
                         }));
}

void Dungeon_Farm::API_Battle_Farm_StartResponse(const BattleFarmStartResponse& reply, int run) {
    // An earlier run's reply must not free the current run's own request.
    if (run == m_run) m_isWaitFarmData = false;
    if (reply.error_code != 0) {
        base::Error("battle-farm-start failed: {}", reply.error_message);
        return;
    }
    ApplyKnightRecords(reply.knight, true);
    if (run != m_run || !m_currFarmStageData || reply.farm_stage_id != m_currFarmStageData->FarmStageID) return;
    normal_reward_list = reply.normal_reward_list;
    m_mySendRewardCount = 0;

    // Kills not yet uploaded keep their counts under the new table's ids, in the order first queued.
    if (!m_normalRewardQueue.empty()) {
        FarmStagePort::RewardQueue rekeyed;
        if (normal_reward_list.empty()) {
            base::Warn("the new farm reward table is empty; {} queued reward ids are dropped",
                       m_normalRewardQueue.size());
        } else {
            if (m_normalRewardQueue.size() > normal_reward_list.size())
                base::Warn("{} queued reward ids but only {} new ones; the rest are counted under the first ids",
                           m_normalRewardQueue.size(), normal_reward_list.size());
            std::size_t i = 0;
            for (const auto& [id, count] : m_normalRewardQueue)
                rekeyed[normal_reward_list[i++ % normal_reward_list.size()].reward_id] += count;
        }
        m_normalRewardQueue = std::move(rekeyed);
    }

    if (reply.boss_reward_list.empty()) {
        base::Error("battle-farm-start for stage {} brought no boss reward", reply.farm_stage_id);
        boss.reset();
    } else {
        boss = reply.boss_reward_list[m_port.RandomRange(0, static_cast<int>(reply.boss_reward_list.size()))];
    }
}

void Dungeon_Farm::RequestBattleFarmRewardMonster() {
    const int stageId = m_currFarmStageData ? m_currFarmStageData->FarmStageID : 0;
    m_port.SendFarmReward(stageId, m_normalRewardQueue,
                          Guard<BattleFarmRewardMonsterResponse>([this](const BattleFarmRewardMonsterResponse& reply) {
                              API_Battle_Farm_Reward_MonsterResponse(reply);
                          }));
    m_mySendRewardCount += static_cast<int>(m_normalRewardQueue.size());
    m_normalRewardQueue.clear();
    m_monsterKillCount = 0;
    m_nextSendRewardTime = m_port.Now() + m_sendfarmrewardInterval;
}

void Dungeon_Farm::API_Battle_Farm_Reward_MonsterResponse(const BattleFarmRewardMonsterResponse& reply) {
    if (reply.error_code != 0) {
        base::Warn("battle-farm-reward-monster failed: {}", reply.error_message);
        return;
    }
    m_port.ApplyRewardData(reply);
}

void Dungeon_Farm::RequestBattleFarmFinish(bool isclear) {
    const FarmStageData* fought = m_currFarmStageData;
    const int stageId = fought ? fought->FarmStageID : 0;
    // Before the first start reply there is no boss entry; the finish then names none.
    const std::string rewardId = boss ? boss->reward_id : std::string();
    const int run = m_run;
    m_port.SendFarmFinish(
        stageId, isclear ? 1 : 2, rewardId, isclear ? 1 : 0,
        Guard<BattleFarmFinishResponse>([this, run, isclear, fought](const BattleFarmFinishResponse& reply) {
            API_Battle_Farm_FinishResponse(reply, run, isclear, fought);
        }));
    m_monsterKillCount = 0;
}

void Dungeon_Farm::API_Battle_Farm_FinishResponse(const BattleFarmFinishResponse& reply, int run, bool isclear,
                                                  const FarmStageData* fought) {
    if (reply.error_code != 0) {
        base::Error("battle-farm-finish failed: {}", reply.error_message);
        // The clear moved the ladder on at once; refused, the player goes back to the stage fought,
        // which the server knows, instead of asking for one it never unlocked.
        if (isclear && run == m_run && fought)
            if (DungeonDataManager* records = Records()) records->SetFarmProgressStage(fought);
    }
    ApplyKnightRecords(reply.knight, false);
    m_port.ApplyFinishData(reply);
    // A reply of an earlier run, or one that comes while leaving, must not end the stage: the pause
    // that is pending then belongs to the restart or the exit.
    if (m_isLeaving || run != m_run) return;
    EndDungeon();
}

void Dungeon_Farm::ApplyKnightRecords(const std::optional<KnightInfo_ServerData>& knight, bool takeProgress) {
    DungeonDataManager* records = Records();
    if (!knight || !records) return;
    records->SetFarmClearMaxStage(knight->farm_clear_max_stage_id);
    if (takeProgress) records->Records().Farm_Progress_Stage_Id = knight->farm_progress_stage_id;
    records->Records().Farm_Reach_Max_Stage_Id = knight->farm_reach_max_stage_id;
}

}  // namespace Varnholt
