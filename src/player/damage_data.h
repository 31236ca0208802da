#pragma once
// One hit's damage and its crowd-control part, as the hero's skills build it and a target takes it.

#include <glm/vec3.hpp>

#include "data/charts/chart_enums.h"

namespace Varnholt {

/// Normal damage is 1; a critical hit carries the number of its rate stat (CriticalRate 6 ... 30).
enum class DamageType { None = 0, NomalDamage = 1 };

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
