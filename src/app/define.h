#pragma once
// Game-wide constants, preference key names and the two process-wide flags; the game-rules chart
// replaces a few of the constants once it is loaded.

#include <string_view>
#include <vector>

#include "data/charts/game_rules.h"

namespace Varnholt {

class Define {
public:
    /// Width in world units of one background element: the single-precision value nearest 128/15.
    static constexpr float DefaultScreenInGameWidth = 128.0f / 15.0f;
    /// Preference key (integer, default 0) of the intro flag.
    static constexpr std::string_view FirstLoginKey = "FirstLogin";
    static constexpr int NickNameMinCount = 2;
    static constexpr int NickNameMaxCount = 12;
    static constexpr std::string_view WeaponAniResourceKey = "Morvaine_Weapon";
    /// {0} is the equipment id of the equipped weapon.
    static constexpr std::string_view WeaponResourceNameKey = "Morvaine_Weapon_{0}";
    static constexpr std::string_view PhantomWeaponNameKey = "Morvaine_Weapon_Costume_Phantom_00";
    static constexpr std::string_view PlayerSpriteResourceName = "Morvaine";
    static constexpr int PlayerSpriteVariationNumber = 1;
    static constexpr float MonsterSpawnPos = 10;
    static constexpr bool AwakeAutoMode = true;
    static constexpr std::string_view SystemChatName = "System";
    /// Seconds during which a repeated growth draw request is refused.
    static constexpr float ServerDelayShotTime = 0.5f;
    static constexpr float ServerDelayTime = 1.0f;
    static constexpr int AllySlotDefaultCount = 3;
    /// Turns a value stored in percent into a fraction.
    static constexpr double PerStatRecoverValue = 0.01;
    static constexpr std::string_view AutoBossChallengeModeKey = "AutoBossChallengeModeKey";
    // Older option keys and flags; the option toggles are stored under their own names instead.
    static constexpr std::string_view SoundBGOnKey = "SoundBGOnKey";
    static constexpr bool SoundBGOn = true;
    static constexpr std::string_view SoundFXOnKey = "SoundFXOnKey";
    static constexpr bool SoundBGOff = true;
    static constexpr std::string_view VisibleDamageFontKey = "VisibleDamageFontKey";
    static constexpr bool VisibleDamageFont = true;
    static constexpr std::string_view LowSpecModeKey = "LowSpecModeKey";
    static constexpr bool LowSpecMode = true;
    /// Preference key (integer, default -1) of the chosen language.
    static constexpr std::string_view DeviceLocalizeKey = "DeviceLocalizeKey";
    /// Prefix of the badge preference keys, followed by the entry's name.
    static constexpr std::string_view RedDotSaveKey = "RedDot_";

    /// Dialogs use the back-key stack once the in-game content has been entered; never reset.
    static inline bool EnableBackBtn = false;
    /// The player owns an ad-free package; never reset while the game runs.
    static inline bool IsAdFree = false;

    static constexpr double Skill_DamageSplash_1 = 0.5;
    /// Damage bonus (or malus) of an elemental advantage (or disadvantage).
    static constexpr double Skill_Element_Damage = 0.3;

    /// What the game-rules chart sets; the chart loader fills it (`ChartTargets::gameRules`), and until
    /// then it holds the built-in values. The members below are names for its fields.
    static inline GameRules Rules;
    static inline int& Skill_Promo_CostSameSkill_Count = Rules.Skill_Promo_CostSameSkill_Count;
    static inline int& FarmStage_OffReward_MaxTime = Rules.FarmStage_OffReward_MaxTime;
    static inline float& Dungeon_Savage_LimitTime = Rules.Dungeon_Savage_LimitTime;
    static inline int& Dungeon_Savage_FreeTicket = Rules.Dungeon_Savage_FreeTicket;
    static inline int& Dungeon_Phantom_FreeTicket = Rules.Dungeon_Phantom_FreeTicket;
    static inline float& Dungeon_Well_LimitTime = Rules.Dungeon_Well_LimitTime;
    static inline int& Dungeon_Well_FreeTicket = Rules.Dungeon_Well_FreeTicket;
    static inline int& Player_NameReset_Cost_Gem_Count = Rules.Player_NameReset_Cost_Gem_Count;
    static inline std::vector<int>& Adfree_ShopProductID = Rules.Adfree_ShopProductID;

    /// The rules and both flags back to their built-in values, as at start (a fresh application, or a test).
    static void Reset() {
        Rules = GameRules{};
        EnableBackBtn = false;
        IsAdFree = false;
    }
};

}  // namespace Varnholt
