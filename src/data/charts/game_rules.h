#pragma once
// The game constants that the game rules chart may override, with their built-in values. The client and
// the server each keep one and hand it to the chart load.

#include <vector>

namespace Varnholt {

struct GameRules {
    int Skill_Promo_CostSameSkill_Count = 5;
    int FarmStage_OffReward_MaxTime = 43200;  // seconds
    float Dungeon_Savage_LimitTime = 30;      // seconds
    int Dungeon_Savage_FreeTicket = 3;
    int Dungeon_Phantom_FreeTicket = 3;
    float Dungeon_Well_LimitTime = 60;  // seconds
    int Dungeon_Well_FreeTicket = 3;
    int Player_NameReset_Cost_Gem_Count = 1000;
    std::vector<int> Adfree_ShopProductID;  // every rule row appends
};

}  // namespace Varnholt
