// Promotion abilities: the three decks of slots, their bonuses, deck choice, locks and rerolls.

#include <algorithm>

#include "app/define.h"
#include "data/charts/char_promo_ability_local_chart.h"
#include "data/charts/char_promo_ability_stat_local_chart.h"
#include "data/charts/char_promo_local_chart.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/live_rows.h"
#include "net/records/growth_records.h"
#include "player/player_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/rules/growth_prices.h"

namespace Varnholt {

namespace {
// Keeps the ability decks in m_data and carries the selected deck's slot stats into the player's
// stat totals. One shared StatElementValue per stat type in m_addStatValue sums the selected
// deck's shares, so a change to a selected slot or to the selected page takes the old shares out
// before the new ones go in. Deck choice and reroll each have an in-flight flag and a delay of
// their own, and both take their result from the reply. InitPromoAbilitySlotInfo has to run before
// RefreshPromoAbility, which skips records of a deck that does not exist yet.
constexpr int kDeckCount = 3;
}

void PlayerPromoDataManager::InitPromoAbilitySlotInfo() {
    for (int deck = 1; deck <= kDeckCount; ++deck) {
        PromoAbilitySlots slots;
        if (m_charPromoAbilityLocalChart)
            for (const CharPromoAbilityData& row : m_charPromoAbilityLocalChart->GetPlayerGradeAbilityData_List())
                slots.insert(row.CharPromoAbilityID, PromoAbliltySlotInfo{row.CharPromoAbilityID, 0, 0, 0, false});
        // Replaces the whole deck but leaves m_addStatValue alone, so this belongs before the
        // first server records are applied.
        m_data.PromoAbilitySlot_Dic.insert_or_assign(deck, std::move(slots));
    }
    m_highestPromoAbilityRarity = 0;
    if (m_charPromoAbilityStatLocalChart)
        for (const CharPromoAbilityStatData& row : m_charPromoAbilityStatLocalChart->GetCharPromoAbilityStatData_List())
            m_highestPromoAbilityRarity = std::max(m_highestPromoAbilityRarity, row.CharPromoAbilityRarity);
}

PromoAbilitySlots* PlayerPromoDataManager::GetCurrentPromoAbilityPage_SlotInfos() {
    auto deck = m_data.PromoAbilitySlot_Dic.find(m_data.PromoAbilitySlotPage);
    if (deck == m_data.PromoAbilitySlot_Dic.end()) return nullptr;
    PromoAbilitySlots& slots = deck->second;
    // The decks start with one slot per reroll price row, which can be fewer than the promotion
    // steps. The missing slots are added here; insert leaves an existing slot with its stat and
    // lock.
    if (m_charPromoLocalChart && slots.size() < m_charPromoLocalChart->GetPromoDataList().size())
        for (const CharPromoData* row : m_charPromoLocalChart->GetPromoDataList())
            slots.insert(row->CharPromoID, PromoAbliltySlotInfo{row->CharPromoID, 0, 0, 0, false});
    return &slots;
}

bool PlayerPromoDataManager::SlotStat(const PromoAbliltySlotInfo& slot, StatType& type) const {
    const CharStatData* row = m_charStatLocalChart ? m_charStatLocalChart->GetPlayerStatData(slot.StatId) : nullptr;
    // On false, type stays unset, so callers must return without reading it.
    if (!row) return false;
    type = row->StatType;
    return true;
}

void PlayerPromoDataManager::InCreaseGachaStatElementValue(const PromoAbliltySlotInfo& abdata) {
    StatType type;
    if (!SlotStat(abdata, type)) return;
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // The first slot of a stat type creates the element and registers it with the player; later
    // slots of that type add to the same one. Two slots giving 5 and 3 leave one element at 8.
    std::shared_ptr<StatElementValue>& element = m_addStatValue[type];
    if (!element) {
        element = std::make_shared<StatElementValue>();
        player.AddStatElementValue(type, element);
    }
    element->StatValue += abdata.StatValue;
    player.SetOutPutStatValue(type);
}

void PlayerPromoDataManager::DeCreaseGachaStatElementValue(const PromoAbliltySlotInfo& abdata) {
    StatType type;
    if (!SlotStat(abdata, type)) return;
    auto found = m_addStatValue.find(type);
    if (found == m_addStatValue.end()) return;
    found->second->StatValue -= abdata.StatValue;
    // Repeated adding and subtracting of doubles can end slightly below zero; the share is held at
    // 0 then.
    if (found->second->StatValue < 0) found->second->StatValue = 0;
    PlayerDataManager::Instance()->SetOutPutStatValue(type);
}

void PlayerPromoDataManager::RefreshPromoAbility(
    const std::vector<PromoAbilityInfo_ServerData>& knight_promo_ability_list) {
    for (const PromoAbilityInfo_ServerData& record : knight_promo_ability_list) {
        auto deck = m_data.PromoAbilitySlot_Dic.find(record.promo_ability_deck_id);
        if (deck == m_data.PromoAbilitySlot_Dic.end()) {
            base::Error("an ability record names the deck {}, which there is not", record.promo_ability_deck_id);
            continue;
        }
        bool selected = record.promo_ability_deck_id == m_data.PromoAbilitySlotPage;
        auto [slot, added] = deck->second.insert(record.promo_ability_slot_id,
                                                 PromoAbliltySlotInfo{record.promo_ability_slot_id, 0, 0, 0, false});
        PromoAbliltySlotInfo& info = slot->second;
        // The old share must go before the fields below are overwritten, since it is computed from
        // them. A slot that turns from 5 ATK into 3 HP takes 5 off ATK here and adds 3 to HP at
        // the end. A slot just added has no share yet, and slots of other decks are only stored
        // until their deck is selected.
        if (!added && selected) DeCreaseGachaStatElementValue(info);
        info.StatId = record.stat_id;
        info.StatValue = record.stat_value;
        info.Rarity = record.promo_ability_rarity;
        info.IsLock = record.is_lock;
        if (selected) InCreaseGachaStatElementValue(info);
    }
    App().GetBus().Send(m_refreshPromoAbilityUIMsg);
}

void PlayerPromoDataManager::API_Skill_Promo_Ability_Deck_ChoiceRequest(int page) {
    if (page == m_data.PromoAbilitySlotPage || !m_data.PromoAbilitySlot_Dic.contains(page)) return;
    if (m_banPlayPromoAbilityChangeDeck || Now() < m_canChangeSendTime || !sendDeckChoice) return;
    // The flag blocks a second request until the reply; the time also blocks one when the reply
    // comes quickly.
    m_canChangeSendTime = Now() + Define::ServerDelayTime;
    m_banPlayPromoAbilityChangeDeck = true;
    engine::Ref<PlayerPromoDataManager> self(this);
    sendDeckChoice(page, [self](KnightPromoAbilityDeckChoiceResponse reply) {
        if (PlayerPromoDataManager* manager = self.GetIfAlive())
            manager->API_Skill_Promo_Ability_Deck_ChoiceResponse(reply);
    });
}

void PlayerPromoDataManager::API_Skill_Promo_Ability_Deck_ChoiceResponse(
    const KnightPromoAbilityDeckChoiceResponse& response) {
    m_banPlayPromoAbilityChangeDeck = false;
    if (response.error_code != 0) {
        base::Error("{}", response.error_message);
        return;
    }
    if (!response.knight) {
        base::Error("the deck choice reply carries no knight");
        return;
    }
    // The old deck's shares leave while the page still names it; after the switch they could no
    // longer be found. The new page is the one the reply names, not the one that was asked for.
    if (auto old = m_data.PromoAbilitySlot_Dic.find(m_data.PromoAbilitySlotPage);
        old != m_data.PromoAbilitySlot_Dic.end())
        for (const auto& [id, slot] : old->second) DeCreaseGachaStatElementValue(slot);
    m_data.PromoAbilitySlotPage = response.knight->promo_ability_deck_id;
    if (auto now = m_data.PromoAbilitySlot_Dic.find(m_data.PromoAbilitySlotPage);
        now != m_data.PromoAbilitySlot_Dic.end())
        for (const auto& [id, slot] : now->second) InCreaseGachaStatElementValue(slot);
    // The reroll price depends on the locks of the selected deck, so it changes with the deck.
    App().GetBus().Send(m_refreshPromoAbilityGachaPriceMsg);
    App().GetBus().Send(m_refreshPromoAbilityUIMsg);
}

const CharPromoAbilityData* PlayerPromoDataManager::GetPromoAbilityGaChaPriceData() {
    if (!m_charPromoAbilityLocalChart) return nullptr;
    int locked = 0;
    if (PromoAbilitySlots* slots = GetCurrentPromoAbilityPage_SlotInfos())
        for (const auto& [id, slot] : *slots)
            if (IsOpenSlot(slot) && slot.IsLock) ++locked;
    // Locks on slots that are not open do not count: at step 3 with slots 2 and 4 locked, locked
    // is 1.
    return PromoAbilityRerollPrice(m_charPromoAbilityLocalChart->GetPlayerGradeAbilityData_List(), locked);
}

bool PlayerPromoDataManager::SetToggleLockPromoAbilitySlot(PromoAbliltySlotInfo& abinfo) {
    if (!IsOpenSlot(abinfo)) return false;
    // Changes the slot passed in, so it must be the deck's own slot and not a copy. The lock is
    // sent along with the next reroll request.
    abinfo.IsLock = !abinfo.IsLock;
    App().GetBus().Send(m_refreshPromoAbilityGachaPriceMsg);
    return true;
}

void PlayerPromoDataManager::PlayPromoAbilityGacha() {
    if (m_banPlayPromoAbilityGacha || Now() < m_canSendTime || !sendAbilityGacha) return;
    PromoAbilitySlots* slots = GetCurrentPromoAbilityPage_SlotInfos();
    if (!slots) return;
    std::vector<int> locks;
    std::vector<int> rerolls;
    // At step 3 with slot 2 locked, rerolls becomes 1 and 3, and locks becomes 2; slots from 4 on
    // are left out.
    for (const auto& [id, slot] : *slots) {
        if (!IsOpenSlot(slot)) continue;
        (slot.IsLock ? locks : rerolls).push_back(slot.SlotID);
    }
    // With no open unlocked slot nothing is sent, and neither the delay nor the flag is set.
    if (rerolls.empty()) return;
    m_canSendTime = Now() + Define::ServerDelayShotTime;
    m_banPlayPromoAbilityGacha = true;
    engine::Ref<PlayerPromoDataManager> self(this);
    sendAbilityGacha(m_data.PromoAbilitySlotPage, rerolls, locks, [self](KnightPromoAbilityGachaResponse reply) {
        if (PlayerPromoDataManager* manager = self.GetIfAlive()) manager->API_Skill_Promo_Ability_GachaResponse(reply);
    });
}

void PlayerPromoDataManager::API_Skill_Promo_Ability_GachaResponse(const KnightPromoAbilityGachaResponse& response) {
    // Cleared before the error check, so a failed reroll does not block the next one.
    m_banPlayPromoAbilityGacha = false;
    if (response.error_code != 0) {
        base::Error("{}", response.error_message);
        return;
    }
    RefreshPromoAbility(response.knight_promo_ability_list);
    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.SetItemDatas(response.item_list);
    if (player.links.doGuideMission)
        player.links.doGuideMission(static_cast<int>(QuestSubTypeNameEnum::CharPromoAbilityInstall));
}

}  // namespace Varnholt
