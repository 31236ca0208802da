// The ad buffs on the server.

#include "server/rules/ad_buff_rules.h"

#include <algorithm>

#include "data/charts/ad_buff_local_chart.h"
#include "server/core/server_error.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

// Decides which ad buffs count for a player and starts new ones, with the definitions taken from
// the chart and the progress from the player's buff records. AdFreeBuffParts and RunningBuffParts
// serve opposite groups: an ad-free player gets each chart row with no timer, others get their
// unexpired records, so calling both never counts a buff twice. Both append values under the
// stat's id and leave combining them to the caller. StartAdBuff writes the records that
// RunningBuffParts later reads. Without a chart the list is empty and no buff can start.
const std::vector<AdBuffData>& Buffs(RequestContext& context) {
    static const std::vector<AdBuffData> kNone;
    const AdBuffLocalChart* chart = context.content.Tables().Get<AdBuffLocalChart>();
    return chart ? chart->GetAdBuffDataList() : kNone;
}

// Should two rows share an id, the first one wins.
const AdBuffData* Buff(RequestContext& context, int buffId) {
    for (const AdBuffData& row : Buffs(context))
        if (row.BuffID == buffId) return &row;
    return nullptr;
}

}  // namespace

bool IsAdFreePlayer(RequestContext& context, int playerUid) {
    const std::vector<int>& packages = context.content.Rules().Adfree_ShopProductID;
    // With no ad-free product in the rules nobody qualifies, and the purchases needn't be read.
    if (packages.empty()) return false;
    // Either sign is enough: a product no longer active still counts if it was ever purchased.
    for (const ShopProductInfo_ServerData& bought : PlayerStore::Tables().shopProducts.Select(context.db, playerUid))
        if ((bought.is_active || bought.purchase_count > 0) &&
            std::find(packages.begin(), packages.end(), bought.shop_product_id) != packages.end())
            return true;
    return false;
}

void AdFreeBuffParts(RequestContext& context, int playerUid, std::map<int, std::vector<double>>& parts) {
    if (!IsAdFreePlayer(context, playerUid)) return;
    for (const AdBuffData& row : Buffs(context)) parts[row.StatID].push_back(row.StatValue);
}

void RunningBuffParts(RequestContext& context, int playerUid, std::map<int, std::vector<double>>& parts) {
    if (IsAdFreePlayer(context, playerUid)) return;
    // A buff stops counting at the very second it expires, and a record whose id has left the
    // chart is passed over.
    for (const AdBuffServerInfo_ServerData& running : PlayerStore::Tables().buffs.Select(context.db, playerUid))
        if (running.expired_buff_timestamp > context.now)
            if (const AdBuffData* row = Buff(context, running.buff_id)) parts[row->StatID].push_back(row->StatValue);
}

// Changes are made to a copy and stored only by the final Put, so a refusal leaves the stored
// record as it was.
AdBuffServerInfo_ServerData StartAdBuff(RequestContext& context, int playerUid, int buffId) {
    const AdBuffData* row = Buff(context, buffId);
    if (!row) throw Refusal(ErrorCode::BadValue, "no such ad buff");
    if (IsAdFreePlayer(context, playerUid))
        throw Refusal(ErrorCode::BadValue, "an ad-free player's buffs always count");
    const PlayerTables& t = PlayerStore::Tables();
    std::vector<AdBuffServerInfo_ServerData> found =
        t.buffs.Select(context.db, playerUid, "AND buff_id = ?", {std::int64_t{buffId}});
    AdBuffServerInfo_ServerData record = found.empty() ? AdBuffServerInfo_ServerData{playerUid, buffId} : found.front();
    // The daily count is cleared lazily, by the first start after the reset time, so no job has to
    // run at midnight.
    if (record.buff_count != 0 && context.now >= record.init_timestamp) record.buff_count = 0;
    // The wait includes its last moment: a request at exactly that timestamp is still refused.
    if (context.now <= record.expired_ad_timestamp)
        throw Refusal(ErrorCode::BadValue, "the buff's next ad is not ready yet");
    // With a limit of 3, counts 0, 1 and 2 pass and 3 is refused until the reset.
    if (record.buff_count >= row->LimitBuyCount)
        throw Refusal(ErrorCode::BadValue, "no ads are left today for this buff");
    ++record.buff_count;
    record.expired_ad_timestamp = context.now + row->AdInterval;
    // Time left is kept: at 900, with a BuffTime of 600, a buff ending at 1000 now ends at 1600,
    // while one that ended at 500 runs until 1500.
    record.expired_buff_timestamp = std::max(record.expired_buff_timestamp, context.now) + row->BuffTime;
    // Today's count stands until the next day begins on the server's clock.
    record.init_timestamp = context.clock.NextDayStart(context.now);
    t.buffs.Put(context.db, playerUid, record);
    return record;
}

}  // namespace server
