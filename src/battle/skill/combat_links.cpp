/*
 * Answers what skill code asks of the rest of the battle, preferring a function set on the link
 * and otherwise asking the matching singleton. The four const helpers follow that one pattern, so
 * a test can replace a source without touching its callers. SpriteName stands apart and only
 * builds a name.
 */
#include "battle/skill/combat_links.h"

#include "battle/animation/animation_sprite_manager.h"
#include "battle/effects/particle_manager.h"
#include "battle/effects/particle_pool_element.h"
#include "engine/core/application.h"
#include "player/player_data_manager.h"

namespace Varnholt {

CombatLinks& CombatLinks::Of(engine::Application& app) { return app.Service<CombatLinks>(); }

std::string CombatLinks::SpriteName(std::string_view name, int variation) {
    std::string out(name);
    const std::string number = std::to_string(variation);
    // The search goes on behind the number just written, not from the start. With variation 3,
    // "a{0}_b{0}" becomes "a3_b{0}", then "a3_b3".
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
    engine::Sprite sprite = AnimationSpriteManager::Instance()->GetSprite(key, variation, name);
    // An empty sprite is turned into no value, so callers need one test for a missing sprite.
    if (!sprite) return std::nullopt;
    return sprite;
}

engine::GameObject* CombatLinks::Particle(std::string_view bundleTag, std::string_view name) const {
    if (GetParticle) return GetParticle(bundleTag, name);
    ParticlePoolElement* element = ParticleManager::Instance()->GetParticle(bundleTag, name);
    return element ? &element->Owner() : nullptr;
}

std::string CombatLinks::SkillLoopAnimationName(std::string_view key, int variation) const {
    if (GetSkillLoopAnimationName) return GetSkillLoopAnimationName(key, variation);
    return AnimationSpriteManager::Instance()->GetSkillSpriteData(key, variation).LoopAnimationName;
}

}  // namespace Varnholt
