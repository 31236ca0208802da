#pragma once
// What hit resolution and crowd control ask of the parts around them (the hero manager, the monster
// manager, the particle pool, the figures' sprite libraries), as plain functions named after the call
// they stand for. The owners of those parts set them; one left unset is skipped or answers nothing, so
// skills and crowd control run on their own in tests and before the rest is wired in.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "player/damage_data.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine

namespace Varnholt {

struct SkillData;

struct CombatLinks {
    explicit CombatLinks(engine::Application&) {}
    /// The links of an application, made on first use.
    static CombatLinks& Of(engine::Application& app);

    // The hero manager.
    std::function<void(const CCApplyData&)> PlayCC;
    std::function<void(double ratio)> PlayerHPRecoverPer;
    std::function<void(const SkillData&)> DoPlayerCooltimeRecharge;
    std::function<void()> DoShake;
    /// The hero's hit with a skill; unset, the player data manager's.
    std::function<DamageData(const SkillData&)> GetAttackDamage;

    // The monster manager: every spawned monster takes the hit in its next frame.
    std::function<void(const DamageData&)> OnGlobalMonsterAttack;

    /// A particle effect object, ready to be placed; null when there is none. Unset, the particle pool's.
    std::function<engine::GameObject*(std::string_view bundleTag, std::string_view name)> GetParticle;

    /// A sprite of a figure's sprite library (resource key and variation). Unset, the sprite libraries'.
    std::function<std::optional<engine::Sprite>(std::string_view key, int variation, std::string_view name)>
        GetAnimationSprite;

    /// The looping animation that an ally's sprite library names for its projectile; empty when none.
    /// Unset, the library's projectile animation.
    std::function<std::string(std::string_view key, int variation)> GetSkillLoopAnimationName;

    /// A frame's sprite name with its variation written in for "{0}".
    static std::string SpriteName(std::string_view name, int variation);

    /// Helpers that apply the fallbacks above.
    DamageData AttackDamage(const SkillData& skill) const;
    std::optional<engine::Sprite> AnimationSprite(std::string_view key, int variation, std::string_view name) const;
    engine::GameObject* Particle(std::string_view bundleTag, std::string_view name) const;
    std::string SkillLoopAnimationName(std::string_view key, int variation) const;
};

}  // namespace Varnholt
