// The ad buffs' states, their tick and their requests.

#include "live/ads/ad_buff_manager.h"

#include "app/define.h"
#include "base/log.h"
#include "data/charts/ad_buff_local_chart.h"
#include "live/analytics/third_party_log.h"
#include "live/guide/guide_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "live/shop/shop_manager.h"
#include "net/orv_server_manager.h"
#include "net/records/live_records.h"
#include "player/player_data_manager.h"

namespace Varnholt {

namespace {
// Mirrors the server's ad-buff records into one state per chart row and turns the running ones
// into stat contributions. Records arrive through SetBuffInfoList, and a routine then re-checks
// every state against the server clock each second. Each change goes out on the application bus as
// a pointer to the shared state. An ad request loops back into SetBuffInfoList through its reply,
// with one request out at a time. The ad-free switch ends all of this once and for good: the tick
// stops and later records are ignored.
constexpr ContentDetailList kBadges[] = {ContentDetailList::AdBuffATK, ContentDetailList::AdBuffHP,
                                         ContentDetailList::AdBuffEXP, ContentDetailList::AdBuffGold};
}  // namespace

int AdBuffManager::BadgeOf(StatType type) {
    switch (type) {
        case StatType::ATKPer: return static_cast<int>(ContentDetailList::AdBuffATK);
        case StatType::HPPer: return static_cast<int>(ContentDetailList::AdBuffHP);
        case StatType::EXP: return static_cast<int>(ContentDetailList::AdBuffEXP);
        case StatType::Gold: return static_cast<int>(ContentDetailList::AdBuffGold);
        default: return static_cast<int>(ContentDetailList::None);
    }
}

void AdBuffManager::Init() {
    // A sender assigned before Init is kept; only an unset one gets the server client.
    if (!sendBuffAdSet)
        sendBuffAdSet = [](int id, Sender<BuffAdSetResponse> reply) {
            OrvServerManager::Instance()->API_Buff_Ad_SetRequest(id, std::move(reply));
        };
    if (!sendKnightGetAll)
        sendKnightGetAll = [](Sender<KnightGetAllResponse> reply) {
            OrvServerManager::Instance()->API_Knight_Get_AllRequest(std::move(reply));
        };
    BuildStates();
    m_tick.Stop();
    m_tick = StartRoutine(Tick());
    // When ad-free is already on there is no event to wait for; the first pass of Tick makes the
    // switch instead.
    if (!Define::IsAdFree) ShopManager::Instance()->AdFreeChange.Add(this, &AdBuffManager::ChangeAdFreeMode);
}

void AdBuffManager::Release() {
    m_tick.Stop();
    if (ShopManager::isAlive()) ShopManager::Instance()->AdFreeChange.Remove(this, &AdBuffManager::ChangeAdFreeMode);
}

void AdBuffManager::BuildStates() {
    // A manager made before the charts are loaded makes its states on the first use after.
    if (m_statesBuilt || !m_adBuffLocalChart) return;
    // Set only once the chart is present, so earlier calls leave it false and the next use tries
    // again.
    m_statesBuilt = true;
    for (const AdBuffData& row : m_adBuffLocalChart->GetAdBuffDataList()) {
        auto state = std::make_shared<AdBuffStateData>();
        state->CurrentData = &row;
        // The map and the list share one state object, so a change found by id shows in chart
        // order too. For a repeated BuffID the first row wins and the list gets no second entry.
        if (!m_buffState_Dic.try_emplace(row.BuffID, state).second) {
            base::Warn("AdBuffManager: a second ad buff {} is left out", row.BuffID);
            continue;
        }
        m_buffState_List.push_back(state);
    }
}

// Without a server manager the time reads 0, so positive end and reset times all count as still
// ahead.
double AdBuffManager::ServerNow() const {
    return OrvServerManager::isAlive() ? OrvServerManager::Instance()->Server_TimeStamp() : 0.0;
}

const AdBuffStateData* AdBuffManager::GetBuffState(int buffId) const {
    auto found = m_buffState_Dic.find(buffId);
    return found == m_buffState_Dic.end() ? nullptr : found->second.get();
}

engine::Routine AdBuffManager::Tick() {
    for (;;) {
        // The shop's switch-on event reaches the manager at once; this catches an entitlement that was
        // already there when the manager began.
        if (Define::IsAdFree) {
            ChangeAdFreeMode();
            co_return;
        }
        RefreshAdBuffState();
        co_await engine::Seconds(1);
    }
}

void AdBuffManager::SetBuffInfoList(const std::vector<AdBuffServerInfo_ServerData>& buff_list) {
    // Records must not switch buffs back on after the ad-free switch has taken their contributions
    // away.
    if (buff_list.empty() || Define::IsAdFree || m_stopped) return;
    BuildStates();
    const double now = ServerNow();
    for (const AdBuffServerInfo_ServerData& record : buff_list) {
        auto found = m_buffState_Dic.find(record.buff_id);
        if (found == m_buffState_Dic.end()) continue;
        AdBuffStateData& state = *found->second;
        state.ViewCount = record.buff_count;
        state.AdEndTime = record.expired_ad_timestamp;
        state.BuffEndTime = record.expired_buff_timestamp;
        state.AdCountInitTime = record.init_timestamp;
        // The reported count is stale once its reset time has come, so it is dropped here rather
        // than at the next tick.
        if (state.ViewCount != 0 && now >= record.init_timestamp) state.ViewCount = 0;
        // A buff already on stays on and only takes the new end time.
        if (!state.IsEnableBuff && now < record.expired_buff_timestamp) {
            state.IsEnableBuff = true;
            SendChange(state);
            AddStatElementValue(state.CurrentData);
            if (ThirdPartyLog::isAlive()) ThirdPartyLog::Instance()->SendAdBuffEvent(state.CurrentData->BuffID);
        }
        // A count over the limit blocks the ad as well as one at it.
        state.AlReadyAd = now > state.AdEndTime && state.ViewCount < state.CurrentData->LimitBuyCount;
        SendRefresh(state);
    }
}

void AdBuffManager::RefreshAdBuffState() {
    BuildStates();
    const double now = ServerNow();
    for (const std::shared_ptr<AdBuffStateData>& entry : m_buffState_List) {
        AdBuffStateData& state = *entry;
        // The reset time stays in the past until the server sends a new one, so until then any
        // count is cleared on every tick.
        if (state.ViewCount != 0 && now >= state.AdCountInitTime) state.ViewCount = 0;
        if (state.IsEnableBuff) {
            // The end second itself still counts as running. The flag is cleared together with the
            // contribution, so the value is taken back once.
            if (now > state.BuffEndTime) {
                state.IsEnableBuff = false;
                RemoveStatElementValue(state.CurrentData);
            }
            // Sent on each tick while the buff runs and once more on the tick that ends it, by
            // then with IsEnableBuff false.
            SendChange(state);
        }
        const int limit = state.CurrentData->LimitBuyCount;
        state.AlReadyAd = state.AdEndTime < now && state.ViewCount < limit;
        // The badge is chosen through the stat row, so a buff whose row cannot be found leaves its
        // badge as it was.
        if (const CharStatData* stat = StatRow(state.CurrentData); stat && RedDotManager::isAlive()) {
            const auto badge = static_cast<ContentDetailList>(BadgeOf(stat->StatType));
            if (badge != ContentDetailList::None) {
                if (state.AlReadyAd && state.ViewCount < limit)
                    RedDotManager::Instance()->ShowRedDot(badge);
                else
                    RedDotManager::Instance()->HideRedDot(badge);
            }
        }
        SendRefresh(state);
    }
}

void AdBuffManager::ActiveAdBuff(int buffId) {
    if (!m_buffState_Dic.contains(buffId)) {
        base::Warn("AdBuffManager: no ad buff {}", buffId);
        return;
    }
    API_AdBuff(buffId);
}

void AdBuffManager::API_AdBuff(int buffId) {
    if (Define::IsAdFree || IsWaiting() || !sendBuffAdSet) return;
    // Set before sending, so that a reply delivered inside the call can clear it. Setting it
    // afterwards would leave the manager waiting with no request out.
    m_benAdBuff = true;
    choiceAdBuff = buffId;
    // The reply may come after the manager is gone; the reference lets the callback notice that
    // and do nothing.
    engine::Ref<AdBuffManager> self(this);
    sendBuffAdSet(buffId, [self](BuffAdSetResponse reply) {
        if (AdBuffManager* manager = self.GetIfAlive()) manager->API_Buff_Ad_SetResponse(reply);
    });
}

void AdBuffManager::API_Buff_Ad_SetResponse(const BuffAdSetResponse& reply) {
    // Cleared before the error check, so that a failed request also lets the next one through.
    m_benAdBuff = false;
    if (reply.error_code != 0) {
        base::Error("buff-ad-set: {}", reply.error_message);
        return;
    }
    SetBuffInfoList(reply.buff_list);
    if (GuideManager::isAlive()) GuideManager::Instance()->DoGuideMission(QuestSubTypeNameEnum::GetAdBuff);
    if (choiceAdBuff != 0 && ThirdPartyLog::isAlive()) ThirdPartyLog::Instance()->SendLog_BuffEvent(choiceAdBuff, 2);
    choiceAdBuff = 0;
}

void AdBuffManager::ChangeAdFreeMode() {
    // Both the shop's event and the tick can lead here; the flag makes the second arrival do
    // nothing.
    if (m_stopped) return;
    m_stopped = true;
    if (sendKnightGetAll) {
        engine::Ref<AdBuffManager> self(this);
        sendKnightGetAll([self](KnightGetAllResponse reply) {
            if (AdBuffManager* manager = self.GetIfAlive()) manager->API_Knight_Get_AllResponse(reply);
        });
    }
    m_tick.Stop();
    // Only running buffs have added anything to the stats, so only they are taken back and
    // announced.
    for (const std::shared_ptr<AdBuffStateData>& state : m_buffState_List)
        if (state->IsEnableBuff) {
            RemoveStatElementValue(state->CurrentData);
            SendChange(*state);
        }
    if (RedDotManager::isAlive())
        for (ContentDetailList badge : kBadges) RedDotManager::Instance()->HideRedDot(badge);
    if (ShopManager::isAlive()) ShopManager::Instance()->AdFreeChange.Remove(this, &AdBuffManager::ChangeAdFreeMode);
}

void AdBuffManager::API_Knight_Get_AllResponse(const KnightGetAllResponse& reply) {
    if (reply.error_code != 0) {
        base::Error("knight-get-all after the ad-free switch: {}", reply.error_message);
        return;
    }
    if (!PlayerDataManager::isAlive()) return;
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    // Server values overwrite the player's value per stat type; ids without a stat row are
    // skipped.
    for (const KnightStatInfo_ServerData& stat : reply.knight_stat_list)
        if (const CharStatData* row = player->GetPlayerStatData(stat.stat_id))
            player->SetServerOperStatValue(row->StatType, stat.stat_value);
}

const CharStatData* AdBuffManager::StatRow(const AdBuffData* row) const {
    if (!row || !PlayerDataManager::isAlive()) return nullptr;
    return PlayerDataManager::Instance()->GetPlayerStatData(row->StatID);
}

void AdBuffManager::AddStatElementValue(const AdBuffData* row) {
    const CharStatData* stat = StatRow(row);
    if (!stat) return;
    // Buffs on the same stat share one element: values of 10 and 5 add up to 15, and ending the
    // first leaves 5.
    std::shared_ptr<StatElementValue>& element = m_addStatValue[stat->StatType];
    if (!element) {
        element = std::make_shared<StatElementValue>();
        // Registered once per stat type, when the element is made. Later changes go through the
        // shared pointer, and SetOutPutStatValue follows each of them.
        PlayerDataManager::Instance()->AddStatElementValue(stat->StatType, element);
    }
    element->StatValue += row->StatValue;
    PlayerDataManager::Instance()->SetOutPutStatValue(stat->StatType);
}

void AdBuffManager::RemoveStatElementValue(const AdBuffData* row) {
    const CharStatData* stat = StatRow(row);
    if (!stat) return;
    auto found = m_addStatValue.find(stat->StatType);
    if (found == m_addStatValue.end()) return;
    // The element stays registered even at 0, so a buff that starts again reuses it instead of
    // adding a second one.
    found->second->StatValue -= row->StatValue;
    PlayerDataManager::Instance()->SetOutPutStatValue(stat->StatType);
}

void AdBuffManager::SendChange(const AdBuffStateData& state) {
    // One message object is reused for every send, so its pointer is valid for this state only
    // until the next send.
    changeAdBuffStateMsg.RefreshData = &state;
    App().GetBus().Send(changeAdBuffStateMsg);
}

void AdBuffManager::SendRefresh(const AdBuffStateData& state) {
    refreshAdBuffStateMsg.RefreshData = &state;
    App().GetBus().Send(refreshAdBuffStateMsg);
}

}  // namespace Varnholt
