#pragma once
// The one door through which the game reports to the analytics and attribution services. It owns the
// two senders and forwards each call to one or both, and it answers the server client's login hook.
//
//   ThirdPartyLog::Instance()->SendLog_Map_EnterEvent(stage);
//   ThirdPartyLog::Instance()->SendAdBuffEvent(buffId);

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/singletons/mono_singleton.h"
#include "engine/core/ref.h"
#include "live/analytics/reporting_context.h"
#include "sdk/reporting/analytics_service.h"
#include "sdk/reporting/attribution_service.h"

namespace Varnholt {

class AppsFlyerEventSender;
class FireBaseEventSender;

class ThirdPartyLog : public MonoSingleton<ThirdPartyLog> {
public:
    using AnalyticsFactory = std::function<std::unique_ptr<AnalyticsService>(engine::Application&)>;
    using AttributionFactory = std::function<std::unique_ptr<AttributionService>(engine::Application&)>;
    /// Nothing stands for "no manager holds the player yet".
    using ContextSource = std::function<std::optional<ReportingContext>()>;

    /// Replaces the services the facade makes (the local stand-ins), for tests; set before it starts.
    /// An empty factory restores the stand-in.
    static void SetServiceFactories(engine::Application& app, AnalyticsFactory analytics,
                                    AttributionFactory attribution);
    /// Replaces where the events read the player, the platform member and the sign-in providers. By
    /// default they come from the platform bridge and the server client, and what no manager holds yet
    /// (the farm stage, the levels) is absent.
    void SetContextSource(ContextSource source);

    void SendLog_Game_Connect();
    /// "af_login", then "log_login_suc".
    void SendLoginEvent();
    void SendLoginFailEvent();
    void SendLog_AgreeEvent(int terms, int privacy, int pushEnable, int nightPushEnable);
    void SendLog_NickeEvent(const std::optional<std::string>& nick_before, const std::optional<std::string>& nick_after,
                            const std::optional<std::string>& used_type, const std::optional<std::string>& former_quan,
                            const std::optional<std::string>& used_quan, const std::optional<std::string>& keep_quan);
    void SenMission_CompletionEvent(int type, int idx, int count, int reward_type, int before_quan, int reward_quan,
                                    int after_quan);
    /// "af_tutorial_completion_{id}", then "log_guide".
    void SendGuide_CompletionEvent(int id, int reward_type, int before_quan, int reward_quan, int after_quan);
    void SendLog_Map_EnterEvent(int map_lv);
    void SendLog_Map_DefeatEvent(int map_lv);
    void SendLog_Map_Defeat_TipEvent(int dungeonType, int type);
    void SendLog_Char_PromoEvent(int used_type, double former_quan, double used_quan, double keep_quan);
    void SendLog_Skill_MixEvent(int type, const std::vector<int>& used_type, const std::vector<int>& former_quan,
                                const std::vector<int>& used_quan, const std::vector<int>& keep_quan,
                                const std::vector<int>& reward_type, const std::vector<int>& before_quan,
                                const std::vector<int>& reward_quan, const std::vector<int>& after_quan);
    void SendLog_Dg_ResultEvent(int idx, int stage, int result, int count, int grade,
                                const std::vector<int>& reward_type, const std::vector<int>& before_quan,
                                const std::vector<int>& reward_quan, const std::vector<int>& after_quan, int keep_quan,
                                const std::string& rec_now, const std::string& rec_season);
    void SendLog_OfflineEvent(int skip_flag, int count, const std::vector<int>& reward_type,
                              const std::vector<int>& before_quan, const std::vector<int>& reward_quan,
                              const std::vector<int>& after_quan);
    void SendLog_GachaEvent(int type, int gacha_lv, const std::string& instance, int count, int skip_flag,
                            int used_type, std::vector<int> reward_type, double former_quan, double used_quan,
                            double keep_quan, std::vector<int> before_quan, std::vector<int> reward_quan,
                            std::vector<int> after_quan);
    void SendLog_Gacha_BonusEvent(int gacha_lv, int type, const std::vector<int>& reward_type,
                                  const std::vector<int>& before_quan, const std::vector<int>& reward_quan,
                                  const std::vector<int>& after_quan);
    void SendLog_ShopEvent(int skip_flag, int used_type, int former_quan, int used_quan, int keep_quan,
                           int reward_type);
    void SendLog_Shop_IapEvent(const std::string& shop_id, const std::string& shop_price, const std::string& place);
    void SendLog_MailEvent(int type, const std::vector<std::string>& message, const std::vector<int>& reward_type,
                           const std::vector<double>& before_quan, const std::vector<double>& reward_quan,
                           const std::vector<double>& after_quan);
    void SendLog_PassEvent(int idx, const std::vector<int>& type, int skip_flag, const std::vector<int>& stage,
                           const std::vector<int>& reward_type, const std::vector<int>& before_quan,
                           const std::vector<int>& reward_quan, const std::vector<int>& after_quan);
    void SendLog_BuffEvent(int type, int skip_flag);

    // Attribution only.
    void SendPurchaseEvent(const std::string& price, const std::string& currency, const std::string& productId,
                           const std::string& orderId);
    void SendPurchaseEvent(const std::string& price, const std::string& currency, const std::string& productId);
    void SendAdBuffEvent(int buffId);
    /// The product id is not passed on.
    void SendAdShopEvent(int shopProductId);
    void SendAdGachaEvent();
    /// Reports nothing: a draw is reported by SendLog_GachaEvent alone.
    void SendGachaEvent() {}
    void SendAdAttendanceEvent();
    void SendAdPassEvent();
    void SendPhantom_AchievedEvent(int step);
    void SendSavage_AchievedEvent(int step);
    void SendWell_AchievedEvent(int step);
    void SendBounty_AchievedEvent(int step);
    void SendPlayer_LevelEvent(int level);
    void SendStage_AchievedEvent(int stage);

    engine::Ref<AppsFlyerEventSender> m_appsFlyerEventSender;
    engine::Ref<FireBaseEventSender> m_fireBaseEventSender;

protected:
    /// Adds and starts the attribution sender, then the analytics sender, on the facade's own object.
    void Init() override;

private:
    ReportingContext Context() const;
    FireBaseEventSender* Analytics();
    AppsFlyerEventSender* Attribution();

    /// Shared with the analytics sender, so that a source set later reaches it too.
    std::shared_ptr<ContextSource> m_contextSource = std::make_shared<ContextSource>();
};

}  // namespace Varnholt
