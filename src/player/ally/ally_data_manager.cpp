// The ally collection's records, queries, enhance request, friendship and the ally hit.

#include "player/ally/ally_data_manager.h"

#include "base/log.h"
#include "data/charts/ally_enhance_local_chart.h"
#include "data/charts/ally_friendship_local_chart.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_party_list_local_chart.h"
#include "data/table_manager.h"
#include "net/orv_server_manager.h"
#include "net/records/growth_records.h"
#include "player/player_data_manager.h"
#include "player/rules/collection_rules.h"
#include "player/rules/growth_math.h"

namespace Varnholt {

// Keeps the owned allies' records, answers questions about them from the charts, and handles
// enhancing, friendship and the ally's hit. Init fills only the hooks that are still empty, so
// hooks set beforehand stay, and then links the parties. An enhance goes out through sendEnhance,
// and its reply is written back by RefreshAllyDataInfo, the same path that takes any server list.
// Friendship changes locally instead. Both paths announce changes through one shared message
// object, whose list must be refilled before each send.
void AllyDataManager::Init() {
    if (!sendEnhance)
        sendEnhance = [](int id, int enhance, Sender<AllyEnhanceResponse> reply) {
            OrvServerManager::Instance()->API_Ally_EnhanceRequest(id, enhance, std::move(reply));
        };
    if (!sendPartyReward)
        sendPartyReward = [](int step, Sender<AllyPartyRewardResponse> reply) {
            OrvServerManager::Instance()->API_Ally_Party_RewardRequest(step, std::move(reply));
        };
    if (!links.showRedDot) links.showRedDot = ShowCollectionRedDot;
    LinkParties();
}

void AllyDataManager::LinkParties() {
    // Linking runs once, because a second pass would append every party to its members' lists
    // again. Without the chart the flag stays unset, so a later call can still link.
    if (m_partiesLinked || !m_allyPartyLocalChart) return;
    m_partiesLinked = true;
    std::optional<std::vector<int>> page = currentAllyPage ? currentAllyPage() : std::nullopt;
    for (const AllyPartyListData* party : m_allyPartyLocalChart->GetAllyPartyDataList()) {
        // try_emplace leaves a party that already has a record, and therefore a level, untouched;
        // only new ones start at level 0.
        m_data.m_allyPartyInfo.try_emplace(party->AllyPartyID, PlayerAllyPartyInfo{party->AllyPartyID, 0});
        // Turns party-to-members into member-to-parties. If party 1 lists allies 10 and 11 and
        // party 2 lists 11, ally 11 ends up with 1, 2 and ally 10 with 1.
        for (int member : party->AllyIDs) m_data.m_allyLinkPartyID[member].push_back(party->AllyPartyID);
    }
    // At level 0 this only makes and registers the elements; the login hand-over adds the real bonuses.
    for (const AllyPartyListData* party : m_allyPartyLocalChart->GetAllyPartyDataList())
        if (IsActive(*party, page)) AddStatElementValue(*party);
}

// ---- Allies --------------------------------------------------------------------------------------------

const AllyData* AllyDataManager::GetAllyData(int id) const {
    return m_allyLocalChart ? m_allyLocalChart->GetAllyData(id) : nullptr;
}

// Null stands for both a null ally and one that is not owned. The pointer leads into a std::map,
// so adding other allies later does not invalidate it.
const PlayerAllyInfo* AllyDataManager::GetPlayerAllyInfo(const AllyData* ally) const {
    if (!ally) return nullptr;
    auto found = m_data.m_allyInfo.find(ally->AllyID);
    return found == m_data.m_allyInfo.end() ? nullptr : &found->second;
}

PlayerAllyInfo* AllyDataManager::MutableAllyInfo(const AllyData* ally) {
    // Reuses the const lookup; the cast is valid because this method is non-const and m_data is
    // the manager's own mutable record.
    return const_cast<PlayerAllyInfo*>(GetPlayerAllyInfo(ally));
}

int AllyDataManager::GetPlayerAllyCount(const AllyData* ally) const {
    const PlayerAllyInfo* info = GetPlayerAllyInfo(ally);
    return info ? info->AllyCount : 0;
}

const AllyEnhanceData* AllyDataManager::GetEnhanceData(const AllyData&, const PlayerAllyInfo* info) const {
    // An ally without a record is looked up as level 1, so its first enhance cost can still be
    // shown.
    return allyEnhanceLocalChart ? allyEnhanceLocalChart->GetAllyNextEnhanceData(info ? info->AllyLv : 1) : nullptr;
}

int AllyDataManager::GetNeedEnhanceAllyCount(const AllyData& ally) const {
    const AllyEnhanceData* row = GetEnhanceData(ally, GetPlayerAllyInfo(&ally));
    return row ? row->AllyCount : 0;
}

bool AllyDataManager::CheckIsAlreadyEnhance(const AllyData& ally) const {
    const PlayerAllyInfo* info = GetPlayerAllyInfo(&ally);
    int need = GetNeedEnhanceAllyCount(ally);
    // The test for need above 0 matters: with no further enhance row the need is 0, which any
    // count would satisfy. With a need of 5, a count of 5 passes and 4 does not.
    return info && need > 0 && need <= info->AllyCount;
}

double AllyDataManager::GetAllySkillOptionValue(const AllyData& ally) const {
    if (!ally.SkillData) return 0;
    const PlayerAllyInfo* info = GetPlayerAllyInfo(&ally);
    return SkillOptionValueAt(*ally.SkillData, info ? info->AllyLv : 1);
}

float AllyDataManager::GetAllySkillCCTime(const AllyData& ally) const {
    if (!ally.SkillData) return 0;
    const PlayerAllyInfo* info = GetPlayerAllyInfo(&ally);
    return SkillCCTimeAt(*ally.SkillData, info ? info->AllyLv : 0);
}

DamageData AllyDataManager::GetAllyAttackDamage(const AllyData& ally, glm::vec3 attackerPos) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    double attack = player.GetOutPutATK();
    // The kind is fetched once and kept, so the multiplier and the damage type below describe the
    // same hit. StatType::Max stands for no critical.
    StatType kind = player.GetCriticalKind();
    DamageData damage;
    if (kind == StatType::Max) {
        damage.DamageType = static_cast<int>(DamageType::NomalDamage);
    } else {
        // The critical value is a direct multiplier without the percent factor: attack 100 with a
        // value of 2 becomes 200. The kind's own number then serves as the damage type, so the
        // numbering of StatType and DamageType must stay in step.
        attack = attack * player.GetCriticalDamageValue(kind);
        damage.DamageType = static_cast<int>(kind);
    }
    const SkillData* skill = ally.SkillData;
    double option = skill ? GetAllySkillOptionValue(ally) : 0;
    // Without a skill the option is 0 and so is the damage, while the attacker's position is still
    // filled in.
    damage.DamageValue = attack * (option * player.GetOutPutSkillDamage() * kPercentFactor);
    damage.CCApplyData.AttackerPos = attackerPos;
    if (skill) {
        damage.DamageElement = skill->ElementEnum;
        damage.CCApplyData.CCTypeEnum = skill->CCTypeEnum;
        damage.CCApplyData.CCTime = GetAllySkillCCTime(ally);
        damage.CCApplyData.CCValue = skill->CCValue;
    }
    return damage;
}

