#pragma once
// Reads the game rules chart into the caller's game constants; it keeps nothing itself.

#include "data/charts/chart_source.h"
#include "data/charts/game_rules.h"

namespace Varnholt {

class GameRuleLocalChart {
public:
    static constexpr const char* kFile = "GameRule.json";

    /// Applies each row in file order; names match exactly, unknown names are skipped.
    void InitData(const ChartSource& source, GameRules& rules);
};

}  // namespace Varnholt
