#pragma once
// What the gacha state asks of the parts of the game around it: the wallet, the three collections,
// the quests and the tutorial guide, the badges and analytics. Each is a plain function that its owner
// sets, named as the call it stands for; one left unset is skipped (or answers the neutral value given
// here), so the gacha state works on its own in tests and before those parts exist.

#include <functional>
#include <string>
#include <vector>

namespace Varnholt {

struct PlayerCurrencyInfo_ServerData;
struct ItemResponseInfo_ServerData;
struct EquipDataInfo_ServerData;
struct SkillInfo_ServerData;
struct AllyInfo_ServerData;
struct QuestInfo_ServerData;

/// The fields of the draw event of analytics.
struct GachaLogEvent {
    int type = 0;
    int gacha_lv = 1;
    std::string instance;
    int count = 0;
    int skip_flag = 0;
    int used_type = 0;
    double former_quan = 0;
    double used_quan = 0;
    double keep_quan = 0;
    std::vector<int> reward_type;
    std::vector<int> before_quan;
    std::vector<int> reward_quan;
    std::vector<int> after_quan;
};

/// The fields of the level-reward event of analytics.
struct GachaBonusLogEvent {
    int gacha_lv = 0;
    int type = 0;
    std::vector<int> reward_type;
    std::vector<int> before_quan;
    std::vector<int> reward_quan;
    std::vector<int> after_quan;
};

struct GachaLinks {
    /// The wallet amount of an item id; -1 for an id that no item row defines. Unset: 0.
    std::function<double(int itemId)> GetGoodsAmount;
    std::function<void(const std::vector<PlayerCurrencyInfo_ServerData>&)> SetCurrencyDatas;
    /// Sets wallet amounts from item records that carry the new totals.
    std::function<void(const std::vector<ItemResponseInfo_ServerData>&)> SetItemDatas;

    std::function<void(const std::vector<EquipDataInfo_ServerData>&)> RefreshEquipInfo;
    std::function<void(const std::vector<SkillInfo_ServerData>&)> RefreshSkillDataInfo;
    std::function<void(const std::vector<AllyInfo_ServerData>&)> RefreshAllyDataInfo;
    /// How many of an equipment, skill or ally the player owns; 0 when none. Unset: 0.
    std::function<int(int equipId)> GetEquipCount;
    std::function<int(int skillId)> GetSkillCount;
    std::function<int(int allyId)> GetAllyCount;

    std::function<void(const std::vector<QuestInfo_ServerData>&)> RefreshQuestInfo;
    /// The sub type of the guide's current quest. Unset: none (0).
    std::function<int()> GetGuideQuestSubTypeNameEnum;
    std::function<void(int count)> AddGuideCount;

    /// Raises or clears a badge entry.
    std::function<void(int entry, bool on)> SetRedDot;

    std::function<void()> SendAdGachaEvent;
    std::function<void(const GachaLogEvent&)> SendLog_GachaEvent;
    std::function<void(const GachaBonusLogEvent&)> SendLog_Gacha_BonusEvent;
};

}  // namespace Varnholt
