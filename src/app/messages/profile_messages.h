#pragma once
// Another player's profile as the global content builds it from the server's replies, and the record that
// hands it to the popup host.

#include <string>
#include <vector>

#include "player/ally/ally_data_container.h"
#include "player/equipment/equip_data_container.h"
#include "player/skill/skill_data_container.h"

namespace Varnholt {

/// What a profile shows: the name, the totals of attack and health with the worn equipment, the worn pieces
/// and the skills and allies of the first decks.
struct OtherUserInfo {
    int Uid = 0;
    std::string Name;
    double ATK = 0;
    double HP = 0;
    std::vector<PlayerEquipInfo> EquipInfo;
    std::vector<PlayerSkillInfo> SkillInfo;
    std::vector<PlayerAllyInfo> AllyInfo;
};

namespace Event {

struct ShowOtherPlayerInfoMsg {
    OtherUserInfo userInfo;
};

}  // namespace Event

}  // namespace Varnholt
