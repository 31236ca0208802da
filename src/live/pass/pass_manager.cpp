// The passes: kinds built from the chart, the server's records merged, progress counts and badges, and
// the reset once a pass period has ended.

#include "live/pass/pass_manager.h"

#include "data/charts/pass_local_chart.h"
#include "data/charts/shop_local_chart.h"
#include "engine/core/routine.h"
#include "engine/templates/component_registry.h"
#include "live/analytics/third_party_log.h"
#include "live/red_dot/red_dot_manager.h"
#include "net/orv_server_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {

// Keeps the player's state on every pass in step with the chart, the server and the clock. The
// calls that change state reach the kinds through lookups that build them first, so none depends
// on the charts being loaded when Init runs. Server records, new counts and the once-a-second
// routine each clear the one shared refreshPassUIMsg, fill it with the kinds they changed and send
// it, so one must not run inside another's fill. A record brings the end of a period, and the
// routine later compares that end with server time to wipe claims and count.
VARNHOLT_COMPONENT(PassManager);

// The return is a reference, so the empty case needs a static vector; a temporary would be gone
// before the caller reads it.
const std::vector<const PassData*>& PassListState::passDatas() const {
    static const std::vector<const PassData*> kNone;
    return chart ? chart->passDatas : kNone;
}

namespace {

/// The step after the last claimed one of a track, or the first step when none was claimed.
const PassData* NextStep(const PassListState& list, const PassData* lastClaimed) {
    // Null after the last step of the ladder, which callers read as nothing left to claim.
    if (lastClaimed) return lastClaimed->NextPassData;
    return list.passDatas().empty() ? nullptr : list.passDatas().front();
}

/// Forgets both tracks' claims; true when there was one.
bool ClearClaims(PassListState& list) {
    // Read before the wipe, because the caller redraws the kind only when something was really
    // forgotten.
    bool had =
        list.LastRecvID_Free != 0 || list.LastRecvID_Pay != 0 || list.LastRecvID_Free_Data || list.LastRecvID_Pay_Data;
    list.LastRecvID_Free = 0;
    list.LastRecvID_Free_Data = nullptr;
    list.LastRecvID_Pay = 0;
    list.LastRecvID_Pay_Data = nullptr;
    return had;
}

// Several pass lists can share one kind, so two changed lists of that kind still give a single
// entry in the message.
void AddOnce(std::vector<const PassInfo*>& list, const PassInfo* info) {
    if (std::find(list.begin(), list.end(), info) == list.end()) list.push_back(info);
}

}  // namespace

void PassManager::Init() {
    BuildPassInfos();
    SubscribeAdFree();
    // Stopping the old handle first keeps a repeated Init from leaving two reset loops running.
    m_stateRoutine.Stop();
    m_stateRoutine = StartRoutine(PassStateRoutine());
}

void PassManager::Release() {
    m_stateRoutine.Stop();
    UnsubscribeAdFree();
}

// Fills both containers once: m_passInfos_List owns the kinds, m_passInfos_Dic points into them. A
// filled list ends the call at once, which makes it cheap to call from every lookup.
void PassManager::BuildPassInfos() {
    // A manager made before the charts are loaded builds its kinds on the first use after.
    if (!m_passInfos_List.empty() || !m_passLocalChart) return;
    const ShopLocalChart* shop = m_shopLocalChart.get();
    for (const auto& [kind, group] : m_passLocalChart->GetPassAllDatas()) {
        auto info = std::make_unique<PassInfo>();
        info->PassTypeEnum = kind;
        // Group, list and shop rows are held as plain pointers into the charts, so the charts must
        // outlive these records.
        info->PassGroupData = &group;
        for (const PassDataList& chart : group.PassDataList_List) {
            PassListState list;
            list.chart = &chart;
            list.shopData = shop ? shop->GetShopData(chart.PassProductID) : nullptr;
            // The list is kept without its row: CostKind then gives None, so its second track does
            // not count as an ad track.
            if (!list.shopData) base::Warn("pass product {} has no shop row", chart.PassProductID);
            info->PassDataList_List.push_back(list);
        }
        // The raw pointer has to be taken before the move below empties info. The PassInfo itself
        // stays at the same heap address, so the map entry remains valid when the vector grows.
        m_passInfos_Dic[kind] = info.get();
        m_passInfos_List.push_back(std::move(info));
    }
    ConnectShopProducts();
}

