#pragma once
// The names the game shares with its server: preference keys, response header names, the default
// address and every endpoint path, relative to the server's base address.

#include <array>
#include <string_view>

namespace Varnholt {

struct OrvServer_Define {
    static constexpr std::string_view DevPlayerUidKey = "player_uidKey";
    static constexpr std::string_view Dev_DB_Init_VersionKey = "DEV_DB_INIT_VERSIONKey";
    /// Both the response header with the server's chart version and the key of the cached one.
    static constexpr std::string_view Chart_VersionKey = "chart_version";
    static constexpr std::string_view Server_Utc_TimestampKey = "server_utc_timestamp";
    static constexpr std::string_view Server_TimestampKey = "server_timestamp";
    static constexpr std::string_view SaveLastOnLineTimeKey = "SaveLastOnLineTime";
    static constexpr std::string_view SavedPlayTimeKey = "SavedPlayTime";
    static constexpr std::string_view SavedPlayTime_InitTimeStampKey = "SavedPlayTimeInitTimeStamp";
    static constexpr std::string_view SavedRepeatPlayTimeKey = "SavedRepeatPlayTime";
    static constexpr std::string_view SaveCurrentSkillDeckKey = "SaveCurrentSkillDeck";
    static constexpr std::string_view SaveCurrentAllyDeckKey = "SaveCurrentAllyDeck";

    /// Defaults of the address that the build environment may replace (see ServerAddress).
    static constexpr std::string_view ServerPort = "3013";
    /// The port goes in place of "{0}".
    static constexpr std::string_view ServerURL = "http://127.0.0.1:{0}/";

