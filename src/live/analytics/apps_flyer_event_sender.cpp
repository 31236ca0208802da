/*
 * Fills the shared events map for one event at a time and hands it, with the event's name, to the
 * attribution service. Each sending method clears the map, fills it and then calls Send, so
 * nothing from the event before is sent again. The map keeps the last event's values until the
 * next one. Init has to come first, since events without a service are dropped with a warning.
 * Reports run the other way, from the service through the receiver to the sender, which logs them.
 */
#include "live/analytics/apps_flyer_event_sender.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/core/ref.h"

namespace Varnholt {

namespace {

/// Hands the service's reports to the sender while it lives.
class Receiver final : public AttributionListener {
public:
    explicit Receiver(AppsFlyerEventSender& sender) : m_sender(&sender) {}
    void onConversionDataSuccess(const std::string& data) override {
        if (auto* sender = m_sender.GetIfAlive()) sender->onConversionDataSuccess(data);
    }
    void onConversionDataFail(const std::string& error) override {
        if (auto* sender = m_sender.GetIfAlive()) sender->onConversionDataFail(error);
    }
    void onAppOpenAttribution(const std::string& data) override {
        if (auto* sender = m_sender.GetIfAlive()) sender->onAppOpenAttribution(data);
    }
    void onAppOpenAttributionFailure(const std::string& error) override {
        if (auto* sender = m_sender.GetIfAlive()) sender->onAppOpenAttributionFailure(error);
    }

private:
    // The service is given a shared pointer to this receiver and may keep it longer than the
    // component lives. The Ref then gives null and the report is dropped.
    engine::Ref<AppsFlyerEventSender> m_sender;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Only the ASCII capitals change, whatever the locale: "Google" becomes "google". Other bytes
    // stay as they are, so UTF-8 text is not broken.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

void AppsFlyerEventSender::Init(std::unique_ptr<AttributionService> service) {
    m_service = std::move(service);
    // A null service is accepted. The sender then stays without one, and each event ends in the
    // warning in Send.
    if (!m_service) return;
    // The receiver is made before InitSDK and handed over there, so it is in place before StartSDK
    // runs.
    m_receiver = std::make_shared<Receiver>(*this);
    m_service->InitSDK(std::string(kDevKey), std::string(), m_receiver);
    m_service->StartSDK();
}

void AppsFlyerEventSender::Send(const std::string& name) {
    if (!m_service) {
        base::Warn("attribution event {} before the attribution service started was dropped", name);
        return;
    }
    m_service->SendEvent(name, events);
}

void AppsFlyerEventSender::SendNamedSuccess(const std::string& name) {
    events.clear();
    // The name serves as event name and as parameter key: "af_ad_shop" is sent with the single
    // pair "af_ad_shop" = "af_success".
    events[name] = kSuccess;
    Send(name);
}

// The price stays the text it came as; it is neither parsed nor converted here. The quantity comes
// from the public member PurchaseQUANTITY, so a change to it affects both purchase overloads.
void AppsFlyerEventSender::SendPurchaseEvent(const std::string& price, const std::string& currency,
                                             const std::string& productId, const std::string& orderId) {
    events.clear();
    events["af_revenue"] = price;
    events["af_currency"] = currency;
    events["af_quantity"] = PurchaseQUANTITY;
    events["af_content_id"] = productId;
    events["af_order_id"] = orderId;
    Send("af_purchase");
}

// Without an order id the key "af_order_id" is left out altogether, not sent empty.
void AppsFlyerEventSender::SendPurchaseEvent(const std::string& price, const std::string& currency,
                                             const std::string& productId) {
    events.clear();
    events["af_revenue"] = price;
    events["af_currency"] = currency;
    events["af_quantity"] = PurchaseQUANTITY;
    events["af_content_id"] = productId;
    Send("af_purchase");
}

void AppsFlyerEventSender::SendLoginEvent(std::string_view loginProvider) {
    events.clear();
    events["af_login"] = kSuccess;
    // The provider is put in lower case here, so callers can pass the name as the platform spells
    // it.
    events["login_type"] = Lower(loginProvider);
    Send("af_login");
}

void AppsFlyerEventSender::SendAdbuffEvent(int buffId) {
    events.clear();
    events["af_ad_buff"] = kSuccess;
    events["ad_buff_type"] = fmt::format("{}", buffId);
    Send("af_ad_buff");
}

void AppsFlyerEventSender::SendAdShopEvent() { SendNamedSuccess("af_ad_shop"); }
void AppsFlyerEventSender::SendAdGachaEvent() { SendNamedSuccess("af_ad_gacha"); }
void AppsFlyerEventSender::SendAdAttendanceEvent() { SendNamedSuccess("af_ad_attendance"); }
void AppsFlyerEventSender::SendAdPassEvent() { SendNamedSuccess("af_ad_pass"); }

void AppsFlyerEventSender::SendTutorial_CompletionEvent(int id) {
    // The id is part of the event name, so each step counts as an event of its own: id 3 sends
    // "af_tutorial_completion_3".
    SendNamedSuccess(fmt::format("af_tutorial_completion_{}", id));
}

// Here the step is a parameter and the event name stays fixed: step 12 sends af_content_id "12".
// The next three methods do the same and differ only in the event name.
void AppsFlyerEventSender::SendPhantom_AchievedEvent(int step) {
    events.clear();
    events["af_content_id"] = fmt::format("{}", step);
    Send("af_phantom_achieved");
}

void AppsFlyerEventSender::SendSavage_AchievedEvent(int step) {
    events.clear();
    events["af_content_id"] = fmt::format("{}", step);
    Send("af_savage_achieved");
}

void AppsFlyerEventSender::SendWell_AchievedEvent(int step) {
    events.clear();
    events["af_content_id"] = fmt::format("{}", step);
    Send("af_well_achieved");
}

void AppsFlyerEventSender::SendBounty_AchievedEvent(int step) {
    events.clear();
    events["af_content_id"] = fmt::format("{}", step);
    Send("af_bounty_achieved");
}

void AppsFlyerEventSender::SendPlayer_LevelEvent(int level) {
    // 20 is sent as "af_player_level_20" and 25 returns before the map is touched. 0 passes as
    // well, since 0 % 10 is 0.
    if (level % 10 != 0) return;
    SendNamedSuccess(fmt::format("af_player_level_{}", level));
}

void AppsFlyerEventSender::SendStage_AchievedEvent(int stage) {
    // The caller can report each stage and leave the choice to this test. Only the exact number
    // counts: reports for 18 and then 21 send nothing for 20.
    if (stage % 10 != 0) return;
    SendNamedSuccess(fmt::format("af_stage_achieved_{}", stage));
}

// The game takes nothing from these reports; they are only noted in the log.
void AppsFlyerEventSender::onConversionDataSuccess(const std::string& conversionData) {
    base::Log("attribution: conversion data {}", conversionData);
}
void AppsFlyerEventSender::onConversionDataFail(const std::string& error) {
    base::Warn("attribution: no conversion data: {}", error);
}
void AppsFlyerEventSender::onAppOpenAttribution(const std::string& attributionData) {
    base::Log("attribution: opened by a link {}", attributionData);
}
void AppsFlyerEventSender::onAppOpenAttributionFailure(const std::string& error) {
    base::Warn("attribution: the opening link was not resolved: {}", error);
}

}  // namespace Varnholt
