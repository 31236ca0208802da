#pragma once
// The passes: each kind's progress count, the claimed steps of both tracks, whether the second track is
// open, the reset at the end of a pass period, the pass badges, and the claims through the game server.
//
//   PassManager::Instance()->SetPassCount(QuestSubTypeNameEnum::Playtime, minutes);
//   PassManager::Instance()->RecvPassReward(step, /*paid track*/ false);
//   PassManager::Instance()->RecvPassRewardAll(productInfo);   // up to AllRecvDataEnd

#include <map>
#include <memory>
#include <vector>

#include "app/singletons/mono_singleton.h"
#include "data/charts/live_rows.h"
#include "engine/core/routine.h"
#include "live/pass/pass_info.h"
#include "live/red_dot/content_detail_list.h"
#include "net/records/live_records.h"
#include "player/chart_handle.h"

namespace Varnholt {

class PassLocalChart;
class ShopLocalChart;

class PassManager : public MonoSingleton<PassManager> {
public:
    /// Merges the server's pass records; a record of a product the chart lacks is skipped.
    void RefreshPassInfo(const std::vector<PassInfo_ServerData>& list);
    /// Opens or closes the second track of every pass list of a pass product after a shop merge.
    void RefreshPassProduct(const std::shared_ptr<ShopProductInfo>& product);
    /// Opens the ad tracks once the player is ad-free.
    void ChangeAdFreeMode();
    /// Sets a kind's progress; raises its badge when a step of an open track becomes claimable. Always
    /// sends the redraw message for a kind with a pass (empty when nothing changed).
    void SetPassCount(QuestSubTypeNameEnum questSubTypeNameEnum, int count);
    int GetPassCount(QuestSubTypeNameEnum questSubTypeNameEnum) const;
    PassInfo* GetPassInfo(QuestSubTypeNameEnum questSubTypeNameEnum);
    /// The step the dialog opens at: always the first.
    int GetCurrentStep(QuestSubTypeNameEnum questSubTypeNameEnum) const;
    void ShowRedDot(QuestSubTypeNameEnum questSubTypeNameEnum);
    /// One claim of one step's track (true = second track); nothing for null or while a claim is out.
    void RecvPassReward(const PassData* passData, bool isPaid);
    /// Claims every reached step of the product's pass up to AllRecvDataEnd; nothing for null, without
    /// AllRecvDataEnd, or while a claim is out.
    void RecvPassRewardAll(const std::shared_ptr<ShopProductInfo>& product);
    void API_Pass_Paid_Reward_ReceiveResponse(const PassRewardReceiveResponse& reply);
    void API_Pass_Free_Paid_Reward_Receive_AllResponse(const PassRewardReceiveResponse& reply,
                                                       const PassData* allRecvDataEnd);
    /// The once-a-second reset of passes whose period has ended.
    void RefreshPassState();
    /// The badge of a pass kind's tab; None for a kind without one.
    static ContentDetailList BadgeOf(QuestSubTypeNameEnum kind);

    const std::vector<std::unique_ptr<PassInfo>>& PassInfos() const { return m_passInfos_List; }
    bool IsClaimWaiting() const { return m_benRecvPassReward; }

    /// The last reached row of the step the pass dialog shows; set by its rows, cleared by the dialog.
    const PassData* AllRecvDataEnd = nullptr;

protected:
    void Init() override;
    void Release() override;

private:
    engine::Routine PassStateRoutine();
    /// Makes the pass kinds from the chart, once the chart is there.
    void BuildPassInfos();
    /// Looks up each pass list's shop product and whether its second track is open.
    void ConnectShopProducts();
    void SubscribeAdFree();
    void UnsubscribeAdFree();
    PassListState* FindPassList(int shopProductId, PassInfo** owner);
    void Redraw();
    double ServerNow() const;
    void ApplyClaimReply(const PassRewardReceiveResponse& reply);
    void SendClaimReport(int productId, const std::vector<int>& tracks, int skipFlag, const std::vector<int>& stages,
                         const std::vector<int>& rewardIds, const std::vector<int>& before);

    std::vector<std::unique_ptr<PassInfo>> m_passInfos_List;
    std::map<QuestSubTypeNameEnum, PassInfo*> m_passInfos_Dic;
    ChartHandle<PassLocalChart> m_passLocalChart;
    ChartHandle<ShopLocalChart> m_shopLocalChart;
    Event::RefreshPassUIMsg refreshPassUIMsg;
    bool m_benRecvPassReward = false;
    const PassData* m_singleRewardPassData = nullptr;
    bool m_singleRewardPassType = false;
    bool m_adFreeSubscribed = false;
    engine::RoutineHandle m_stateRoutine;
};

}  // namespace Varnholt
