// The local level climb.

#include "player/rules/level_climb.h"

#include <limits>

namespace Varnholt {

LevelClimb ClimbLevels(const CharLvLocalChart* chart, int level, double exp) {
    LevelClimb climb{level, exp, {}};
    if (!chart) return climb;
    const CharLvData* row = chart->GetLevelData(climb.level);
    // With 250 experience at level 1, and 100 then 120 required, the climb ends at level 3 with 30
    // left.
    while (row && row->RequiredEXP > 0 && row->RequiredEXP <= climb.exp &&
           climb.level < std::numeric_limits<int>::max()) {
        climb.level += 1;
        climb.exp -= row->RequiredEXP;
        row = chart->GetLevelData(climb.level);
        // A level without a row is still kept as reached, but it adds no reward and ends the loop.
        if (row) climb.rewards.push_back(row->RewardItemCount);
    }
    return climb;
}

}  // namespace Varnholt
