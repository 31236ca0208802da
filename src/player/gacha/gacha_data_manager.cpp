// The gacha records, level rewards and rewarded-ad states as the server reports them.

#include "player/gacha/gacha_data_manager.h"

#include <algorithm>

#include "data/charts/gacha_local_chart.h"
#include "data/table_manager.h"
#include "net/orv_server_manager.h"

namespace Varnholt {

namespace {
// Holds what the server last reported for each gacha type and works out from it when a rewarded-ad
// draw is ready. Records enter through RefreshGachaInfo and AddPlayerGachaRewardInfo_List, and the
// getters hand out pointers into the container. Ad readiness is computed both when records arrive
// and once a second by a routine, since it also changes with time alone. Ad states come from the
// chart, which may load after the manager exists, so the paths that need them call BuildAdStates
// first.
const std::vector<GachaEquipData> kNoEquipRows;
const std::vector<GachaSkillData> kNoSkillRows;
const std::vector<GachaAllyData> kNoAllyRows;
}  // namespace

void GachaDataManager::Init() {
    BuildAdStates();
    // Stopping the old routine first keeps a repeated Init from leaving two loops running.
    m_adRoutine.Stop();
    m_adRoutine = StartRoutine(AdStateRoutine());
}

void GachaDataManager::BuildAdStates() {
    // A manager made before the charts are loaded makes its ad states on the first use after.
    if (m_adStatesBuilt || !m_gachaLocalChart) return;
    // Set once the chart is present, so later calls return at once and the states are built a
    // single time.
    m_adStatesBuilt = true;
    for (const GachaCostData& row : m_gachaLocalChart->GetGachaCostDatas()) {
        // A type without an ad price gets no state, so GetPlayerGachaAdInfo answers null for it.
        if (row.CostTypeNameEnum != CostTypeName::Ad) continue;
        auto state = std::make_shared<PlayerGachaAdInfo>();
        state->GachaType = row.GachaTypeEnum;
        state->LimitCount = row.LimitBuyCount;
        // One state a type: a second ad row of a type keeps the first row's limit.
        if (!container.m_playerGachaAdInfo.try_emplace(row.GachaTypeEnum, state).second) {
            base::Warn("GachaDataManager: a second ad price for gacha type {} is left out", row.GachaTypeEnum);
            continue;
        }
        // Reached only for a newly inserted state, so the list and the map hold the same objects,
        // one per type.
        m_justUseRefresh.push_back(state);
    }
}

engine::Routine GachaDataManager::AdStateRoutine() {
    for (;;) {
        // Refreshing before the wait means the first pass does not lose a second. The loop has no
        // exit of its own and ends through m_adRoutine.
        RefreshAdViewState();
        co_await engine::Seconds(1);
    }
}

double GachaDataManager::ServerNow() const {
    // With 0 as the time, a limit timestamp of 0 or more keeps an ad from being ready, because
    // that comparison is strict.
    return OrvServerManager::isAlive() ? OrvServerManager::Instance()->Server_TimeStamp() : 0.0;
}

const GachaTypeDataGroup* GachaDataManager::GetGachaTypeDataGroup(GachaTypeName type) const {
    return m_gachaLocalChart ? m_gachaLocalChart->GetGachaTypeDataGroup(type) : nullptr;
}
const GachaTypeDataGroup* GachaDataManager::GetGachaTypeDataGroup(int type) const {
    return m_gachaLocalChart ? m_gachaLocalChart->GetGachaTypeDataGroup(type) : nullptr;
}
const std::vector<GachaEquipData>& GachaDataManager::GetGachaEquipDatas() const {
    // The return is a reference, so the fallback must be an object that outlives the call; a
    // temporary vector would dangle.
    return m_gachaLocalChart ? m_gachaLocalChart->GetGachaEquipDatas() : kNoEquipRows;
}
const std::vector<GachaSkillData>& GachaDataManager::GetGachaSkillDatas() const {
    return m_gachaLocalChart ? m_gachaLocalChart->GetGachaSkillDatas() : kNoSkillRows;
}
const std::vector<GachaAllyData>& GachaDataManager::GetGachaAllyDatas() const {
    return m_gachaLocalChart ? m_gachaLocalChart->GetGachaAllyDatas() : kNoAllyRows;
}

// Null means the server has reported no record for the type. A later report overwrites the record
// in place, so a kept pointer then shows the new values.
const PlayerGachaInfo_ServerData* GachaDataManager::GetPlayerGachaInfo(int gachatype) const {
    auto found = container.m_playerGachaInfo.find(gachatype);
    return found == container.m_playerGachaInfo.end() ? nullptr : &found->second;
}
// Not const, because the first call after the chart loads may create the states.
PlayerGachaAdInfo* GachaDataManager::GetPlayerGachaAdInfo(int gachatype) {
    BuildAdStates();
    auto found = container.m_playerGachaAdInfo.find(gachatype);
    return found == container.m_playerGachaAdInfo.end() ? nullptr : found->second.get();
}
// The pointer leads to the live list: adding a level can reallocate its elements and sorting moves
// them, so do not keep element pointers across an update.
const std::vector<PlayerGachaRewardInfo_ServerData>* GachaDataManager::GetPlayerGachaRewardInfo(int gachatype) const {
    auto found = container.m_playerGachaRewardInfo.find(gachatype);
    return found == container.m_playerGachaRewardInfo.end() ? nullptr : &found->second;
}
const PlayerGachaRewardInfo_ServerData* GachaDataManager::GetPlayerFirstGachaRewardInfo(int gachatype) const {
    const auto* list = GetPlayerGachaRewardInfo(gachatype);
    if (!list) return nullptr;
    // A claim time of 0 marks an unclaimed reward. After a sort this finds the lowest such level;
    // null covers both no list and everything claimed.
    auto found = std::ranges::find(*list, 0, &PlayerGachaRewardInfo_ServerData::rewarded_timestamp);
    return found == list->end() ? nullptr : &*found;
}

// Turns the lifetime draw total into progress within the level. With level 1 ending at 10 draws
// and level 2 at 30, a level 2 record with 18 draws gives start 10, count 8 and levelCount 20.
// Without a record it reports level 1 with 0 draws.
GachaLevelProgress GachaDataManager::GetGachaLevelProgress(int gachatype) const {
    GachaLevelProgress progress;
    const PlayerGachaInfo_ServerData* record = GetPlayerGachaInfo(gachatype);
    if (record) progress.level = record->gacha_level;
    const int total = record ? record->gacha_count : 0;
    const GachaTypeDataGroup* group = GetGachaTypeDataGroup(gachatype);
    int start = 0;
    const GachaLvData* current = nullptr;
    if (group)
        for (const GachaLvData* row : group->GachaLvDatas) {
            // The highest total among the lower levels is where this level starts; taking the
            // maximum makes the order of the rows irrelevant.
            if (row->GachaLv < progress.level) start = std::max(start, row->GachaAccumCount);
            if (row->GachaLv == progress.level) current = row;
        }
    // Clamped so that a total below the level's start shows 0, not a negative count.
    progress.count = std::max(total - start, 0);
    if (current) progress.levelCount = std::max(current->GachaAccumCount - start, 0);
    return progress;
}

// A new level is appended without sorting, so a caller adding single records has to call
// SortPlayerGachaRewardInfo itself to keep level order.
void GachaDataManager::AddPlayerGachaRewardInfo(const PlayerGachaRewardInfo_ServerData& record) {
    std::vector<PlayerGachaRewardInfo_ServerData>& list = container.m_playerGachaRewardInfo[record.gacha_type];
    auto same = std::ranges::find(list, record.gacha_level, &PlayerGachaRewardInfo_ServerData::gacha_level);
    if (same != list.end())
        same->rewarded_timestamp = record.rewarded_timestamp;
    else
        list.push_back(record);
}

void GachaDataManager::AddPlayerGachaRewardInfo_List(const std::vector<PlayerGachaRewardInfo_ServerData>& list) {
    for (const PlayerGachaRewardInfo_ServerData& record : list) AddPlayerGachaRewardInfo(record);
    // Sorted once after the whole batch, not per record.
    SortPlayerGachaRewardInfo();
}

void GachaDataManager::SortPlayerGachaRewardInfo() {
    for (auto& [type, list] : container.m_playerGachaRewardInfo)
        std::ranges::stable_sort(list, {}, &PlayerGachaRewardInfo_ServerData::gacha_level);
}

void GachaDataManager::RefreshGachaInfo(const std::vector<PlayerGachaInfo_ServerData>& list) {
    // The message is a reused member that RefreshAdInfo only appends to, so it must be emptied
    // first or old entries would be sent again.
    refreshPlayerGachaAdInfoMsg.playerGachaAdInfos.clear();
    for (const PlayerGachaInfo_ServerData& record : list) {
        container.m_playerGachaInfo[record.gacha_type] = record;
        if (PlayerGachaAdInfo* state = GetPlayerGachaAdInfo(record.gacha_type)) RefreshAdInfo(record, *state);
    }
    // Sent after the loop, so subscribers see all records of the batch stored. A batch without ad
    // types sends nothing.
    if (!refreshPlayerGachaAdInfoMsg.playerGachaAdInfos.empty()) App().GetBus().Send(refreshPlayerGachaAdInfoMsg);
}

void GachaDataManager::RefreshAdInfo(const PlayerGachaInfo_ServerData& record, PlayerGachaAdInfo& state) {
    const double now = ServerNow();
    state.Count = record.gacha_today_buy_count;
    state.Gacha_ad_limit_timestamp = record.gacha_ad_limit_timestamp;
    state.Gacha_ad_init_timestamp = record.gacha_ad_init_timestamp;
    // Once the init timestamp is reached the used count no longer applies. With a limit of 3, a
    // count of 3 and an init time of 5000, the draw is blocked by count at 4999 and the count is 0
    // at 5000.
    if (state.Count != 0 && now >= state.Gacha_ad_init_timestamp) state.Count = 0;
    // A count over the limit blocks the draw as well as one at it.
    state.AlReadyAd = now > state.Gacha_ad_limit_timestamp && state.Count < state.LimitCount;
    refreshPlayerGachaAdInfoMsg.playerGachaAdInfos.push_back(state);
}

// Applies the same count reset and readiness test as RefreshAdInfo, so a change to one must be
// made in both. Badges are set only here, so after a server report they follow on the next pass.
void GachaDataManager::RefreshAdViewState() {
    BuildAdStates();
    const double now = ServerNow();
    refreshPlayerGachaAdInfoMsg.playerGachaAdInfos.clear();
    for (const std::shared_ptr<PlayerGachaAdInfo>& state : m_justUseRefresh) {
        // Lets the count restart when its time comes, without waiting for a server answer.
        if (state->Count != 0 && now >= state->Gacha_ad_init_timestamp) state->Count = 0;
        state->AlReadyAd = state->Gacha_ad_limit_timestamp < now && state->Count < state->LimitCount;
        SetRedDot(state->GachaType, state->AlReadyAd);
        refreshPlayerGachaAdInfoMsg.playerGachaAdInfos.push_back(*state);
    }
    // Goes out on each pass that has ad states, even if nothing changed since the last.
    if (!refreshPlayerGachaAdInfoMsg.playerGachaAdInfos.empty()) App().GetBus().Send(refreshPlayerGachaAdInfoMsg);
}

void GachaDataManager::SetRedDot(int gachaType, bool on) {
    // The equipment gacha types 11 to 16 have the badges 801 to 806; the others have none.
    if (gachaType < static_cast<int>(GachaTypeName::Sword) || gachaType > static_cast<int>(GachaTypeName::Ring)) return;
    // The offset maps type 11 to badge 801, since 790 + 11 = 801.
    if (links.SetRedDot) links.SetRedDot(790 + gachaType, on);
}

}  // namespace Varnholt
