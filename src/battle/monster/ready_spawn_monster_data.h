#pragma once
// One queued spawn: what a battle mode asks the monster manager to put on the field. The records are
// reused through a spare queue, so a busy battle allocates none once warm.

#include <cstdint>

#include "data/charts/chart_enums.h"

namespace Varnholt {

struct ReadySpawnMonsterData {
    std::int32_t MonsterId = 0;  ///< row of the monster chart
    std::int32_t MonsterLv = 0;  ///< carried for the modes; spawning does not read it
    double MonsterAtk = 0;       ///< the stage's base attack, before the hero's EnemyATK factor
    double MonsterHP = 0;        ///< the stage's base HP, before the hero's EnemyHP factor
    bool IsBoss = false;
    std::int32_t LocalID = 0;  ///< the mode's own number for the monster (the farm: wave x 100 + index, a boss -1)
    StageGenerateDirections Direction = StageGenerateDirections::None;
};

/// Declared beside the manager for the modes; nothing reads it.
struct MonsterLinearData {
    std::int32_t Index = -1;
    StageGenerateDirections Direction = StageGenerateDirections::None;
};

}  // namespace Varnholt
