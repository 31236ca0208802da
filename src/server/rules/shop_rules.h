#pragma once
// The rules of shop products that every path paying for one shares: the purchase record as it stands
// in the current renewal period, where that period ends, the limit, and the paying of a product's
// rewards (wallet items at once, anything else by mail).

#include <optional>
#include <vector>

#include "data/charts/live_rows.h"
#include "net/records/server_data.h"
#include "server/core/request_context.h"

namespace server {

/// The end of the renewal period that holds `now`: the next local midnight, Monday or first of the
/// month; 0 for products that never renew.
double ShopPeriodEnd(const ServerClock& clock, Varnholt::PurchaseLimitRenewTypeNameEnum renew, double now);

/// The product's stored record, its count back at 0 once its period has ended; a fresh one for a product
/// never bought.
Varnholt::ShopProductInfo_ServerData ShopRecord(RequestContext& context, int playerUid, const Varnholt::ShopData& row);

/// Refused when the product's limit is reached in the current period. A limit of 0 means no limit.
void CheckShopLimit(const Varnholt::ShopData& row, const Varnholt::ShopProductInfo_ServerData& record);

/// Counts one purchase into the record and stores it: the period's end, the ad cooldown, and whether it
/// is the ad-free package.
void CountShopPurchase(RequestContext& context, int playerUid, const Varnholt::ShopData& row,
                       Varnholt::ShopProductInfo_ServerData& record);

/// Pays a product's rewards and bonus rewards: wallet items into the wallet (each new total added to
/// `wallet`), equipment and anything else the wallet does not hold in one mail of kind 5 (added to
/// `mails`).
void PayShopProduct(RequestContext& context, int playerUid, const Varnholt::ShopData& row,
                    std::vector<Varnholt::PlayerCurrencyInfo_ServerData>& wallet,
                    std::vector<Varnholt::MailBoxInfo_ServerData>& mails);

/// The mail that carries a product bought with money; the order id is kept as its transaction id.
Varnholt::MailBoxInfo_ServerData ShopProductMail(RequestContext& context, int playerUid, const Varnholt::ShopData& row,
                                                 int mailboxType, const std::string& orderId);

}  // namespace server
