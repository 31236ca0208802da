#pragma once
// The player's wallet, level, experience and stats: every currency and countable item by item id,
// the server's stat bases with every contribution summed into current values, the derived values that
// battle and the growth rules read, the critical tiers and the damage of one hero hit.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/messages/wallet_messages.h"
#include "app/singletons/mono_singleton.h"
#include "base/random.h"
#include "data/charts/chart_enums.h"
#include "data/charts/item_rows.h"
#include "engine/core/event.h"
#include "player/chart_handle.h"
#include "player/damage_data.h"
#include "player/player_data_container.h"
#include "player/player_state_links.h"
#include "player/rules/stat_rules.h"

namespace Varnholt {

class CharLvLocalChart;
class CharStatLocalChart;
class ItemLocalChart;
class SkillSlotLocalChart;
class AllySlotLocalChart;
struct CharStatData;
struct SkillData;
struct PlayerCurrencyInfo_ServerData;
struct ItemResponseInfo_ServerData;
struct KnightStatInfo_ServerData;
struct KnightGetAllResponse;

class PlayerDataManager : public MonoSingleton<PlayerDataManager> {
public:
    // ---- Wallet ------------------------------------------------------------------------------------

    /// The owned amount of an item id; -1 when no chart row defines it. Both gem ids give free plus paid.
    double GetGoodsAmount(int itemid) const;
    /// Applies a server amount, unless the id is banned, unknown or unchanged; raises the kind's event.
    void SetGoodsAmount(int itemid, double itemamount);
    /// A local gain (experience and gold with their boosts), then the kind's event.
    void AddGoodsAmount(int itemid, double itemamount);
    /// A local spend; guarded kinds spend only what is there (exactly all of it too). Raises the kind's
    /// event also when the spend was refused.
    void UseGoodsAmount(int itemid, double itemamount);
    /// Gives back a locally spent amount, unboosted, as a server amount of the sum would (messages and
    /// event included); nothing while the id is banned or unknown.
    void RestoreGoodsAmount(int itemid, double itemamount);
    void SetCurrencyDatas(const std::vector<PlayerCurrencyInfo_ServerData>& playerCurrencyInfos);
    void SetItemDatas(const std::vector<ItemResponseInfo_ServerData>& item_Response_Datas);

    /// While an id is banned, server amounts for it are dropped. One release lifts it.
    void SetBanItem(int itemid);
    void ReleaseBanItem(int itemid);
    bool IsBanItem(int itemid) const;

    /// Subscribes to the amount event of the kind of an id's row (nothing, 0, without a row) or of a kind.
    template <class Function>
    engine::ListenerId AddItemRefrashEvent(int id, const engine::Object& owner, Function&& action);
    template <class Function>
    engine::ListenerId AddItemRefrashEvent(ItemSortTypeName type, const engine::Object& owner, Function&& action);
    void RemoveItemRefrashEvent(int id, engine::ListenerId listener);
    void RemoveItemRefrashEvent(ItemSortTypeName type, engine::ListenerId listener);
    void RefreshItemAmountUI(ItemSortTypeName type, double amount);

