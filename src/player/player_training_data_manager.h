#pragma once
// The hero's training: a level per stat, prices that rise level by level, the locks that promotion and
// other trainings put on it, and the hold-to-repeat upgrade whose reply brings the server's level,
// stat base and cost item amount.

#include <functional>
#include <map>
#include <vector>

#include "app/messages/growth_messages.h"
#include "app/singletons/mono_singleton.h"
#include "data/charts/chart_enums.h"
#include "player/chart_handle.h"
#include "player/hold_repeat_upgrade.h"

namespace Varnholt {

class CharTrainingLocalChart;
struct CharTrainingData;
struct KnightTrainingResponse;
struct KnightTrainingInfo_ServerData;

/// The training levels by stat; a stat without an entry is at level 0.
struct PlayerTrainingDataContainer {
    std::map<StatType, int> m_trainingLevel;
};

class PlayerTrainingDataManager : public MonoSingleton<PlayerTrainingDataManager> {
public:
    const CharTrainingData* GetCharTrainingData(int id) const;
    const CharTrainingData* GetCharTrainingData(StatType type) const;

    /// The login hand-over's level of a stat.
    void AddTrainingStatLevel(StatType type, int level);
    /// The login hand-over's training records: each level under the stat of its training id; a record
    /// whose id the chart lacks is logged and skipped.
    void SetLoginTrainingDatas(const std::vector<KnightTrainingInfo_ServerData>& knight_training_list);
    int GetCurrentTrainingStatLevel(StatType type) const;
    /// The price of the next level, with the upgrade cost factor, rounded half to even.
    double GetTrainingStatPrice(StatType type);
    double GetCurrentTrainingStatValue(StatType type) const;
    double GetNextTrainingStatValue(StatType type) const;
    bool IsMaxTrainingStat(StatType type) const;
    bool CheckLockTraining(StatType type) const;
    bool CheckLockTraining_Promo(StatType type) const;
    bool CheckLockTraining_Training(StatType type) const;

    /// One repeat of a held button: pays and raises the level locally.
    bool InCreaseTrainingStatLevel_Push(StatType type);
    /// The hold ended: one request for every level paid.
    void InCreaseTrainingStatLevel_PushEnd(StatType type);
    /// A tap: pays and sends at once.
    bool InCreaseTrainingStatLevel_Click(StatType type);
    void API_Knight_Training_Response(const KnightTrainingResponse& knightTrainingResponse);

    bool InFlight() const { return m_upgrade.InFlight(); }
    int PushCount() const { return m_upgrade.PushCount(); }
    const PlayerTrainingDataContainer& Container() const { return m_data; }

    /// The training request; the server client's sender unless replaced.
    std::function<void(int training_id, int count, std::function<void(KnightTrainingResponse)> reply)> sendTraining;

protected:
    void Init() override;

private:
    void Send(const CharTrainingData& row);
    double Now() const;

    PlayerTrainingDataContainer m_data;
    ChartHandle<CharTrainingLocalChart> m_playerTrainingLocalChart;
    Event::RefreshTrainingMsg m_refreshTrainingMsg;
    HoldRepeatUpgrade m_upgrade;
};

}  // namespace Varnholt