int AllyDataManager::GetAllyNeedFriendshipPoint(const PlayerAllyInfo* info) const {
    if (!info || !m_allyFriendshipLocalChart) return -1;
    // The cost belongs to the row of the next level, so friendship 3 reads row 4. The saturating
    // add keeps the largest int from overflowing, and -1 reports that no next row, record or chart
    // exists.
    const AllyFriendshipData* row =
        m_allyFriendshipLocalChart->GetAllyFriendshipData(SaturatingAdd(info->AllyFriendShip, 1));
    return row ? row->RequiredAFP : -1;
}

float AllyDataManager::GetCurrentAllyCoolDownRatio(const AllyData& ally) const {
    const PlayerAllyInfo* info = GetPlayerAllyInfo(&ally);
    // Reads the row of the current friendship level, not the next one as the cost lookup does.
    const AllyFriendshipData* row = info && m_allyFriendshipLocalChart
                                        ? m_allyFriendshipLocalChart->GetAllyFriendshipData(info->AllyFriendShip)
                                        : nullptr;
    return row ? row->AllyCooltimeDownPer : 0;
}

// ---- Refresh -------------------------------------------------------------------------------------------

void AllyDataManager::RefreshAllyDataInfo(const std::vector<AllyInfo_ServerData>& ally_list) {
    // The list lives in the shared message and still holds the last announcement, hence the clear.
    std::vector<const AllyData*>& datas = m_refreshAllyInfoListMsg.datas;
    datas.clear();
    for (const AllyInfo_ServerData& entry : ally_list) {
        const AllyData* ally = GetAllyData(entry.ally_id);
        if (!ally) {
            base::Error("the ally {} from the server has no chart row", entry.ally_id);
            continue;
        }
        // For an owned ally nothing is replaced here, which preserves the friendship the server
        // does not send. A new one starts with friendship 0.
        auto [found, added] = m_data.m_allyInfo.try_emplace(
            ally->AllyID, PlayerAllyInfo{ally->AllyID, entry.ally_count, 0, 0, entry.ally_level});
        PlayerAllyInfo& info = found->second;
        // The first list is the starting stock rather than news, so only allies added by later
        // lists raise the red dot.
        if (added && !isFirstRefreshInfo && links.showRedDot) links.showRedDot(ContentDetailList::AllyDetail);
        if (info.AllyCount != entry.ally_count || info.AllyLv != entry.ally_level) {
            info.AllyCount = entry.ally_count;
            info.AllyLv = entry.ally_level;
        } else if (!added) {
            // An ally whose count and level both match is left out of the message. A new ally
            // matches too, having just been created from the entry, but is still announced.
            continue;
        }
        datas.push_back(ally);
    }
    // Cleared after the loop so that the whole first list stays quiet. The message below is sent
    // even when no ally changed.
    isFirstRefreshInfo = false;
    App().GetBus().Send(m_refreshAllyInfoListMsg);
}

