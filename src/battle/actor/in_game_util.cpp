/*
 * Turns a defender's and a hit's element into a damage factor: 1 plus or minus one shared
 * constant, or 1.0 for unrelated pairs.
 */
#include "battle/actor/in_game_util.h"

#include "app/define.h"

namespace Varnholt::InGameUtil {

double ElementCountDamageRatio(ElementType myelement, ElementType damageelement) {
    const double strong = 1.0 + Define::Skill_Element_Damage;
    const double weak = 1.0 - Define::Skill_Element_Damage;
    switch (myelement) {
        // Light and Darkness have no weak case: Light against Light stays at 1.0.
        case ElementType::Light: return damageelement == ElementType::Darkness ? strong : 1.0;
        case ElementType::Darkness: return damageelement == ElementType::Light ? strong : 1.0;
        case ElementType::Water:
            if (damageelement == ElementType::Fire) return weak;
            return damageelement == ElementType::Grass ? strong : 1.0;
        case ElementType::Fire:
            if (damageelement == ElementType::Grass) return weak;
            return damageelement == ElementType::Water ? strong : 1.0;
        case ElementType::Grass:
            if (damageelement == ElementType::Water) return weak;
            return damageelement == ElementType::Fire ? strong : 1.0;
        case ElementType::None: break;
    }
    return 1.0;
}

}  // namespace Varnholt::InGameUtil
