#pragma once
// Battle arithmetic that several figures share.

#include "data/charts/chart_enums.h"

namespace Varnholt::InGameUtil {

/// The factor a hit of element `damageelement` is worth against a defender of element `myelement`:
/// Light and Darkness hurt each other more; Water beats Fire, Fire beats Grass, Grass beats Water.
double ElementCountDamageRatio(ElementType myelement, ElementType damageelement);

}  // namespace Varnholt::InGameUtil
