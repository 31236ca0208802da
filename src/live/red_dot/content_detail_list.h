#pragma once
// The badge kinds: one value per thing on a screen that can call for the player's look, grouped by
// hundreds per content area, the round hundred naming the area itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Varnholt {

enum class ContentDetailList : std::int32_t {
    None = 0,
    Character = 100,
    CharacterTraining = 101,
    CharacterEnhance = 102,
    CharacterPromo = 103,
    CharacterPromoAbility = 104,
    Skill = 200,
    SkillDetail = 201,
    SkillCombine = 202,
    Equipment = 300,
    EquipmentView = 301,
    EquipmentViewSword = 302,
    EquipmentViewArmor = 303,
    EquipmentViewHelmet = 304,
    EquipmentViewGloves = 305,
    EquipmentViewShoes = 306,
    EquipmentViewRing = 307,
    EquipmentSet = 308,
    Ally = 400,
    AllyDetail = 401,
    AllyParty = 402,
    Dungeon = 500,
    DungeonPhantom = 501,
    DungeonSavage = 502,
    DungeonWell = 503,
    DungeonBounty = 504,
    Store = 600,
    StorePackage = 601,
    StoreGem = 602,
    StoreMileage = 603,
    Post = 700,
    PostNormal = 701,
    PostShop = 702,
    Gacha = 800,
    GachaSword = 801,
    GachaArmor = 802,
    GachaHelmet = 803,
    GachaGloves = 804,
    GachaShoes = 805,
    GachaRing = 806,
    GachaSkill = 807,
    GachaAlly = 808,
    Pass = 900,
    PassLogin = 901,
    PassPlayTime = 902,
    PassCharLevelUp = 903,
    PassBestStageUpdate = 904,
    PassMonsterClear = 905,
    AdBuff = 1000,
    AdBuffATK = 1001,
    AdBuffHP = 1002,
    AdBuffEXP = 1003,
    AdBuffGold = 1004,
};

// The list is longer than one description macro takes, so its names are kept in a table of their own.

/// The enumerator's name; "" for a value outside the list.
std::string_view ContentDetailListName(ContentDetailList kind);
/// The name, or the decimal number for a value outside the list.
std::string ContentDetailListText(ContentDetailList kind);
/// The kind of that name or decimal number; nothing for any other text.
std::optional<ContentDetailList> ParseContentDetailList(std::string_view text);

}  // namespace Varnholt
