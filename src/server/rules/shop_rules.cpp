#include "server/rules/shop_rules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "base/log.h"
#include "data/charts/chart_tables.h"
#include "data/charts/item_local_chart.h"
#include "server/core/server_error.h"
#include "server/rules/owned_entries.h"
#include "server/storage/player_store.h"

namespace server {

using namespace Varnholt;

namespace {

constexpr double kDay = 86400;
constexpr int kUnixEpochWeekday = 3;  // 1970-01-01 was a Thursday: three days after a Monday

/// The local calendar day of a day's start, counted from 1970-01-01.
std::int64_t LocalDay(const ServerClock& clock, double dayStart) {
    return static_cast<std::int64_t>(std::floor((dayStart + clock.UtcOffsetSeconds(dayStart)) / kDay + 0.5));
}

/// The day of the month of a local day number (the civil calendar, from Howard Hinnant's algorithm).
int DayOfMonth(std::int64_t days) {
    std::int64_t z = days + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    return static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
}

bool InWallet(const ItemData& item) {
    return item.ItemTypeNameEnum >= ItemTypeName::Point && item.ItemTypeNameEnum <= ItemTypeName::CharRune;
}

}  // namespace

double ShopPeriodEnd(const ServerClock& clock, PurchaseLimitRenewTypeNameEnum renew, double now) {
    double next = clock.NextDayStart(now);
    switch (renew) {
        case PurchaseLimitRenewTypeNameEnum::Daily: return next;
        case PurchaseLimitRenewTypeNameEnum::Weekly:
            // Weeks start on Monday; stepping day by day keeps every boundary a local midnight.
            for (int i = 0; i < 7 && (LocalDay(clock, next) + kUnixEpochWeekday) % 7 != 0; ++i)
                next = clock.NextDayStart(next);
            return next;
        case PurchaseLimitRenewTypeNameEnum::Monthly:
            for (int i = 0; i < 31 && DayOfMonth(LocalDay(clock, next)) != 1; ++i) next = clock.NextDayStart(next);
            return next;
        default: return 0;
    }
}

ShopProductInfo_ServerData ShopRecord(RequestContext& context, int playerUid, const ShopData& row) {
    std::vector<ShopProductInfo_ServerData> found = PlayerStore::Tables().shopProducts.Select(
        context.db, playerUid, "AND shop_product_id = ?", {static_cast<std::int64_t>(row.ShopProductID)});
    ShopProductInfo_ServerData record;
    if (!found.empty()) record = found.front();
    record.player_uid = playerUid;
    record.shop_product_id = row.ShopProductID;
    if (ShopPeriodEnd(context.clock, row.PurchaseLimitRenewTypeNameEnum, context.now) != 0 &&
        context.now >= record.init_timestamp)
        record.purchase_count = 0;
    return record;
}

void CheckShopLimit(const ShopData& row, const ShopProductInfo_ServerData& record) {
    if (row.PurchaseLimitCount > 0 && record.purchase_count >= row.PurchaseLimitCount)
        throw Refusal(ErrorCode::BadValue, fmt::format("shop product {} is sold out", row.ShopProductID));
}

void CountShopPurchase(RequestContext& context, int playerUid, const ShopData& row,
                       ShopProductInfo_ServerData& record) {
    if (record.purchase_count < INT_MAX) ++record.purchase_count;
    if (record.purchase_accumulate_count < INT_MAX) ++record.purchase_accumulate_count;
    record.init_timestamp = ShopPeriodEnd(context.clock, row.PurchaseLimitRenewTypeNameEnum, context.now);
    if (row.ProductCostTypeNameEnum == ProductCostTypeNameEnum::Ad)
        record.expired_ad_timestamp = context.now + std::max(row.AdIntervalSeconds, 0);
    const std::vector<int>& adFree = context.content.Rules().Adfree_ShopProductID;
    if (std::find(adFree.begin(), adFree.end(), row.ShopProductID) != adFree.end()) record.is_active = true;
    PlayerStore::Tables().shopProducts.Put(context.db, playerUid, record);
}

void PayShopProduct(RequestContext& context, int playerUid, const ShopData& row,
                    std::vector<PlayerCurrencyInfo_ServerData>& wallet, std::vector<MailBoxInfo_ServerData>& mails) {
    const ItemLocalChart* items = context.content.Tables().Get<ItemLocalChart>();
    auto pay = [&](const std::vector<int>& ids, const std::vector<int>& counts) {
        for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
            if (ids[i] == 0) continue;  // an empty list cell
            const ItemData* item = items ? items->GetItemData(ids[i]) : nullptr;
            if (!item || counts[i] <= 0) {
                base::Warn("shop product {} names reward {} that pays nothing", row.ShopProductID, ids[i]);
                continue;
            }
            if (InWallet(*item)) {
                double total = GainItem(context, playerUid, ids[i], counts[i]);
                auto same = std::find_if(wallet.begin(), wallet.end(),
                                         [&](const auto& entry) { return entry.currency_id == ids[i]; });
                if (same != wallet.end())
                    same->currency_amount = total;
                else
                    wallet.push_back({playerUid, ids[i], total});
                continue;
            }
            // Equipment and the like are never paid into the wallet: they wait in the mailbox.
            MailBoxInfo_ServerData mail;
            mail.mail_uid = context.players.NextMailUid();
            mail.mailbox_type = 2;
            mail.shop_product_id = row.ShopProductID;
            mail.reward_group_id = ids[i];
            mail.reward_count = counts[i];
            mail.sender_id = "Varnholt";
            mail.title = row.ProductName;
            mail.content = "Mail_Content_ShopPurchase";
            PlayerStore::Tables().mails.Put(context.db, playerUid, mail);
            mails.push_back(mail);
        }
    };
    pay(row.RewardIDsList, row.RewardCountsList);
    pay(row.BounusRewardIDsList, row.BounusItemCountsList);
}

MailBoxInfo_ServerData ShopProductMail(RequestContext& context, int playerUid, const ShopData& row, int mailboxType,
                                       const std::string& orderId) {
    MailBoxInfo_ServerData mail;
    mail.mail_uid = context.players.NextMailUid();
    mail.mailbox_type = mailboxType;
    mail.shop_product_id = row.ShopProductID;
    mail.expired_timestamp = 0;  // bought goods never expire
    mail.sender_id = "Varnholt";
    mail.title = row.ProductName;
    mail.content = "Mail_Content_ShopPurchase";
    mail.transaction_id = orderId;
    PlayerStore::Tables().mails.Put(context.db, playerUid, mail);
    return mail;
}

}  // namespace server
