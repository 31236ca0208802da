// Promotion: the step, its price and its reply.

#include "player/player_promo_data_manager.h"

#include "data/charts/char_promo_ability_local_chart.h"
#include "data/charts/char_promo_ability_stat_local_chart.h"
#include "data/charts/char_promo_local_chart.h"
#include "data/charts/char_promo_stat_local_chart.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/table_manager.h"
#include "net/orv_server_manager.h"
#include "net/records/growth_records.h"
#include "player/player_data_manager.h"

namespace Varnholt {

// The three senders are checked one by one, so replacing one of them before Init leaves the others
// to be filled with the server client's.
void PlayerPromoDataManager::Init() {
    if (!sendPromo) {
        sendPromo = [](int step, std::function<void(KnightPromoResponse)> reply) {
            OrvServerManager::Instance()->API_Knight_PromoRequest(step, std::move(reply));
        };
    }
    if (!sendDeckChoice) {
        sendDeckChoice = [](int deck, std::function<void(KnightPromoAbilityDeckChoiceResponse)> reply) {
            OrvServerManager::Instance()->API_Knight_Promo_Ability_Deck_ChoiceRequest(deck, std::move(reply));
        };
    }
    if (!sendAbilityGacha) {
        sendAbilityGacha = [](int deck, const std::vector<int>& slots, const std::vector<int>& locks,
                              std::function<void(KnightPromoAbilityGachaResponse)> reply) {
            OrvServerManager::Instance()->API_Knight_Promo_Ability_GachaRequest(deck, slots, locks, std::move(reply));
        };
    }
}

double PlayerPromoDataManager::Now() const { return App().GetTime().time; }

// Null when the present step has no row in the chart or the chart handle is empty.
const CharPromoData* PlayerPromoDataManager::GetCurrentCharPromoData() const {
    return GetCharPromoData(m_data.PromoStep);
}

const CharPromoData* PlayerPromoDataManager::GetCharPromoData(int id) const {
    return m_charPromoLocalChart ? m_charPromoLocalChart->GetPromoData(id) : nullptr;
}

const std::vector<const CharPromoStatData*>* PlayerPromoDataManager::GetCharPromoStatDatas(int id) const {
    return m_charPromoStatLocalChart ? m_charPromoStatLocalChart->GetCharPromoStatDatas(id) : nullptr;
}

// Accepts only the step right after the present one: at step 3 it takes 4 and refuses 3 and 5.
// Both sides are widened so that adding 1 to the largest int can't overflow.
bool PlayerPromoDataManager::CheckStep_PlayerPromoStep(const CharPromoData& promodata) const {
    return static_cast<long long>(promodata.CharPromoID) == static_cast<long long>(m_data.PromoStep) + 1;
}

bool PlayerPromoDataManager::CheckPrice_PlayerPromoStep(const CharPromoData& promodata) const {
    // An item the chart lacks reads -1, which must not pass for a price of -1 (a row's unset cells).
    double owned = PlayerDataManager::Instance()->GetGoodsAmount(promodata.CostItemID);
    // For a price in gems both balances count together, because GetGoodsAmount returns their sum.
    return owned >= 0 && owned >= promodata.CostItemCount;
}

void PlayerPromoDataManager::SetLoginPromoData(int step, int page) {
    m_data.PromoStep = step;
    m_data.PromoAbilitySlotPage = page;
}

// Checks and asks, but takes no payment and leaves the step alone; the new step and the amounts
// left over arrive with the reply.
void PlayerPromoDataManager::OpenPlayerPromo(int step) {
    // This flag is on from the request to its reply and stops a second promotion from being sent
    // in between.
    if (m_banOpenPromo) return;
    const CharPromoData* row = GetCharPromoData(step);
    // The null test has to stay in front, since the two checks take the row by reference. An empty
    // sender is caught before the flag goes up, as no reply would come to lower it.
    if (!row || !CheckStep_PlayerPromoStep(*row) || !CheckPrice_PlayerPromoStep(*row) || !sendPromo) return;
    m_banOpenPromo = true;
    engine::Ref<PlayerPromoDataManager> self(this);
    sendPromo(step, [self](KnightPromoResponse reply) {
        if (PlayerPromoDataManager* manager = self.GetIfAlive()) manager->API_Knight_Promo_Response(reply);
    });
}

void PlayerPromoDataManager::API_Knight_Promo_Response(const KnightPromoResponse& knightTrainingResponse) {
    // Lowered ahead of the early returns, so an error or a reply without a knight doesn't block
    // the next attempt.
    m_banOpenPromo = false;
    if (knightTrainingResponse.error_code != 0) {
        base::Error("{}", knightTrainingResponse.error_message);
        return;
    }
    if (!knightTrainingResponse.knight) {
        base::Error("the promotion reply carries no knight");
        return;
    }
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // The step is taken from the reply and not from the request, and the cost item is looked up by
    // it.
    int step = knightTrainingResponse.knight->char_promo_id;
    const CharPromoData* row = GetCharPromoData(step);
    int costItem = row ? row->CostItemID : -1;
    // Has to be read before the item list is applied, or the amount from before the payment is
    // gone.
    double former = player.GetGoodsAmount(costItem);
    m_data.PromoStep = step;
    for (const KnightStatInfo_ServerData& stat : knightTrainingResponse.knight_stat_list) {
        if (const CharStatData* statRow = player.GetPlayerStatData(stat.stat_id))
            player.SetServerOperStatValue(statRow->StatType, stat.stat_value);
        else
            base::Error("the promotion reply names the stat {}, which the chart lacks", stat.stat_id);
    }
    for (const ItemResponseInfo_ServerData& item : knightTrainingResponse.item_list)
        player.SetGoodsAmount(item.item_id, item.item_count);
    // Read after the item list: 500 before and 380 now are logged as 120 spent. The spent amount
    // is thus the change in the wallet, not the row's price. If costItem is -1 and the chart has
    // no such item, both reads give -1 and the log shows 0 spent.
    double kept = player.GetGoodsAmount(costItem);
    if (player.links.refreshQuests) player.links.refreshQuests(knightTrainingResponse.quest_list);
    // Both messages wait until the step, the stats and the amounts are stored, so that screens
    // redraw with the new values.
    App().GetBus().Send(m_refreshPromoUIMsg);
    App().GetBus().Send(m_refreshPromoAbilityUIMsg);
    if (player.links.sendPromoLog) player.links.sendPromoLog(costItem, former, former - kept, kept);
}

}  // namespace Varnholt