// ---- Enhance and friendship ----------------------------------------------------------------------------

bool AllyDataManager::SetAllyEnhance(const AllyData* ally) {
    if (m_banAllyEnhance || !ally || !sendEnhance) return false;
    const PlayerAllyInfo* info = GetPlayerAllyInfo(ally);
    // Ownership has to be checked first, since GetEnhanceData would answer for a missing record as
    // if it were level 1.
    const AllyEnhanceData* row = info ? GetEnhanceData(*ally, info) : nullptr;
    if (!row || row->AllyCount <= 0 || row->AllyCount > info->AllyCount) return false;
    // Set before sending: a hook that replies at once clears the flag inside the call, and setting
    // it afterwards would leave enhancing blocked.
    m_banAllyEnhance = true;
    engine::Ref<AllyDataManager> self(this);
    sendEnhance(ally->AllyID, row->AllyEnhanceID, [self](AllyEnhanceResponse reply) {
        // The reply may come after the manager is gone; the reference then yields null and the
        // reply is ignored.
        if (AllyDataManager* manager = self.GetIfAlive()) manager->API_Ally_EnhanceResponse(reply);
    });
    // True means the request was handed to the hook, not that the enhance succeeded.
    return true;
}

void AllyDataManager::API_Ally_EnhanceResponse(const AllyEnhanceResponse& reply) {
    // Released before the error check, so a refused enhance can be tried again.
    m_banAllyEnhance = false;
    if (reply.error_code != 0) {
        base::Error("{}", reply.error_message);
        return;
    }
    RefreshAllyDataInfo(reply.ally_list);
    PlayerDataManager& player = *PlayerDataManager::Instance();
    if (player.links.refreshQuests) player.links.refreshQuests(reply.quest_list);
}

void AllyDataManager::SetFriendshipLevelUp(const AllyData* ally) {
    PlayerAllyInfo* info = MutableAllyInfo(ally);
    if (!info || !m_allyFriendshipLocalChart) return;
    const AllyFriendshipData* next =
        m_allyFriendshipLocalChart->GetAllyFriendshipData(SaturatingAdd(info->AllyFriendShip, 1));
    // Stops at the last level, where there is no next row, or when points are short. One call
    // raises one level at most and keeps the remainder: 130 points against a cost of 100 leave 30.
    if (!next || info->AllyFriendShipPoint < next->RequiredAFP) return;
    info->AllyFriendShipPoint -= next->RequiredAFP;
    info->AllyFriendShip += 1;
    m_refreshAllyInfoListMsg.datas.assign(1, ally);
    App().GetBus().Send(m_refreshAllyInfoListMsg);
}

}  // namespace Varnholt
