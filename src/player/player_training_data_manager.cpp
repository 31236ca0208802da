// Training levels, prices, locks and the training upgrade run.

#include "player/player_training_data_manager.h"

#include "app/define.h"
#include "data/charts/char_training_local_chart.h"
#include "data/table_manager.h"
#include "net/orv_server_manager.h"
#include "net/records/growth_records.h"
#include "player/player_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/rules/growth_math.h"
#include "player/rules/growth_prices.h"

namespace Varnholt {

// Keeps a training level per stat and runs the paid upgrades through m_upgrade. While a button is
// held, each InCreaseTrainingStatLevel_Push pays and raises the local level, and
// InCreaseTrainingStatLevel_PushEnd sends the run as one request; a tap pays and sends at once,
// leaving the level to the reply. Both ways end in Send, and API_Knight_Training_Response settles
// the run with either the old levels or the server's values. A sender set before Init stays in
// place.
void PlayerTrainingDataManager::Init() {
    if (!sendTraining) {
        sendTraining = [](int id, int count, std::function<void(KnightTrainingResponse)> reply) {
            OrvServerManager::Instance()->API_Knight_TrainingRequest(id, count, std::move(reply));
        };
    }
}

double PlayerTrainingDataManager::Now() const { return App().GetTime().time; }

const CharTrainingData* PlayerTrainingDataManager::GetCharTrainingData(int id) const {
    return m_playerTrainingLocalChart ? m_playerTrainingLocalChart->GetPlayerTrainingData(id) : nullptr;
}

const CharTrainingData* PlayerTrainingDataManager::GetCharTrainingData(StatType type) const {
    return m_playerTrainingLocalChart ? m_playerTrainingLocalChart->GetPlayerTrainingData(type) : nullptr;
}

void PlayerTrainingDataManager::AddTrainingStatLevel(StatType type, int level) {
    if (!m_data.m_trainingLevel.emplace(type, level).second)
        base::Warn("the training level of stat {} was given twice; the first stays", static_cast<int>(type));
}

void PlayerTrainingDataManager::SetLoginTrainingDatas(
    const std::vector<KnightTrainingInfo_ServerData>& knight_training_list) {
    for (const KnightTrainingInfo_ServerData& record : knight_training_list) {
        if (const CharTrainingData* row = GetCharTrainingData(record.training_id))
            AddTrainingStatLevel(row->StatType, record.training_level);
        else
            base::Error("the login names the training {}, which the chart lacks", record.training_id);
    }
}

int PlayerTrainingDataManager::GetCurrentTrainingStatLevel(StatType type) const {
    auto found = m_data.m_trainingLevel.find(type);
    return found == m_data.m_trainingLevel.end() ? 0 : found->second;
}

double PlayerTrainingDataManager::GetTrainingStatPrice(StatType type) {
    // Computed afresh from the current level and cost factor, so during a hold each repeat pays
    // the price of its own level.
    return TrainingLevelPrice(GetCharTrainingData(type), GetCurrentTrainingStatLevel(type),
                              PlayerDataManager::Instance()->GetOutPutAddUpgradeCost());
}

double PlayerTrainingDataManager::GetCurrentTrainingStatValue(StatType type) const {
    const CharTrainingData* row = GetCharTrainingData(type);
    return row ? row->StatValue * GetCurrentTrainingStatLevel(type) : 0;
}

double PlayerTrainingDataManager::GetNextTrainingStatValue(StatType type) const {
    const CharTrainingData* row = GetCharTrainingData(type);
    // The level becomes a double before 1 is added, so the largest int cannot overflow. With a
    // StatValue of 2 at level 4 this gives 10, where the current value is 8.
    return row ? row->StatValue * (static_cast<double>(GetCurrentTrainingStatLevel(type)) + 1) : 0;
}

bool PlayerTrainingDataManager::IsMaxTrainingStat(StatType type) const {
    const CharTrainingData* row = GetCharTrainingData(type);
    // A stat without a row counts as finished, and a level above the maximum does too. With a
    // maximum of 100, level 99 gives false and 100 gives true.
    return !row || GetCurrentTrainingStatLevel(type) >= row->CharTrainingMaxLv;
}

bool PlayerTrainingDataManager::CheckLockTraining(StatType type) const {
    return CheckLockTraining_Promo(type) || CheckLockTraining_Training(type);
}

bool PlayerTrainingDataManager::CheckLockTraining_Promo(StatType type) const {
    const CharTrainingData* row = GetCharTrainingData(type);
    if (!row) return true;
    // A row with CharPromoID 2 is locked at steps 0 and 1 and opens at step 2.
    return PlayerPromoDataManager::Instance()->GetCurrentPromoStep() < row->CharPromoID;
}

bool PlayerTrainingDataManager::CheckLockTraining_Training(StatType type) const {
    const CharTrainingData* row = GetCharTrainingData(type);
    if (!row) return true;
    // The training named by UnlockCharTrainingID must be at its maximum first: if that is 100,
    // level 99 still locks this one. An id without a row means there is no such condition.
    const CharTrainingData* before = GetCharTrainingData(row->UnlockCharTrainingID);
    if (!before) return false;
    return !IsMaxTrainingStat(before->StatType);
}

bool PlayerTrainingDataManager::InCreaseTrainingStatLevel_Push(StatType type) {
    if (m_upgrade.InFlight()) return false;
    const CharTrainingData* row = GetCharTrainingData(type);
    if (!row) return false;
    // The price is taken before the level rises, and a payment that fails leaves level and count
    // as they were.
    if (!m_upgrade.Pay(*PlayerDataManager::Instance(), row->CostItemID, GetTrainingStatPrice(type))) return false;
    int level = GetCurrentTrainingStatLevel(type);
    // Notes the level from before the raise, which is what an error reply writes back. At level 4
    // it notes 4 and then stores 5.
    m_upgrade.NoteRaise(static_cast<int>(type), level);
    m_data.m_trainingLevel[type] = SaturatingAdd(level, 1);
    m_upgrade.Count();
    return true;
}

void PlayerTrainingDataManager::InCreaseTrainingStatLevel_PushEnd(StatType type) {
    // Letting go without a paid repeat, or while a request is still out, sends nothing.
    if (m_upgrade.PushCount() <= 0 || m_upgrade.InFlight()) return;
    if (const CharTrainingData* row = GetCharTrainingData(type)) Send(*row);
}

bool PlayerTrainingDataManager::InCreaseTrainingStatLevel_Click(StatType type) {
    if (!m_upgrade.CanTap(Now())) return false;
    const CharTrainingData* row = GetCharTrainingData(type);
    if (!row) return false;
    if (!m_upgrade.Pay(*PlayerDataManager::Instance(), row->CostItemID, GetTrainingStatPrice(type))) return false;
    // No level is raised or noted here, so an error has only the payment to give back.
    m_upgrade.Count();
    m_upgrade.HoldTaps(Now(), Define::ServerDelayShotTime);
    Send(*row);
    return true;
}

void PlayerTrainingDataManager::Send(const CharTrainingData& row) {
    // Three paid repeats go out as one request with a count of 3; a tap goes out with 1.
    int count = m_upgrade.Send();
    if (!sendTraining) return;
    engine::Ref<PlayerTrainingDataManager> self(this);
    sendTraining(row.CharTrainingID, count, [self](KnightTrainingResponse reply) {
        if (PlayerTrainingDataManager* manager = self.GetIfAlive()) manager->API_Knight_Training_Response(reply);
    });
}

void PlayerTrainingDataManager::API_Knight_Training_Response(const KnightTrainingResponse& knightTrainingResponse) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    bool failed = knightTrainingResponse.error_code != 0;
    // An error keeps nothing of the run: the levels go back and the paid amount comes back.
    m_upgrade.Finish(player, failed,
                     [this](int key, int level) { m_data.m_trainingLevel[static_cast<StatType>(key)] = level; });
    if (failed) {
        base::Error("{}", knightTrainingResponse.error_message);
        return;
    }
    if (!knightTrainingResponse.knight_training) {
        base::Error("the training reply names no training");
        return;
    }
    const KnightTrainingInfo_ServerData& training = *knightTrainingResponse.knight_training;
    const CharTrainingData* row = GetCharTrainingData(training.training_id);
    if (!row) {
        base::Error("the training reply names the training {}, which the chart lacks", training.training_id);
        return;
    }
    // The server's level replaces the one raised locally: if a hold went from 4 to 7 and the reply
    // says 6, the level is 6.
    m_data.m_trainingLevel[row->StatType] = training.training_level;
    if ((row->StatType == StatType::ATK || row->StatType == StatType::HP) && player.links.checkTrainingGuide)
        player.links.checkTrainingGuide();
    // Stat and currency are both optional in the reply, and an unknown stat is logged without
    // stopping the steps after it.
    if (const auto& stat = knightTrainingResponse.knight_stat) {
        if (const CharStatData* statRow = player.GetPlayerStatData(stat->stat_id))
            player.SetServerOperStatValue(statRow->StatType, stat->stat_value);
        else
            base::Error("the training reply names the stat {}, which the chart lacks", stat->stat_id);
    }
    if (const auto& currency = knightTrainingResponse.currency)
        player.SetGoodsAmount(currency->currency_id, currency->currency_amount);
    if (player.links.refreshQuests) player.links.refreshQuests(knightTrainingResponse.quest_list);
    // Reads the level stored above, so it has to follow that step. At the maximum the message
    // carries -1 instead of the training id.
    m_refreshTrainingMsg.TrainingId = IsMaxTrainingStat(row->StatType) ? -1 : row->CharTrainingID;
    App().GetBus().Send(m_refreshTrainingMsg);
}

}  // namespace Varnholt
