/*
 * Turns a landed skill hit into a particle effect at the struck actor. PlaySkillBurst applies the
 * ShowsSkillBurst test and passes on to PlayElementBurst, which picks the effect by element, takes
 * it from CombatLinks, places it and starts it. Calling PlayElementBurst directly skips that test,
 * so the caller then decides whether a burst belongs there.
 */
#include "battle/skill/skill_hit_burst.h"

#include "battle/actor/character_controller_base.h"
#include "battle/effects/particle_pool_element.h"
#include "battle/skill/combat_links.h"
#include "data/charts/skill_rows.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

namespace Varnholt {

namespace {

constexpr const char* kEffectsPackage = "FX_Resources";
// The burst sits this far above the target's feet, about the middle of a monster.
constexpr float kBurstHeight = 0.35f;

}  // namespace

std::string SkillBurstName(ElementType element) {
    switch (element) {
        case ElementType::Light: return "FX_Skill_Light";
        case ElementType::Darkness: return "FX_Skill_Darkness";
        case ElementType::Water: return "FX_Skill_Water";
        case ElementType::Fire: return "FX_Skill_Fire";
        case ElementType::Grass: return "FX_Skill_Grass";
        // Any element without a case of its own falls back to the plain flash, so the returned
        // name is never empty.
        default: return "FX_Hit";
    }
}

bool ShowsSkillBurst(const SkillData& skill, ActorType shooter) {
    return shooter == ActorType::Knight && skill.SkillTriggerEnum == SkillTrigger::Active;
}

void PlaySkillBurst(engine::Application& app, const SkillData& skill, ActorType shooter,
                    const CharacterControllerBase& target) {
    if (ShowsSkillBurst(skill, shooter)) PlayElementBurst(app, skill.ElementEnum, target);
}

void PlayElementBurst(engine::Application& app, ElementType element, const CharacterControllerBase& target) {
    engine::GameObject* burst = CombatLinks::Of(app).Particle(kEffectsPackage, SkillBurstName(element));
    if (!burst) return;
    const glm::vec3 at = target.WorldPosition();
    // Detached before it is placed, so no parent moves the burst along or hides it while it plays.
    burst->SetParent(nullptr);
    burst->GetTransform().SetPosition({at.x, at.y + kBurstHeight, at.z});
    burst->SetActive(true);
    // A ParticlePoolElement takes precedence and the bare ParticleSystem is started only without
    // one; an object with neither is just shown.
    if (auto* pooled = burst->GetComponent<ParticlePoolElement>())
        pooled->PlayParticle();
    else if (auto* particles = burst->GetComponent<engine::ParticleSystem>())
        particles->Play();
}

}  // namespace Varnholt
