/*
 * Declares one registration function for each area, and each adds its routes to the table it is
 * given by reference. AddAreas in all_areas.cpp calls them all on one table, so a new area needs a
 * declaration here, a definition in its own file and a call there.
 */
#pragma once
// Each area adds its paths to the route table; one file an area.

#include "server/core/route_table.h"

namespace server {

void AddSignInArea(RouteTable& routes);
void AddAccountArea(RouteTable& routes);
void AddLoginArea(RouteTable& routes);
void AddPlayerArea(RouteTable& routes);
void AddKnightArea(RouteTable& routes);
void AddAdminArea(RouteTable& routes);
void AddGrowthArea(RouteTable& routes);
void AddCheatArea(RouteTable& routes);
void AddGachaArea(RouteTable& routes);
void AddEquipArea(RouteTable& routes);
void AddSkillArea(RouteTable& routes);
void AddAllyArea(RouteTable& routes);
void AddFarmArea(RouteTable& routes);
void AddDungeonArea(RouteTable& routes);
void AddChatArea(RouteTable& routes);
void AddAdBuffArea(RouteTable& routes);
void AddShopArea(RouteTable& routes);
void AddMailArea(RouteTable& routes);
void AddPassArea(RouteTable& routes);
void AddQuestArea(RouteTable& routes);

}  // namespace server
