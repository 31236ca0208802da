/*
 * Expands one macro list into a struct of named path constants and into a table of name and path
 * pairs, then derives from that table the paths without repeats. All of it is computed at compile
 * time, so nothing runs at start-up and the parts cannot drift from each other. Declaration order
 * is kept throughout. No path begins with a slash, so the join with the base address has to
 * provide it. A new entry means raising the checked number of constants and, if its path is new,
 * `kEndpointPathCount` as well.
 */
#pragma once
// The game server's endpoint paths, relative to its base address. The client's path constants are built
// from this list, and the server routes by it, so a path is spelled once.

#include <array>
#include <cstddef>
#include <string_view>

// Every path constant in declaration order, as X(name, path). The knight-equipment query's constant shares
// the knight query's path, so 75 constants hold 74 paths.
#define VARNHOLT_ENDPOINT_PATHS(X)                                                       \
    X(API_Player_Auth, "api/v1/player-auth")                                             \
    X(API_Player_Chat_Block, "api/v1/player-chat-block")                                 \
    X(API_Player_Chat_UnBlock, "api/v1/player-chat-unblock")                             \
    X(API_Player_Create, "api/v1/player-create")                                         \
    X(API_Player_Get_All, "api/v1/player-get-all")                                       \
    X(API_Player_Knight_Create, "api/v1/player-knight-create")                           \
    X(API_Player_Leave, "api/v1/player-leave")                                           \
    X(API_Player_Set_Name, "api/v1/player-set-name")                                     \
    X(API_Player_Paid_Set_Name, "api/v1/player-paid-set-name")                           \
    X(API_Login, "api/v1/login")                                                         \
    X(API_Knight_Create, "api/v1/knight-create")                                         \
    X(API_Knight_Get_All, "api/v1/knight-get-all")                                       \
    X(API_Knight_Training, "api/v1/knight-training")                                     \
    X(API_Knight_Enhance, "api/v1/knight-enhance")                                       \
    X(API_Knight_Enhance_Init, "api/v1/knight-enhance-init")                             \
    X(API_Knight_Promo, "api/v1/knight-promo")                                           \
    X(API_Knight_Promo_Ability_Deck_Choice, "api/v1/knight-promo-ability-deck-choice")   \
    X(API_Knight_Promo_Ability_Gacha, "api/v1/knight-promo-ability-gacha")               \
    X(API_Buff_Ad_Set, "api/v1/buff-ad-set")                                             \
    X(API_Battle_Get_All, "api/v1/battle-get-all")                                       \
    X(API_Battle_Farm_Start, "api/v1/battle-farm-start")                                 \
    X(API_Battle_Farm_Reward_Monster, "api/v1/battle-farm-reward-monster")               \
    X(API_Battle_Farm_Finish, "api/v1/battle-farm-finish")                               \
    X(API_Dungeon_Savage_Battle_Start, "api/v1/dungeon-savage-battle-start")             \
    X(API_Dungeon_Savage_Battle_Finish, "api/v1/dungeon-savage-battle-finish")           \
    X(API_Dungeon_Savage_Battle_Sweep, "api/v1/dungeon-savage-battle-sweep")             \
    X(API_Dungeon_Phantom_Battle_Start, "api/v1/dungeon-phantom-battle-start")           \
    X(API_Dungeon_Phantom_Battle_Finish, "api/v1/dungeon-phantom-battle-finish")         \
    X(API_Dungeon_Phantom_Battle_Sweep, "api/v1/dungeon-phantom-battle-sweep")           \
    X(API_Dungeon_Bounty_Battle_Start, "api/v1/dungeon-bounty-battle-start")             \
    X(API_Dungeon_Bounty_Battle_Finish, "api/v1/dungeon-bounty-battle-finish")           \
    X(API_Dungeon_Well_Battle_Start, "api/v1/dungeon-well-battle-start")                 \
    X(API_Dungeon_Well_Battle_Finish, "api/v1/dungeon-well-battle-finish")               \
    X(API_Dungeon_Well_Battle_Sweep, "api/v1/dungeon-well-battle-sweep")                 \
    X(API_Gacha_Equip, "api/v1/gacha-equip")                                             \
    X(API_Gacha_Skill, "api/v1/gacha-skill")                                             \
    X(API_Gacha_Ally, "api/v1/gacha-ally")                                               \
    X(API_Gacha_Reward_LevelUp, "api/v1/gacha-reward-levelup")                           \
    X(API_Knight_Equip_Set, "api/v1/knight-equip-set")                                   \
    X(API_Knight_Equip_UnSet, "api/v1/knight-equip-unset")                               \
    X(API_Knight_Equip_Get_All, "api/v1/knight-get-all")                                 \
    X(API_Equip_Reward_First, "api/v1/equip-reward-first")                               \
    X(API_Equip_Combine, "api/v1/equip-combine")                                         \
    X(API_Equip_Combine_Batch, "api/v1/equip-combine-batch")                             \
    X(API_Equip_Enhance, "api/v1/equip-enhance")                                         \
    X(API_Equip_Collection_Get, "api/v1/equip-collection-get")                           \
    X(API_Equip_Collection_Set, "api/v1/equip-collection-set")                           \
    X(API_Player_Access_Time_Set, "api/v1/player-access-time-set")                       \
    X(API_Offline_Reward, "api/v2/offline-reward")                                       \
    X(API_Knight_Skill_Slot_Open, "api/v1/knight-skill-slot-open")                       \
    X(API_Knight_Skill_Slot_Set, "api/v1/knight-skill-slot-set")                         \
    X(API_Knight_Skill_Slot_UnSet, "api/v1/knight-skill-slot-unset")                     \
    X(API_Skill_Enhance, "api/v1/skill-enhance")                                         \
    X(API_Skill_Combine, "api/v1/skill-combine")                                         \
    X(API_Knight_Ally_Slot_Open, "api/v1/knight-ally-slot-open")                         \
    X(API_Knight_Ally_Slot_Set, "api/v1/knight-ally-slot-set")                           \
    X(API_Knight_Ally_Slot_UnSet, "api/v1/knight-ally-slot-unset")                       \
    X(API_Ally_Enhance, "api/v1/ally-enhance")                                           \
    X(API_Ally_Party_Reward, "api/v1/ally-party-reward")                                 \
    X(API_Quest_Get_All, "api/v1/quest-get-all")                                         \
    X(API_Quest_Proceed, "api/v1/quest-proceed")                                         \
    X(API_Quest_Reward, "api/v1/quest-reward")                                           \
    X(API_Mail_Get_All, "api/v1/mail-get-all")                                           \
    X(API_Mail_Receive_All, "api/v1/mail-receive-all")                                   \
    X(API_Mail_Receive, "api/v1/mail-receive")                                           \
    X(API_Pass_Free_Reward_Receive, "api/v1/pass-free-reward-receive")                   \
    X(API_Pass_Paid_Reward_Receive, "api/v1/pass-paid-reward-receive")                   \
    X(API_Pass_Free_Paid_Reward_Receive_All, "api/v1/pass-free-paid-reward-receive-all") \
    X(API_Shop_Product_Purchase_Get_All, "api/v1/shop-product-purchase-get-all")         \
    X(API_Shop_Product_Purchase, "api/v1/shop-product-purchase")                         \
    X(Admin_Chart_Version_Get, "admin/v1/chart-version-get")                             \
    X(Admin_Cdn_Address_Get, "admin/v1/cdn-address-get")                                 \
    X(Cheat_Cheat_Currency_Set, "cheat/v1/cheat-currency-set")                           \
    X(Cheat_Cheat_Item_Set, "cheat/v1/cheat-item-set")                                   \
    X(Cheat_Cheat_Knight_Exp_Add, "cheat/v1/cheat-knight-exp-add")