    // Typed accessors; amounts for whole-number fields are cut toward zero (and saturate).
    double GetExp() const { return m_data.PlayerExp; }
    void SetExp(double exp);
    int GetLP() const { return m_data.PlayerLP; }
    void SetLP(double lp);
    double AddLP(double lp);
    bool UseLP(double lp);
    int GetAFP() const { return m_data.PlayerAFP; }
    void SetAFP(double afp);
    double AddAFP(double afp);
    bool UseAFP(double afp);
    /// Free plus paid gems.
    double GetDia() const { return m_data.PlayerDia + m_data.PlayerDia_Pay; }
    void SetDia(double dia);
    void AddDia(double dia);
    void UseDia(double dia);
    void SetDia_Pay(double dia);
    void AddDia_Pay(double dia);
    void UseDia_Pay(double dia);
    double GetGold() const { return m_data.PlayerGold; }
    void SetGold(double gold);
    /// Adds gold times the gold boost; returns what was added.
    double AddGold(double gold);
    bool UseGold(double gold);
    int GetMileage() const { return m_data.PlayerMileage; }
    void SetMileage(double mileage);
    void AddMileage(double mileage);
    void UseMileage(double mileage);
    int GetSavageTicket() const { return m_data.PlayerSavageTicket; }
    void SetSavageTicket(double count);
    void AddSavageTicket(double count);
    void UseSavageTicket(double count);
    int GetPhantomTicket() const { return m_data.PlayerPhantomTicket; }
    void SetPhantomTicket(double count);
    void AddPhantomTicket(double count);
    void UsePhantomTicket(double count);
    int GetWellTicket() const { return m_data.PlayerWellTicket; }
    void SetWellTicket(double count);
    void AddWellTicket(double count);
    void UseWellTicket(double count);
    double GetEquipmentSton() const { return m_data.PlayerStoneEquip; }
    void SetEquipmentSton(double amount);
    void AddEquipmentSton(double amount);
    bool UseEquipmentSton(double amount);
    double GetSkillSton() const { return m_data.PlayerStoneSkill; }
    void SetSkillSton(double amount);
    void AddSkillSton(double amount);
    bool UseSkillSton(double amount);
    double GetPromoSton() const { return m_data.PlayerStoneChar; }
    void SetPromoSton(double amount);
    void AddPromoSton(double amount);
    bool UsePromoSton(double amount);

    const std::string& GetPlayerName() const { return m_data.PlayerName; }
    void SetPlayerName(std::string playername);
    int GetPlayerAttendance_Count() const { return m_data.PlayerAttendance_Count; }
    /// The daily re-login's new count; no message.
    void SetPlayerAttendance_Count(int count) { m_data.PlayerAttendance_Count = count; }

    // ---- Login hand-over -----------------------------------------------------------------------------

    /// Writes name, attendance count, level and lifetime experience straight in, without messages.
    void SetLoginPlayerData(std::string name, int attendance, int level, double exp);
    /// Sets every stat chart row's base in chart order: the snapshot's value for its id, else the
    /// row's default. This computes every charted stat once.
    void SetLoginStatDatas(const std::vector<KnightStatInfo_ServerData>& knight_stat_list);

    // ---- Level and experience ------------------------------------------------------------------------

    int GetLevel() const { return m_data.PlayerLevel; }
    /// A lower level changes nothing; a higher one also announces the level-up.
    void SetLevel(int level);
    /// Adds exp x the experience boost and climbs the levels it reaches locally; returns the gain.
    double AddExp(double exp);
    /// Asks the server for the knight's slots when the level opens more than the decks have.
    void CheckSlot();
    void API_Knight_Get_All_UseOnlySlotResponse(const KnightGetAllResponse& knightGetAllResponse);

    // ---- Stats ---------------------------------------------------------------------------------------

    void AddStatElementValue(StatType type, std::shared_ptr<StatElementValue> elementvalue);
    void SetOutPutStatValue(StatType type);
    void SetServerOperStatValue(StatType type, double statvalue);
    double GetOutPutStatValue(StatType type);
    template <class Function>
    engine::ListenerId AddStatRefrashEvent(StatType type, const engine::Object& owner, Function&& action);
    void RemoveStatRefrashEvent(StatType type, engine::ListenerId listener);
    const CharStatData* GetPlayerStatData(int statid) const;
    const CharStatData* GetPlayerStatData(StatType type) const;

    double GetOutPutATK();
    double GetOutPutHP();
    float GetOutPutAttackSpeed();
    float GetOutputMoveSpeed();
    double GetOutPutBasicDamage();
    double GetOutPutSkillDamage();
    double GetOutPutAddExp();
    double GetOutPutAddGold();
    double GetOutPutAddStoneRate();
    double GetOutPutAddEquipRate();
    double GetOutPutAddUpgradeCost();
    double GetOutPutCoolTimeRatio();

