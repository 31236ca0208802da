// The spending test player's rounds: what is free first, then draws, equipment, decks and the knight.

#include "drive/pace_spender.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

#include "data/charts/equip_local_chart.h"
#include "data/charts/gacha_local_chart.h"
#include "data/charts/skill_rows.h"
#include "data/table_manager.h"
#include "live/guide/guide_manager.h"
#include "live/mail/mail_manager.h"
#include "live/quest/quest_manager.h"
#include "player/ally/ally_data_manager.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/skill_slot_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/player_data_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/player_training_data_manager.h"
#include "player/skill/skill_data_manager.h"

namespace Varnholt::Drive {
namespace {

/// The draw kinds in the order the player takes them: his sword first, since it is what kills, then a
/// skill, the armour and an ally, then the rest of his gear.
constexpr std::array kDrawTurn{GachaTypeName::Sword,  GachaTypeName::Skill,  GachaTypeName::Armor, GachaTypeName::Ally,
                               GachaTypeName::Helmet, GachaTypeName::Gloves, GachaTypeName::Shoes, GachaTypeName::Ring};

/// Level points go to what makes the knight kill faster before what makes him run faster.
constexpr std::array kEnhanceOrder{StatType::ATKSpeed, StatType::BasicDamage, StatType::SkillDamage,
                                   StatType::MoveSpeed, StatType::Resist};

// Null when the table manager is not up or does not have the gacha chart, so callers have one
// pointer to test.
const GachaLocalChart* GachaChart() {
    if (!TableManager::isAlive()) return nullptr;
    engine::Ref<TableManager> tables = TableManager::Instance();
    return tables->HasTable<GachaLocalChart>() ? tables->GetTableClass<GachaLocalChart>() : nullptr;
}

double Held(int itemId) {
    return PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->GetGoodsAmount(itemId) : 0;
}

/// Puts the best owned entry that is not in the deck into an empty open slot, or in place of a weaker
/// one; one change a round, as each change is a request of its own.
template <class Manager, class Row, class RarityOf, class Place>
void FillOneSlot(Manager& deck, std::vector<const Row*> owned, RarityOf rarity, Place place) {
    std::erase_if(owned, [&](const Row* row) { return deck.IsEquipState(row); });
    if (owned.empty()) return;
    // Sorted from the highest rarity down. The sort is stable, so among entries of equal rarity
    // the one the caller gathered first wins.
    std::ranges::stable_sort(owned, [&](const Row* a, const Row* b) { return rarity(*a) > rarity(*b); });
    const Row* best = owned.front();
    const std::remove_cvref_t<decltype(*deck.Slots().front())>* weakest = nullptr;
    // An empty open slot ends the search at once, even when a weak entry was seen before it. With
    // open slots of rarity 3, 1 and empty, the best entry goes into the empty one and the 1 stays.
    for (auto* slot : deck.Slots()) {
        if (slot->CurrSlotState != SlotState::OpenSlot) continue;
        if (!slot->Entry()) {
            place(slot->SlotID, best);
            return;
        }
        if (!weakest || rarity(*slot->Entry()) < rarity(*weakest->Entry())) weakest = slot;
    }
    // The swap needs a strictly higher rarity. If equal ones would do, two entries of the same
    // rarity could replace each other round after round, each time at the cost of a request.
    if (weakest && rarity(*best) > rarity(*weakest->Entry())) place(weakest->SlotID, best);
}

// Goes through mail, quests, the guide step, draw level rewards and first rewards for equipment,
// and starts at most one claim with each manager. One that is absent or still waits for a claim is
// skipped, and the next gets its turn all the same.
void TakeFree() {
    if (MailManager::isAlive()) {
        engine::Ref<MailManager> mail = MailManager::Instance();
        if (!mail->IsReceiving()) mail->RecvAllMail(mail->GetNormalMailBox().empty());
    }
    if (QuestManager::isAlive() && !QuestManager::Instance()->IsClaimWaiting()) {
        engine::Ref<QuestManager> quests = QuestManager::Instance();
        for (const auto* list : {&quests->GetDailyQuest(), &quests->GetWeeklyQuest(), &quests->GetRepeatQuest()}) {
            auto ready = std::ranges::find_if(*list, [](const QuestInfo* q) { return q && q->IsNeedReward; });
            if (ready == list->end()) continue;
            quests->OnClick_ClearQuest(*ready);
            break;
        }
    }
    if (GuideManager::isAlive() && !GuideManager::Instance()->IsClaimWaiting()) {
        engine::Ref<GuideManager> guide = GuideManager::Instance();
        QuestInfo* step = guide->GetCurrentGuideData();
        if (step && step->NeedCount > 0 && step->CurrentCount >= step->NeedCount) guide->API_Quest_RewardRequest(step);
    }
    if (GachaDataManager::isAlive() && !GachaDataManager::Instance()->IsClaimWaiting())
        for (GachaTypeName type : kDrawTurn) {
            engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
            if (const PlayerGachaRewardInfo_ServerData* level = gacha->GetPlayerFirstGachaRewardInfo(int(type))) {
                gacha->GetLvGachaReward(level);
                break;
            }
        }
    if (EquipDataManager::isAlive()) {
        engine::Ref<EquipDataManager> equipment = EquipDataManager::Instance();
        // A piece must be owned and its reward unclaimed. The return leaves both loops once
        // OnFirstReward answers true; it skips nothing else only because this is the last step
        // here.
        for (const auto& [type, pieces] : equipment->Container().m_equipmentInfo)
            for (const auto& [id, info] : pieces)
                if (!info.IsGetReward && info.Count > 0 &&
                    equipment->OnFirstReward(equipment->GetEquipmentData(id), &info))
                    return;
    }
}

// The kind is chosen before the price is looked at. When no row of that kind can be paid for,
// nothing is drawn and the gems are saved for it, rather than spent on another kind.
void Draw() {
    const GachaLocalChart* chart = GachaChart();
    if (!chart || !GachaDataManager::isAlive() || GachaDataManager::Instance()->IsDrawWaiting()) return;
    engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
    // The kind drawn least so far comes next; ties go in the turn's order.
    auto draws = [&](GachaTypeName kind) {
        const PlayerGachaInfo_ServerData* record = gacha->GetPlayerGachaInfo(int(kind));
        return record ? record->gacha_count : 0;
    };
    // min_element gives the first of equal minima, which makes kDrawTurn the tie-break. With 10
    // sword draws, 10 skill draws and no record for the rest, the armour comes next.
    const GachaTypeName type = *std::ranges::min_element(kDrawTurn, {}, draws);
    // The largest draw the gems pay for: more cards a gem.
    const GachaCostData* pick = nullptr;
    for (const GachaCostData& row : chart->GetGachaCostDatas())
        if (row.GachaTypeNameEnum == type && row.CostTypeNameEnum == CostTypeName::Item &&
            Held(row.CostItemSortTypeEnum) >= row.CostItemCount && (!pick || row.GachaCount > pick->GachaCount))
            pick = &row;
    if (!pick) return;
    gacha->PlayGacha(*pick);
}

// Combining comes first, then wearing better pieces, then enhancing. A step that starts something
// returns, so that levels are not pushed beside a combine or a change of gear.
void DressAndRaiseEquipment() {
    if (!EquipDataManager::isAlive()) return;
    engine::Ref<EquipDataManager> equipment = EquipDataManager::Instance();
    // Copies enough for the next grade are combined, a kind at a time.
    for (const auto& [type, pieces] : equipment->Container().m_equipmentInfo) {
        bool combinable = false;
        for (const auto& [id, info] : pieces) {
            const EquipData* row = equipment->GetEquipmentData(id);
            // A row without NextData has no next grade, and a CombineEquipCount of 0 would be met
            // by any count. One qualifying piece is enough, as the request covers the whole type.
            combinable = combinable ||
                         (row && row->NextData && row->CombineEquipCount > 0 && info.Count >= row->CombineEquipCount);
        }
        if (combinable) {
            equipment->API_Equip_Combine_BatchRequest(type);
            return;
        }
    }
    if (equipment->BestPickQueueSize() == 0 && equipment->SetBestPickEquip()) return;
    if (equipment->EnhancePushEquipID() != 0) return;
    // Stones go to the worn piece of the lowest level, up to the level of the next lowest.
    std::vector<const EquipData*> worn;
    for (int slot = 0; slot < int(EquipTypeName::Max); ++slot)
        if (const EquipData* row = equipment->GetCurrentEquipData(EquipTypeName(slot));
            row && !equipment->IsMaxLevel(*row))
            worn.push_back(row);
    auto level = [&](const EquipData* row) {
        const PlayerEquipInfo* info = equipment->GetPlayerEquipmentInfo(row);
        return info ? info->Level : 0;
    };
    std::ranges::stable_sort(worn, [&](const EquipData* a, const EquipData* b) { return level(a) < level(b); });
    if (worn.empty()) return;
    // With one candidate there is no other level to compare with, so the limit is put out of
    // practical reach. The loop below tries its first push whatever the limit, reads the level
    // afresh before each later one, and also ends on a refused push.
    const int ceiling = worn.size() > 1 ? level(worn[1]) : 1 << 30;
    int raised = 0;
    while ((raised == 0 || level(worn[0]) <= ceiling) && equipment->SetEnhanceUpEquipment_Push(worn[0])) ++raised;
    if (raised > 0) equipment->SetEnhanceUpEquipment_PushEnd(worn[0]);
}

void FillDecks() {
    if (SkillSlotManager::isAlive() && SkillDataManager::isAlive()) {
        engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
        std::vector<const SkillData*> owned;
        for (const auto& [id, info] : skills->Container().m_skillInfo)
            if (const SkillData* row = skills->GetSkillData(id); row && row->SkillTriggerEnum != SkillTrigger::Basic)
                owned.push_back(row);
        SkillSlotManager& deck = *SkillSlotManager::Instance();
        FillOneSlot(
            deck, owned, [](const SkillData& s) { return s.SkillRarity; },
            [&](int slot, const SkillData* row) { deck.ChangeSlotSkill(slot, row); });
    }
    if (AllySlotManager::isAlive() && AllyDataManager::isAlive()) {
        engine::Ref<AllyDataManager> allies = AllyDataManager::Instance();
        std::vector<const AllyData*> owned;
        // An ally is ranked by its skill's rarity, so one without SkillData has to stay out: the
        // rarity function below follows that pointer unchecked.
        for (const auto& [id, info] : allies->Container().m_allyInfo)
            if (const AllyData* row = allies->GetAllyData(id); row && row->SkillData) owned.push_back(row);
        AllySlotManager& deck = *AllySlotManager::Instance();
        FillOneSlot(
            deck, owned, [](const AllyData& a) { return a.SkillData->SkillRarity; },
            [&](int slot, const AllyData* row) { deck.ChangeSlotAlly(slot, row); });
    }
}

// Only the step right after the current one is tried, and only when its price can be met and no
// promotion is in flight.
void Promote() {
    if (!PlayerPromoDataManager::isAlive()) return;
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    const CharPromoData* next = promo->GetCharPromoData(promo->GetCurrentPromoStep() + 1);
    if (next && !promo->PromoInFlight() && promo->CheckPrice_PlayerPromoStep(*next))
        promo->OpenPlayerPromo(promo->GetCurrentPromoStep() + 1);
}

void Train() {
    if (!PlayerTrainingDataManager::isAlive()) return;
    engine::Ref<PlayerTrainingDataManager> training = PlayerTrainingDataManager::Instance();
    if (training->InFlight() || training->PushCount() > 0) return;
    // Attack and health rise side by side: the lower one gets up to half of the gold.
    const int atk = training->GetCurrentTrainingStatLevel(StatType::ATK);
    const int hp = training->GetCurrentTrainingStatLevel(StatType::HP);
    // Equal levels favour attack. With attack 10 and health 8, health is trained, unless it is at
    // its maximum.
    StatType type = hp < atk && !training->IsMaxTrainingStat(StatType::HP) ? StatType::HP : StatType::ATK;
    if (training->IsMaxTrainingStat(type)) type = type == StatType::ATK ? StatType::HP : StatType::ATK;
    if (training->IsMaxTrainingStat(type) || training->CheckLockTraining(type)) return;
    const CharTrainingData* row = training->GetCharTrainingData(type);
    if (!row) return;
    const double budget = Held(row->CostItemID) / 2;
    double spent = 0;
    int raised = 0;
    // The first level is tried even if its price alone is above the budget. With 1000 gold the
    // budget is 500: prices of 200, 210 and 220 give two levels, as 410 + 220 would pass it.
    while (!training->IsMaxTrainingStat(type)) {
        const double price = training->GetTrainingStatPrice(type);
        if (raised > 0 && spent + price > budget) break;
        if (!training->InCreaseTrainingStatLevel_Push(type)) break;
        spent += price;
        ++raised;
    }
    if (raised > 0) training->InCreaseTrainingStatLevel_PushEnd(type);
}

void Enhance() {
    if (!PlayerEnhanceDataManager::isAlive()) return;
    engine::Ref<PlayerEnhanceDataManager> enhance = PlayerEnhanceDataManager::Instance();
    if (enhance->InFlight() || enhance->PushCount() > 0) return;
    // The first stat that has a row and is not at its maximum takes as many points as the pushes
    // accept. The return then ends the round even when no push was accepted, so later stats wait
    // until the earlier ones are full.
    for (StatType type : kEnhanceOrder) {
        if (!enhance->GetCharEnhanceData(type) || enhance->IsMaxEnhanceStat(type)) continue;
        int raised = 0;
        while (!enhance->IsMaxEnhanceStat(type) && enhance->InCreaseEnhanceStatLevel_Push(type)) ++raised;
        if (raised > 0) enhance->InCreaseEnhanceStatLevel_PushEnd(type);
        return;
    }
}

}  // namespace

// Rows that cost nothing are left out too, and among equal prices the first in the chart is
// returned.
const GachaCostData* CheapestPaidDraw() {
    const GachaLocalChart* chart = GachaChart();
    if (!chart) return nullptr;
    const GachaCostData* cheapest = nullptr;
    for (const GachaCostData& row : chart->GetGachaCostDatas())
        if (row.CostTypeNameEnum == CostTypeName::Item && row.CostItemCount > 0 &&
            (!cheapest || row.CostItemCount < cheapest->CostItemCount))
            cheapest = &row;
    return cheapest;
}

// Free things are asked for ahead of any spending. Each step checks its own managers, so one that
// can't act returns and the rest still run.
void SpendRound() {
    if (!PlayerDataManager::isAlive()) return;
    TakeFree();
    Draw();
    DressAndRaiseEquipment();
    FillDecks();
    Promote();
    Train();
    Enhance();
}

}  // namespace Varnholt::Drive
