/*
 * Sets up the attribution and analytics senders and passes each game event to one of them or to
 * both. Init picks the services, adds the two senders as components and hooks into the server
 * client's login; after that each call fetches its sender through Analytics() or Attribution(),
 * which return null with a warning when the sender is gone. Facts about the player come from a
 * context source that can be replaced, or else straight from the game's managers. They are read
 * when asked for, not stored, so an event sees the values of its own moment.
 */
#include "live/analytics/third_party_log.h"

#include "base/log.h"
#include "live/analytics/apps_flyer_event_sender.h"
#include "live/analytics/fire_base_event_sender.h"
#include "live/game_pot_manager.h"
#include "net/orv_server_manager.h"
#include "player/player_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "sdk/platform/local_game_platform.h"
#include "sdk/reporting/local_analytics_service.h"
#include "sdk/reporting/local_attribution_service.h"

namespace Varnholt {

namespace {

// Holds the service factories on the application, apart from the facade, so that they can be set
// before a ThirdPartyLog exists. SetServiceFactories writes them and Init reads them.
struct ReportingFactories {
    explicit ReportingFactories(engine::Application& /*app*/) {}
    ThirdPartyLog::AnalyticsFactory analytics;
    ThirdPartyLog::AttributionFactory attribution;
};

/// What the game's managers hold today: the platform member and its providers, the player's uid and
/// creation time, the player level and the hero's promotion step. Nothing while no such manager exists;
/// the highest farm stage stays absent until the battle side holds it.
std::optional<ReportingContext> ReadGameContext() {
    // Each manager is checked on its own and Instance() is called only for one that is alive. One
    // living manager is enough for a context; the fields of the others keep their defaults.
    bool platform = GamePotManager::isAlive();
    bool server = OrvServerManager::isAlive();
    bool player = PlayerDataManager::isAlive();
    bool promotion = PlayerPromoDataManager::isAlive();
    if (!platform && !server && !player && !promotion) return std::nullopt;
    ReportingContext context;
    // Tells a missing server client apart from one that has no player record yet. In the first
    // case this is false; in the second it is true while playerUid and accountCreatedAt are both
    // empty.
    context.hasServerClient = server;
    if (platform) {
        engine::Ref<GamePotManager> bridge = GamePotManager::Instance();
        // The user data can still be null while the manager is alive, so memberId then stays
        // empty. The two providers below do not depend on it.
        if (bridge->MyUserinfoData) context.memberId = bridge->MyUserinfoData->memberId;
        context.rememberedLoginProvider = PlatformProviderName(bridge->GetLastLoginType());
        context.lastLoginProvider = PlatformProviderName(bridge->MyLoginType);
    }
    if (server) {
        engine::Ref<OrvServerManager> client = OrvServerManager::Instance();
        // The uid and the creation time come from the same record, so they are filled together or
        // not at all.
        if (client->playerInfoData) {
            context.playerUid = client->playerInfoData->player_uid;
            context.accountCreatedAt = client->playerInfoData->create_at_timestamp;
        }
    }
    if (player) context.playerLevel = PlayerDataManager::Instance()->GetLevel();
    if (promotion) context.promotionStep = PlayerPromoDataManager::Instance()->GetCurrentPromoStep();
    return context;
}

}  // namespace

void ThirdPartyLog::SetServiceFactories(engine::Application& app, AnalyticsFactory analytics,
                                        AttributionFactory attribution) {
    // This must stay a reference: the factories are written into the application's own object,
    // where Init finds them. Init reads them once, so a change made afterwards does not reach
    // services that already exist.
    ReportingFactories& factories = app.Service<ReportingFactories>();
    factories.analytics = std::move(analytics);
    factories.attribution = std::move(attribution);
}

// Assigns into the shared object and leaves the pointer alone. The callback made in Init watches
// this same object, so it sees the new source at its next call. Putting a new pointer in
// m_contextSource would cut that link. Setting an empty function brings back ReadGameContext.
void ThirdPartyLog::SetContextSource(ContextSource source) { *m_contextSource = std::move(source); }

// Both services are made before either sender is added, and each sender takes ownership of its
// own. An empty factory means the local service, so tests can replace one and leave the other.
void ThirdPartyLog::Init() {
    ReportingFactories& factories = App().Service<ReportingFactories>();
    std::unique_ptr<AttributionService> attribution =
        factories.attribution ? factories.attribution(App()) : std::make_unique<LocalAttributionService>(App());
    std::unique_ptr<AnalyticsService> analytics =
        factories.analytics ? factories.analytics(App()) : std::make_unique<LocalAnalyticsService>(App());

    // The component belongs to the facade's own object, and the member only refers to it. That is
    // why later calls ask whether it is still alive before using it.
    AppsFlyerEventSender& attributionSender = Owner().AddComponent<AppsFlyerEventSender>();
    m_appsFlyerEventSender = &attributionSender;
    attributionSender.Init(std::move(attribution));

    FireBaseEventSender& analyticsSender = Owner().AddComponent<FireBaseEventSender>();
    m_fireBaseEventSender = &analyticsSender;
    // The callback holds the source weakly and does not capture the facade, so a sender that
    // outlives the facade neither keeps the source alive nor touches a destroyed object.
    std::weak_ptr<ContextSource> source = m_contextSource;
    analyticsSender.Init(std::move(analytics), [source]() -> std::optional<ReportingContext> {
        // Locking keeps the source alive for the length of this call.
        std::shared_ptr<ContextSource> held = source.lock();
        // Two separate checks: the shared object must still exist, and a function must have been
        // set in it, since calling an empty std::function throws. If either fails, the managers
        // are read. A source that is set but returns nothing is taken at its word, with no
        // fallback to the managers.
        if (held && *held) return (*held)();
        return ReadGameContext();
    });

    // The server client reports a successful login through this hook.
    OrvServerManager::Instance()->links.sendLoginEvent = [] {
        if (ThirdPartyLog::isAlive()) ThirdPartyLog::Instance()->SendLoginEvent();
    };
}

// Follows the same choice as the callback in Init, but turns "nothing known" into a default
// context, so callers need no check. In that default the provider names are empty and
// hasServerClient is true, so the flag alone does not prove that a client exists.
ReportingContext ThirdPartyLog::Context() const {
    std::optional<ReportingContext> context = *m_contextSource ? (*m_contextSource)() : ReadGameContext();
    return context.value_or(ReportingContext{});
}

// Looks the sender up anew at each call, because the component can be destroyed while the facade
// lives on. The result may be null and callers have to test it; the warning is already logged
// here, so they just skip the event.
FireBaseEventSender* ThirdPartyLog::Analytics() {
    FireBaseEventSender* sender = m_fireBaseEventSender.GetIfAlive();
    if (!sender) base::Warn("the analytics sender is gone; the event is dropped");
    return sender;
}

// The attribution counterpart of Analytics(), with the same null result. The two are independent:
// losing one sender does not stop the events of the other.
AppsFlyerEventSender* ThirdPartyLog::Attribution() {
    AppsFlyerEventSender* sender = m_appsFlyerEventSender.GetIfAlive();
    if (!sender) base::Warn("the attribution sender is gone; the event is dropped");
    return sender;
}

void ThirdPartyLog::SendLog_Game_Connect() {
    if (auto* analytics = Analytics()) analytics->SendLog_Game_Connect();
}

// Runs from the server client's login hook as well as from direct calls. The context is read only
// if the attribution sender is alive, and the provider passed is the remembered one, not that of
// the sign-in started last. The analytics event takes no argument.
void ThirdPartyLog::SendLoginEvent() {
    if (auto* attribution = Attribution()) attribution->SendLoginEvent(Context().rememberedLoginProvider);
    if (auto* analytics = Analytics()) analytics->SendLoginEvent();
}

void ThirdPartyLog::SendLoginFailEvent() {
    if (auto* analytics = Analytics()) analytics->SendLoginFailEvent();
}

void ThirdPartyLog::SendLog_AgreeEvent(int terms, int privacy, int pushEnable, int nightPushEnable) {
    if (auto* analytics = Analytics()) analytics->SendLog_AgreeEvent(terms, privacy, pushEnable, nightPushEnable);
}

// The optionals are passed on as they are, so a value the caller left out stays distinct from an
// empty text. The quantities are text here, unlike in the other events.
void ThirdPartyLog::SendLog_NickeEvent(const std::optional<std::string>& nick_before,
                                       const std::optional<std::string>& nick_after,
                                       const std::optional<std::string>& used_type,
                                       const std::optional<std::string>& former_quan,
                                       const std::optional<std::string>& used_quan,
                                       const std::optional<std::string>& keep_quan) {
    if (auto* analytics = Analytics())
        analytics->SendLog_NickeEvent(nick_before, nick_after, used_type, former_quan, used_quan, keep_quan);
}

void ThirdPartyLog::SenMission_CompletionEvent(int type, int idx, int count, int reward_type, int before_quan,
                                               int reward_quan, int after_quan) {
    if (auto* analytics = Analytics())
        analytics->SenMission_CompletionEvent(type, idx, count, reward_type, before_quan, reward_quan, after_quan);
}

// The guide step goes to both services, but the reward numbers go to analytics only. For id 3,
// attribution gets just the 3, and analytics gets the 3 with the reward type and its three
// quantities.
void ThirdPartyLog::SendGuide_CompletionEvent(int id, int reward_type, int before_quan, int reward_quan,
                                              int after_quan) {
    if (auto* attribution = Attribution()) attribution->SendTutorial_CompletionEvent(id);
    if (auto* analytics = Analytics())
        analytics->SendGuide_CompletionEvent(id, reward_type, before_quan, reward_quan, after_quan);
}

void ThirdPartyLog::SendLog_Map_EnterEvent(int map_lv) {
    if (auto* analytics = Analytics()) analytics->SendLog_Map_EnterEvent(map_lv);
}

void ThirdPartyLog::SendLog_Map_DefeatEvent(int map_lv) {
    if (auto* analytics = Analytics()) analytics->SendLog_Map_DefeatEvent(map_lv);
}

// Both parameters are plain ints, so the compiler cannot catch a swap: the dungeon type comes
// first, then the kind of tip.
void ThirdPartyLog::SendLog_Map_Defeat_TipEvent(int dungeonType, int type) {
    if (auto* analytics = Analytics()) analytics->SendLog_Map_Defeat_TipEvent(dungeonType, type);
}

// The quantities are doubles, so amounts beyond the range of int can be passed without narrowing.
void ThirdPartyLog::SendLog_Char_PromoEvent(int used_type, double former_quan, double used_quan, double keep_quan) {
    if (auto* analytics = Analytics()) analytics->SendLog_Char_PromoEvent(used_type, former_quan, used_quan, keep_quan);
}

void ThirdPartyLog::SendLog_Skill_MixEvent(int type, const std::vector<int>& used_type,
                                           const std::vector<int>& former_quan, const std::vector<int>& used_quan,
                                           const std::vector<int>& keep_quan, const std::vector<int>& reward_type,
                                           const std::vector<int>& before_quan, const std::vector<int>& reward_quan,
                                           const std::vector<int>& after_quan) {
    if (auto* analytics = Analytics())
        analytics->SendLog_Skill_MixEvent(type, used_type, former_quan, used_quan, keep_quan, reward_type, before_quan,
                                          reward_quan, after_quan);
}

// Four int lists and several loose ints follow one another here, so a mistaken order would still
// compile. The order must match the sender's: the reward lists go before, reward, after, and
// keep_quan comes after them.
void ThirdPartyLog::SendLog_Dg_ResultEvent(int idx, int stage, int result, int count, int grade,
                                           const std::vector<int>& reward_type, const std::vector<int>& before_quan,
                                           const std::vector<int>& reward_quan, const std::vector<int>& after_quan,
                                           int keep_quan, const std::string& rec_now, const std::string& rec_season) {
    if (auto* analytics = Analytics())
        analytics->SendLog_Dg_ResultEvent(idx, stage, result, count, grade, reward_type, before_quan, reward_quan,
                                          after_quan, keep_quan, rec_now, rec_season);
}

void ThirdPartyLog::SendLog_OfflineEvent(int skip_flag, int count, const std::vector<int>& reward_type,
                                         const std::vector<int>& before_quan, const std::vector<int>& reward_quan,
                                         const std::vector<int>& after_quan) {
    if (auto* analytics = Analytics())
        analytics->SendLog_OfflineEvent(skip_flag, count, reward_type, before_quan, reward_quan, after_quan);
}

// The lists come in by value and are moved on, because the sender consumes them while it cuts the
// draw into events. They are used once here and must not be read after the call. One call can
// therefore lead to no event, one or several, depending on the number of rewards.
void ThirdPartyLog::SendLog_GachaEvent(int type, int gacha_lv, const std::string& instance, int count, int skip_flag,
                                       int used_type, std::vector<int> reward_type, double former_quan,
                                       double used_quan, double keep_quan, std::vector<int> before_quan,
                                       std::vector<int> reward_quan, std::vector<int> after_quan) {
    if (auto* analytics = Analytics())
        analytics->SendLog_GachaEvent(type, gacha_lv, instance, count, skip_flag, used_type, std::move(reward_type),
                                      former_quan, used_quan, keep_quan, std::move(before_quan), std::move(reward_quan),
                                      std::move(after_quan));
}

// The level comes before the type here, the reverse of SendLog_GachaEvent. Both are ints, so a
// call copied from there compiles with the two swapped.
void ThirdPartyLog::SendLog_Gacha_BonusEvent(int gacha_lv, int type, const std::vector<int>& reward_type,
                                             const std::vector<int>& before_quan, const std::vector<int>& reward_quan,
                                             const std::vector<int>& after_quan) {
    if (auto* analytics = Analytics())
        analytics->SendLog_Gacha_BonusEvent(gacha_lv, type, reward_type, before_quan, reward_quan, after_quan);
}

void ThirdPartyLog::SendLog_ShopEvent(int skip_flag, int used_type, int former_quan, int used_quan, int keep_quan,
                                      int reward_type) {
    if (auto* analytics = Analytics())
        analytics->SendLog_ShopEvent(skip_flag, used_type, former_quan, used_quan, keep_quan, reward_type);
}

void ThirdPartyLog::SendLog_Shop_IapEvent(const std::string& shop_id, const std::string& shop_price,
                                          const std::string& place) {
    if (auto* analytics = Analytics()) analytics->SendLog_Shop_IapEvent(shop_id, shop_price, place);
}

// Only the quantities are doubles; reward_type stays a list of ints.
void ThirdPartyLog::SendLog_MailEvent(int type, const std::vector<std::string>& message,
                                      const std::vector<int>& reward_type, const std::vector<double>& before_quan,
                                      const std::vector<double>& reward_quan, const std::vector<double>& after_quan) {
    if (auto* analytics = Analytics())
        analytics->SendLog_MailEvent(type, message, reward_type, before_quan, reward_quan, after_quan);
}

void ThirdPartyLog::SendLog_PassEvent(int idx, const std::vector<int>& type, int skip_flag,
                                      const std::vector<int>& stage, const std::vector<int>& reward_type,
                                      const std::vector<int>& before_quan, const std::vector<int>& reward_quan,
                                      const std::vector<int>& after_quan) {
    if (auto* analytics = Analytics())
        analytics->SendLog_PassEvent(idx, type, skip_flag, stage, reward_type, before_quan, reward_quan, after_quan);
}

void ThirdPartyLog::SendLog_BuffEvent(int type, int skip_flag) {
    if (auto* analytics = Analytics()) analytics->SendLog_BuffEvent(type, skip_flag);
}

// Purchases go to attribution only; the shop's own analytics event is SendLog_Shop_IapEvent, which
// the caller has to send separately. The price stays text, with the currency beside it.
void ThirdPartyLog::SendPurchaseEvent(const std::string& price, const std::string& currency,
                                      const std::string& productId, const std::string& orderId) {
    if (auto* attribution = Attribution()) attribution->SendPurchaseEvent(price, currency, productId, orderId);
}

// For callers that have no order id. It uses the sender's matching three-argument overload and
// does not pass an empty id to the longer one.
void ThirdPartyLog::SendPurchaseEvent(const std::string& price, const std::string& currency,
                                      const std::string& productId) {
    if (auto* attribution = Attribution()) attribution->SendPurchaseEvent(price, currency, productId);
}

void ThirdPartyLog::SendAdBuffEvent(int buffId) {
    if (auto* attribution = Attribution()) attribution->SendAdbuffEvent(buffId);
}

// The parameter is unnamed because nothing reads it: products 5 and 9 lead to exactly the same
// call.
void ThirdPartyLog::SendAdShopEvent(int /*shopProductId*/) {
    if (auto* attribution = Attribution()) attribution->SendAdShopEvent();
}

void ThirdPartyLog::SendAdGachaEvent() {
    if (auto* attribution = Attribution()) attribution->SendAdGachaEvent();
}

void ThirdPartyLog::SendAdAttendanceEvent() {
    if (auto* attribution = Attribution()) attribution->SendAdAttendanceEvent();
}

void ThirdPartyLog::SendAdPassEvent() {
    if (auto* attribution = Attribution()) attribution->SendAdPassEvent();
}

// This and the other achievement events below pass the number through unchanged and keep no record
// of what was sent. Calling twice with step 10 forwards it twice, so avoiding repeats is not done
// at this level.
void ThirdPartyLog::SendPhantom_AchievedEvent(int step) {
    if (auto* attribution = Attribution()) attribution->SendPhantom_AchievedEvent(step);
}

void ThirdPartyLog::SendSavage_AchievedEvent(int step) {
    if (auto* attribution = Attribution()) attribution->SendSavage_AchievedEvent(step);
}

void ThirdPartyLog::SendWell_AchievedEvent(int step) {
    if (auto* attribution = Attribution()) attribution->SendWell_AchievedEvent(step);
}

void ThirdPartyLog::SendBounty_AchievedEvent(int step) {
    if (auto* attribution = Attribution()) attribution->SendBounty_AchievedEvent(step);
}

void ThirdPartyLog::SendPlayer_LevelEvent(int level) {
    if (auto* attribution = Attribution()) attribution->SendPlayer_LevelEvent(level);
}

void ThirdPartyLog::SendStage_AchievedEvent(int stage) {
    if (auto* attribution = Attribution()) attribution->SendStage_AchievedEvent(stage);
}

}  // namespace Varnholt
