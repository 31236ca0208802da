#pragma once
// The farm's rules: which stages a knight may fight, the reward boosts his state gives, the reward tables
// a start rolls, and paying rewards into the wallet, the equipment collection and his experience.

#include <map>
#include <vector>

#include "net/records/server_data.h"
#include "player/rules/farm_reward_rules.h"
#include "server/core/request_context.h"

namespace Varnholt {
struct FarmStageData;
}

namespace server {

/// Entries of a start's tables: the normal list always has this many, the boss list a few.
inline constexpr int kFarmNormalEntries = 20;
inline constexpr int kFarmBossEntries = 3;
/// A boss pays as many kills' worth of the stage's fixed rewards.
inline constexpr double kFarmBossKillWorth = 10;
/// At most this many kills in one upload.
inline constexpr int kFarmMostKillsAnUpload = 10000;

/// The stage row of an id; refused (BadValue) when the chart has none.
const Varnholt::FarmStageData& FarmStage(RequestContext& context, int stageId);

/// A knight may fight any stage up to the one after the highest he has cleared.
bool FarmStageOpen(RequestContext& context, const Varnholt::KnightInfo_ServerData& knight,
                   const Varnholt::FarmStageData& stage);

/// The stage after this one on the ladder, or the same stage at its top.
const Varnholt::FarmStageData& NextFarmStage(RequestContext& context, const Varnholt::FarmStageData& stage);

/// The reward boosts: the stored stat plus worn equipment, the selected ability deck and the ad buffs
/// still running, each held within the stat row's bounds, as factors.
Varnholt::FarmRewardFactors RewardBoosts(RequestContext& context, const Varnholt::KnightInfo_ServerData& knight);

/// Rolls one entry's items: the stage's fixed rewards times `worth`, unboosted, and each chance drop
/// at its boosted rate. Rows the item chart lacks, or that name skills or allies, are left out.
std::vector<Varnholt::ItemResponseInfo_ServerData> RollFarmItems(RequestContext& context,
                                                                 const Varnholt::FarmStageData& stage, double worth,
                                                                 const Varnholt::FarmRewardFactors& factors);

/// Collects what a request pays and hands it out once: wallet amounts, equipment and experience.
class FarmPayout {
public:
    /// Adds `count` times each item; with `factors`, gold and experience are boosted a kill at a time.
    void Add(RequestContext& context, const std::vector<Varnholt::ItemResponseInfo_ServerData>& items, double count,
             const Varnholt::FarmRewardFactors* factors);
    /// Pays everything and fills the reply's lists with the new totals; the knight is stored.
    void Pay(RequestContext& context, Varnholt::KnightInfo_ServerData& knight,
             std::vector<Varnholt::PlayerCurrencyInfo_ServerData>& currencies,
             std::vector<Varnholt::ItemResponseInfo_ServerData>& items,
             std::vector<Varnholt::EquipDataInfo_ServerData>& equips);

private:
    std::map<int, double> m_wallet;  // item id to amount
    std::map<int, double> m_equips;  // equipment id to copies
    double m_exp = 0;
};

}  // namespace server
