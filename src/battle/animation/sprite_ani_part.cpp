/*
 * Puts SpriteAniPart into the component registry; the type itself lives in its header.
 */
#include "battle/animation/sprite_ani_part.h"

#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(SpriteAniPart);

}  // namespace Varnholt
