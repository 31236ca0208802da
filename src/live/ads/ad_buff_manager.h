#pragma once
// The ad buffs: timed stat boosts earned by watching a rewarded ad. The server owns their state; this
// mirrors it per buff, adds the running buffs to the hero's stats, ends buffs and resets the day's count
// on the server clock once a second, raises a badge per buff whose ad can be watched, and asks the server
// to start a buff after its ad. Once the player owns the ad-free product the server counts every buff in
// the knight's stats, so the manager stops and takes its own contributions back.
//
//   AppLovinManager::Instance()->ShowRewardedAd([id] { AdBuffManager::Instance()->ActiveAdBuff(id); });

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/singletons/mono_singleton.h"
#include "data/charts/chart_enums.h"
#include "engine/core/routine.h"
#include "live/ads/ad_buff_messages.h"
#include "live/ads/ad_buff_state_data.h"
#include "net/records/server_data.h"
#include "player/chart_handle.h"
#include "player/player_stat_records.h"

namespace Varnholt {

class AdBuffLocalChart;
struct BuffAdSetResponse;
struct CharStatData;
struct KnightGetAllResponse;

class AdBuffManager : public MonoSingleton<AdBuffManager> {
public:
    template <class Reply>
    using Sender = std::function<void(Reply)>;
    /// The two requests; unset, they go to the server client.
    std::function<void(int buff_id, Sender<BuffAdSetResponse>)> sendBuffAdSet;
    std::function<void(Sender<KnightGetAllResponse>)> sendKnightGetAll;

    /// The server's records: the login snapshot's buff list and each buff-ad-set reply. Nothing for an
    /// empty list or once ad-free.
    void SetBuffInfoList(const std::vector<AdBuffServerInfo_ServerData>& buff_list);
    /// Every buff in chart order; the states live as long as the manager.
    const std::vector<std::shared_ptr<AdBuffStateData>>& GetBuffList() const { return m_buffState_List; }
    const AdBuffStateData* GetBuffState(int buffId) const;
    /// After a buff's ad: asks the server to start it. Nothing for an unknown buff, once ad-free, or while
    /// an earlier request waits.
    void ActiveAdBuff(int buffId);
    void API_AdBuff(int buffId);
    void API_Buff_Ad_SetResponse(const BuffAdSetResponse& reply);
    /// One tick: day resets, buff ends, availability, badges and refreshes.
    void RefreshAdBuffState();
    /// The ad-free product became owned: stop, take the contributions back, reload the stats.
    void ChangeAdFreeMode();
    void API_Knight_Get_AllResponse(const KnightGetAllResponse& reply);

    /// The badge of a buff on a stat type; None for a type that has none.
    static int BadgeOf(StatType type);
    /// Whether a request is out. The server client answers every request, with a failure when it gives
    /// one up, so this never holds for the rest of the run.
    bool IsWaiting() const { return m_benAdBuff; }

protected:
    void Init() override;
    void Release() override;

private:
    engine::Routine Tick();
    double ServerNow() const;
    const CharStatData* StatRow(const AdBuffData* row) const;
    void AddStatElementValue(const AdBuffData* row);
    void RemoveStatElementValue(const AdBuffData* row);
    void SendChange(const AdBuffStateData& state);
    void SendRefresh(const AdBuffStateData& state);
    /// Makes one state a chart row, once the chart is there.
    void BuildStates();

    std::vector<std::shared_ptr<AdBuffStateData>> m_buffState_List;
    std::map<int, std::shared_ptr<AdBuffStateData>> m_buffState_Dic;
    std::map<StatType, std::shared_ptr<StatElementValue>> m_addStatValue;
    Event::ChangeAdBuffStateMsg changeAdBuffStateMsg;
    Event::RefreshAdBuffStateMsg refreshAdBuffStateMsg;
    ChartHandle<AdBuffLocalChart> m_adBuffLocalChart;
    engine::RoutineHandle m_tick;
    bool m_statesBuilt = false;
    bool m_stopped = false;
    bool m_benAdBuff = false;
    int choiceAdBuff = 0;
};

}  // namespace Varnholt
