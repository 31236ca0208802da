/*
 * Builds each event's own parameters and passes them to Send, which appends the common block and
 * logs the event. The block is read from the context source at the time of sending, so it shows
 * the player's state at that moment. Init supplies the service and the source; an event sent
 * without a service is dropped with a warning. The user id is tried in Init and again at each
 * successful sign-in until it has been set. Unknown values keep their place in the list as absent
 * entries.
 */
#include "live/analytics/fire_base_event_sender.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "base/log.h"

namespace Varnholt {

namespace {

// The last second of the year 9999: later times can't be written as four-digit years.
constexpr double kLatestDate = 253402300799.0;

/// "yyyy-MM-dd HH:mm:ss" in UTC; empty for a time that is not a date.
std::string DateText(double timestamp) {
    // isfinite is needed because NaN makes both comparisons false and would reach the cast below.
    // The bounds also keep the value well inside what long long can hold.
    if (!std::isfinite(timestamp) || timestamp < 0 || timestamp > kLatestDate) {
        base::Warn("the account creation time {} is not a date; in_date is sent empty", timestamp);
        return {};
    }
    // The fraction is dropped, not rounded: 86399.9 gives "1970-01-01 23:59:59". The time is held
    // in whole seconds, so %S prints no decimals.
    auto seconds = std::chrono::sys_seconds(std::chrono::seconds(static_cast<long long>(std::floor(timestamp))));
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", seconds);
}

// These codes are not the same set as the failure codes below. "Apple", an empty provider or an
// unknown one gives "-1" here.
std::string LoginSuccessType(const std::string& provider) {
    if (provider == "Google") return "2";
    if (provider == "Facebook") return "1";
    if (provider == "Guest") return "0";
    return "-1";
}

// Here "Apple" has its own code, "3", and the fallback is "0", which "Guest" gets as well.
std::string LoginFailType(const std::string& provider) {
    if (provider == "Facebook") return "1";
    if (provider == "Google") return "2";
    if (provider == "Apple") return "3";
    return "0";
}

// Any value but 0 counts as yes, so 5 and -1 both give 1.
int Flag(int value) { return value != 0 ? 1 : 0; }

}  // namespace

void FireBaseEventSender::Init(std::unique_ptr<AnalyticsService> service, ContextSource context) {
    m_service = std::move(service);
    m_context = std::move(context);
    // This has to follow both assignments, because it uses the service and the context source.
    SetUserIdIfNeeded();
}

void FireBaseEventSender::SetUserIdIfNeeded() {
    // UserId closes the door after the first success. The other early returns leave it false, so a
    // later call tries again.
    if (UserId || !m_service) return;
    std::optional<ReportingContext> context = Context();
    if (!context || !context->memberId) return;
    m_service->SetUserId(*context->memberId);
    UserId = true;
}

// Calling an empty std::function throws, so a missing source is answered with nullopt.
std::optional<ReportingContext> FireBaseEventSender::Context() const { return m_context ? m_context() : std::nullopt; }

void FireBaseEventSender::Send(std::string_view name, AnalyticsParameters parameters, std::optional<int> mapLevel) {
    if (!m_service) {
        base::Warn("analytics event {} before the analytics service started was dropped", name);
        return;
    }
    // The list was taken by value, so the block is added to Send's own list, after the event's own
    // parameters.
    AppendCommonBlock(parameters, mapLevel);
    m_service->LogEvent(name, parameters.List());
}

void FireBaseEventSender::AppendCommonBlock(AnalyticsParameters& parameters, std::optional<int> mapLevel) const {
    // Without a source no manager holds the player yet, so every value is absent; with one, a player
    // who has not signed in yet has an empty date and uid, and without the server client both are absent.
    std::optional<ReportingContext> context = Context();
    // A missing number stays absent, while a known 0 becomes "0".
    auto number = [](const std::optional<int>& value) -> std::optional<std::string> {
        if (!value) return std::nullopt;
        return fmt::format("{}", *value);
    };
    if (context && context->hasServerClient) {
        parameters.Text("in_date", context->accountCreatedAt ? DateText(*context->accountCreatedAt) : std::string());
        parameters.Text("player_uid", number(context->playerUid).value_or(std::string()));
    } else {
        parameters.Absent("in_date").Absent("player_uid");
    }
    // dv_id never has a value here, but its entry is kept, so the block has the same six names in
    // the same order for each event.
    parameters.Absent("dv_id");
    // The test is for presence, not for the value, so a passed 0 is used too. Entering map 12 with
    // 40 as the highest stage sends "12".
    if (mapLevel)
        parameters.Int("map_lv", *mapLevel);
    else
        parameters.MaybeText("map_lv", context ? number(context->farmReachMaxStage) : std::nullopt);
    parameters.MaybeText("user_lv", context ? number(context->playerLevel) : std::nullopt);
    parameters.MaybeText("char_lv", context ? number(context->promotionStep) : std::nullopt);
}

// The empty list means that this event carries the common block alone.
void FireBaseEventSender::SendLog_Game_Connect() { Send("log_game_connect", {}); }

void FireBaseEventSender::SendLoginEvent() {
    // The member id may have become known since Init, so it is tried again before the event goes
    // out.
    SetUserIdIfNeeded();
    std::optional<ReportingContext> context = Context();
    std::string provider = context ? context->rememberedLoginProvider : std::string();
    // Text returns a reference to the temporary list, so std::move is needed to move it into Send
    // and not copy it. The temporary lives until the call is over.
    Send("log_login_suc", std::move(AnalyticsParameters().Text("type", LoginSuccessType(provider))));
}

void FireBaseEventSender::SendLoginFailEvent() {
    std::optional<ReportingContext> context = Context();
    // Without a context the provider is empty and the type becomes "0".
    std::string provider = context ? context->lastLoginProvider : std::string();
    Send("log_login_fail", std::move(AnalyticsParameters().Text("type", LoginFailType(provider))));
}

void FireBaseEventSender::SendLog_AgreeEvent(int terms, int privacy, int pushEnable, int nightPushEnable) {
    std::string result =
        fmt::format("{},{},{},{}", Flag(terms), Flag(privacy), Flag(pushEnable), Flag(nightPushEnable));
    Send("log_agree", std::move(AnalyticsParameters().Text("result", std::move(result))));
}

void FireBaseEventSender::SendLog_NickeEvent(const std::optional<std::string>& nick_before,
                                             const std::optional<std::string>& nick_after,
                                             const std::optional<std::string>& used_type,
                                             const std::optional<std::string>& former_quan,
                                             const std::optional<std::string>& used_quan,
                                             const std::optional<std::string>& keep_quan) {
    AnalyticsParameters parameters;
    // The quantities come as texts too. A value the caller leaves out keeps its entry and is sent
    // as absent.
    parameters.MaybeText("nick_before", nick_before)
        .MaybeText("nick_after", nick_after)
        .MaybeText("used_type", used_type)
        .MaybeText("former_quan", former_quan)
        .MaybeText("used_quan", used_quan)
        .MaybeText("keep_quan", keep_quan);
    Send("log_nick", std::move(parameters));
}

void FireBaseEventSender::SenMission_CompletionEvent(int type, int idx, int count, int reward_type, int before_quan,
                                                     int reward_quan, int after_quan) {
    AnalyticsParameters parameters;
    // The type goes by name, 4 as "Weekly" and 9 as "9". The quantities are sent as given;
    // after_quan is not worked out from the other two.
    parameters.Text("type", AnalyticsNames::QuestType(type))
        .Int("idx", idx)
        .Int("count", count)
        .Int("reward_type", reward_type)
        .Int("before_quan", before_quan)
        .Int("reward_quan", reward_quan)
        .Int("after_quan", after_quan);
    Send("log_mission", std::move(parameters));
}

void FireBaseEventSender::SendGuide_CompletionEvent(int id, int reward_type, int before_quan, int reward_quan,
                                                    int after_quan) {
    AnalyticsParameters parameters;
    parameters.Int("idx", id)
        .Int("reward_type", reward_type)
        .Int("before_quan", before_quan)
        .Int("reward_quan", reward_quan)
        .Int("after_quan", after_quan);
    Send("log_guide", std::move(parameters));
}

// The level goes in as the third argument, which fills map_lv in the common block. Adding it to
// the event's own list would send the name twice.
void FireBaseEventSender::SendLog_Map_EnterEvent(int map_lv) { Send("log_map_enter", {}, map_lv); }

void FireBaseEventSender::SendLog_Map_DefeatEvent(int map_lv) { Send("log_map_defeat", {}, map_lv); }

void FireBaseEventSender::SendLog_Map_Defeat_TipEvent(int dungeonType, int type) {
    AnalyticsParameters parameters;
    // The dungeon goes by name under "ref" and the tip's type stays a number: (1, 2) sends
    // "Phantom" and "2".
    parameters.Text("ref", AnalyticsNames::DungeonType(dungeonType)).Int("type", type);
    Send("log_map_defeat_tip", std::move(parameters));
}

void FireBaseEventSender::SendLog_Char_PromoEvent(int used_type, double former_quan, double used_quan,
                                                  double keep_quan) {
    AnalyticsParameters parameters;
    // These quantities are doubles and so use Number: 0.5 is sent as "0.5", where Int would cut it
    // to 0.
    parameters.Int("used_type", used_type)
        .Number("former_quan", former_quan)
        .Number("used_quan", used_quan)
        .Number("keep_quan", keep_quan);
    Send("log_char_promo", std::move(parameters));
}

}  // namespace Varnholt
