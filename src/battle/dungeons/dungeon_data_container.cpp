// The farm and dungeon records of one game.

#include "battle/dungeons/dungeon_data_container.h"

#include "engine/core/application.h"

namespace Varnholt {

DungeonDataContainer& DungeonDataContainer::Of(engine::Application& app) { return app.Service<DungeonDataContainer>(); }
DungeonDataContainer& DungeonDataContainer::Current() { return Of(engine::Application::Current()); }

}  // namespace Varnholt
