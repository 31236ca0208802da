#pragma once
// The burst a hero skill shows where it lands: sparks in the colour of the skill's element, or the plain
// hit flash for a skill with none. Without it a ranged or area skill left no mark on what it struck but the
// numbers. Only the knight's and his copies' active skills show one; basic swings and the other actors'
// skills keep the looks of their own animations.

#include <string>

#include "data/charts/chart_enums.h"

namespace engine {
class Application;
}

namespace Varnholt {

class CharacterControllerBase;
struct SkillData;

/// The particle effect of the effects package that a skill of this element bursts with.
std::string SkillBurstName(ElementType element);

/// Whether a hit of this skill from this kind of actor shows the burst.
bool ShowsSkillBurst(const SkillData& skill, ActorType shooter);

/// Plays the burst at the middle of the target's figure when the hit shows one; nothing when the pool has
/// no such effect.
void PlaySkillBurst(engine::Application& app, const SkillData& skill, ActorType shooter,
                    const CharacterControllerBase& target);

/// The same burst for a hit that reaches every monster at once (a skill aimed at the whole enemy side).
void PlayElementBurst(engine::Application& app, ElementType element, const CharacterControllerBase& target);

}  // namespace Varnholt
