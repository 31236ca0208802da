#pragma once
// Sends the "log_" events to the analytics service: each event's own parameters in their order, then
// the common block that names the player and his progress (in_date, player_uid, dv_id, map_lv, user_lv,
// char_lv). Owned by ThirdPartyLog, which forwards the game's calls here.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "live/analytics/analytics_parameters.h"
#include "live/analytics/reporting_context.h"
#include "sdk/reporting/analytics_service.h"

namespace Varnholt {

class FireBaseEventSender : public engine::Component {
public:
    /// Nothing while no manager holds the player's state.
    using ContextSource = std::function<std::optional<ReportingContext>()>;

    /// The analytics user id has been set.
    bool UserId = false;

    /// Takes the service and the context, and sets the user id when the platform member is known.
    void Init(std::unique_ptr<AnalyticsService> service, ContextSource context);
    /// Sets the user id once, as soon as the member id is known.
    void SetUserIdIfNeeded();

    void SendLog_Game_Connect();
    /// "log_login_suc", by the provider the platform remembers.
    void SendLoginEvent();
    /// "log_login_fail", by the provider of the last sign-in started.
    void SendLoginFailEvent();
    void SendLog_AgreeEvent(int terms, int privacy, int pushEnable, int nightPushEnable);
    void SendLog_NickeEvent(const std::optional<std::string>& nick_before, const std::optional<std::string>& nick_after,
                            const std::optional<std::string>& used_type, const std::optional<std::string>& former_quan,
                            const std::optional<std::string>& used_quan, const std::optional<std::string>& keep_quan);
    void SenMission_CompletionEvent(int type, int idx, int count, int reward_type, int before_quan, int reward_quan,
                                    int after_quan);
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
    /// One event per ten rewards; the lists are used up from the front.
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

    /// How many rewards one "log_gacha" event carries.
    static constexpr std::size_t kGachaRewardsPerEvent = 10;

private:
    /// Appends the common block and hands the event to the service. `mapLevel` replaces the highest
    /// stage reached where the event is about another stage.
    void Send(std::string_view name, AnalyticsParameters parameters, std::optional<int> mapLevel = std::nullopt);
    void AppendCommonBlock(AnalyticsParameters& parameters, std::optional<int> mapLevel) const;
    std::optional<ReportingContext> Context() const;

    std::unique_ptr<AnalyticsService> m_service;
    ContextSource m_context;
};

}  // namespace Varnholt
