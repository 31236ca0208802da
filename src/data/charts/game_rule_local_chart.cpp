/*
 * Walks the rule rows and copies each recognised value over the matching constant in the caller's
 * rules. Constants without a usable row keep the value they had on entry. A repeated scalar rule
 * takes its last row, while the product id list grows with each one.
 */
#include "data/charts/game_rule_local_chart.h"

#include "base/log.h"
#include "data/charts/loose_chart.h"

namespace Varnholt {

void GameRuleLocalChart::InitData(const ChartSource& source, GameRules& rules) {
    LooseChart chart(kFile, source.Text(kFile));
    for (int i = 0; i < chart.RowCount(); ++i) {
        auto mark = source.AtRow(kFile, i);
        LooseRow row = chart.Row(i);
        if (!row.HasText("GameRuleType")) {
            base::Warn("{}: row {}: no GameRuleType, skipped", kFile, i);
            continue;
        }
        std::string name = row.Text("GameRuleType");
        // A type that is present but empty is passed over without the warning a missing one gets.
        if (name.empty()) continue;
        if (!row.HasText("Values")) {  // kept at its built-in value, like a row with no type
            base::Warn("{}: row {}: {} has no Values, skipped", kFile, i, name);
            continue;
        }
        // The conversion runs only when a name below matches, so the Values of an unknown rule are
        // never parsed as a number. Such a rule falls through the chain without a warning.
        auto integer = [&](int& target) { target = row.Int("Values"); };
        auto real = [&](float& target) { target = row.Float("Values"); };
        if (name == "Skill_Promo_CostSameSkill_Count")
            integer(rules.Skill_Promo_CostSameSkill_Count);
        else if (name == "FarmStage_OffReward_MaxTime")
            integer(rules.FarmStage_OffReward_MaxTime);
        else if (name == "Dungeon_Savage_LimitTime")
            real(rules.Dungeon_Savage_LimitTime);
        else if (name == "Dungeon_Savage_FreeTicket")
            integer(rules.Dungeon_Savage_FreeTicket);
        else if (name == "Dungeon_Phantom_FreeTicket")
            integer(rules.Dungeon_Phantom_FreeTicket);
        else if (name == "Dungeon_Well_LimitTime")
            real(rules.Dungeon_Well_LimitTime);
        else if (name == "Dungeon_Well_FreeTicket")
            integer(rules.Dungeon_Well_FreeTicket);
        else if (name == "Player_NameReset_Cost_Gem_Count")
            integer(rules.Player_NameReset_Cost_Gem_Count);
        else if (name == "Adfree_ShopProductID")
            for (int id : chart::BracketSplit(row.Text("Values"), chart::FastStringToInt))
                rules.Adfree_ShopProductID.push_back(id);
    }
}

}  // namespace Varnholt
