// The player's mail.

#include "server/rules/mail_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/shop_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "server/rules/farm_rules.h"
#include "server/rules/knight_growth.h"
#include "server/rules/owned_entries.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// The item chart numbers an ally's item after the ally; the item is only shown in the reward popup.
constexpr int kAllyItemBase = 30000;

// Null covers two cases, a missing item chart and an id the chart has no row for. Callers treat
// both alike, as an item that is unknown.
const ItemData* ItemRow(RequestContext& context, int itemId) {
    const ItemLocalChart* items = context.content.Tables().Get<ItemLocalChart>();
    return items ? items->GetItemData(itemId) : nullptr;
}

/// The item that stands for a linked skill or ally, when the chart has it.
const ItemData* LinkedItem(RequestContext& context, int itemId, LinkChart link, int linkId) {
    // Finding a row under the id is not enough: it must also link back to the same entry. Item 7
    // stands for skill 7 only if its LinkChart is Skill and its LinkID is 7; otherwise the popup
    // would show an unrelated item.
    const ItemData* row = ItemRow(context, itemId);
    return row && row->LinkChart == link && row->LinkID == linkId ? row : nullptr;
}

// Rounds down and clamps before the cast, because casting a double outside the int range is
// undefined. 2.9 gives 2, 0.4 gives 0, and anything above kMaxOwnedCount gives that limit. NaN
// would pass through the clamp, so callers must rule it out first, as AddItem does.
int WholeCount(double count) { return static_cast<int>(std::clamp(std::floor(count), 0.0, double{kMaxOwnedCount})); }

}  // namespace

// The mail comes in by value, so whatever uid or received flag the caller set is overwritten here
// and the caller's own copy stays unchanged. A caller that needs the uid must take it from the
// returned mail.
MailBoxInfo_ServerData PostMail(PlayerStore& store, int playerUid, MailBoxInfo_ServerData mail) {
    mail.mail_uid = store.NextMailUid();
    mail.is_received = false;
    PlayerStore::Tables().mails.Put(store.Db(), playerUid, mail);
    return mail;
}

