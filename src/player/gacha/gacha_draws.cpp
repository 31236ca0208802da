// The draws and level-reward claims of the gacha state, and their answers.

#include <algorithm>
#include <type_traits>

#include "app/define.h"
#include "base/number_format.h"
#include "data/charts/gacha_local_chart.h"
#include "engine/core/application.h"
#include "net/orv_server_manager.h"
#include "player/gacha/gacha_data_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

namespace {
// Sends draws and level-reward claims to the server and applies the answers. PlayGacha remembers
// the cost row and blocks further draws, and each kind's response handler passes its pick list to
// ApplyDraw. GetLvGachaReward and its response do the same for claims, under a flag of their own.
// Both answers follow one order: count what is owned, store the server's lists, send the result
// message, count again and log the difference. They share the four reward lists as scratch space,
// so each clears them before use.
int PickId(const GachaEquipData& pick) { return pick.EquipID; }
int PickId(const GachaSkillData& pick) { return pick.SkillID; }
int PickId(const GachaAllyData& pick) { return pick.AllyID; }

/// The guide's quest sub types that count draws of each kind.
constexpr int kGuideGachaEquip = 9;
constexpr int kGuideGachaSkill = 10;
constexpr int kGuideGachaAlly = 11;
}  // namespace

void GachaDataManager::PlayGacha(const GachaCostData& row) {
    // The flag stays set until the answer arrives, so a second press cannot send a second draw.
    if (m_banGachaPlay) return;
    if (row.CostTypeNameEnum == CostTypeName::Item) {
        // The answer's currency list sets the new amounts; nothing is paid here.
        const double owned = links.GetGoodsAmount ? links.GetGoodsAmount(row.CostItemSortTypeEnum) : 0;
        // Owning 90 against a price of 100 stops here, before any state changes. With
        // GetGoodsAmount unset the amount is 0, so any positive price stops the draw. Other cost
        // types skip this check.
        if (owned < row.CostItemCount) return;
    }
    // Kept as a copy because the answer comes later and still needs the price item, type and draw
    // count for the log.
    m_currentGachaCostData = row;
    // Set before the request goes out; were it set afterwards, a reply handled during the call
    // would clear it too early and leave draws blocked.
    m_banGachaPlay = true;
    GlobalContent::VisibleBufferingUI(true);
    // The callback may run after the manager is gone, so it holds this reference and checks it
    // instead of capturing a raw this.
    engine::Ref<GachaDataManager> me(this);
    auto server = OrvServerManager::Instance();
    switch (row.GachaTypeNameEnum) {
        case GachaTypeName::Skill:
            server->API_Gacha_SkillRequest(row.GachaCostID, [me](GachaSkillResponse reply) {
                if (GachaDataManager* self = me.GetIfAlive()) self->API_Gacha_Skill_Response(reply);
            });
            break;
        case GachaTypeName::Ally:
            server->API_Gacha_AllyRequest(row.GachaCostID, [me](GachaAllyResponse reply) {
                if (GachaDataManager* self = me.GetIfAlive()) self->API_Gacha_Ally_Response(reply);
            });
            break;
        // All types other than skill and ally are drawn as equipment.
        default:
            server->API_Gacha_EquipRequest(row.GachaCostID, [me](GachaEquipResponse reply) {
                if (GachaDataManager* self = me.GetIfAlive()) self->API_Gacha_Equip_Response(reply);
            });
            break;
    }
    // Tied to sending the request, not to its result, so it does not tell whether the server
    // granted the draw.
    if (row.CostTypeNameEnum == CostTypeName::Ad && links.SendAdGachaEvent) links.SendAdGachaEvent();
}

// The three handlers differ only in the pick list they pass; its element type selects the matching
// branches of ApplyDraw at compile time.
void GachaDataManager::API_Gacha_Equip_Response(const GachaEquipResponse& reply) {
    ApplyDraw(reply, reply.pick_equip_list);
}
void GachaDataManager::API_Gacha_Skill_Response(const GachaSkillResponse& reply) {
    ApplyDraw(reply, reply.pick_skill_list);
}
void GachaDataManager::API_Gacha_Ally_Response(const GachaAllyResponse& reply) {
    ApplyDraw(reply, reply.pick_ally_list);
}

