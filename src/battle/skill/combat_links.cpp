#include "battle/skill/combat_links.h"

#include <fmt/format.h>

#include "app/util/resource_names.h"
#include "engine/core/application.h"
#include "player/player_data_manager.h"

namespace Varnholt {

CombatLinks& CombatLinks::Of(engine::Application& app) { return app.Service<CombatLinks>(); }

std::string CombatLinks::SpriteName(std::string_view name, int variation) {
    std::string out(name);
    const std::string number = std::to_string(variation);
    for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + number.size()))
        out.replace(at, 3, number);
    return out;
}

DamageData CombatLinks::AttackDamage(const SkillData& skill) const {
    if (GetAttackDamage) return GetAttackDamage(skill);
    return PlayerDataManager::Instance()->GetAttackDamage(skill);
}

std::optional<engine::Sprite> CombatLinks::AnimationSprite(std::string_view key, int variation,
                                                           std::string_view name) const {
    if (GetAnimationSprite) return GetAnimationSprite(key, variation, name);
    return Util::GetSpriteOnAssetBundle(fmt::format("CharAnimationResources/{}/{}", key, variation), name);
}

}  // namespace Varnholt
