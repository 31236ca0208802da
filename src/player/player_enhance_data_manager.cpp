// Enhance levels, the enhance upgrade run and the enhance reset.

#include "player/player_enhance_data_manager.h"

#include <algorithm>

#include "app/define.h"
#include "data/charts/char_enhance_local_chart.h"
#include "data/charts/item_rows.h"
#include "data/table_manager.h"
#include "net/orv_server_manager.h"
#include "net/records/growth_records.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "player/rules/growth_math.h"
#include "player/rules/growth_prices.h"

namespace Varnholt {

// A sender assigned before Init is kept; only an empty one is pointed at the server client.
void PlayerEnhanceDataManager::Init() {
    if (!sendEnhance) {
        sendEnhance = [](int id, int count, std::function<void(KnightEnhanceResponse)> reply) {
            OrvServerManager::Instance()->API_Knight_EnhanceRequest(id, count, std::move(reply));
        };
    }
    if (!sendEnhanceReset) {
        sendEnhanceReset = [](std::function<void(KnightEnhanceInitResponse)> reply) {
            OrvServerManager::Instance()->API_Knight_Enhance_InitRequest(std::move(reply));
        };
    }
}

double PlayerEnhanceDataManager::Now() const { return App().GetTime().time; }

// Null when the chart handle is empty. Callers use the same test for that and for a missing row.
const CharEnhanceData* PlayerEnhanceDataManager::GetCharEnhanceData(int id) const {
    return m_playerEnhanceLocalChart ? m_playerEnhanceLocalChart->GetPlayerEnhanceData(id) : nullptr;
}

const CharEnhanceData* PlayerEnhanceDataManager::GetCharEnhanceData(StatType type) const {
    return m_playerEnhanceLocalChart ? m_playerEnhanceLocalChart->GetPlayerEnhanceData(type) : nullptr;
}

void PlayerEnhanceDataManager::AddEnhanceStatLevel(StatType type, int level) { m_data.m_EnhanceLevel[type] = level; }

void PlayerEnhanceDataManager::SetLoginEnhanceDatas(
    const std::vector<KnightEnhanceInfo_ServerData>& knight_enhance_list) {
    // Levels are written over the present ones and the map is not cleared first, so a stat that
    // the list leaves out keeps the level it had.
    for (const KnightEnhanceInfo_ServerData& record : knight_enhance_list) {
        if (const CharEnhanceData* row = GetCharEnhanceData(record.enhance_id))
            AddEnhanceStatLevel(row->StatType, record.enhance_level);
        else
            base::Error("the login names the enhance {}, which the chart lacks", record.enhance_id);
    }
}

int PlayerEnhanceDataManager::GetCurrentEnhanceStatLevel(StatType type) const {
    auto found = m_data.m_EnhanceLevel.find(type);
    return found == m_data.m_EnhanceLevel.end() ? 0 : found->second;
}

int PlayerEnhanceDataManager::GetEnhanceStatPrice(StatType type) const {
    return EnhanceLevelPrice(GetCharEnhanceData(type));
}

// The value grows in a straight line with the level: a StatValue of 2.5 at level 4 gives 10, and 0
// at level 0 or without a row.
double PlayerEnhanceDataManager::GetCurrentEnhanceStatValue(StatType type) const {
    const CharEnhanceData* row = GetCharEnhanceData(type);
    return row ? row->StatValue * GetCurrentEnhanceStatLevel(type) : 0;
}

double PlayerEnhanceDataManager::GetNextEnhanceStatValue(StatType type) const {
    const CharEnhanceData* row = GetCharEnhanceData(type);
    // The level becomes a double before 1 is added, so the largest int can't overflow. With a
    // StatValue of 2.5, level 4 gives 12.5. The maximum level is not looked at here.
    return row ? row->StatValue * (static_cast<double>(GetCurrentEnhanceStatLevel(type)) + 1) : 0;
}

bool PlayerEnhanceDataManager::IsMaxEnhanceStat(StatType type) const {
    const CharEnhanceData* row = GetCharEnhanceData(type);
    // A stat without a row counts as being at its maximum, which also keeps the null row from
    // being read.
    return !row || GetCurrentEnhanceStatLevel(type) >= row->CharEnhanceMaxLv;
}

// The price is paid through m_upgrade and not straight from the wallet, because its Finish has to
// be able to give the points back when the server answers with an error.
bool PlayerEnhanceDataManager::Pay(const CharEnhanceData& row, StatType type) {
    return m_upgrade.Pay(*PlayerDataManager::Instance(), row.CostItemID, GetEnhanceStatPrice(type));
}

// One step of a held button. It pays and raises the local level at once but sends nothing; the
// steps are counted and go out as one request in PushEnd. Three steps from level 4 show level 7
// and ask for 3.
bool PlayerEnhanceDataManager::InCreaseEnhanceStatLevel_Push(StatType type) {
    // Until the reply is in, the levels may still be put back or overwritten, so no raise may
    // start on top of them.
    if (InFlight()) return false;
    const CharEnhanceData* row = GetCharEnhanceData(type);
    // The payment comes before the raise, so a refused one leaves the level and the count as they
    // were.
    if (!row || !Pay(*row, type)) return false;
    int level = GetCurrentEnhanceStatLevel(type);
    // Must be given the level from before the raise, since Finish hands noted levels back to be
    // restored after an error.
    m_upgrade.NoteRaise(static_cast<int>(type), level);
    m_data.m_EnhanceLevel[type] = SaturatingAdd(level, 1);
    m_upgrade.Count();
    return true;
}

// Ends a hold and sends the counted steps. The type must be the one that was pushed, because the
// request takes its enhance id from this argument and not from the noted raises.
void PlayerEnhanceDataManager::InCreaseEnhanceStatLevel_PushEnd(StatType type) {
    if (m_upgrade.PushCount() <= 0 || InFlight()) return;
    if (const CharEnhanceData* row = GetCharEnhanceData(type)) Send(*row);
}

// A single tap pays and sends at once. The local level is not raised here but when the reply
// brings the new one, so there is no raise to note for an error.
bool PlayerEnhanceDataManager::InCreaseEnhanceStatLevel_Click(StatType type) {
    // Only the reset flag is tested directly; whether an earlier enhance request or tap still
    // blocks this one is left to CanTap.
    if (m_resetInFlight || !m_upgrade.CanTap(Now())) return false;
    const CharEnhanceData* row = GetCharEnhanceData(type);
    if (!row || !Pay(*row, type)) return false;
    m_upgrade.Count();
    m_upgrade.HoldTaps(Now(), Define::ServerDelayShotTime);
    Send(*row);
    return true;
}

void PlayerEnhanceDataManager::Send(const CharEnhanceData& row) {
    int count = m_upgrade.Send();
    if (!sendEnhance) return;
    // The reply may come after the manager is gone, so the callback holds a Ref and asks whether
    // the object is still alive instead of keeping a bare pointer.
    engine::Ref<PlayerEnhanceDataManager> self(this);
    sendEnhance(row.CharEnhanceID, count, [self](KnightEnhanceResponse reply) {
        if (PlayerEnhanceDataManager* manager = self.GetIfAlive()) manager->API_Knight_Enhance_Response(reply);
    });
}

// Finish runs ahead of the early returns, so an error or an incomplete reply settles the upgrade
// too. After that the server's level, stat value and item amount replace the local ones.
void PlayerEnhanceDataManager::API_Knight_Enhance_Response(const KnightEnhanceResponse& knightEnhanceResponse) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    bool failed = knightEnhanceResponse.error_code != 0;
    // As with training, an error gives back the paid points and puts the raised levels back.
    m_upgrade.Finish(player, failed,
                     [this](int key, int level) { m_data.m_EnhanceLevel[static_cast<StatType>(key)] = level; });
    if (failed) {
        base::Error("{}", knightEnhanceResponse.error_message);
        return;
    }
    // The message is a member used again for each reply; without clearing, ids from earlier
    // replies would be sent along.
    m_refreshEnhanceMsg.EnhanceId.clear();
    if (!knightEnhanceResponse.knight_enhance) {
        base::Error("the enhance reply names no enhance");
        return;
    }
    const KnightEnhanceInfo_ServerData& enhance = *knightEnhanceResponse.knight_enhance;
    const CharEnhanceData* row = GetCharEnhanceData(enhance.enhance_id);
    if (!row) {
        base::Error("the enhance reply names the enhance {}, which the chart lacks", enhance.enhance_id);
        return;
    }
    // The server's level has the last word over the one raised locally during a hold.
    AddEnhanceStatLevel(row->StatType, enhance.enhance_level);
    if ((row->StatType == StatType::ATKSpeed || row->StatType == StatType::MoveSpeed) && player.links.checkEnhanceGuide)
        player.links.checkEnhanceGuide();
    if (const auto& stat = knightEnhanceResponse.knight_stat) {
        if (const CharStatData* statRow = player.GetPlayerStatData(stat->stat_id))
            player.SetServerOperStatValue(statRow->StatType, stat->stat_value);
        else
            base::Error("the enhance reply names the stat {}, which the chart lacks", stat->stat_id);
    }
    // The reply's count is a total and not a change, so it is set: it overwrites the balance left
    // by the local payment instead of being charged on top.
    if (const auto& item = knightEnhanceResponse.item) player.SetGoodsAmount(item->item_id, item->item_count);
    m_refreshEnhanceMsg.EnhanceId.push_back(enhance.enhance_id);
    if (player.links.refreshQuests) player.links.refreshQuests(knightEnhanceResponse.quest_list);
    // Sent last, so that listeners find the new level, stat and amount already stored.
    App().GetBus().Send(m_refreshEnhanceMsg);
}

