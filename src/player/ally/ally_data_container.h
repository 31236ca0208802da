#pragma once
// The player's allies: owned records, party levels and which parties each ally belongs to. The ally
// deck's pages are kept beside them.

#include <map>
#include <vector>

namespace Varnholt {

/// One owned ally. Friendship lives only in memory: no server record carries it.
struct PlayerAllyInfo {
    int AllyID = 0;
    int AllyCount = 0;
    int AllyFriendShip = 0;
    int AllyFriendShipPoint = 0;
    int AllyLv = 0;
};

struct PlayerAllyPartyInfo {
    int Id = 0;
    int CurrentPartyLevel = 0;
};

struct AllyDataContainer {
    std::map<int, PlayerAllyInfo> m_allyInfo;
    std::map<int, PlayerAllyPartyInfo> m_allyPartyInfo;
    /// Ally id to the parties that list it, in chart order.
    std::map<int, std::vector<int>> m_allyLinkPartyID;
};

}  // namespace Varnholt