// The order of steps matters: the counts and wallet amount before the draw can only be read until
// the reply's lists are stored, and the result message must follow that storing.
template <class Reply, class Pick>
void GachaDataManager::ApplyDraw(const Reply& reply, const std::vector<Pick>& picks) {
    constexpr bool equip = std::is_same_v<Pick, GachaEquipData>;
    constexpr bool skill = std::is_same_v<Pick, GachaSkillData>;
    // Cleared ahead of the error check, so a refused draw does not block the next one or leave the
    // buffering display up.
    m_banGachaPlay = false;
    GlobalContent::VisibleBufferingUI(false);
    // On failure nothing is stored, and no result message or log is sent.
    if (reply.error_code != 0) {
        base::Error("{}", reply.error_message);
        return;
    }
    const GachaCostData& row = m_currentGachaCostData;
    auto owned = [this](int id) {
        if constexpr (equip)
            return links.GetEquipCount ? links.GetEquipCount(id) : 0;
        else if constexpr (skill)
            return links.GetSkillCount ? links.GetSkillCount(id) : 0;
        else
            return links.GetAllyCount ? links.GetAllyCount(id) : 0;
    };
    // A function, not a value, because the wallet is read twice: before the currency list is
    // applied and after.
    auto amount = [this, &row] { return links.GetGoodsAmount ? links.GetGoodsAmount(row.CostItemSortTypeEnum) : 0.0; };

    GachaLogEvent log;
    log.type = static_cast<int>(row.GachaTypeNameEnum);
    if constexpr (equip) {
        const GachaTypeDataGroup* group = GetGachaTypeDataGroup(row.GachaTypeNameEnum);
        const PlayerGachaInfo_ServerData* record = group ? GetPlayerGachaInfo(group->GachaTypeEnum) : nullptr;
        // Read before RefreshGachaInfo stores the reply, so the log carries the level held when
        // the draw was made. Without a record it is 1, which is also what skill and ally draws
        // log.
        log.gacha_lv = record ? record->gacha_level : 1;
    }
    log.instance = base::ToString(App().GetTime().unscaledTime);
    log.count = row.GachaCount;
    // An item-paid draw logs 0; any other logs 1 when Define::IsAdFree is set and 2 when it is
    // not.
    log.skip_flag = row.CostTypeNameEnum == CostTypeName::Item ? 0 : (Define::IsAdFree ? 1 : 2);
    log.used_type = row.CostItemSortTypeEnum;
    const double before = amount();

    reward_type.clear();
    before_quan.clear();
    reward_quan.clear();
    after_quan.clear();
    // Keeps each id once, in order of first appearance: picks 7, 7, 9 give 7, 9. Otherwise the
    // gain of id 7 would be logged twice.
    for (const Pick& pick : picks)
        if (std::ranges::find(reward_type, PickId(pick)) == reward_type.end()) reward_type.push_back(PickId(pick));
    for (int id : reward_type) before_quan.push_back(owned(id));

    if (links.SetCurrencyDatas) links.SetCurrencyDatas(reply.currency_list);
    if constexpr (equip)
        if (links.RefreshEquipInfo) links.RefreshEquipInfo(reply.equip_list);
    // Besides storing the records, this can send the ad state message, so its subscribers run
    // before the draw result goes out.
    RefreshGachaInfo(reply.player_gacha_list);
    if (links.RefreshQuestInfo) links.RefreshQuestInfo(reply.quest_list);
    AddPlayerGachaRewardInfo_List(reply.player_gacha_reward_list);
    int guide = kGuideGachaEquip;
    if constexpr (skill) {
        if (links.RefreshSkillDataInfo) links.RefreshSkillDataInfo(reply.skill_list);
        guide = kGuideGachaSkill;
    } else if constexpr (!equip) {
        if (links.RefreshAllyDataInfo) links.RefreshAllyDataInfo(reply.ally_list);
        guide = kGuideGachaAlly;
    }

    // Sent after the collections, wallet and level rewards are updated, so subscribers that look
    // them up find the state after the draw.
    if constexpr (equip) {
        gachaResultList_EquipMsg.gachaEquipResponse = reply;
        App().GetBus().Send(gachaResultList_EquipMsg);
    } else if constexpr (skill) {
        gachaResultList_SkillMsg.gachaSkillResponse = reply;
        App().GetBus().Send(gachaResultList_SkillMsg);
    } else {
        gachaResultList_AllyMsg.gachaAllyResponse = reply;
        App().GetBus().Send(gachaResultList_AllyMsg);
    }
    // Counts picks including duplicates, so ten picks of one id advance the guide by ten. It
    // applies only while the guide's quest is for this kind of draw.
    if (links.GetGuideQuestSubTypeNameEnum && links.AddGuideCount && links.GetGuideQuestSubTypeNameEnum() == guide)
        links.AddGuideCount(static_cast<int>(picks.size()));

    const double after = amount();
    for (std::size_t i = 0; i < reward_type.size(); ++i) {
        after_quan.push_back(owned(reward_type[i]));
        // The gain comes from comparing owned counts: 2 of an id before and 4 after logs 2. Both
        // lists run parallel to reward_type, so the indices must stay aligned.
        reward_quan.push_back(after_quan[i] - before_quan[i]);
    }
    log.former_quan = before;
    // The spending is measured from the wallet, not taken from the price: 500 before and 200 after
    // logs 300.
    log.used_quan = before - after;
    log.keep_quan = after;
    log.reward_type = reward_type;
    log.before_quan = before_quan;
    log.reward_quan = reward_quan;
    log.after_quan = after_quan;
    if (links.SendLog_GachaEvent) links.SendLog_GachaEvent(log);
}