    // Endpoint paths. The knight-equipment query shares its path with the knight query.
    static constexpr std::string_view API_Player_Auth = "api/v1/player-auth";
    static constexpr std::string_view API_Player_Chat_Block = "api/v1/player-chat-block";
    static constexpr std::string_view API_Player_Chat_UnBlock = "api/v1/player-chat-unblock";
    static constexpr std::string_view API_Player_Create = "api/v1/player-create";
    static constexpr std::string_view API_Player_Get_All = "api/v1/player-get-all";
    static constexpr std::string_view API_Player_Knight_Create = "api/v1/player-knight-create";
    static constexpr std::string_view API_Player_Leave = "api/v1/player-leave";
    static constexpr std::string_view API_Player_Set_Name = "api/v1/player-set-name";
    static constexpr std::string_view API_Player_Paid_Set_Name = "api/v1/player-paid-set-name";
    static constexpr std::string_view API_Login = "api/v1/login";
    static constexpr std::string_view API_Knight_Create = "api/v1/knight-create";
    static constexpr std::string_view API_Knight_Get_All = "api/v1/knight-get-all";
    static constexpr std::string_view API_Knight_Training = "api/v1/knight-training";
    static constexpr std::string_view API_Knight_Enhance = "api/v1/knight-enhance";
    static constexpr std::string_view API_Knight_Enhance_Init = "api/v1/knight-enhance-init";
    static constexpr std::string_view API_Knight_Promo = "api/v1/knight-promo";
    static constexpr std::string_view API_Knight_Promo_Ability_Deck_Choice = "api/v1/knight-promo-ability-deck-choice";
    static constexpr std::string_view API_Knight_Promo_Ability_Gacha = "api/v1/knight-promo-ability-gacha";
    static constexpr std::string_view API_Buff_Ad_Set = "api/v1/buff-ad-set";
    static constexpr std::string_view API_Battle_Get_All = "api/v1/battle-get-all";
    static constexpr std::string_view API_Battle_Farm_Start = "api/v1/battle-farm-start";
    static constexpr std::string_view API_Battle_Farm_Reward_Monster = "api/v1/battle-farm-reward-monster";
    static constexpr std::string_view API_Battle_Farm_Finish = "api/v1/battle-farm-finish";
    static constexpr std::string_view API_Dungeon_Savage_Battle_Start = "api/v1/dungeon-savage-battle-start";
    static constexpr std::string_view API_Dungeon_Savage_Battle_Finish = "api/v1/dungeon-savage-battle-finish";
    static constexpr std::string_view API_Dungeon_Savage_Battle_Sweep = "api/v1/dungeon-savage-battle-sweep";
    static constexpr std::string_view API_Dungeon_Phantom_Battle_Start = "api/v1/dungeon-phantom-battle-start";
    static constexpr std::string_view API_Dungeon_Phantom_Battle_Finish = "api/v1/dungeon-phantom-battle-finish";
    static constexpr std::string_view API_Dungeon_Phantom_Battle_Sweep = "api/v1/dungeon-phantom-battle-sweep";
    static constexpr std::string_view API_Dungeon_Bounty_Battle_Start = "api/v1/dungeon-bounty-battle-start";
    static constexpr std::string_view API_Dungeon_Bounty_Battle_Finish = "api/v1/dungeon-bounty-battle-finish";
    static constexpr std::string_view API_Dungeon_Well_Battle_Start = "api/v1/dungeon-well-battle-start";
    static constexpr std::string_view API_Dungeon_Well_Battle_Finish = "api/v1/dungeon-well-battle-finish";
    static constexpr std::string_view API_Dungeon_Well_Battle_Sweep = "api/v1/dungeon-well-battle-sweep";
    static constexpr std::string_view API_Gacha_Equip = "api/v1/gacha-equip";
    static constexpr std::string_view API_Gacha_Skill = "api/v1/gacha-skill";
    static constexpr std::string_view API_Gacha_Ally = "api/v1/gacha-ally";
    static constexpr std::string_view API_Gacha_Reward_LevelUp = "api/v1/gacha-reward-levelup";
    static constexpr std::string_view API_Knight_Equip_Set = "api/v1/knight-equip-set";
    static constexpr std::string_view API_Knight_Equip_UnSet = "api/v1/knight-equip-unset";
    static constexpr std::string_view API_Knight_Equip_Get_All = "api/v1/knight-get-all";
    static constexpr std::string_view API_Equip_Reward_First = "api/v1/equip-reward-first";
    static constexpr std::string_view API_Equip_Combine = "api/v1/equip-combine";
    static constexpr std::string_view API_Equip_Combine_Batch = "api/v1/equip-combine-batch";
    static constexpr std::string_view API_Equip_Enhance = "api/v1/equip-enhance";
    static constexpr std::string_view API_Equip_Collection_Get = "api/v1/equip-collection-get";
    static constexpr std::string_view API_Equip_Collection_Set = "api/v1/equip-collection-set";
    static constexpr std::string_view API_Player_Access_Time_Set = "api/v1/player-access-time-set";
    static constexpr std::string_view API_Offline_Reward = "api/v2/offline-reward";
    static constexpr std::string_view API_Knight_Skill_Slot_Open = "api/v1/knight-skill-slot-open";
    static constexpr std::string_view API_Knight_Skill_Slot_Set = "api/v1/knight-skill-slot-set";
    static constexpr std::string_view API_Knight_Skill_Slot_UnSet = "api/v1/knight-skill-slot-unset";
    static constexpr std::string_view API_Skill_Enhance = "api/v1/skill-enhance";
    static constexpr std::string_view API_Skill_Combine = "api/v1/skill-combine";
    static constexpr std::string_view API_Knight_Ally_Slot_Open = "api/v1/knight-ally-slot-open";
    static constexpr std::string_view API_Knight_Ally_Slot_Set = "api/v1/knight-ally-slot-set";
    static constexpr std::string_view API_Knight_Ally_Slot_UnSet = "api/v1/knight-ally-slot-unset";
    static constexpr std::string_view API_Ally_Enhance = "api/v1/ally-enhance";
    static constexpr std::string_view API_Ally_Party_Reward = "api/v1/ally-party-reward";
    static constexpr std::string_view API_Quest_Get_All = "api/v1/quest-get-all";
    static constexpr std::string_view API_Quest_Proceed = "api/v1/quest-proceed";
    static constexpr std::string_view API_Quest_Reward = "api/v1/quest-reward";
    static constexpr std::string_view API_Mail_Get_All = "api/v1/mail-get-all";
    static constexpr std::string_view API_Mail_Receive_All = "api/v1/mail-receive-all";
    static constexpr std::string_view API_Mail_Receive = "api/v1/mail-receive";
    static constexpr std::string_view API_Pass_Free_Reward_Receive = "api/v1/pass-free-reward-receive";
    static constexpr std::string_view API_Pass_Paid_Reward_Receive = "api/v1/pass-paid-reward-receive";
    static constexpr std::string_view API_Pass_Free_Paid_Reward_Receive_All =
        "api/v1/pass-free-paid-reward-receive-all";
    static constexpr std::string_view API_Shop_Product_Purchase_Get_All = "api/v1/shop-product-purchase-get-all";
    static constexpr std::string_view API_Shop_Product_Purchase = "api/v1/shop-product-purchase";
    static constexpr std::string_view Admin_Chart_Version_Get = "admin/v1/chart-version-get";
    static constexpr std::string_view Admin_Cdn_Address_Get = "admin/v1/cdn-address-get";
    static constexpr std::string_view Cheat_Cheat_Currency_Set = "cheat/v1/cheat-currency-set";
    static constexpr std::string_view Cheat_Cheat_Item_Set = "cheat/v1/cheat-item-set";
    static constexpr std::string_view Cheat_Cheat_Knight_Exp_Add = "cheat/v1/cheat-knight-exp-add";

