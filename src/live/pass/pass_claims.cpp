// Pass claims: one step of one track, or every reached step at once, through the game server, and the
// analytics event of what the claim paid.

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/define.h"
#include "base/log.h"
#include "live/analytics/third_party_log.h"
#include "live/guide/guide_manager.h"
#include "live/pass/pass_manager.h"
#include "net/orv_server_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {

namespace {

// Sends pass claims to the server and reports what they paid. A single-step claim and a claim of
// every reached step share one busy flag, and both replies follow the same path: gather a
// ClaimReport, read the wallet, apply the reply, read the wallet again, send the event. The report
// must be complete before ApplyClaimReply, since that call changes the wallet and merges new pass
// state. A failed reply only clears the flag and logs the message.
constexpr int kFreeGem = 201;
constexpr int kPaidGem = 211;

// Track numbers as the analytics event carries them. The ad track and the bought track are both
// the second track of a pass; IsAdPass tells which one it is.
enum Track { kFreeTrack = 1, kAdTrack = 2, kBoughtTrack = 3 };

/// Paid gems are reported as gems; each id once, in first-seen order.
void AddRewardIds(std::vector<int>& ids, const std::vector<int>& rewards) {
    for (int id : rewards) {
        int reported = id == kPaidGem ? kFreeGem : id;
        if (std::find(ids.begin(), ids.end(), reported) == ids.end()) ids.push_back(reported);
    }
}

// Wallet amounts are doubles while the event takes ints, and converting a double outside the int
// range is undefined. The negated comparison also catches NaN, which becomes 0. An amount of 3e9
// becomes 2147483647, and 12.9 becomes 12.
int Saturated(double amount) {
    if (!(amount > std::numeric_limits<int>::min())) return amount > 0 ? std::numeric_limits<int>::max() : 0;
    if (amount >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(amount));
}

// Returns one amount per id in the same order, which lets SendClaimReport pair before and after by
// index. Without a wallet every amount is 0.
std::vector<int> Amounts(const std::vector<int>& ids) {
    std::vector<int> amounts;
    engine::Ref<PlayerDataManager> wallet =
        PlayerDataManager::isAlive() ? PlayerDataManager::Instance() : engine::Ref<PlayerDataManager>();
    for (int id : ids) {
        // Gems count free and paid together, as the player sees them.
        double amount = 0;
        if (wallet) amount = id == kFreeGem ? wallet->GetDia() : wallet->GetGoodsAmount(id);
        amounts.push_back(Saturated(amount));
    }
    return amounts;
}

/// What a claim's analytics event reports, gathered before the wallet changes.
struct ClaimReport {
    int productId = 0;
    std::vector<int> tracks;
    std::vector<int> stages;
    std::vector<int> rewardIds;
    std::vector<int> before;

    // 0 when no ad track was claimed, otherwise 1 for an ad-free player and 2 for the rest.
    int SkipFlag() const {
        if (std::find(tracks.begin(), tracks.end(), kAdTrack) == tracks.end()) return 0;
        return Define::IsAdFree ? 1 : 2;
    }
};

}  // namespace

void PassManager::RecvPassReward(const PassData* passData, bool isPaid) {
    // The flag is shared with RecvPassRewardAll, so while either claim is out, a press on the
    // other does nothing.
    if (!passData || m_benRecvPassReward) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    if (!server) return;
    // Kept for the reply handler, which builds its report from this step and track and not from
    // the reply.
    m_singleRewardPassData = passData;
    m_singleRewardPassType = isPaid;
    m_benRecvPassReward = true;
    engine::Ref<PassManager> self(this);
    server->API_Pass_Reward_ReceiveRequest(passData->ShopProductID, passData->PassID, isPaid,
                                           [self](PassRewardReceiveResponse reply) {
                                               if (self) self->API_Pass_Paid_Reward_ReceiveResponse(reply);
                                           });
}

void PassManager::API_Pass_Paid_Reward_ReceiveResponse(const PassRewardReceiveResponse& reply) {
    m_benRecvPassReward = false;
    if (reply.error_code != 0) {
        base::Log("{}", reply.error_message);
        return;
    }
    const PassData* step = m_singleRewardPassData;
    bool isPaid = m_singleRewardPassType;
    ClaimReport report;
    if (step) {
        report.productId = step->ShopProductID;
        PassListState* list = FindPassList(step->ShopProductID, nullptr);
        // A free claim gives 1. A paid claim gives 2 when the step's list is found and is an ad
        // pass, and 3 in every other case, including a list that isn't found.
        report.tracks.push_back(!isPaid ? kFreeTrack : (list && list->IsAdPass()) ? kAdTrack : kBoughtTrack);
        report.stages.push_back(step->Sequence);
        AddRewardIds(report.rewardIds, isPaid ? step->PaidRewardIDsList : step->FreeRewardIDsList);
    }
    // Must come before ApplyClaimReply, which writes the new balances; read later, before and
    // after would be equal and each gain 0.
    report.before = Amounts(report.rewardIds);
    ApplyClaimReply(reply);
    SendClaimReport(report.productId, report.tracks, report.SkipFlag(), report.stages, report.rewardIds, report.before);
}

