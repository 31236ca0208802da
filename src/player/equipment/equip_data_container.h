#pragma once
// The player's equipment: owned pieces by slot type, the worn piece of each slot, equipment set levels
// and which sets each piece belongs to.

#include <map>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "data/charts/item_rows.h"

namespace Varnholt {

/// One owned equipment row. A record stays when its count falls to 0.
struct PlayerEquipInfo {
    int Id = 0;
    int Count = 0;
    int Level = 1;
    bool IsGetReward = false;
};

struct PlayerEquipSetInfo {
    int Id = 0;
    int CurrentSetLevel = 0;
};

struct EquipDataContainer {
    /// By slot type, the owned pieces in the order they were first added (the best pick walks them so).
    std::map<EquipTypeName, base::OrderedMap<int, PlayerEquipInfo>> m_equipmentInfo;
    /// The worn piece of each slot; a slot without entry is empty.
    std::map<EquipTypeName, int> m_equipId;
    std::map<int, PlayerEquipSetInfo> m_equipmentSetInfo;
    /// Piece id to the sets that list it, in chart order.
    std::map<int, std::vector<int>> m_equipmentLinkSetID;
    /// The worn sword's weapon sprite, which the hero's animation draws.
    std::string m_currentEquipWeaponName = "Morvaine_Weapon_1110";
};

}  // namespace Varnholt