// Without a server manager the time is 0, and no period end above 0 counts as passed, so nothing
// is reset by mistake while the time is unknown.
double PassManager::ServerNow() const {
    return OrvServerManager::isAlive() ? OrvServerManager::Instance()->Server_TimeStamp() : 0.0;
}

void PassManager::Redraw() {
    if (!refreshPassUIMsg.passInfos.empty()) App().GetBus().Send(refreshPassUIMsg);
}

// Goes from product to kind, then searches that kind's lists for the exact product. The result
// points into the kind's vector, which does not change size after the build, and owner is written
// only on success.
PassListState* PassManager::FindPassList(int shopProductId, PassInfo** owner) {
    BuildPassInfos();
    if (!m_passLocalChart) return nullptr;
    auto found = m_passInfos_Dic.find(m_passLocalChart->GetSubType_ProductID(shopProductId));
    if (found == m_passInfos_Dic.end()) return nullptr;
    for (PassListState& list : found->second->PassDataList_List)
        if (list.PassProductID() == shopProductId) {
            if (owner) *owner = found->second;
            return &list;
        }
    return nullptr;
}

void PassManager::RefreshPassInfo(const std::vector<PassInfo_ServerData>& list) {
    double now = ServerNow();
    refreshPassUIMsg.passInfos.clear();
    const PassLocalChart* chart = m_passLocalChart.get();
    for (const PassInfo_ServerData& record : list) {
        PassInfo* info = nullptr;
        PassListState* pass = FindPassList(record.shop_product_id, &info);
        if (!pass || !chart) continue;
        pass->Init_Timestamp = record.init_timestamp;
        // An end of 1000 is still running at server time 1000 and over at 1001; an end of 0 never
        // expires. LastInitTimestamp is left untouched here, so RefreshPassState still resets the
        // count for this period.
        if (pass->Init_Timestamp > 0 && now > pass->Init_Timestamp) {
            // The record's period is over: its claims belong to a day gone by.
            if (ClearClaims(*pass)) AddOnce(refreshPassUIMsg.passInfos, info);
            continue;
        }
        bool changed = false;
        // The id and its chart row must change together, since NextStep works from the row and not
        // from the id.
        if (pass->LastRecvID_Free != record.rewarded_free_pass_id) {
            pass->LastRecvID_Free = record.rewarded_free_pass_id;
            pass->LastRecvID_Free_Data = chart->GetPassData(record.rewarded_free_pass_id);
            changed = true;
        }
        if (pass->LastRecvID_Pay != record.rewarded_paid_pass_id) {
            pass->LastRecvID_Pay = record.rewarded_paid_pass_id;
            pass->LastRecvID_Pay_Data = chart->GetPassData(record.rewarded_paid_pass_id);
            changed = true;
            if (pass->IsAdPass()) ThirdPartyLog::Instance()->SendAdAttendanceEvent();
        }
        if (changed) AddOnce(refreshPassUIMsg.passInfos, info);
    }
    Redraw();
}