void PassManager::RecvPassRewardAll(const std::shared_ptr<ShopProductInfo>& product) {
    // AllRecvDataEnd also serves as the sign that there is something to claim; while it is null,
    // no request is sent.
    if (!product || m_benRecvPassReward || !AllRecvDataEnd) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    if (!server) return;
    m_benRecvPassReward = true;
    // The reply reads the end row kept here: the dialog clears AllRecvDataEnd whenever the tab changes.
    const PassData* end = AllRecvDataEnd;
    engine::Ref<PassManager> self(this);
    server->API_Free_Pass_Paid_Reward_Receive_AllRequest(
        product->ShopData.ShopProductID, end->PassID, [self, end](PassFreePaidRewardReceiveAllResponse reply) {
            if (self) self->API_Pass_Free_Paid_Reward_Receive_AllResponse(reply, end);
        });
}

void PassManager::API_Pass_Free_Paid_Reward_Receive_AllResponse(const PassRewardReceiveResponse& reply,
                                                                const PassData* allRecvDataEnd) {
    m_benRecvPassReward = false;
    if (reply.error_code != 0) {
        base::Log("{}", reply.error_message);
        return;
    }
    ClaimReport report;
    PassInfo* info = nullptr;
    PassListState* list = allRecvDataEnd ? FindPassList(allRecvDataEnd->ShopProductID, &info) : nullptr;
    if (allRecvDataEnd) report.productId = allRecvDataEnd->ShopProductID;
    if (list && info) {
        // What the server pays by the same rule: every reached step with an unclaimed open track.
        bool free = false, second = false;
        for (const PassData* step : list->passDatas()) {
            // Stops at the first step not reached, which relies on the steps being in rising
            // QuestCount order. With a PassCount of 25 and steps at 10, 20 and 30, the first two
            // are looked at.
            if (!step || info->PassCount < step->QuestCount) break;
            // Claims are remembered as the last PassID received on each track, so a step is open
            // when its id is higher. With a last id of 102, step 102 is closed and step 103 open.
            bool freeOpen = list->LastRecvID_Free < step->PassID;
            // The second track opens only once the pass is purchased, whatever its last received
            // id.
            bool secondOpen = list->IsPuechasePass && list->LastRecvID_Pay < step->PassID;
            if (!freeOpen && !secondOpen) continue;
            free = free || freeOpen;
            second = second || secondOpen;
            report.stages.push_back(step->Sequence);
            AddRewardIds(report.rewardIds, step->FreeRewardIDsList);
            AddRewardIds(report.rewardIds, step->PaidRewardIDsList);
        }
        // Each track is listed once, however many steps were claimed on it.
        if (free) report.tracks.push_back(kFreeTrack);
        if (second) report.tracks.push_back(list->IsAdPass() ? kAdTrack : kBoughtTrack);
    }
    report.before = Amounts(report.rewardIds);
    ApplyClaimReply(reply);
    SendClaimReport(report.productId, report.tracks, report.SkipFlag(), report.stages, report.rewardIds, report.before);
}

void PassManager::ApplyClaimReply(const PassRewardReceiveResponse& reply) {
    if (PlayerDataManager::isAlive()) {
        engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance();
        wallet->SetCurrencyDatas(reply.currency_list);
        wallet->SetItemDatas(reply.item_list);
    }
    // Comes after the report is gathered: the receive-all handler reads the last received ids that
    // stood before this reply.
    RefreshPassInfo(reply.pass_list);
    if (GuideManager::isAlive()) GuideManager::Instance()->DoGuideMission(QuestSubTypeNameEnum::GetPass);
}

void PassManager::SendClaimReport(int productId, const std::vector<int>& tracks, int skipFlag,
                                  const std::vector<int>& stages, const std::vector<int>& rewardIds,
                                  const std::vector<int>& before) {
    std::vector<int> after = Amounts(rewardIds);
    std::vector<int> gained;
    // Subtracts in double so the difference can't overflow an int before it is clamped. 300 before
    // and 450 after give 150.
    for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
        gained.push_back(Saturated(static_cast<double>(after[i]) - before[i]));
    ThirdPartyLog::Instance()->SendLog_PassEvent(productId, tracks, skipFlag, stages, rewardIds, before, gained, after);
}

}  // namespace Varnholt
