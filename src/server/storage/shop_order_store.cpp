// The credited store orders.

#include "server/storage/shop_order_store.h"

namespace server {

// Records which player and product an order was credited to, keyed by the order id alone. A caller
// asks Find first and calls Keep only for an order not yet stored.
std::string ShopOrderStore::Schema() {
    return R"(
CREATE TABLE IF NOT EXISTS shop_orders (order_id TEXT NOT NULL PRIMARY KEY, player_uid INTEGER NOT NULL,
    shop_product_id INTEGER NOT NULL, credited_at REAL NOT NULL);
)";
}

std::optional<ShopOrder> ShopOrderStore::Find(const std::string& orderId) {
    std::vector<SqlRow> rows =
        m_db.Query("SELECT player_uid, shop_product_id FROM shop_orders WHERE order_id = ?", {orderId});
    if (rows.empty()) return std::nullopt;
    return ShopOrder{static_cast<int>(SqlInt(rows.front()[0])), static_cast<int>(SqlInt(rows.front()[1]))};
}

void ShopOrderStore::Keep(const std::string& orderId, const ShopOrder& order, double now) {
    // A plain insert, so the primary key refuses a second row for an order and the first one is
    // never overwritten.
    m_db.Execute("INSERT INTO shop_orders (order_id, player_uid, shop_product_id, credited_at) VALUES (?, ?, ?, ?)",
                 {orderId, std::int64_t{order.playerUid}, std::int64_t{order.shopProductId}, now});
}

}  // namespace server
