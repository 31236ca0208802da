#pragma once
// One crowd-control effect that an actor is under, kept in a pool that every actor draws from.

#include <glm/vec3.hpp>

#include "data/charts/chart_enums.h"

namespace Varnholt {

struct CCStateData {
    CCType CCTypeEnum = CCType::None;
    /// Game time in seconds at which the effect began.
    float CCStartTime = 0;
    float CCTime = 0;
    double CCValue = 0;
    glm::vec3 AttackerPos{0, 0, 0};
    /// Game time of the last damage or healing tick; 0 before the first.
    float LastApplyTime = 0;
};

}  // namespace Varnholt
