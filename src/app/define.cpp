/*
 * Sets game-wide rule values from pairs of name and text, and puts the built-in values back.
 * SetGameRule tries the integer rules, then the two float limits, then the product id list, and
 * tells whether it knew the name. The values are shared by the whole process, so a change lasts
 * until it is overwritten or Reset runs.
 */
#include "app/define.h"

#include "app/util/string_extensions.h"

#include <string>

namespace Varnholt {

namespace {

// The product id list drops the brackets and reads every piece digit by digit, empty ones as 0.
void AppendProductIds(std::string_view value, std::vector<int>& ids) {
    std::string text;
    for (char c : value)
        if (c != '[' && c != ']') text += c;
    std::string_view rest = text;
    while (true) {
        std::size_t comma = rest.find(',');
        // Without a comma the whole rest is the last piece. "[101,102]" gives 101 and 102, "5,"
        // gives 5 and 0, and "[]" gives a single 0.
        ids.push_back(StringExtensions::FastStringToInt(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace

bool Define::SetGameRule(std::string_view name, std::string_view value) {
    struct IntRule {
        std::string_view name;
        int* member;
    };
    // Names must match exactly, case included; a further integer rule needs only a row here and
    // its line in Reset.
    const IntRule intRules[] = {
        {"Skill_Promo_CostSameSkill_Count", &Skill_Promo_CostSameSkill_Count},
        {"FarmStage_OffReward_MaxTime", &FarmStage_OffReward_MaxTime},
        {"Dungeon_Savage_FreeTicket", &Dungeon_Savage_FreeTicket},
        {"Dungeon_Phantom_FreeTicket", &Dungeon_Phantom_FreeTicket},
        {"Dungeon_Well_FreeTicket", &Dungeon_Well_FreeTicket},
        {"Player_NameReset_Cost_Gem_Count", &Player_NameReset_Cost_Gem_Count},
    };
    for (const IntRule& rule : intRules)
        if (rule.name == name) {
            *rule.member = StringExtensions::ToInt(value);
            // True means the name is known; it says nothing about whether the text was a proper
            // number.
            return true;
        }
    if (name == "Dungeon_Savage_LimitTime") {
        Dungeon_Savage_LimitTime = StringExtensions::ToFloat(value);
        return true;
    }
    if (name == "Dungeon_Well_LimitTime") {
        Dungeon_Well_LimitTime = StringExtensions::ToFloat(value);
        return true;
    }
    if (name == "Adfree_ShopProductID") {
        // The ids are added behind those already in the list, which Reset empties.
        AppendProductIds(value, Adfree_ShopProductID);
        return true;
    }
    return false;
}

void Define::Reset() {
    EnableBackBtn = false;
    IsAdFree = false;
    Skill_Promo_CostSameSkill_Count = 5;
    FarmStage_OffReward_MaxTime = 43200;
    Dungeon_Savage_LimitTime = 30;
    Dungeon_Savage_FreeTicket = 3;
    Dungeon_Phantom_FreeTicket = 3;
    Dungeon_Well_LimitTime = 60;
    Dungeon_Well_FreeTicket = 3;
    Player_NameReset_Cost_Gem_Count = 1000;
    Adfree_ShopProductID.clear();
}

}  // namespace Varnholt
