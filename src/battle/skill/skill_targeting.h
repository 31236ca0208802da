#pragma once
// The targeting rule that keeps some of the receivers a hit box touched, and the fall-off of a hit
// over several receivers.

#include <vector>

#include <glm/vec3.hpp>

#include "base/random.h"
#include "data/charts/skill_rows.h"

namespace Varnholt {

class SkillHitReceiver;

/// Keeps at most `TargetCount` receivers (0 or less keeps all): Range drops random ones, HPHigh, HPLow,
/// ATKHigh, Far and Near sort by their key (distance from `attackerPos`) and keep the first, any other
/// target keeps the first that touched. Receivers without a live actor count as 0 for every key.
void SetHitTarget(const SkillData& skill, glm::vec3 attackerPos, std::vector<SkillHitReceiver*>& receivers,
                  base::Random& random);

/// The hit value of the receiver at `index`: unchanged when `splash` is 1, otherwise
/// max(1, value x splash^index), the factor multiplied up in double.
double SplashDamage(double value, double splash, int index);

}  // namespace Varnholt
