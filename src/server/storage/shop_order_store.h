#pragma once
// The store orders the server has credited, by order id, so that an order reported again is credited
// once: the first report's player and product stand for every later one.

#include <optional>
#include <string>

#include "server/core/sql_database.h"

namespace server {

struct ShopOrder {
    int playerUid = 0;
    int shopProductId = 0;
};

class ShopOrderStore {
public:
    explicit ShopOrderStore(SqlDatabase& db) : m_db(db) {}
    static std::string Schema();

    std::optional<ShopOrder> Find(const std::string& orderId);
    void Keep(const std::string& orderId, const ShopOrder& order, double now);

private:
    SqlDatabase& m_db;
};

}  // namespace server
