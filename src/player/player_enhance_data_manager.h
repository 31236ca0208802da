#pragma once
// The hero's stat enhance: a level per stat bought with level points at a flat price, through the
// shared hold-to-repeat upgrade, and the reset that takes every level back and refunds the points.

#include <functional>
#include <map>
#include <vector>

#include "app/messages/growth_messages.h"
#include "app/singletons/mono_singleton.h"
#include "data/charts/chart_enums.h"
#include "player/chart_handle.h"
#include "player/hold_repeat_upgrade.h"

namespace Varnholt {

class CharEnhanceLocalChart;
struct CharEnhanceData;
struct KnightEnhanceResponse;
struct KnightEnhanceInitResponse;
struct KnightEnhanceInfo_ServerData;

/// The enhance levels by stat; a stat without an entry is at level 0.
struct PlayerEnhanceDataContainer {
    std::map<StatType, int> m_EnhanceLevel;
};

class PlayerEnhanceDataManager : public MonoSingleton<PlayerEnhanceDataManager> {
public:
    const CharEnhanceData* GetCharEnhanceData(int id) const;
    const CharEnhanceData* GetCharEnhanceData(StatType type) const;

    /// Sets a stat's level, adding the entry when absent (the login hand-over and the replies).
    void AddEnhanceStatLevel(StatType type, int level);
    /// The login hand-over's enhance records, each under the stat of its enhance id; a record whose
    /// id the chart lacks is logged and skipped.
    void SetLoginEnhanceDatas(const std::vector<KnightEnhanceInfo_ServerData>& knight_enhance_list);
    int GetCurrentEnhanceStatLevel(StatType type) const;
    /// The flat price of a level; 1 without a row.
    int GetEnhanceStatPrice(StatType type) const;
    double GetCurrentEnhanceStatValue(StatType type) const;
    double GetNextEnhanceStatValue(StatType type) const;
    bool IsMaxEnhanceStat(StatType type) const;

    bool InCreaseEnhanceStatLevel_Push(StatType type);
    void InCreaseEnhanceStatLevel_PushEnd(StatType type);
    bool InCreaseEnhanceStatLevel_Click(StatType type);
    void API_Knight_Enhance_Response(const KnightEnhanceResponse& knightEnhanceResponse);

    /// Asks for the reset when some level is 1 or more, nothing is in flight and no held levels wait
    /// to be sent; it is in flight itself until its reply, so its refund can't be asked for twice, and an
    /// answer that comes with no reset asked for is dropped.
    void API_Knight_Enhance_InitRequest();
    void API_Knight_Enhance_InitRequest(const KnightEnhanceInitResponse& knightEnhanceResponse);

    bool InFlight() const { return m_upgrade.InFlight() || m_resetInFlight; }
    int PushCount() const { return m_upgrade.PushCount(); }
    const PlayerEnhanceDataContainer& Container() const { return m_data; }

    /// The enhance and reset requests; the server client's senders unless replaced.
    std::function<void(int enhance_id, int count, std::function<void(KnightEnhanceResponse)> reply)> sendEnhance;
    std::function<void(std::function<void(KnightEnhanceInitResponse)> reply)> sendEnhanceReset;

protected:
    void Init() override;

private:
    bool Pay(const CharEnhanceData& row, StatType type);
    void Send(const CharEnhanceData& row);
    double Now() const;

    PlayerEnhanceDataContainer m_data;
    ChartHandle<CharEnhanceLocalChart> m_playerEnhanceLocalChart;
    Event::RefreshEnhanceMsg m_refreshEnhanceMsg;
    HoldRepeatUpgrade m_upgrade;
    bool m_resetInFlight = false;
};

}  // namespace Varnholt
