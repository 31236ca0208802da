#pragma once
// The local climb of hero levels after experience is gained: while the current level's RequiredEXP is
// above 0 and not above the held experience, the level rises, that much experience is used up, and the
// new level's reward is granted. The server's level and experience replace the result when they arrive.

#include <vector>

#include "data/charts/char_lv_local_chart.h"

namespace Varnholt {

struct LevelClimb {
    int level = 0;
    double exp = 0;
    /// The RewardItemCount of each level reached, in order.
    std::vector<int> rewards;
};

/// Climbs from `level` holding `exp`; stops at a level without a row or whose RequiredEXP is 0 or less.
LevelClimb ClimbLevels(const CharLvLocalChart* chart, int level, double exp);

}  // namespace Varnholt
