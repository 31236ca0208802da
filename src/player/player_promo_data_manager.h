#pragma once
// The hero's promotion and its abilities: the promotion step bought one at a time, three decks of
// ability slots that open with the steps, locks on slots, the paid reroll of the open unlocked slots of
// the selected deck, and the stat bonuses of the selected deck's slots.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/messages/growth_messages.h"
#include "app/singletons/mono_singleton.h"
#include "base/ordered_map.h"
#include "data/charts/chart_enums.h"
#include "player/chart_handle.h"
#include "player/player_stat_records.h"

namespace Varnholt {

class CharStatLocalChart;
class CharPromoLocalChart;
class CharPromoStatLocalChart;
class CharPromoAbilityLocalChart;
class CharPromoAbilityStatLocalChart;
struct CharPromoData;
struct CharPromoStatData;
struct CharPromoAbilityData;
struct PromoAbilityInfo_ServerData;
struct KnightPromoResponse;
struct KnightPromoAbilityDeckChoiceResponse;
struct KnightPromoAbilityGachaResponse;

/// One ability slot; it is open once the promotion step reaches its id.
struct PromoAbliltySlotInfo {
    int SlotID = 0;
    int StatId = 0;
    double StatValue = 0;
    int Rarity = 0;
    bool IsLock = false;
};

/// An ability deck's slots by slot id, in the order they were added.
using PromoAbilitySlots = base::OrderedMap<int, PromoAbliltySlotInfo>;

struct PlayerPromoDataContainer {
    int PromoStep = 0;
    /// The decks by number, each with its slots.
    base::OrderedMap<int, PromoAbilitySlots> PromoAbilitySlot_Dic;
    /// The selected deck.
    int PromoAbilitySlotPage = 1;
};

class PlayerPromoDataManager : public MonoSingleton<PlayerPromoDataManager> {
public:
    int GetCurrentPromoStep() const { return m_data.PromoStep; }
    int GetCurrentPromoAbilitySlotPage() const { return m_data.PromoAbilitySlotPage; }
    int HighestPromoAbilityRarity() const { return m_highestPromoAbilityRarity; }

    const CharPromoData* GetCurrentCharPromoData() const;
    const CharPromoData* GetCharPromoData(int id) const;
    const std::vector<const CharPromoStatData*>* GetCharPromoStatDatas(int id) const;
    /// The row is the next step.
    bool CheckStep_PlayerPromoStep(const CharPromoData& promodata) const;
    /// The wallet holds the row's price (exactly the price is enough).
    bool CheckPrice_PlayerPromoStep(const CharPromoData& promodata) const;

    /// Asks for the next step when it is that step, it is paid for and no promotion is in flight.
    void OpenPlayerPromo(int step);
    void API_Knight_Promo_Response(const KnightPromoResponse& knightTrainingResponse);

    /// The login hand-over: the step and the selected deck, straight in.
    void SetLoginPromoData(int step, int page);
    /// Builds the three decks with one empty slot per reroll price row.
    void InitPromoAbilitySlotInfo();
    /// Copies the server's slots; the selected deck's bonuses follow.
    void RefreshPromoAbility(const std::vector<PromoAbilityInfo_ServerData>& knight_promo_ability_list);
    /// The selected deck's slots, filled up to one per promotion step; null without the deck.
    PromoAbilitySlots* GetCurrentPromoAbilityPage_SlotInfos();
    bool IsOpenSlot(const PromoAbliltySlotInfo& slot) const { return m_data.PromoStep >= slot.SlotID; }

    void API_Skill_Promo_Ability_Deck_ChoiceRequest(int page);
    void API_Skill_Promo_Ability_Deck_ChoiceResponse(const KnightPromoAbilityDeckChoiceResponse& response);
    /// The reroll price for the selected deck's locked open slots; null when all rows are used up.
    const CharPromoAbilityData* GetPromoAbilityGaChaPriceData();
    /// Flips the lock of an open slot; false for a slot that is not open.
    bool SetToggleLockPromoAbilitySlot(PromoAbliltySlotInfo& abinfo);
    void PlayPromoAbilityGacha();
    void API_Skill_Promo_Ability_GachaResponse(const KnightPromoAbilityGachaResponse& response);

    void DeCreaseGachaStatElementValue(const PromoAbliltySlotInfo& abdata);
    void InCreaseGachaStatElementValue(const PromoAbliltySlotInfo& abdata);

    const PlayerPromoDataContainer& Container() const { return m_data; }
    bool PromoInFlight() const { return m_banOpenPromo; }
    bool DeckChangeInFlight() const { return m_banPlayPromoAbilityChangeDeck; }
    bool RerollInFlight() const { return m_banPlayPromoAbilityGacha; }

    /// The three requests; the server client's senders unless replaced.
    std::function<void(int step, std::function<void(KnightPromoResponse)> reply)> sendPromo;
    std::function<void(int deck, std::function<void(KnightPromoAbilityDeckChoiceResponse)> reply)> sendDeckChoice;
    std::function<void(int deck, const std::vector<int>& slots, const std::vector<int>& locks,
                       std::function<void(KnightPromoAbilityGachaResponse)> reply)>
        sendAbilityGacha;

protected:
    void Init() override;

private:
    double Now() const;
    /// The slot's stat type, or none when its stat has no row.
    bool SlotStat(const PromoAbliltySlotInfo& slot, StatType& type) const;

    PlayerPromoDataContainer m_data;
    std::map<StatType, std::shared_ptr<StatElementValue>> m_addStatValue;
    int m_highestPromoAbilityRarity = 0;
    ChartHandle<CharStatLocalChart> m_charStatLocalChart;
    ChartHandle<CharPromoLocalChart> m_charPromoLocalChart;
    ChartHandle<CharPromoStatLocalChart> m_charPromoStatLocalChart;
    ChartHandle<CharPromoAbilityLocalChart> m_charPromoAbilityLocalChart;
    ChartHandle<CharPromoAbilityStatLocalChart> m_charPromoAbilityStatLocalChart;
    Event::RefreshPromoUIMsg m_refreshPromoUIMsg;
    Event::RefreshPromoAbilityGachaPriceMsg m_refreshPromoAbilityGachaPriceMsg;
    Event::RefreshPromoAbilityUIMsg m_refreshPromoAbilityUIMsg;
    bool m_banOpenPromo = false;
    bool m_banPlayPromoAbilityChangeDeck = false;
    double m_canChangeSendTime = 0;
    bool m_banPlayPromoAbilityGacha = false;
    double m_canSendTime = 0;
};

}  // namespace Varnholt
