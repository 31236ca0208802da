/*
 * Finds the ticket item of a dungeon mode and gathers what a run pays. Fixed lists and chance
 * drops both end in DungeonPicks::AddOne, so the list keeps one entry for an id, with a positive
 * amount, however often it was picked. PayDungeon then reads the finished list through Items().
 */
#include "server/rules/dungeon_payout.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/json_text_lists.h"
#include "server/core/server_error.h"

namespace server {

using namespace Varnholt;

namespace {

/// Beyond this many rolls a chance drop pays its expected amount rather than rolling each time.
constexpr std::int64_t kMostRolls = 100000;

}  // namespace

int TicketItem(RequestContext& context, DungeonType type) {
    ItemSortTypeName kind = ItemSortTypeName::None;
    switch (type) {
        case DungeonType::Savage: kind = ItemSortTypeName::TicketSavage; break;
        case DungeonType::Phantom: kind = ItemSortTypeName::TicketPhantom; break;
        case DungeonType::Well: kind = ItemSortTypeName::TicketWell; break;
        case DungeonType::Bounty: return 0;
    }
    const ItemLocalChart* items = context.content.Tables().Get<ItemLocalChart>();
    const ItemData* row = items ? items->GetItemData(kind) : nullptr;
    if (!row) throw Refusal(ErrorCode::BadValue, "the item chart has no ticket row for this dungeon");
    return row->ItemID;
}

void DungeonPicks::AddOne(int id, double amount) {
    // The negated test drops NaN as well as zero and negative amounts.
    if (!(amount > 0)) return;
    for (ItemResponseInfo_ServerData& item : m_items)
        if (item.item_id == id) {
            item.item_count += amount;
            return;
        }
    m_items.push_back({id, amount});
}

void DungeonPicks::Add(const std::vector<int>& ids, const std::vector<int>& counts, double times) {
    const std::size_t paid = std::min(ids.size(), counts.size());
    for (std::size_t i = 0; i < paid; ++i) AddOne(ids[i], static_cast<double>(counts[i]) * times);
}

void DungeonPicks::AddChances(RequestContext& context, const std::string& triples, std::int64_t rolls) {
    std::optional<std::vector<std::array<int, 3>>> chances = chart::ParseTriples(triples);
    if (!chances) {
        base::Warn("server: a dungeon's chance drops do not read, so none is rolled");
        return;
    }
    for (const auto& [id, count, ratio] : *chances) {
        // The loop below costs one draw a roll, so its length is capped. The expected amount may
        // be a fraction: count 2 at ratio 15 over 200001 rolls adds 600.003.
        if (rolls > kMostRolls) {
            AddOne(id, static_cast<double>(count) * static_cast<double>(rolls) * ratio / 10000.0);
            continue;
        }
        std::int64_t won = 0;
        // A hit adds 1, since the comparison converts to a number. Count 5 with 3 hits pays 15;
        // with no hits AddOne leaves the id out.
        for (std::int64_t i = 0; i < rolls; ++i) won += context.random.Range(0, 10000) < ratio;
        AddOne(id, static_cast<double>(count) * static_cast<double>(won));
    }
}

}  // namespace server