    /// Every path constant in declaration order (75 names, 74 distinct paths).
    static constexpr std::array<std::string_view, 75> AllPaths = {
        API_Player_Auth,
        API_Player_Chat_Block,
        API_Player_Chat_UnBlock,
        API_Player_Create,
        API_Player_Get_All,
        API_Player_Knight_Create,
        API_Player_Leave,
        API_Player_Set_Name,
        API_Player_Paid_Set_Name,
        API_Login,
        API_Knight_Create,
        API_Knight_Get_All,
        API_Knight_Training,
        API_Knight_Enhance,
        API_Knight_Enhance_Init,
        API_Knight_Promo,
        API_Knight_Promo_Ability_Deck_Choice,
        API_Knight_Promo_Ability_Gacha,
        API_Buff_Ad_Set,
        API_Battle_Get_All,
        API_Battle_Farm_Start,
        API_Battle_Farm_Reward_Monster,
        API_Battle_Farm_Finish,
        API_Dungeon_Savage_Battle_Start,
        API_Dungeon_Savage_Battle_Finish,
        API_Dungeon_Savage_Battle_Sweep,
        API_Dungeon_Phantom_Battle_Start,
        API_Dungeon_Phantom_Battle_Finish,
        API_Dungeon_Phantom_Battle_Sweep,
        API_Dungeon_Bounty_Battle_Start,
        API_Dungeon_Bounty_Battle_Finish,
        API_Dungeon_Well_Battle_Start,
        API_Dungeon_Well_Battle_Finish,
        API_Dungeon_Well_Battle_Sweep,
        API_Gacha_Equip,
        API_Gacha_Skill,
        API_Gacha_Ally,
        API_Gacha_Reward_LevelUp,
        API_Knight_Equip_Set,
        API_Knight_Equip_UnSet,
        API_Knight_Equip_Get_All,
        API_Equip_Reward_First,
        API_Equip_Combine,
        API_Equip_Combine_Batch,
        API_Equip_Enhance,
        API_Equip_Collection_Get,
        API_Equip_Collection_Set,
        API_Player_Access_Time_Set,
        API_Offline_Reward,
        API_Knight_Skill_Slot_Open,
        API_Knight_Skill_Slot_Set,
        API_Knight_Skill_Slot_UnSet,
        API_Skill_Enhance,
        API_Skill_Combine,
        API_Knight_Ally_Slot_Open,
        API_Knight_Ally_Slot_Set,
        API_Knight_Ally_Slot_UnSet,
        API_Ally_Enhance,
        API_Ally_Party_Reward,
        API_Quest_Get_All,
        API_Quest_Proceed,
        API_Quest_Reward,
        API_Mail_Get_All,
        API_Mail_Receive_All,
        API_Mail_Receive,
        API_Pass_Free_Reward_Receive,
        API_Pass_Paid_Reward_Receive,
        API_Pass_Free_Paid_Reward_Receive_All,
        API_Shop_Product_Purchase_Get_All,
        API_Shop_Product_Purchase,
        Admin_Chart_Version_Get,
        Admin_Cdn_Address_Get,
        Cheat_Cheat_Currency_Set,
        Cheat_Cheat_Item_Set,
        Cheat_Cheat_Knight_Exp_Add,
    };
};

}  // namespace Varnholt
