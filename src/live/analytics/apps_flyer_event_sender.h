#pragma once
// Sends the "af_" milestones to the install-attribution service: purchases, sign-ins, watched ads,
// finished tutorial steps and new dungeon records. Owned by ThirdPartyLog, which starts it first.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "sdk/reporting/attribution_service.h"

namespace Varnholt {

class AppsFlyerEventSender : public engine::Component {
public:
    /// The build's attribution key: 22 letters and digits.
    static constexpr std::string_view kDevKey = "VarnholtLocalReport001";
    /// The literal value of the events that only tell that something happened.
    static constexpr std::string_view kSuccess = "af_success";

    /// The parameters of the event being sent, emptied before each one.
    std::map<std::string, std::string> events;
    std::string PurchaseQUANTITY = "1";

    /// Starts the service with the key, no app id and this sender as the receiver of its reports.
    void Init(std::unique_ptr<AttributionService> service);

    /// A store purchase as the platform reports it: the price text, its currency, the store product id
    /// and the store order id.
    void SendPurchaseEvent(const std::string& price, const std::string& currency, const std::string& productId,
                           const std::string& orderId);
    /// The same for a store item, which carries no order id.
    void SendPurchaseEvent(const std::string& price, const std::string& currency, const std::string& productId);
    /// `loginProvider` is the provider the platform remembers, by name ("Google").
    void SendLoginEvent(std::string_view loginProvider);
    void SendAdbuffEvent(int buffId);
    void SendAdShopEvent();
    void SendAdGachaEvent();
    void SendAdAttendanceEvent();
    void SendAdPassEvent();
    void SendTutorial_CompletionEvent(int id);
    void SendPhantom_AchievedEvent(int step);
    void SendSavage_AchievedEvent(int step);
    void SendWell_AchievedEvent(int step);
    void SendBounty_AchievedEvent(int step);
    /// Only every tenth level and stage are milestones.
    void SendPlayer_LevelEvent(int level);
    void SendStage_AchievedEvent(int stage);

    // What the service reports about the install; the game only notes it in the log.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    void Send(const std::string& name);
    /// An event whose one parameter bears its own name.
    void SendNamedSuccess(const std::string& name);

    std::unique_ptr<AttributionService> m_service;
    std::shared_ptr<AttributionListener> m_receiver;
};

}  // namespace Varnholt
