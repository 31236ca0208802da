// The in-game scene, which starts the battle once its contents are in.

#include "app/scenes/in_game_scene.h"

#include "battle/dungeons/dungeon_manager.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(InGameScene);

void InGameScene::OnLoadComplete() { DungeonManager::Instance()->InitPlayDungeon(); }

}  // namespace Varnholt
