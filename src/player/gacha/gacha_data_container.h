#pragma once
// The player's gacha state as the server reports it: one record per gacha type, the level rewards of
// each type, and the rewarded-ad state of each type that can be drawn for an ad.

#include <map>
#include <memory>
#include <vector>

#include "net/records/server_data.h"
#include "player/gacha/player_gacha_ad_info.h"

namespace Varnholt {

struct GachaDataContainer {
    std::map<int, PlayerGachaInfo_ServerData> m_playerGachaInfo;
    std::map<int, std::vector<PlayerGachaRewardInfo_ServerData>> m_playerGachaRewardInfo;
    /// Shared with the manager's list in cost-row order, so both see one state.
    std::map<int, std::shared_ptr<PlayerGachaAdInfo>> m_playerGachaAdInfo;
};

}  // namespace Varnholt
