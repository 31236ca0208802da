#pragma once
// What the dungeon paths pay: the items a run or sweep picked, merged by id in the order first named, and
// paying them with the spent tickets into the reply's lists.

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

#include "net/records/server_data.h"
#include "server/core/request_context.h"
#include "server/rules/farm_rules.h"
#include "server/rules/owned_entries.h"
#include "server/rules/player_views.h"

namespace server {

/// The dungeon modes by the numbers the client gives them.
enum class DungeonType { Phantom = 1, Savage = 2, Bounty = 3, Well = 4 };
BOOST_DESCRIBE_ENUM(DungeonType, Phantom, Savage, Bounty, Well)

/// The ticket item a mode spends; 0 for Bounty, which needs none.
int TicketItem(RequestContext& context, DungeonType type);

class DungeonPicks {
public:
    /// Adds `times` each count to its id; ids without a count are left out.
    void Add(const std::vector<int>& ids, const std::vector<int>& counts, double times);
    /// Rolls `rolls` times each chance drop of a "[[id, count, ratio], ...]" text, at ratio / 10000.
    void AddChances(RequestContext& context, const std::string& triples, std::int64_t rolls);
    const std::vector<Varnholt::ItemResponseInfo_ServerData>& Items() const { return m_items; }

private:
    void AddOne(int id, double amount);
    std::vector<Varnholt::ItemResponseInfo_ServerData> m_items;
};

/// Spends `tickets` of the mode's ticket, pays the picks and fills the reply: the knight is stored, the
/// new totals go into the reply's wallet lists (those without a currency list take every id as an item),
/// equipment into its list where the reply has one, and the picks into `pickList`.
template <class Reply>
void PayDungeon(RequestContext& context, Varnholt::KnightInfo_ServerData& knight, DungeonType type, int tickets,
                DungeonPicks picks, Reply& reply, std::vector<Varnholt::ItemResponseInfo_ServerData>& pickList) {
    std::vector<Varnholt::PlayerCurrencyInfo_ServerData> currencies;
    if (tickets > 0) SpendItem(context, knight.player_uid, TicketItem(context, type), tickets, currencies);
    FarmPayout payout;
    payout.Add(context, picks.Items(), 1, nullptr);
    std::vector<Varnholt::ItemResponseInfo_ServerData> items;
    std::vector<Varnholt::EquipDataInfo_ServerData> equips;
    payout.Pay(context, knight, currencies, items, equips);
    if constexpr (requires { reply.currency_list; }) {
        reply.currency_list = std::move(currencies);
    } else {
        for (const Varnholt::PlayerCurrencyInfo_ServerData& currency : currencies)
            items.push_back({currency.currency_id, currency.currency_amount});
    }
    reply.item_list = std::move(items);
    if constexpr (requires { reply.equip_list; }) reply.equip_list = std::move(equips);
    pickList = picks.Items();
}

}  // namespace server
