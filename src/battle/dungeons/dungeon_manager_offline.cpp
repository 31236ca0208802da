// The offline reward: the access-time replies that grant time away, the offer in its dialog, the plain and
// the ad claim, and the claim's reply into the wallet and the analytics.

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/define.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/dungeon_manager.h"
#include "data/charts/stage_rows.h"
#include "engine/core/application.h"
#include "ui/framework/i_dialog.h"

namespace Varnholt {
namespace {

constexpr const char* kOffLineDialog = "DungeonOffLineRewardDialog";
/// Only more than this many seconds away earn a reward.
constexpr int kLeastOffLineSeconds = 60;

/// Access-time replies come a little over a minute apart; a claim still unanswered after this many of
/// them is taken as lost, so that the window's claims work again.
constexpr int kLostClaimReplies = 2;

/// The back key's claim of an offer: the plain one.
AOSBackBtnManager::BackBtnAction BackKeyClaim(DungeonManager& manager) {
    engine::Ref<DungeonManager> self(&manager);
    return [self] {
        if (DungeonManager* live = self.GetIfAlive()) live->PushReward();
    };
}

/// A wallet amount as the analytics event counts it: cut toward zero, held within 32 bits.
int WholeAmount(double amount) {
    if (std::isnan(amount)) return 0;
    return static_cast<int>(std::clamp(std::trunc(amount), static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

void DungeonManager::CheckOffLineReward(const PlayerAccessTimeSetResponse& reply) {
    if (reply.error_code != 0) {
        base::Error("player-access-time-set failed: {}", reply.error_message);
        return;
    }
    m_prev_access_timestamp = reply.last_access_timestamp;
    if (m_benSendOfflineReward && ++m_offLineClaimWaits >= kLostClaimReplies) {
        base::Warn("the offline reward's claim got no answer; it may be claimed again");
        m_benSendOfflineReward = false;
        if (m_offLineRewardOffered) m_offLineRewardBackKey.Hold(BackKeyClaim(*this));
    }
    if (reply.offline_reward_seconds <= kLeastOffLineSeconds) return;

    DungeonDataManager::Instance()->Records().OffLineSecond = reply.offline_reward_seconds;
    m_offLineReward.clear();
    m_offLineRewardOffered = true;
    App().GetBus().Send(std::string(kOffLineDialog), UI::Event::ShowDialogMsg(false));
    FillOffLineReward();
}

void DungeonManager::FillOffLineReward() {
    engine::Ref<DungeonDataManager> records = DungeonDataManager::Instance();
    const FarmStageData* stage = records->GetFarmReachMaxStageData();
    if (!stage) return;  // the dialog stays open with no reward; its claim still asks the server
    const int minutes = records->GetRewardMinutes();
    for (const RewardOffItemData& entry : stage->OffRewardItemDatas) {
        const ItemData* item = links.itemData ? links.itemData(entry.RewardOffItemID) : nullptr;
        if (!item) {
            base::Warn("the offline reward names item {}, which the item chart lacks; it is left out",
                       entry.RewardOffItemID);
            continue;
        }
        const double amount = minutes * entry.RewardOffItemCount;
        auto same = std::find_if(m_offLineReward.begin(), m_offLineReward.end(),
                                 [item](const auto& held) { return held.first == item; });
        if (same != m_offLineReward.end())
            same->second = amount;
        else
            m_offLineReward.emplace_back(item, amount);
    }
    App().GetBus().Send(m_setOffLineRewardMsg);
    m_offLineRewardBackKey.Hold(BackKeyClaim(*this));
}

void DungeonManager::PushReward() { SendOffLineReward(false); }

void DungeonManager::PushAdReward() { SendOffLineReward(true); }

void DungeonManager::SendOffLineReward(bool isAd) {
    if (m_benSendOfflineReward || !m_offLineRewardOffered) return;
    m_isAdOffLineReward = isAd;
    m_benSendOfflineReward = true;
    m_offLineClaimWaits = 0;
    if (!links.sendOfflineReward) {
        base::Error("no server client: the offline reward is not claimed");
        m_benSendOfflineReward = false;
        return;
    }
    engine::Ref<DungeonManager> self(this);
    links.sendOfflineReward(isAd, [self](const OfflineRewardResponse& reply) {
        if (DungeonManager* manager = self.GetIfAlive()) manager->API_Offline_RewardResponse(reply);
    });
}

void DungeonManager::API_Offline_RewardResponse(const OfflineRewardResponse& reply) {
    App().GetBus().Send(std::string(kOffLineDialog), UI::Event::HideDialogMsg(false));
    m_offLineRewardBackKey.Release();
    m_benSendOfflineReward = false;
    m_offLineRewardOffered = false;
    if (reply.error_code != 0) {
        base::Error("offline-reward failed: {}", reply.error_message);
        return;
    }

    std::vector<int> ids;
    std::vector<int> before;
    for (const auto& [item, amount] : m_offLineReward) {
        ids.push_back(item->ItemID);
        before.push_back(WholeAmount(links.goodsAmount ? links.goodsAmount(item->ItemID) : 0.0));
    }
    if (links.applyOfflineReward) links.applyOfflineReward(reply);
    if (links.saveLastOnLineTime) links.saveLastOnLineTime();
    std::vector<int> gains;
    std::vector<int> after;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        after.push_back(WholeAmount(links.goodsAmount ? links.goodsAmount(ids[i]) : 0.0));
        gains.push_back(static_cast<int>(std::clamp<std::int64_t>(
            std::int64_t{after[i]} - before[i], std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
    const int skipFlag = !m_isAdOffLineReward ? 0 : Define::IsAdFree ? 1 : 2;
    if (links.sendOfflineLog)
        links.sendOfflineLog(skipFlag, DungeonDataManager::Instance()->GetRewardMinutes(), ids, before, gains, after);
}

}  // namespace Varnholt
