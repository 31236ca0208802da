#pragma once
// Records that carry server replies, or the reward lists of one, to the dialogs that show them: the
// global reward popup, the gacha results and level rewards, and a dungeon sweep's rewards.

#include <string>
#include <vector>

#include "net/records/battle_records.h"
#include "net/records/growth_records.h"

namespace Varnholt::Event {

/// The reward popup's title and the three kinds of reward it lists.
struct GlobalRewardPopupMsg {
    std::string rewardtitle;
    std::vector<ItemResponseInfo_ServerData> pick_item_list;
    std::vector<SkillResponseInfo_ServerData> pick_skill_reward_list;
    std::vector<AllyResponseInfo_ServerData> pick_ally_reward_list;
};

/// A successful draw, sent once the reply has been applied to the player's state.
struct GachaResultList_EquipMsg {
    GachaEquipResponse gachaEquipResponse;
};
struct GachaResultList_SkillMsg {
    GachaSkillResponse gachaSkillResponse;
};
struct GachaResultList_AllyMsg {
    GachaAllyResponse gachaAllyResponse;
};
/// A claimed gacha level reward.
struct GachaRewardLevelUpMsg {
    GachaRewardLevelUpResponse gachaRewardLevelUpResponse;
};

/// What a dungeon sweep paid.
struct ShowDungeonSweepRewardMsg {
    std::vector<ItemResponseInfo_ServerData> pick_item_list;
};

}  // namespace Varnholt::Event
