// Every area the server serves.

#include "server/areas/areas.h"
#include "server/core/game_server.h"

namespace server {

// Fills one table with the routes of every area declared in areas.h. Declaring a new area there
// isn't enough: until it is also called here, none of its paths are in the table.
void AddAreas(RouteTable& routes) {
    AddSignInArea(routes);
    AddAccountArea(routes);
    AddLoginArea(routes);
    AddPlayerArea(routes);
    AddKnightArea(routes);
    AddAdminArea(routes);
    AddGrowthArea(routes);
    AddCheatArea(routes);
    AddGachaArea(routes);
    AddEquipArea(routes);
    AddSkillArea(routes);
    AddAllyArea(routes);
    AddFarmArea(routes);
    AddDungeonArea(routes);
    AddChatArea(routes);
    AddAdBuffArea(routes);
    AddShopArea(routes);
    AddMailArea(routes);
    AddPassArea(routes);
    AddQuestArea(routes);
}

}  // namespace server
