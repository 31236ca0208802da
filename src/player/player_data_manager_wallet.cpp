// The wallet half of the player data manager: amounts by item id, the ban list, the amount events and
// the typed accessors with their refresh messages and badges.

#include <cmath>

#include "data/charts/item_local_chart.h"
#include "net/records/server_data.h"
#include "player/player_data_manager.h"
#include "player/rules/growth_math.h"

namespace Varnholt {

namespace {
// The Gem kind covers two balances, so the methods below pick PlayerDia for 201 and PlayerDia_Pay
// for 211. A Gem row with another id still reads as the sum of both, but setting, adding or using
// it changes neither.
constexpr int kFreeGemId = 201;
constexpr int kPaidGemId = 211;
}  // namespace

// Null when the chart handle is empty, which the callers handle in the same way as an id without a
// row.
const ItemData* PlayerDataManager::ItemRow(int itemid) const {
    return m_itemLocalChart ? m_itemLocalChart->GetItemData(itemid) : nullptr;
}

// For a Gem row the result is the sum of both balances: with 300 in PlayerDia and 50 in
// PlayerDia_Pay, ids 201 and 211 both read 350. Use OwnedPart where one balance is meant.
double PlayerDataManager::GetGoodsAmount(int itemid) const {
    const ItemData* row = ItemRow(itemid);
    // A negative result keeps an id without a row apart from an item of which the player owns 0.
    // The promotion price check depends on that difference.
    if (!row) return -1;
    switch (row->ItemSortTypeName) {
        case ItemSortTypeName::EXP: return m_data.PlayerExp;
        case ItemSortTypeName::LP: return m_data.PlayerLP;
        case ItemSortTypeName::AFP: return m_data.PlayerAFP;
        case ItemSortTypeName::Gem: return m_data.PlayerDia + m_data.PlayerDia_Pay;
        case ItemSortTypeName::Gold: return m_data.PlayerGold;
        case ItemSortTypeName::Mileage: return m_data.PlayerMileage;
        case ItemSortTypeName::StoneChar: return m_data.PlayerStoneChar;
        case ItemSortTypeName::StoneEquip: return m_data.PlayerStoneEquip;
        case ItemSortTypeName::StoneSkill: return m_data.PlayerStoneSkill;
        case ItemSortTypeName::TicketPhantom: return m_data.PlayerPhantomTicket;
        case ItemSortTypeName::TicketSavage: return m_data.PlayerSavageTicket;
        case ItemSortTypeName::TicketWell: return m_data.PlayerWellTicket;
        default: break;
    }
    // Equipment counts are not held in the wallet data, so they come through the links callback
    // and read 0 while it is unset. The setter, adder and spender below have no case for them.
    if (row->LinkChart == LinkChart::Equip) return links.equipCount ? links.equipCount(row->ItemID) : 0;
    return 0;
}

// The balance that a write to this row replaces. It differs from GetGoodsAmount for the two gem
// ids: with 300 and 50 stored, id 201 gives 300 here and 350 there.
double PlayerDataManager::OwnedPart(const ItemData& row) const {
    if (row.ItemSortTypeName == ItemSortTypeName::Gem) {
        if (row.ItemID == kFreeGemId) return m_data.PlayerDia;
        if (row.ItemID == kPaidGemId) return m_data.PlayerDia_Pay;
    }
    return GetGoodsAmount(row.ItemID);
}

// Takes the new total, not a change. The typed setter stores it and the kind's amount event
// follows; a banned item, an id without a row or an unchanged amount ends the call before either.
void PlayerDataManager::SetGoodsAmount(int itemid, double itemamount) {
    // The ban is tested here and not in AddGoodsAmount or UseGoodsAmount. RestoreGoodsAmount and
    // the two server list methods end in this method, so the ban covers them as well.
    if (IsBanItem(itemid)) return;
    const ItemData* row = ItemRow(itemid);
    if (!row) return;
    // The comparison needs the single balance. With 300 and 50 gems stored, setting id 201 to 350
    // would look unchanged against the sum and the write would be lost.
    if (itemamount == OwnedPart(*row)) return;
    switch (row->ItemSortTypeName) {
        case ItemSortTypeName::EXP: SetExp(itemamount); break;
        case ItemSortTypeName::LP: SetLP(itemamount); break;
        case ItemSortTypeName::AFP: SetAFP(itemamount); break;
        case ItemSortTypeName::Gem:
            if (itemid == kPaidGemId)
                SetDia_Pay(itemamount);
            else if (itemid == kFreeGemId)
                SetDia(itemamount);
            break;
        case ItemSortTypeName::Gold: SetGold(itemamount); break;
        case ItemSortTypeName::Mileage: SetMileage(itemamount); break;
        case ItemSortTypeName::StoneChar: SetPromoSton(itemamount); break;
        case ItemSortTypeName::StoneEquip: SetEquipmentSton(itemamount); break;
        case ItemSortTypeName::StoneSkill: SetSkillSton(itemamount); break;
        case ItemSortTypeName::TicketPhantom: SetPhantomTicket(itemamount); break;
        case ItemSortTypeName::TicketSavage: SetSavageTicket(itemamount); break;
        case ItemSortTypeName::TicketWell: SetWellTicket(itemamount); break;
        default: break;
    }
    // The amount is read again after the setter, so listeners get what was really stored,
    // including any conversion to a 32-bit integer. For gems they get the sum: setting id 201 to
    // 400 beside 50 paid gems passes 450.
    RefreshItemAmountUI(row->ItemSortTypeName, GetGoodsAmount(itemid));
}

// Takes a change, not a total. Gold passes through AddGold and is scaled by the gold multiplier
// there, so an amount that must arrive unscaled belongs in RestoreGoodsAmount. The gains that the
// typed adders return are dropped.
void PlayerDataManager::AddGoodsAmount(int itemid, double itemamount) {
    const ItemData* row = ItemRow(itemid);
    if (!row) return;
    switch (row->ItemSortTypeName) {
        case ItemSortTypeName::EXP: AddExp(itemamount); break;
        case ItemSortTypeName::LP: AddLP(itemamount); break;
        case ItemSortTypeName::AFP: AddAFP(itemamount); break;
        case ItemSortTypeName::Gem:
            if (itemid == kPaidGemId)
                AddDia_Pay(itemamount);
            else if (itemid == kFreeGemId)
                AddDia(itemamount);
            break;
        case ItemSortTypeName::Gold: AddGold(itemamount); break;
        case ItemSortTypeName::Mileage: AddMileage(itemamount); break;
        case ItemSortTypeName::StoneChar: AddPromoSton(itemamount); break;
        case ItemSortTypeName::StoneEquip: AddEquipmentSton(itemamount); break;
        case ItemSortTypeName::StoneSkill: AddSkillSton(itemamount); break;
        case ItemSortTypeName::TicketPhantom: AddPhantomTicket(itemamount); break;
        case ItemSortTypeName::TicketSavage: AddSavageTicket(itemamount); break;
        case ItemSortTypeName::TicketWell: AddWellTicket(itemamount); break;
        default: break;
    }
    RefreshItemAmountUI(row->ItemSortTypeName, GetGoodsAmount(itemid));
}

// Gives no result, so a spend refused by a typed method is not reported: a caller that needs to
// know must compare the amounts itself or call the typed method. The kind's event is raised even
// then, with the unchanged amount. Experience has no case and can't be spent here.
void PlayerDataManager::UseGoodsAmount(int itemid, double itemamount) {
    const ItemData* row = ItemRow(itemid);
    if (!row) return;
    switch (row->ItemSortTypeName) {
        case ItemSortTypeName::LP: UseLP(itemamount); break;
        case ItemSortTypeName::AFP: UseAFP(itemamount); break;
        case ItemSortTypeName::Gem:
            if (itemid == kPaidGemId)
                UseDia_Pay(itemamount);
            else if (itemid == kFreeGemId)
                UseDia(itemamount);
            break;
        case ItemSortTypeName::Gold: UseGold(itemamount); break;
        case ItemSortTypeName::Mileage: UseMileage(itemamount); break;
        // Stones are spent in whole pieces.
        case ItemSortTypeName::StoneChar: UsePromoSton(std::trunc(itemamount)); break;
        // std::trunc cuts toward zero, so a request for 2.9 stones takes 2 and one for 0.5 takes
        // none.
        case ItemSortTypeName::StoneEquip: UseEquipmentSton(std::trunc(itemamount)); break;
        case ItemSortTypeName::StoneSkill: UseSkillSton(std::trunc(itemamount)); break;
        case ItemSortTypeName::TicketPhantom: UsePhantomTicket(itemamount); break;
        case ItemSortTypeName::TicketSavage: UseSavageTicket(itemamount); break;
        case ItemSortTypeName::TicketWell: UseWellTicket(itemamount); break;
        default: break;
    }
    RefreshItemAmountUI(row->ItemSortTypeName, GetGoodsAmount(itemid));
}

// Gives back an amount by setting a new total, which keeps the gold multiplier out: 1000 gold and
// 200 returned make exactly 1200. Starting from OwnedPart keeps the gem balances apart: with 300
// and 50 stored, returning 20 to id 201 sets 320, not 370.
void PlayerDataManager::RestoreGoodsAmount(int itemid, double itemamount) {
    const ItemData* row = ItemRow(itemid);
    if (!row) return;
    SetGoodsAmount(itemid, OwnedPart(*row) + itemamount);
}

// The records hold totals, so when an id appears twice the later record stands. Banned ids and ids
// without a row are passed over without a log entry.
void PlayerDataManager::SetCurrencyDatas(const std::vector<PlayerCurrencyInfo_ServerData>& playerCurrencyInfos) {
    for (const PlayerCurrencyInfo_ServerData& record : playerCurrencyInfos)
        SetGoodsAmount(record.currency_id, record.currency_amount);
}

void PlayerDataManager::SetItemDatas(const std::vector<ItemResponseInfo_ServerData>& item_Response_Datas) {
    for (const ItemResponseInfo_ServerData& record : item_Response_Datas)
        SetGoodsAmount(record.item_id, record.item_count);
}

// The ban is a flag and not a count: banning an item twice still takes one release to lift.
void PlayerDataManager::SetBanItem(int itemid) { m_banSetItem[itemid] = true; }

// Turns the flag off but keeps the entry, and an id that was not banned before gets no entry.
void PlayerDataManager::ReleaseBanItem(int itemid) {
    if (auto found = m_banSetItem.find(itemid); found != m_banSetItem.end()) found->second = false;
}

bool PlayerDataManager::IsBanItem(int itemid) const {
    auto found = m_banSetItem.find(itemid);
    return found != m_banSetItem.end() && found->second;
}

// Creates the kind's event on first use. The event lives behind a unique_ptr, so the returned
// reference stays good when other kinds are added to the container.
ItemRefreshEvent& PlayerDataManager::KindEvent(ItemSortTypeName type) {
    std::unique_ptr<ItemRefreshEvent>& slot = m_data.m_itemRefreshEvent[type];
    if (!slot) slot = std::make_unique<ItemRefreshEvent>();
    return *slot;
}

// The item id serves only to find the kind. Listeners belong to the kind, so items with the same
// sort type share one event, and an id without a row removes nothing.
void PlayerDataManager::RemoveItemRefrashEvent(int id, engine::ListenerId listener) {
    if (const ItemData* row = ItemRow(id)) RemoveItemRefrashEvent(row->ItemSortTypeName, listener);
}

void PlayerDataManager::RemoveItemRefrashEvent(ItemSortTypeName type, engine::ListenerId listener) {
    if (auto found = m_data.m_itemRefreshEvent.find(type); found != m_data.m_itemRefreshEvent.end())
        found->second->RefrashItemDoubleEvent.Remove(listener);
}

// Uses find so that a kind nobody asked for gets no event made. The pointer is used untested,
// which holds as long as slots are made through KindEvent. The methods that take an item id raise
// this event; a typed accessor called directly, such as UseLP, does not.
void PlayerDataManager::RefreshItemAmountUI(ItemSortTypeName type, double amount) {
    if (auto found = m_data.m_itemRefreshEvent.find(type); found != m_data.m_itemRefreshEvent.end())
        found->second->RefreshEvent(amount);
}

// ---- Typed accessors -----------------------------------------------------------------------------
// The guarded spends are written so that an amount that is no number is refused, never subtracted.

void PlayerDataManager::SetExp(double exp) {
    m_data.PlayerExp = exp;
    Send(m_refreshExpMsg);
}

void PlayerDataManager::SetLP(double lp) {
    // A plain cast of a double outside the 32-bit range is undefined in C++, so the amount goes
    // through SaturateToInt32 first.
    m_data.PlayerLP = SaturateToInt32(lp);
    // This badge follows the new amount both ways, on above 0 and off otherwise, unlike the ticket
    // badges. AddLP and UseLP leave it as it is.
    if (links.setBadge) links.setBadge(WalletBadge::CharacterEnhance, m_data.PlayerLP > 0);
    Send(m_refreshLPMsg);
}

// Returns the change in the stored balance, not the amount asked for. If 100 is added to
// 2147483600 and the sum stops at 2147483647, the result is 47.
double PlayerDataManager::AddLP(double lp) {
    std::int32_t before = m_data.PlayerLP;
    m_data.PlayerLP = SaturatingAdd(before, SaturateToInt32(lp));
    Send(m_refreshLPMsg);
    // Widened to double before subtracting, because the difference of two 32-bit integers may not
    // fit in one.
    return static_cast<double>(m_data.PlayerLP) - before;
}

bool PlayerDataManager::UseLP(double lp) {
    // Comparisons with NaN are false, so the negated form turns NaN into a refusal where a test
    // for "less than" would let it through. The raw amount is compared before conversion: 10
    // points don't cover a request for 10.5.
    if (!(m_data.PlayerLP >= lp)) return false;
    m_data.PlayerLP = SaturatingSub(m_data.PlayerLP, SaturateToInt32(lp));
    Send(m_refreshLPMsg);
    return true;
}

void PlayerDataManager::SetAFP(double afp) {
    m_data.PlayerAFP = SaturateToInt32(afp);
    Send(m_refreshAFPMsg);
}

// Reports the stored change in the same way as AddLP.
double PlayerDataManager::AddAFP(double afp) {
    std::int32_t before = m_data.PlayerAFP;
    m_data.PlayerAFP = SaturatingAdd(before, SaturateToInt32(afp));
    Send(m_refreshAFPMsg);
    return static_cast<double>(m_data.PlayerAFP) - before;
}

bool PlayerDataManager::UseAFP(double afp) {
    if (!(m_data.PlayerAFP >= afp)) return false;
    m_data.PlayerAFP = SaturatingSub(m_data.PlayerAFP, SaturateToInt32(afp));
    Send(m_refreshAFPMsg);
    return true;
}

void PlayerDataManager::SetDia(double dia) {
    m_data.PlayerDia = dia;
    Send(m_refreshDiaMsg);
}
void PlayerDataManager::AddDia(double dia) {
    m_data.PlayerDia += dia;
    Send(m_refreshDiaMsg);
}
// Makes no balance test and returns nothing, unlike UseGold, so the caller must know beforehand
// that this balance covers the amount.
void PlayerDataManager::UseDia(double dia) {
    m_data.PlayerDia -= dia;
    Send(m_refreshDiaMsg);
}
// Both gem balances send the same message, so a listener can't tell from its type which one
// changed.
void PlayerDataManager::SetDia_Pay(double dia) {
    m_data.PlayerDia_Pay = dia;
    Send(m_refreshDiaMsg);
}
void PlayerDataManager::AddDia_Pay(double dia) {
    m_data.PlayerDia_Pay += dia;
    Send(m_refreshDiaMsg);
}
void PlayerDataManager::UseDia_Pay(double dia) {
    m_data.PlayerDia_Pay -= dia;
    Send(m_refreshDiaMsg);
}

void PlayerDataManager::SetGold(double gold) {
    m_data.PlayerGold = gold;
    Send(m_refreshGoldMsg);
}

// The multiplier applies to gains only. With a multiplier of 1.5, a gain of 200 stores and returns
// 300. Totals from the server have to go through SetGold, which stores them unscaled.
double PlayerDataManager::AddGold(double gold) {
    double gain = gold * GetOutPutAddGold();
    m_data.PlayerGold += gain;
    Send(m_refreshGoldMsg);
    return gain;
}

// A refused spend leaves the balance alone and sends no message. An amount of 0 passes while the
// balance is 0 or more, and still sends one.
bool PlayerDataManager::UseGold(double gold) {
    if (!(m_data.PlayerGold >= gold)) return false;
    m_data.PlayerGold -= gold;
    Send(m_refreshGoldMsg);
    return true;
}

void PlayerDataManager::SetMileage(double mileage) {
    m_data.PlayerMileage = SaturateToInt32(mileage);
    Send(m_refreshMileageMsg);
}
void PlayerDataManager::AddMileage(double mileage) {
    m_data.PlayerMileage = SaturatingAdd(m_data.PlayerMileage, SaturateToInt32(mileage));
    Send(m_refreshMileageMsg);
}
// No balance test here either: the subtraction is bounded by SaturatingSub and the caller gets no
// answer.
void PlayerDataManager::UseMileage(double mileage) {
    m_data.PlayerMileage = SaturatingSub(m_data.PlayerMileage, SaturateToInt32(mileage));
    Send(m_refreshMileageMsg);
}

// Shared by the three ticket setters, which pass their own field by reference and send their own
// message afterward. Going from 2 to 5 shows the badge; going from 5 to 3, or from -1 to 0, does
// not.
void PlayerDataManager::SetTicket(std::int32_t& field, double count, WalletBadge badge) {
    std::int32_t next = SaturateToInt32(count);
    // A rise shows the badge; the setters never hide it.
    if (next > 0 && next > field && links.setBadge) links.setBadge(badge, true);
    // Stored last, because the test for a rise needs the former count.
    field = next;
}

void PlayerDataManager::SetSavageTicket(double count) {
    SetTicket(m_data.PlayerSavageTicket, count, WalletBadge::DungeonSavage);
    Send(m_refreshSavageTicketMsg);
}
// Adding tickets doesn't go through SetTicket, so the count can rise here without showing the
// badge.
void PlayerDataManager::AddSavageTicket(double count) {
    m_data.PlayerSavageTicket = SaturatingAdd(m_data.PlayerSavageTicket, SaturateToInt32(count));
    Send(m_refreshSavageTicketMsg);
}
void PlayerDataManager::UseSavageTicket(double count) {
    m_data.PlayerSavageTicket = SaturatingSub(m_data.PlayerSavageTicket, SaturateToInt32(count));
    Send(m_refreshSavageTicketMsg);
}

void PlayerDataManager::SetPhantomTicket(double count) {
    SetTicket(m_data.PlayerPhantomTicket, count, WalletBadge::DungeonPhantom);
    Send(m_refreshPhantomTicketMsg);
}
void PlayerDataManager::AddPhantomTicket(double count) {
    m_data.PlayerPhantomTicket = SaturatingAdd(m_data.PlayerPhantomTicket, SaturateToInt32(count));
    Send(m_refreshPhantomTicketMsg);
}
void PlayerDataManager::UsePhantomTicket(double count) {
    m_data.PlayerPhantomTicket = SaturatingSub(m_data.PlayerPhantomTicket, SaturateToInt32(count));
    Send(m_refreshPhantomTicketMsg);
}

void PlayerDataManager::SetWellTicket(double count) {
    SetTicket(m_data.PlayerWellTicket, count, WalletBadge::DungeonWell);
    Send(m_refreshWellTicketMsg);
}
void PlayerDataManager::AddWellTicket(double count) {
    m_data.PlayerWellTicket = SaturatingAdd(m_data.PlayerWellTicket, SaturateToInt32(count));
    Send(m_refreshWellTicketMsg);
}
void PlayerDataManager::UseWellTicket(double count) {
    m_data.PlayerWellTicket = SaturatingSub(m_data.PlayerWellTicket, SaturateToInt32(count));
    Send(m_refreshWellTicketMsg);
}

void PlayerDataManager::SetEquipmentSton(double amount) {
    m_data.PlayerStoneEquip = amount;
    Send(m_refreshEquipmentStonMsg);
}
void PlayerDataManager::AddEquipmentSton(double amount) {
    m_data.PlayerStoneEquip += amount;
    Send(m_refreshEquipmentStonMsg);
}
// Subtracts the amount as given, fractions included. Cutting to whole pieces happens in
// UseGoodsAmount, so a direct caller has to pass a whole number if it wants whole pieces.
bool PlayerDataManager::UseEquipmentSton(double amount) {
    if (!(m_data.PlayerStoneEquip >= amount)) return false;
    m_data.PlayerStoneEquip -= amount;
    Send(m_refreshEquipmentStonMsg);
    return true;
}

// The skill and promotion stone setters store only: their screens redraw on the kind's amount event.
void PlayerDataManager::SetSkillSton(double amount) { m_data.PlayerStoneSkill = amount; }
// Sends its own message, unlike the setter. Through AddGoodsAmount the kind's event follows as
// well.
void PlayerDataManager::AddSkillSton(double amount) {
    m_data.PlayerStoneSkill += amount;
    Send(m_refreshSkillStonMsg);
}
bool PlayerDataManager::UseSkillSton(double amount) {
    if (!(m_data.PlayerStoneSkill >= amount)) return false;
    m_data.PlayerStoneSkill -= amount;
    Send(m_refreshSkillStonMsg);
    return true;
}

// A direct call announces nothing; only the route through SetGoodsAmount raises the kind's event
// after the store.
void PlayerDataManager::SetPromoSton(double amount) { m_data.PlayerStoneChar = amount; }
void PlayerDataManager::AddPromoSton(double amount) {
    m_data.PlayerStoneChar += amount;
    Send(m_refreshPromoStonMsg);
}
bool PlayerDataManager::UsePromoSton(double amount) {
    if (!(m_data.PlayerStoneChar >= amount)) return false;
    m_data.PlayerStoneChar -= amount;
    Send(m_refreshPromoStonMsg);
    return true;
}

void PlayerDataManager::SetPlayerName(std::string playername) {
    m_data.PlayerName = std::move(playername);
    Send(m_refreshNickNameMsg);
}

// Writes the fields directly and sends no message, so screens that are already open don't learn of
// the login values from here.
void PlayerDataManager::SetLoginPlayerData(std::string name, int attendance, int level, double exp) {
    m_data.PlayerName = std::move(name);
    m_data.PlayerAttendance_Count = attendance;
    m_data.PlayerLevel = level;
    m_data.PlayerExp = exp;
}

}  // namespace Varnholt
