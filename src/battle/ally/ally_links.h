#pragma once
// What the ally actors ask of the parts of the battle around them: the hero, the nearest monsters, the
// screen dim and the ally collection's numbers. Each is a plain function that `ConnectAllies` points at
// its owner; one left unset answers the neutral value given here, so the allies run on their own in
// tests.

#include <functional>

#include <glm/vec3.hpp>

#include "data/charts/chart_enums.h"
#include "player/damage_data.h"

namespace Varnholt {

struct AllyData;
class CharacterControllerBase;

struct AllyLinks {
    /// The hero's actor; null while there is none, and then no ally starts.
    std::function<CharacterControllerBase*()> hero;
    /// The nearest monster's distance from the hero on a side (None: either side). Unset: none in reach.
    std::function<float(StageGenerateDirections side)> GetDistance;
    /// The battle view's dim: `visible` true clears it, false darkens it, over `duration` seconds.
    std::function<void(bool visible, float duration)> DoFade;
    /// The ally's hit, with a fresh critical roll, carrying where the ally stands. Unset: a plain zero hit.
    std::function<DamageData(const AllyData& ally, glm::vec3 where)> GetAllyAttackDamage;
    /// The ally skill's effect value at the ally's level. Unset: 0.
    std::function<double(const AllyData& ally)> GetAllySkillOptionValue;

    float Distance(StageGenerateDirections side) const;
};

}  // namespace Varnholt
