// The ally parties: levels, whether the current deck page holds all members, their stat bonuses and
// the party level-up request.

#include "base/log.h"
#include "data/charts/ally_party_list_local_chart.h"
#include "data/charts/char_stat_local_chart.h"
#include "net/records/growth_records.h"
#include "player/ally/ally_data_manager.h"
#include "player/player_data_manager.h"
#include "player/rules/collection_rules.h"

#include <algorithm>

namespace Varnholt {

// Keeps each party's level and turns it into a shared bonus per stat type, counted while every
// member sits in the current deck page. Levels arrive through RefreshAllyPartyReward, and
// RefreshPartyActivationStat then rebuilds the bonuses from the page. A level-up takes its party
// out of the totals, sends one request and puts the party back through that rebuild when the reply
// comes. The pending flag and party pointer are shared by both paths, so they must be set and
// cleared together.
const std::vector<int>* AllyDataManager::GetContainAllyPartyIDs(int allyId) const {
    auto found = m_data.m_allyLinkPartyID.find(allyId);
    return found == m_data.m_allyLinkPartyID.end() ? nullptr : &found->second;
}

const PlayerAllyPartyInfo* AllyDataManager::GetAllyPartyInfo(const AllyPartyListData& party) const {
    auto found = m_data.m_allyPartyInfo.find(party.AllyPartyID);
    return found == m_data.m_allyPartyInfo.end() ? nullptr : &found->second;
}

// Returns -1 without a record, which differs from 0, the level a new record starts at. Code that
// indexes by level has to rule out or clamp the -1 first.
int AllyDataManager::GetCurrentAllyPartyLevel(const AllyPartyListData& party) const {
    const PlayerAllyPartyInfo* info = GetAllyPartyInfo(party);
    return info ? info->CurrentPartyLevel : -1;
}

bool AllyDataManager::IsMaxAllyPartyLevel(const AllyPartyListData& party) const {
    // Compared as doubles because against an unsigned size a level of -1 would wrap to a huge
    // number and read as the maximum.
    return static_cast<double>(GetCurrentAllyPartyLevel(party)) >= static_cast<double>(party.AllyPartyLv.size());
}

int AllyDataManager::GetCurrentAllyPartyEquipmentElementTargetLevel(const AllyPartyListData& party) const {
    if (party.AllyLvs.empty()) return 0;
    // The clamp turns -1 into step 0 before the unsigned cast. With AllyLvs {10, 20, 30}, level 1
    // gives 20, and level 3, past the end, repeats 30.
    auto level = static_cast<std::size_t>(std::max(0, GetCurrentAllyPartyLevel(party)));
    return level < party.AllyLvs.size() ? party.AllyLvs[level] : party.AllyLvs.back();
}

int AllyDataManager::GetCurrentRewardItemCount(const AllyPartyListData& party) const {
    auto level = static_cast<std::size_t>(std::max(0, GetCurrentAllyPartyLevel(party)));
    // Past the last step the count is 0, unlike the target level above, which repeats its last
    // entry.
    return level < party.RewardItemCounts.size() ? party.RewardItemCounts[level] : 0;
}

const CharStatData* AllyDataManager::GetAllyPartyStatData(const AllyPartyListData& party) const {
    return PlayerDataManager::Instance()->GetPlayerStatData(party.PartyStatID);
}

double AllyDataManager::GetCurrentAllyPartyStatValue(const AllyPartyListData& party) const {
    return AllyPartyStatValueAt(party, GetCurrentAllyPartyLevel(party));
}

bool AllyDataManager::IsActive(const AllyPartyListData& party, const std::optional<std::vector<int>>& page) const {
    // A party without members counts as active even when there is no page, so this test has to
    // come before the page test.
    if (party.AllyIDs.empty()) return true;
    if (!page) return false;
    return std::all_of(party.AllyIDs.begin(), party.AllyIDs.end(),
                       [&](int member) { return std::find(page->begin(), page->end(), member) != page->end(); });
}

bool AllyDataManager::IsActivationAllyParty(const AllyPartyListData& party) const {
    return IsActive(party, currentAllyPage ? currentAllyPage() : std::nullopt);
}

bool AllyDataManager::CheckAllyPartyLevelUp(const AllyPartyListData& party) const {
    // A member the player does not own is passed as nullopt rather than as level 0, so the rule
    // can tell the two apart.
    return AllyPartyCanLevelUp(party, GetCurrentAllyPartyLevel(party), [this](int member) -> std::optional<int> {
        const PlayerAllyInfo* info = GetPlayerAllyInfo(GetAllyData(member));
        return info ? std::optional<int>(info->AllyLv) : std::nullopt;
    });
}

// ---- Bonuses -------------------------------------------------------------------------------------------

void AllyDataManager::AddStatElementValue(const AllyPartyListData& party) {
    const CharStatData* stat = GetAllyPartyStatData(party);
    if (!stat) return;
    // Parties with the same stat type share one element. The lookup creates an empty pointer the
    // first time, and only then is an element made and registered; later parties just add to its
    // value.
    std::shared_ptr<StatElementValue>& element = m_addAllyPartyStatValue[stat->StatType];
    if (!element) {
        element = std::make_shared<StatElementValue>();
        PlayerDataManager::Instance()->AddStatElementValue(stat->StatType, element);
    }
    element->StatValue += GetCurrentAllyPartyStatValue(party);
    PlayerDataManager::Instance()->SetOutPutStatValue(stat->StatType);
}

void AllyDataManager::RemoveStatElementValue(const AllyPartyListData& party) {
    const CharStatData* stat = GetAllyPartyStatData(party);
    if (!stat) return;
    auto found = m_addAllyPartyStatValue.find(stat->StatType);
    if (found == m_addAllyPartyStatValue.end()) return;
    // Subtracts the value at the current level, so this must run before the level changes. If 5
    // was added at one level and 8 were removed at the next, the total would be left at -3.
    found->second->StatValue -= GetCurrentAllyPartyStatValue(party);
    PlayerDataManager::Instance()->SetOutPutStatValue(stat->StatType);
}

void AllyDataManager::RefreshPartyActivationStat() {
    LinkParties();
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // Elements are zeroed, not erased, so the registered ones stay in use. Starting from 0 also
    // makes a repeated refresh give the same totals instead of doubling them.
    for (auto& [type, element] : m_addAllyPartyStatValue) {
        element->StatValue = 0;
        player.SetOutPutStatValue(type);
    }
    if (!m_allyPartyLocalChart) return;
    // Read once, so all parties are judged against the same page.
    std::optional<std::vector<int>> page = currentAllyPage ? currentAllyPage() : std::nullopt;
    for (const AllyPartyListData* party : m_allyPartyLocalChart->GetAllyPartyDataList()) {
        // A party whose level-up is unanswered stays out until its reply puts it back once.
        if (benEquipmentSetLevelUp && party == allyPartyListData) continue;
        if (IsActive(*party, page)) AddStatElementValue(*party);
    }
}

void AllyDataManager::RefreshActivePartyUI() {
    // The message object is reused, so ids left from an earlier reward would otherwise go out
    // again.
    m_refreshAllyPartyInfoListMsg.ids.clear();
    App().GetBus().Send(m_refreshAllyPartyInfoListMsg);
}

// ---- Party levels --------------------------------------------------------------------------------------

void AllyDataManager::RefreshAllyPartyReward(const std::vector<AllyPartyReward_ServerData>& ally_party_reward_list) {
    LinkParties();
    std::vector<int>& ids = m_refreshAllyPartyInfoListMsg.ids;
    ids.clear();
    for (const AllyPartyReward_ServerData& entry : ally_party_reward_list) {
        const AllyPartyListData* party =
            m_allyPartyLocalChart ? m_allyPartyLocalChart->GetAllyPartyData(entry.ally_party_type) : nullptr;
        if (!party) {
            base::Error("the ally party {} from the server has no chart row", entry.ally_party_type);
            continue;
        }
        auto [found, added] =
            m_data.m_allyPartyInfo.try_emplace(party->AllyPartyID, PlayerAllyPartyInfo{party->AllyPartyID, 0});
        // A party level never goes down.
        if (added || found->second.CurrentPartyLevel < entry.ally_party_level) {
            // With level 3 held, an entry of 2 changes nothing and is not listed. A newly added
            // record is listed even at level 0, and the max keeps it from going below 0.
            found->second.CurrentPartyLevel = std::max(found->second.CurrentPartyLevel, entry.ally_party_level);
            ids.push_back(party->AllyPartyID);
        }
    }
    App().GetBus().Send(m_refreshAllyPartyInfoListMsg);
}

bool AllyDataManager::DoAllyPartyLevelUp(const AllyPartyListData& party) {
    // One request may be out at a time. The record check also guarantees that the level is not -1
    // before the unsigned cast below.
    if (benEquipmentSetLevelUp || !CheckAllyPartyLevelUp(party) || !GetAllyPartyInfo(party) || !sendPartyReward)
        return false;
    auto level = static_cast<std::size_t>(GetCurrentAllyPartyLevel(party));
    // The current level indexes the step to the next one: at level 0, entry 0 is requested.
    if (level >= party.AllyPartyRewardID.size()) {
        base::Error("the ally party {} has no reward step for level {}", party.AllyPartyID, level + 1);
        return false;
    }
    // Set before sending, so a reply delivered inside the call still finds and clears them. The
    // refresh compares the pointer with the chart's rows by address, so the party passed in must
    // be the chart's own row.
    benEquipmentSetLevelUp = true;
    allyPartyListData = &party;
    if (IsActivationAllyParty(party)) RemoveStatElementValue(party);
    // The reply may come after the manager is gone; the reference then yields null and the reply
    // is dropped.
    engine::Ref<AllyDataManager> self(this);
    sendPartyReward(party.AllyPartyRewardID[level], [self](AllyPartyRewardResponse reply) {
        if (AllyDataManager* manager = self.GetIfAlive()) manager->API_Ally_Party_RewardResponse(reply);
    });
    return true;
}

void AllyDataManager::API_Ally_Party_RewardResponse(const AllyPartyRewardResponse& reply) {
    // Cleared first, since the refresh below would otherwise skip this party. On failure the
    // refresh still runs and restores the bonus at the old level.
    benEquipmentSetLevelUp = false;
    allyPartyListData = nullptr;
    bool failed = reply.error_code != 0;
    if (!failed) RefreshAllyPartyReward(reply.ally_party_reward_list);
    // The bonuses are put together anew rather than the party's added back: a deck change while the
    // request was out has already counted the other parties, and this one is counted once here.
    RefreshPartyActivationStat();
    if (failed) {
        base::Error("{}", reply.error_message);
        return;
    }
    PlayerDataManager::Instance()->SetCurrencyDatas(reply.currency_list);
}

}  // namespace Varnholt