std::string PostMailInFolder(const std::filesystem::path& dataDir, int playerUid, MailBoxInfo_ServerData mail) {
    std::error_code ec;
    // With the error_code overload a file system fault reads as "no such file" instead of
    // throwing, which matters because this test stands outside the try block.
    if (!std::filesystem::is_regular_file(dataDir / "server.db", ec))
        return fmt::format("no server has kept its state in {}", dataDir.string());
    try {
        // The running server holds the folder's lock; the store itself takes a second writer in turn.
        SqlDatabase db(dataDir / "server.db");
        // The player check, the new uid and the mail itself share one transaction. An unknown
        // player returns before PostMail is called, and a throw on the way skips the commit.
        db.Begin();
        PlayerStore store(db);
        if (!store.Player(playerUid)) return fmt::format("there is no player {}", playerUid);
        PostMail(store, playerUid, mail);
        db.Commit();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// The expiry moment itself already counts as expired: with an expiry of 100, the mail is live at
// 99 and gone at 100.
bool MailExpired(const MailBoxInfo_ServerData& mail, double now) {
    return mail.expired_timestamp > 0 && mail.expired_timestamp <= now;
}

std::vector<MailBoxInfo_ServerData> WaitingMail(RequestContext& context, int playerUid) {
    // The same rule as MailExpired, put the other way round in SQL, with the request's time bound
    // to the placeholder. Change both together, or a mail could be listed yet count as expired.
    std::vector<MailBoxInfo_ServerData> mail = PlayerStore::Tables().mails.Select(
        context.db, playerUid, "AND is_received = 0 AND (expired_timestamp <= 0 OR expired_timestamp > ?)",
        {context.now});
    return mail;
}

// Sorts an item by what it links to: skill and ally items become copies of that entry, everything
// else goes to the wallet picks. The row is looked up before the count is tested, so an unknown
// item fails even when its count is 0.
bool MailPayout::AddItem(RequestContext& context, int itemId, double count, Picks& picks) {
    const ItemData* row = ItemRow(context, itemId);
    if (!row) return false;
    if (!std::isfinite(count) || count <= 0) return true;  // nothing to pay, and nothing wrong
    // The copies go to the linked id, not to the item's own. This can still fail when the link
    // names a skill the skill chart lacks.
    if (row->LinkChart == LinkChart::Skill) return AddSkill(context, row->LinkID, WholeCount(count), picks);
    if (row->LinkChart == LinkChart::Ally) return AddAlly(context, row->LinkID, WholeCount(count), picks);
    picks.wallet.push_back({itemId, count});
    picks.shown.push_back({itemId, count});
    return true;
}

bool MailPayout::AddSkill(RequestContext& context, int skillId, int count, Picks& picks) {
    const SkillLocalChart* skills = context.content.Tables().Get<SkillLocalChart>();
    if (!skills || !skills->GetSkillData(skillId)) return false;
    if (count <= 0) return true;
    // The sum can't overflow an int. A skill mail starts from 0 in fresh picks, and a product's
    // counts arrive through WholeCount, so at most two values of 1,000,000,000 are added before
    // the cap applies.
    picks.skills[skillId] = std::min(picks.skills[skillId] + count, kMaxOwnedCount);
    // A skill without an item of its own is still paid; it is only left out of the popup.
    if (LinkedItem(context, skillId, LinkChart::Skill, skillId)) picks.shown.push_back({skillId, double(count)});
    return true;
}

bool MailPayout::AddAlly(RequestContext& context, int allyId, int count, Picks& picks) {
    const AllyLocalChart* allies = context.content.Tables().Get<AllyLocalChart>();
    if (!allies || !allies->GetAllyData(allyId)) return false;
    if (count <= 0) return true;
    picks.allies[allyId] = std::min(picks.allies[allyId] + count, kMaxOwnedCount);
    // Ally 12 is looked up, and shown, as item 30012.
    if (LinkedItem(context, kAllyItemBase + allyId, LinkChart::Ally, allyId))
        picks.shown.push_back({kAllyItemBase + allyId, double(count)});
    return true;
}

bool MailPayout::Add(RequestContext& context, const MailBoxInfo_ServerData& mail) {
    // Gathered apart first, so that a mail that fails half-way adds nothing.
    Picks picks;
    bool known = false;
    // A mailbox_type outside the enum matches no case, so `known` stays false and the mail is
    // turned down below.
    switch (static_cast<MailKind>(mail.mailbox_type)) {
        case MailKind::Product: {
            const ShopLocalChart* shop = context.content.Tables().Get<ShopLocalChart>();
            const ShopData* row = shop ? shop->GetShopData(mail.shop_product_id) : nullptr;
            if (!row) break;
            known = true;
            // One unknown item turns `known` false for the whole product, and later good items
            // can't turn it back. Ids and counts are paired by position up to the shorter list:
            // ids 5, 6 with the single count 10 pay only item 5.
            auto addList = [&](const std::vector<int>& ids, const std::vector<int>& counts) {
                for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i)
                    // An empty list cell of the chart reads as item 0: it pays nothing and is no fault.
                    if (ids[i] != 0) known = AddItem(context, ids[i], counts[i], picks) && known;
            };
            addList(row->RewardIDsList, row->RewardCountsList);
            addList(row->BounusRewardIDsList, row->BounusItemCountsList);
            // Noted only when the whole row is payable. Pay uses these ids to choose which
            // purchase records go into the reply.
            if (known) m_products.push_back(row->ShopProductID);
            break;
        }
        case MailKind::Item:
        case MailKind::ProductItem: known = AddItem(context, mail.reward_group_id, mail.reward_count, picks); break;
        case MailKind::Skill: known = AddSkill(context, mail.reward_group_id, mail.reward_count, picks); break;
        case MailKind::Ally: known = AddAlly(context, mail.reward_group_id, mail.reward_count, picks); break;
    }
    if (!known) {
        base::Warn("mail {} of kind {} names nothing the charts hold; it stays in the box", mail.mail_uid,
                   mail.mailbox_type);
        return false;
    }
    Merge(picks);
    return true;
}

// Wallet picks are simply appended, so one item may occur several times there. Copies are summed
// per id; both sides are already capped, so their sum fits an int.
void MailPayout::Merge(const Picks& picks) {
    m_picks.wallet.insert(m_picks.wallet.end(), picks.wallet.begin(), picks.wallet.end());
    for (const auto& [id, count] : picks.skills)
        m_picks.skills[id] = std::min(m_picks.skills[id] + count, kMaxOwnedCount);
    for (const auto& [id, count] : picks.allies)
        m_picks.allies[id] = std::min(m_picks.allies[id] + count, kMaxOwnedCount);
    // The popup shows each reward once, in the order first named.
    for (const ItemResponseInfo_ServerData& pick : picks.shown) {
        // Two mails of 100 and 50 of the same item become one popup line of 150, at the place of
        // the first.
        auto same = std::find_if(m_picks.shown.begin(), m_picks.shown.end(),
                                 [&](const ItemResponseInfo_ServerData& p) { return p.item_id == pick.item_id; });
        if (same == m_picks.shown.end())
            m_picks.shown.push_back(pick);
        else
            same->item_count += pick.item_count;
    }
}

// Call this once, after the last Add. The picks are not cleared, so a second call would grant them
// all again.
void MailPayout::Pay(RequestContext& context, int playerUid, MailGetReceiveResponse& reply) {
    std::optional<PlayerInfo_ServerData> player = context.players.Player(playerUid);
    KnightInfo_ServerData knight = OwnKnight(context, player ? player->selected_char_uid : 0);
    FarmPayout payout;
    payout.Add(context, m_picks.wallet, 1, nullptr);
    payout.Pay(context, knight, reply.currency_list, reply.item_list, reply.equip_list);
    // The reply carries each entry as it stands after the gain, not the number of copies gained.
    // Since the maps hold an id once, each entry is written and listed once however many mails
    // named it.
    for (const auto& [id, count] : m_picks.skills) reply.skill_list.push_back(GainSkill(context, playerUid, id, count));
    for (const auto& [id, count] : m_picks.allies) reply.ally_list.push_back(GainAlly(context, playerUid, id, count));
    // Two mails of one product leave its id twice: 30, 10, 30 becomes 10, 30. The order is also
    // what binary_search below relies on.
    std::sort(m_products.begin(), m_products.end());
    m_products.erase(std::unique(m_products.begin(), m_products.end()), m_products.end());
    for (const ShopProductInfo_ServerData& bought : PlayerStore::Tables().shopProducts.Select(context.db, playerUid))
        if (std::binary_search(m_products.begin(), m_products.end(), bought.shop_product_id))
            reply.shop_product_list.push_back(bought);
    reply.pick_reward_list = m_picks.shown;
    reply.knight = knight;
}

}  // namespace server