// With 10 as the QuestCount of the next step, a change from 9 to 10 raises the badge, and so does
// a later change to 12 while that step is unclaimed. Setting 12 again skips the check.
void PassManager::SetPassCount(QuestSubTypeNameEnum questSubTypeNameEnum, int count) {
    PassInfo* info = GetPassInfo(questSubTypeNameEnum);
    if (!info) return;
    refreshPassUIMsg.passInfos.clear();
    if (info->PassCount != count) {
        info->PassCount = count;
        for (const PassListState& list : info->PassDataList_List) {
            const PassData* free = NextStep(list, list.LastRecvID_Free_Data);
            if (free && info->PassCount >= free->QuestCount) ShowRedDot(questSubTypeNameEnum);
            const PassData* paid = NextStep(list, list.LastRecvID_Pay_Data);
            // The bought track counts only when open, while an ad track raises the badge whether
            // or not the player is ad-free.
            if (paid && info->PassCount >= paid->QuestCount && (list.IsAdPass() || list.IsPuechasePass))
                ShowRedDot(questSubTypeNameEnum);
        }
        refreshPassUIMsg.passInfos.push_back(info);
    }
    // Sent directly because Redraw would drop the empty message that an unchanged count must still
    // produce.
    App().GetBus().Send(refreshPassUIMsg);
}

int PassManager::GetPassCount(QuestSubTypeNameEnum questSubTypeNameEnum) const {
    // A const lookup that does not build the kinds, so it gives 0 until another call has built
    // them.
    auto found = m_passInfos_Dic.find(questSubTypeNameEnum);
    return found == m_passInfos_Dic.end() ? 0 : found->second->PassCount;
}

PassInfo* PassManager::GetPassInfo(QuestSubTypeNameEnum questSubTypeNameEnum) {
    BuildPassInfos();
    auto found = m_passInfos_Dic.find(questSubTypeNameEnum);
    return found == m_passInfos_Dic.end() ? nullptr : found->second;
}

int PassManager::GetCurrentStep(QuestSubTypeNameEnum) const { return 0; }

ContentDetailList PassManager::BadgeOf(QuestSubTypeNameEnum kind) {
    switch (kind) {
        case QuestSubTypeNameEnum::Login: return ContentDetailList::PassLogin;
        case QuestSubTypeNameEnum::Playtime: return ContentDetailList::PassPlayTime;
        case QuestSubTypeNameEnum::CharLevelUp: return ContentDetailList::PassCharLevelUp;
        case QuestSubTypeNameEnum::BestStageUpdate: return ContentDetailList::PassBestStageUpdate;
        case QuestSubTypeNameEnum::MonsterClear: return ContentDetailList::PassMonsterClear;
        default: return ContentDetailList::None;
    }
}

void PassManager::ShowRedDot(QuestSubTypeNameEnum questSubTypeNameEnum) {
    ContentDetailList badge = BadgeOf(questSubTypeNameEnum);
    if (badge != ContentDetailList::None) RedDotManager::Instance()->ShowRedDot(badge);
}

engine::Routine PassManager::PassStateRoutine() {
    for (;;) {
        RefreshPassState();
        // The wait comes after the refresh, so the first check runs without the one-second delay.
        co_await engine::Seconds(1);
    }
}

// For an end of 5000, the first run after that time clears the claims and stores 5000 in
// LastInitTimestamp. Later runs skip the list until a server record brings a different end, so
// progress made in between is not wiped every second.
void PassManager::RefreshPassState() {
    BuildPassInfos();
    double now = ServerNow();
    refreshPassUIMsg.passInfos.clear();
    for (const std::unique_ptr<PassInfo>& info : m_passInfos_List) {
        for (PassListState& list : info->PassDataList_List) {
            if (list.Init_Timestamp <= 0 || now <= list.Init_Timestamp) continue;
            // Exact comparison of doubles is sound here because the stored value is a plain copy,
            // not a computed one.
            if (list.Init_Timestamp == list.LastInitTimestamp) continue;
            // Claims belong to this one list, but the count reset below belongs to the kind and so
            // applies to all its lists.
            ClearClaims(list);
            // Attendance does not start over with a period: the pass counts the player's days again.
            info->PassCount = 0;
            if (info->PassTypeEnum == QuestSubTypeNameEnum::Login && PlayerDataManager::isAlive())
                info->PassCount = PlayerDataManager::Instance()->GetPlayerAttendance_Count();
            list.LastInitTimestamp = list.Init_Timestamp;
            AddOnce(refreshPassUIMsg.passInfos, info.get());
        }
    }
    Redraw();
}

}  // namespace Varnholt
