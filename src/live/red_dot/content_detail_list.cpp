/*
 * Turns badge kinds into text and text back into kinds, with one table serving both directions. A
 * kind missing from the table is written as its decimal number, and the parser accepts such a
 * number, so the text of every kind can be read back. RedDotManager builds its preference keys
 * from this text, so changing a name here leaves the state stored under the old key unread.
 */
#include "live/red_dot/content_detail_list.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "base/parse_number.h"

namespace Varnholt {

namespace {

using Entry = std::pair<ContentDetailList, std::string_view>;
using K = ContentDetailList;

// Both lookups walk the table from the top and take the first match, so order matters only for
// duplicates. An enumerator added to the header needs an entry here, or its text becomes a number
// and its name is not recognised.
constexpr std::array kNames{
    Entry{K::None, "None"},
    Entry{K::Character, "Character"},
    Entry{K::CharacterTraining, "CharacterTraining"},
    Entry{K::CharacterEnhance, "CharacterEnhance"},
    Entry{K::CharacterPromo, "CharacterPromo"},
    Entry{K::CharacterPromoAbility, "CharacterPromoAbility"},
    Entry{K::Skill, "Skill"},
    Entry{K::SkillDetail, "SkillDetail"},
    Entry{K::SkillCombine, "SkillCombine"},
    Entry{K::Equipment, "Equipment"},
    Entry{K::EquipmentView, "EquipmentView"},
    Entry{K::EquipmentViewSword, "EquipmentViewSword"},
    Entry{K::EquipmentViewArmor, "EquipmentViewArmor"},
    Entry{K::EquipmentViewHelmet, "EquipmentViewHelmet"},
    Entry{K::EquipmentViewGloves, "EquipmentViewGloves"},
    Entry{K::EquipmentViewShoes, "EquipmentViewShoes"},
    Entry{K::EquipmentViewRing, "EquipmentViewRing"},
    Entry{K::EquipmentSet, "EquipmentSet"},
    Entry{K::Ally, "Ally"},
    Entry{K::AllyDetail, "AllyDetail"},
    Entry{K::AllyParty, "AllyParty"},
    Entry{K::Dungeon, "Dungeon"},
    Entry{K::DungeonPhantom, "DungeonPhantom"},
    Entry{K::DungeonSavage, "DungeonSavage"},
    Entry{K::DungeonWell, "DungeonWell"},
    Entry{K::DungeonBounty, "DungeonBounty"},
    Entry{K::Store, "Store"},
    Entry{K::StorePackage, "StorePackage"},
    Entry{K::StoreGem, "StoreGem"},
    Entry{K::StoreMileage, "StoreMileage"},
    Entry{K::Post, "Post"},
    Entry{K::PostNormal, "PostNormal"},
    Entry{K::PostShop, "PostShop"},
    Entry{K::Gacha, "Gacha"},
    Entry{K::GachaSword, "GachaSword"},
    Entry{K::GachaArmor, "GachaArmor"},
    Entry{K::GachaHelmet, "GachaHelmet"},
    Entry{K::GachaGloves, "GachaGloves"},
    Entry{K::GachaShoes, "GachaShoes"},
    Entry{K::GachaRing, "GachaRing"},
    Entry{K::GachaSkill, "GachaSkill"},
    Entry{K::GachaAlly, "GachaAlly"},
    Entry{K::Pass, "Pass"},
    Entry{K::PassLogin, "PassLogin"},
    Entry{K::PassPlayTime, "PassPlayTime"},
    Entry{K::PassCharLevelUp, "PassCharLevelUp"},
    Entry{K::PassBestStageUpdate, "PassBestStageUpdate"},
    Entry{K::PassMonsterClear, "PassMonsterClear"},
    Entry{K::AdBuff, "AdBuff"},
    Entry{K::AdBuffATK, "AdBuffATK"},
    Entry{K::AdBuffHP, "AdBuffHP"},
    Entry{K::AdBuffEXP, "AdBuffEXP"},
    Entry{K::AdBuffGold, "AdBuffGold"},
};

}  // namespace

// The view points at a string literal of the table, so it stays valid for the whole run.
std::string_view ContentDetailListName(ContentDetailList kind) {
    for (const auto& [value, name] : kNames)
        if (value == kind) return name;
    return {};
}

std::string ContentDetailListText(ContentDetailList kind) {
    std::string_view name = ContentDetailListName(kind);
    if (!name.empty()) return std::string(name);
    // A value of 250 has no entry and becomes "250".
    return fmt::format("{}", static_cast<std::int32_t>(kind));
}

// Names are compared exactly, including case, and are tried before numbers.
std::optional<ContentDetailList> ParseContentDetailList(std::string_view text) {
    for (const auto& [value, name] : kNames)
        if (name == text) return value;
    // The number is not checked against the list: "101" gives CharacterTraining, while "250" gives
    // a kind without a name. Callers that need a listed kind must check for one.
    if (std::optional<std::int32_t> number = base::ParseInt(text)) return static_cast<ContentDetailList>(*number);
    return std::nullopt;
}

}  // namespace Varnholt
