// The battle screen's content.

#include "battle/in_game_content.h"

#include "app/define.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(InGameContent);

void InGameContent::OnEnter() { Define::EnableBackBtn = true; }

}  // namespace Varnholt