namespace Varnholt {

/// The endpoint paths by constant name: `EndpointPaths::API_Login` is "api/v1/login".
struct EndpointPaths {
// Turns one list entry into one member, using the first argument as an identifier and the second
// as its value. A static constexpr member is implicitly inline, so several source files can
// include this header without a separate definition. The macro is undefined right after use to
// keep it out of the including files.
#define VARNHOLT_ENDPOINT_PATH(name, path) static constexpr std::string_view name = path;
    // Using a constant name twice in the list fails here as a redeclared member, while using a
    // path twice is allowed.
    VARNHOLT_ENDPOINT_PATHS(VARNHOLT_ENDPOINT_PATH)
#undef VARNHOLT_ENDPOINT_PATH
};

/// One path constant: its name and its path.
struct EndpointConstant {
    // The constant's identifier as text, made with the `#` operator: the login entry gives
    // "API_Login". Both views point at string literals, which live as long as the program, so
    // copies of them stay valid.
    std::string_view name;
    std::string_view path;
};

/// Every path constant in declaration order.
inline constexpr std::array kEndpointConstants{
#define VARNHOLT_ENDPOINT_ENTRY(name, path) EndpointConstant{#name, path},
    VARNHOLT_ENDPOINT_PATHS(VARNHOLT_ENDPOINT_ENTRY)
#undef VARNHOLT_ENDPOINT_ENTRY
};

// Written by hand because `DistinctPaths` needs the array size in its return type before it has
// counted anything. The function then proves the number: 75 constants minus the one shared path
// gives 74.
inline constexpr std::size_t kEndpointPathCount = 74;

namespace endpoint_detail {
// Copies the table's paths in order and skips those already taken. For example,
// `API_Knight_Get_All` is the 12th constant and goes to index 11. `API_Knight_Equip_Get_All` is
// the 41st and has the same path, so it is skipped with `count` at 40, and
// `API_Equip_Reward_First` takes index 40. The last constant lands at index 73 and leaves `count`
// at 74.
constexpr std::array<std::string_view, kEndpointPathCount> DistinctPaths() {
    // Starts as empty views. None can survive into the result, because the function returns only
    // when `count` has reached the full size.
    std::array<std::string_view, kEndpointPathCount> paths{};
    std::size_t count = 0;
    for (const EndpointConstant& constant : kEndpointConstants) {
        bool seen = false;
        // Looks only at the filled part, below `count`. The empty views behind it are not
        // compared. The search is quadratic, which costs build time only and is small for a list
        // of this length.
        for (std::size_t i = 0; i < count; ++i) seen = seen || paths[i] == constant.path;
        // Skipping before the size check matters: a repeated path that follows the 74th distinct
        // one must not be taken for an overflow.
        if (seen) continue;
        // Evaluated at compile time: a list with another number of paths stops the build here.
        if (count == kEndpointPathCount) throw "more endpoint paths than kEndpointPathCount";
        // The check above keeps this index in range, so the highest slot written is 73.
        paths[count++] = constant.path;
    }
    // Catches the opposite case, such as an entry removed from the list or a path edited into a
    // copy of another. Reaching a throw means the result is no constant expression, and the
    // constexpr variable below then fails to compile.
    if (count != kEndpointPathCount) throw "fewer endpoint paths than kEndpointPathCount";
    return paths;
}
}  // namespace endpoint_detail

/// Each different path once, in declaration order: what the server serves.
inline constexpr std::array<std::string_view, kEndpointPathCount> kEndpointPaths = endpoint_detail::DistinctPaths();

// Guards the number of constants, which the distinct count cannot do: one more constant with an
// already listed path would leave 74 paths and pass the function's checks, but it makes 76
// constants and stops here.
static_assert(kEndpointConstants.size() == 75);

}  // namespace Varnholt