    StatType GetCriticalKind();
    double GetCriticalDamageValue(StatType criticaltype);
    double GetRandomAddDamage(double damage);
    DamageData GetAttackDamage(const SkillData& skilldata);

    // ---- Wiring --------------------------------------------------------------------------------------

    /// The random source of the critical rolls and the damage spread; a seeded one by default.
    void SetRandom(std::shared_ptr<base::Random> random) { m_random = std::move(random); }
    /// The knight query for the deck slots; the server client's sender unless replaced.
    std::function<void(std::function<void(KnightGetAllResponse)> reply)> sendKnightSlotQuery;

    PlayerStateLinks links;
    PlayerDataContainer& Container() { return m_data; }
    const PlayerDataContainer& Container() const { return m_data; }

protected:
    void Init() override;

private:
    const ItemData* ItemRow(int itemid) const;
    /// The part of the wallet an id names (the free or paid part for the two gem ids).
    double OwnedPart(const ItemData& row) const;
    ItemRefreshEvent& KindEvent(ItemSortTypeName type);
    CurrnetStat& Current(StatType type);
    StatReader Reader();
    template <class T>
    void Send(const T& record);
    void SetTicket(std::int32_t& field, double count, WalletBadge badge);

    PlayerDataContainer m_data;
    std::map<int, bool> m_banSetItem;
    ChartHandle<CharStatLocalChart> m_statLocalChart;
    ChartHandle<ItemLocalChart> m_itemLocalChart;
    ChartHandle<CharLvLocalChart> m_levelLocalChart;
    ChartHandle<SkillSlotLocalChart> m_skillSlotLocalChart;
    ChartHandle<AllySlotLocalChart> m_allySlotLocalChart;
    std::shared_ptr<base::Random> m_random;

    Event::RefreshNickNameMsg m_refreshNickNameMsg;
    Event::RefreshLevelMsg m_refreshLevelMsg;
    Event::NoticeLevelUpMsg m_noticeLevelUpMsg;
    Event::RefreshExpMsg m_refreshExpMsg;
    Event::RefreshLPMsg m_refreshLPMsg;
    Event::RefreshAFPMsg m_refreshAFPMsg;
    Event::RefreshGoldMsg m_refreshGoldMsg;
    Event::RefreshDiaMsg m_refreshDiaMsg;
    Event::RefreshMileageMsg m_refreshMileageMsg;
    Event::RefreshSavageTicketMsg m_refreshSavageTicketMsg;
    Event::RefreshPhantomTicketMsg m_refreshPhantomTicketMsg;
    Event::RefreshWellTicketMsg m_refreshWellTicketMsg;
    Event::RefreshEquipmentStonMsg m_refreshEquipmentStonMsg;
    Event::RefreshSkillStonMsg m_refreshSkillStonMsg;
    Event::RefreshPromoStonMsg m_refreshPromoStonMsg;
};

template <class T>
void PlayerDataManager::Send(const T& record) {
    App().GetBus().Send(record);
}

template <class Function>
engine::ListenerId PlayerDataManager::AddItemRefrashEvent(int id, const engine::Object& owner, Function&& action) {
    const ItemData* row = ItemRow(id);
    if (!row) return 0;
    return AddItemRefrashEvent(row->ItemSortTypeName, owner, std::forward<Function>(action));
}

template <class Function>
engine::ListenerId PlayerDataManager::AddItemRefrashEvent(ItemSortTypeName type, const engine::Object& owner,
                                                          Function&& action) {
    return KindEvent(type).RefrashItemDoubleEvent.Add(owner, std::forward<Function>(action));
}

template <class Function>
engine::ListenerId PlayerDataManager::AddStatRefrashEvent(StatType type, const engine::Object& owner,
                                                          Function&& action) {
    return Current(type).RefrashStatEvent.Add(owner, std::forward<Function>(action));
}

}  // namespace Varnholt