void GachaDataManager::GetLvGachaReward(const PlayerGachaRewardInfo_ServerData* record) {
    if (!record || m_banGachaLvReward) return;
    // Copied because the record usually points into the stored reward list, which the answer
    // updates and sorts, and the log needs the claimed level afterwards.
    m_currPlayerGachaRewardInfo_ServerData = *record;
    m_banGachaLvReward = true;
    engine::Ref<GachaDataManager> me(this);
    OrvServerManager::Instance()->API_Gacha_Reward_LevelUpRequest(record->gacha_type, record->gacha_level,
                                                                  [me](GachaRewardLevelUpResponse reply) {
                                                                      if (GachaDataManager* self = me.GetIfAlive())
                                                                          self->API_Gacha_Reward_LevelUpResponse(reply);
                                                                  });
}

// The draw's order again: owned counts first, then the reply's lists, the message and the log.
void GachaDataManager::API_Gacha_Reward_LevelUpResponse(const GachaRewardLevelUpResponse& reply) {
    // Cleared before the error check, so a failed claim can be tried again.
    m_banGachaLvReward = false;
    if (reply.error_code != 0) {
        base::Error("{}", reply.error_message);
        return;
    }
    reward_type.clear();
    before_quan.clear();
    reward_quan.clear();
    after_quan.clear();
    const PlayerGachaRewardInfo_ServerData& claimed = m_currPlayerGachaRewardInfo_ServerData;
    GachaBonusLogEvent log;
    log.gacha_lv = claimed.gacha_level;
    log.type = claimed.gacha_type;
    if (const GachaTypeDataGroup* group = GetGachaTypeDataGroup(claimed.gacha_type)) {
        // Replaces the raw type of the claim with the group's enum value; the raw one stays only
        // when the chart has no such group.
        log.type = static_cast<int>(group->GachaTypeNameEnum);
        // The reward id comes from the chart row of the claimed level. Without that row the four
        // lists stay empty, but the reply is still applied and logged.
        auto level = std::ranges::find(group->GachaLvDatas, claimed.gacha_level, &GachaLvData::GachaLv);
        if (level != group->GachaLvDatas.end()) reward_type.push_back((*level)->RewardItemID);
    }
    auto owned = [this](int id) { return links.GetEquipCount ? links.GetEquipCount(id) : 0; };
    // Has to run before RefreshEquipInfo, or the gain would come out as 0.
    for (int id : reward_type) before_quan.push_back(owned(id));

    if (links.RefreshEquipInfo) links.RefreshEquipInfo(reply.equip_list);
    // A level whose reward is not equipment pays into the wallet; left out, the wallet would show
    // less than the server holds until some later answer carried that item again.
    if (links.SetItemDatas) links.SetItemDatas(reply.item_list);
    // Stored before the message goes out, so a subscriber asking for the first unclaimed reward
    // already sees the reply's claim times.
    AddPlayerGachaRewardInfo_List(reply.player_gacha_reward_list);
    gachaRewardLevelUpMsg.gachaRewardLevelUpResponse = reply;
    App().GetBus().Send(gachaRewardLevelUpMsg);

    for (std::size_t i = 0; i < reward_type.size(); ++i) {
        after_quan.push_back(owned(reward_type[i]));
        reward_quan.push_back(after_quan[i] - before_quan[i]);
    }
    log.reward_type = reward_type;
    log.before_quan = before_quan;
    log.reward_quan = reward_quan;
    log.after_quan = after_quan;
    if (links.SendLog_Gacha_BonusEvent) links.SendLog_Gacha_BonusEvent(log);
}

}  // namespace Varnholt