void PlayerEnhanceDataManager::API_Knight_Enhance_InitRequest() {
    // Levels held but not yet sent would be lost under the reset's answer, so they go first.
    if (InFlight() || m_upgrade.PushCount() > 0) return;
    // Starting from 0 makes an empty map count as nothing to reset.
    int highest = 0;
    for (const auto& [type, level] : m_data.m_EnhanceLevel) highest = std::max(highest, level);
    if (highest < 1 || !sendEnhanceReset) return;
    // Raised before sending: if the sender answered within the call, the reply would otherwise
    // find no reset in flight and be dropped, and the flag would then stay on.
    m_resetInFlight = true;
    engine::Ref<PlayerEnhanceDataManager> self(this);
    sendEnhanceReset([self](KnightEnhanceInitResponse reply) {
        if (PlayerEnhanceDataManager* manager = self.GetIfAlive()) manager->API_Knight_Enhance_InitRequest(reply);
    });
}

void PlayerEnhanceDataManager::API_Knight_Enhance_InitRequest(const KnightEnhanceInitResponse& knightEnhanceResponse) {
    // A reset answer that no request is waiting for (a second delivery) would refund the points twice.
    if (!m_resetInFlight) {
        base::Warn("an enhance reset answer came with no reset asked for; it is dropped");
        return;
    }
    // Cleared before the error test, so that a failed reset can be asked for again.
    m_resetInFlight = false;
    if (knightEnhanceResponse.error_code != 0) {
        base::Error("{}", knightEnhanceResponse.error_message);
        return;
    }
    PlayerDataManager& player = *PlayerDataManager::Instance();
    m_refreshEnhanceMsg.EnhanceId.clear();
    // Levels come from the reply and are not zeroed here, so a stat that the list leaves out keeps
    // its level. An unknown id skips only its own record.
    for (const KnightEnhanceInfo_ServerData& record : knightEnhanceResponse.knight_enhance_list) {
        const CharEnhanceData* row = GetCharEnhanceData(record.enhance_id);
        if (!row) {
            base::Error("the enhance reset names the enhance {}, which the chart lacks", record.enhance_id);
            continue;
        }
        AddEnhanceStatLevel(row->StatType, record.enhance_level);
        m_refreshEnhanceMsg.EnhanceId.push_back(record.enhance_id);
    }
    for (const KnightStatInfo_ServerData& stat : knightEnhanceResponse.knight_stat_list) {
        if (const CharStatData* statRow = player.GetPlayerStatData(stat.stat_id))
            player.SetServerOperStatValue(statRow->StatType, stat.stat_value);
        else
            base::Error("the enhance reset names the stat {}, which the chart lacks", stat.stat_id);
    }
    // The refund is the one relative amount: added as it stands, with no boost.
    if (const ItemData* lp = ItemManager::Instance()->GetItemData(ItemSortTypeName::LP))
        player.AddGoodsAmount(lp->ItemID, knightEnhanceResponse.refund_level_point);
    else
        base::Error("the enhance reset refunds {} level points, but the item chart has no level point item",
                    knightEnhanceResponse.refund_level_point);
    App().GetBus().Send(m_refreshEnhanceMsg);
}

}  // namespace Varnholt
