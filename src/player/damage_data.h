#pragma once
// One hit's damage and its crowd-control part, as the hero's skills build it and a target takes it.

#include <glm/vec3.hpp>

#include "data/charts/chart_enums.h"

namespace Varnholt {

/// How a hit's number reads. A critical hit carries the number of its tier's rate stat, so the eight
/// critical kinds are not consecutive. NoneDamage is a hit that carries only its crowd-control part.
enum class DamageType {
    None = 0,
    NomalDamage = 1,
    CriticalRate = 6,
    CriticalRate2 = 18,
    CriticalRate3 = 20,
    CriticalRate4 = 22,
    CriticalRate5 = 24,
    CriticalRate6 = 26,
    CriticalRate7 = 28,
    CriticalRate8 = 30,
    Miss = 31,
    RecoveryHP = 32,
    RecoveryMP = 33,
    Block = 34,
    NoneDamage = 35
};

struct CCApplyData {
    CCType CCTypeEnum = CCType::None;
    float CCTime = 0;
    double CCValue = 0;
    glm::vec3 AttackerPos{0, 0, 0};
};

struct DamageData {
    double DamageValue = 0;
    /// NomalDamage, or a critical tier's StatType number.
    int DamageType = static_cast<int>(Varnholt::DamageType::NomalDamage);
    ElementType DamageElement = ElementType::None;
    Varnholt::CCApplyData CCApplyData;
};

}  // namespace Varnholt
