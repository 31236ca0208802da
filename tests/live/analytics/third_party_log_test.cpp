// The reporting facade over recording services: which sender hears each call and in what order, the
// events' names and parameters, the common block before and after sign-in, and the split of large draws.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "base/json_value.h"
#include "live/analytics/apps_flyer_event_sender.h"
#include "live/analytics/fire_base_event_sender.h"
#include "live/analytics/third_party_log.h"
#include "live/game_pot_manager.h"
#include "net/orv_server_manager.h"
#include "net/records/server_data.h"
#include "player/player_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "sdk/reporting/report_log.h"

namespace Varnholt::third_party_log_test {

using Params = std::vector<AnalyticsParameter>;
using Values = std::map<std::string, std::string>;

// One log serves both recorders, so `order` shows how analytics and attribution calls interleave,
// while the other lists keep what each side received.
struct Sent {
    std::vector<std::string> order;  // every call to either service, by event name or step
    std::vector<std::pair<std::string, Params>> analytics;
    std::vector<std::pair<std::string, Values>> attribution;
    std::vector<std::string> userIds;
};

class RecordingAnalytics final : public AnalyticsService {
public:
    explicit RecordingAnalytics(Sent& sent) : m_sent(sent) {}
    // Goes to userIds alone and leaves `order` as it is, so the expected orders below have no
    // entry for it.
    void SetUserId(const std::string& id) override { m_sent.userIds.push_back(id); }
    void LogEvent(std::string_view name, const Params& parameters) override {
        m_sent.order.emplace_back(name);
        m_sent.analytics.emplace_back(std::string(name), parameters);
    }

private:
    // A reference, because the service is handed over as a unique_ptr while the test goes on
    // reading the log in the fixture.
    Sent& m_sent;
};

class RecordingAttribution final : public AttributionService {
public:
    explicit RecordingAttribution(Sent& sent) : m_sent(sent) {}
    void InitSDK(const std::string& key, const std::string& appId, std::weak_ptr<AttributionListener>) override {
        // The app id is added only when there is one, so a bare "init VarnholtLocalReport001" also
        // shows that the id was empty.
        m_sent.order.push_back("init " + key + (appId.empty() ? "" : " " + appId));
    }
    void StartSDK() override { m_sent.order.push_back("start"); }
    void SendEvent(std::string_view name, const Values& values) override {
        m_sent.order.emplace_back(name);
        m_sent.attribution.emplace_back(std::string(name), values);
    }

private:
    Sent& m_sent;
};

class ThirdPartyLogTest : public test::AppFixture {
protected:
    // Sets the factories before any test body runs. The services are built later than this, since
    // the last test can still swap the factories and finds that these recorders heard nothing.
    ThirdPartyLogTest() {
        ThirdPartyLog::SetServiceFactories(
            *app, [this](engine::Application&) { return std::make_unique<RecordingAnalytics>(sent); },
            [this](engine::Application&) { return std::make_unique<RecordingAttribution>(sent); });
    }

    ThirdPartyLog& Log() { return *ThirdPartyLog::Instance(); }
    /// A player who has signed in: created 2024-03-05 07:08:09 UTC.
    static ReportingContext SignedIn() {
        // The two providers differ, which shows the one an event reads: a login event for this
        // player reports Google, the remembered one, not Apple.
        ReportingContext context;
        context.memberId = "member-42";
        // The fraction must be cut off, not rounded: .75 still has to print as 07:08:09, where
        // rounding would give 07:08:10.
        context.accountCreatedAt = 1709622489.75;
        context.playerUid = 1042;
        context.farmReachMaxStage = 37;
        context.playerLevel = 12;
        context.promotionStep = 3;
        context.rememberedLoginProvider = "Google";
        context.lastLoginProvider = "Apple";
        return context;
    }
    /// The parameters of the last analytics event as "name=value" (absent: "name~").
    std::vector<std::string> Last(std::size_t drop_common = 6) const {
        std::vector<std::string> texts;
        // Needs at least one analytics event in the log, as back() on an empty vector is
        // undefined.
        const Params& params = sent.analytics.back().second;
        // Adding to i instead of subtracting from size() keeps the unsigned arithmetic from
        // wrapping. With 7 parameters only index 0 passes; with 6 or fewer the result is empty.
        for (std::size_t i = 0; i + drop_common < params.size(); ++i)
            texts.push_back(params[i].name + (params[i].value ? "=" + *params[i].value : "~"));
        return texts;
    }
    // Returns the six parameters that close every event, in the order in_date, player_uid, dv_id,
    // map_lv, user_lv, char_lv. The index counts analytics events from 0 over the whole test, and
    // at() throws if there is no such event.
    std::vector<std::string> Common(std::size_t index) const {
        const Params& params = sent.analytics.at(index).second;
        std::vector<std::string> texts;
        // Starts six from the end, so the event must hold at least six parameters or the
        // subtraction wraps.
        for (std::size_t i = params.size() - 6; i < params.size(); ++i)
            texts.push_back(params[i].name + (params[i].value ? "=" + *params[i].value : "~"));
        return texts;
    }

    Sent sent;
};

using Texts = std::vector<std::string>;

TEST_F(ThirdPartyLogTest, StartsAttributionFirstAndTiesAnalyticsToTheMember) {
    ThirdPartyLog& log = Log();
    // Getting the facade is enough to start attribution; no event has been sent yet.
    EXPECT_EQ(sent.order, (Texts{"init VarnholtLocalReport001", "start"}));
    EXPECT_TRUE(sent.userIds.empty()) << "no member yet";
    EXPECT_TRUE(log.m_appsFlyerEventSender && log.m_fireBaseEventSender);
    EXPECT_EQ(&log.m_fireBaseEventSender->Owner(), &log.Owner());

    // Until now the facade had no member to report; the login events below take theirs from this
    // source.
    log.SetContextSource([] { return SignedIn(); });
    log.SendLoginEvent();
    log.SendLoginEvent();
    // Two logins with the same member give one entry, so the id is not sent again when it has not
    // changed.
    EXPECT_EQ(sent.userIds, Texts{"member-42"}) << "set once, before the first login event";
    // Within each login attribution hears the event before analytics does.
    EXPECT_EQ(sent.order, (Texts{"init VarnholtLocalReport001", "start", "af_login", "log_login_suc", "af_login",
                                 "log_login_suc"}));
    // Attribution gets the provider's name in lower case, while analytics gets a number for the
    // same provider, 2 for Google.
    EXPECT_EQ(sent.attribution[0].second, (Values{{"af_login", "af_success"}, {"login_type", "google"}}));
    EXPECT_EQ(Last(), Texts{"type=2"});
}

// Takes the block through its states. A "~" means the value is absent and a bare "=" means it is
// there but empty; the two must not be mixed up when the block is changed.
TEST_F(ThirdPartyLogTest, TheCommonBlockFollowsThePlayer) {
    Log().SetContextSource([] { return std::nullopt; });
    Log().SendLog_Game_Connect();
    EXPECT_EQ(Common(0), (Texts{"in_date~", "player_uid~", "dv_id~", "map_lv~", "user_lv~", "char_lv~"}))
        << "nothing holds the player yet";

    // A default context still counts as having a server client, so the date and uid turn from
    // absent into empty, and the levels stay absent.
    Log().SetContextSource([] { return ReportingContext{}; });
    Log().SendLog_Game_Connect();
    EXPECT_EQ(Common(1), (Texts{"in_date=", "player_uid=", "dv_id~", "map_lv~", "user_lv~", "char_lv~"}))
        << "before sign-in";

    Log().SetContextSource([] { return SignedIn(); });
    Log().SendLog_Game_Connect();
    // Both map events put their own stage into map_lv, 38 and 12, in place of the 37 that the
    // context holds.
    Log().SendLog_Map_EnterEvent(38);
    Log().SendLog_Map_DefeatEvent(12);
    EXPECT_EQ(Common(2), (Texts{"in_date=2024-03-05 07:08:09", "player_uid=1042", "dv_id~", "map_lv=37", "user_lv=12",
                                "char_lv=3"}));
    EXPECT_EQ(Common(3)[3], "map_lv=38") << "the entered stage";
    EXPECT_EQ(Common(4)[3], "map_lv=12");
    // Index 3 is the enter event, and a size of 6 is the common block alone.
    EXPECT_EQ(sent.analytics[3].second.size(), 6u) << "entering has no parameters of its own";

    Log().SetContextSource([] {
        ReportingContext context = SignedIn();
        // Far beyond any calendar or integer count of seconds, so the formatter has to give up and
        // leave the text empty.
        context.accountCreatedAt = 1e300;
        return context;
    });
    Log().SendLog_Game_Connect();
    EXPECT_EQ(Common(5)[0], "in_date=") << "a time that is no date";

    Log().SetContextSource([] {
        ReportingContext context;
        // Without a server client the date and uid are absent rather than empty, yet the player
        // level still comes through, because it does not depend on that client.
        context.hasServerClient = false;
        context.playerLevel = 5;
        return context;
    });
    Log().SendLog_Game_Connect();
    EXPECT_EQ(Common(sent.analytics.size() - 1),
              (Texts{"in_date~", "player_uid~", "dv_id~", "map_lv~", "user_lv=5", "char_lv~"}))
        << "no server client holds the player record";
}

// No context source is set in this test, so the values come from the real managers. Each step
// fills one more of them and checks what the next event picks up.
TEST_F(ThirdPartyLogTest, ByDefaultTheEventsReadThePlatformBridgeAndTheServerClient) {
    Log().SendLog_Game_Connect();
    EXPECT_EQ(Common(0), (Texts{"in_date=", "player_uid=", "dv_id~", "map_lv~", "user_lv~", "char_lv~"}))
        << "the server client holds no player yet";

    GamePotManager::Instance()->MyUserinfoData = PlatformUser{"member-9", "token", ""};
    GamePotManager::Instance()->MyLoginType = PlatformLoginType::Facebook;
    PlayerInfo_ServerData player;
    player.player_uid = 77;
    // The same second as in SignedIn, here without a fraction, so the same date is expected.
    player.create_at_timestamp = 1709622489;
    OrvServerManager::Instance()->playerInfoData = player;
    // A failed login reads the login type just set on the platform bridge, Facebook, which has
    // code 1. The successful login further down reads the remembered provider instead and finds
    // none.
    Log().SendLoginFailEvent();
    EXPECT_EQ(Last(), Texts{"type=1"}) << "the sign-in just started";
    EXPECT_EQ(Common(1)[0] + " " + Common(1)[1], "in_date=2024-03-05 07:08:09 player_uid=77");

    // The server client's login hook reaches both senders; no platform remembers a provider here.
    ASSERT_TRUE(OrvServerManager::Instance()->links.sendLoginEvent);
    // Nothing in the test fills this hook; it has to be in place already, and the assertion above
    // stops the test before an empty one is called.
    OrvServerManager::Instance()->links.sendLoginEvent();
    EXPECT_EQ(sent.userIds, Texts{"member-9"});
    EXPECT_EQ(sent.attribution.back().second, (Values{{"af_login", "af_success"}, {"login_type", "none"}}));
    EXPECT_EQ(Last(), Texts{"type=-1"});

    // The player level and the promotion step come from their managers once those exist; the highest
    // farm stage stays absent while nothing holds it.
    PlayerDataManager::Instance()->SetLoginPlayerData("Knight", 1, 14, 0);
    // The first argument, 2, is what appears as char_lv; the 14 given to the player manager
    // appears as user_lv.
    PlayerPromoDataManager::Instance()->SetLoginPromoData(2, 1);
    Log().SendLog_Game_Connect();
    std::vector<std::string> common = Common(sent.analytics.size() - 1);
    // Skips the date, uid and device id and compares only the last three entries.
    EXPECT_EQ(Texts(common.begin() + 3, common.end()), (Texts{"map_lv~", "user_lv=14", "char_lv=2"}));
}

// Success and failure have separate code tables. They agree for Google, Facebook and Guest, but
// Apple gives -1 on success and 3 on failure, and no provider gives -1 and 0.
TEST_F(ThirdPartyLogTest, LoginProvidersGoByTheirCodes) {
    struct Case {
        const char* provider;
        const char* success;
        const char* failure;
    };
    for (const Case& c : {Case{"Google", "2", "2"}, Case{"Facebook", "1", "1"}, Case{"Guest", "0", "0"},
                          Case{"Apple", "-1", "3"}, Case{"", "-1", "0"}}) {
        // Holds c by reference, so this source is good only during its own pass; the next pass
        // replaces it before sending anything.
        Log().SetContextSource([&c] {
            ReportingContext context;
            context.rememberedLoginProvider = c.provider;
            context.lastLoginProvider = c.provider;
            return context;
        });
        Log().SendLoginEvent();
        EXPECT_EQ(Last(), Texts{std::string("type=") + c.success}) << c.provider;
        Log().SendLoginFailEvent();
        EXPECT_EQ(sent.analytics.back().first, "log_login_fail");
        EXPECT_EQ(Last(), Texts{std::string("type=") + c.failure}) << c.provider;
    }
}

// Rewards are cut into runs of ten: 25 become 10, 10 and 5. The first event carries the draw's
// cost and count, and a later one only what ties it to the draw plus its own rewards.
TEST_F(ThirdPartyLogTest, ADrawOfTwentyFiveRewardsIsThreeEvents) {
    std::vector<int> ids(25), before(25), gains(25, 1), after(25);
    // Consecutive ids from 1110 to 1134 make each run recognisable: the first ends at 1119 and the
    // third starts at 1130.
    for (int i = 0; i < 25; ++i) ids[static_cast<std::size_t>(i)] = 1110 + i;
    Log().SendLog_GachaEvent(11, 4, "abc", 25, 0, 201, ids, 5000.0, 1500.0, 3500.0, before, gains, after);
    ASSERT_EQ(sent.analytics.size(), 3u);
    // Lists an event's parameter names without the six common ones, which close the event.
    auto names = [&](std::size_t event) {
        Texts list;
        for (const AnalyticsParameter& p : sent.analytics[event].second) list.push_back(p.name);
        list.resize(list.size() - 6);
        return list;
    };
    EXPECT_EQ(names(0), (Texts{"type", "gacha_lv", "instance", "count", "skip_flag", "used_type", "former_quan",
                               "used_quan", "keep_quan", "reward_type", "before_quan", "reward_quan", "after_quan"}));
    // The last event repeats type, gacha_lv and instance but leaves out count, skip_flag and the
    // cost, so adding up the events does not count the cost twice.
    EXPECT_EQ(names(2),
              (Texts{"type", "gacha_lv", "instance", "reward_type", "before_quan", "reward_quan", "after_quan"}));
    const Params& first = sent.analytics[0].second;
    EXPECT_EQ(first[0].value, "Sword");
    // The name stays in the list checked above; only the value is missing.
    EXPECT_EQ(first[4].value, std::nullopt) << "skip_flag 0 goes absent";
    EXPECT_EQ(first[6].value, "5000");
    EXPECT_EQ(first[9].value, "1110,1111,1112,1113,1114,1115,1116,1117,1118,1119");
    EXPECT_EQ(sent.analytics[2].second[3].value, "1130,1131,1132,1133,1134");
    EXPECT_EQ(sent.analytics[2].second[5].value, "1,1,1,1,1");

    // Here used_type and the quantities are left out altogether, not sent as absent. The empty
    // instance stays as empty text, and a skip flag other than 0 is sent.
    Log().SendLog_GachaEvent(20, 1, "", 1, 2, 201, {10001}, 0, 0, 0, {}, {1}, {1});
    EXPECT_EQ(Last(), (Texts{"type=Skill", "gacha_lv=1", "instance=", "count=1", "skip_flag=2", "reward_type=10001",
                             "before_quan=", "reward_quan=1", "after_quan=1"}))
        << "an ad draw carries no cost, and a shorter list simply stops";
    // The total of 4 is the three events of the split draw and the one ad draw.
    Log().SendLog_GachaEvent(30, 1, "", 0, 0, 0, {}, 0, 0, 0, {}, {}, {});
    EXPECT_EQ(sent.analytics.size(), 4u) << "no rewards, no event";
}

// Compares whole lists, so a parameter that moves, goes missing or is added fails just like a
// wrong value.
TEST_F(ThirdPartyLogTest, RewardEventsCarryTheirParametersInOrder) {
    // The five zeros become five absent values, while count=1 is supplied by the event itself.
    Log().SendLog_ShopEvent(0, 0, 0, 0, 0, 1002);
    EXPECT_EQ(Last(), (Texts{"count=1", "skip_flag~", "used_type~", "former_quan~", "used_quan~", "keep_quan~",
                             "reward_type=1002"}));
    // Zero is not handled alike everywhere: stage 0 goes absent, but grade 0 is sent as "0". The
    // mode number becomes a name, 2 giving Savage and, below, 1 giving Phantom.
    Log().SendLog_Dg_ResultEvent(2, 0, 1, 1, 0, {101}, {5}, {10}, {15}, 2, "", "");
    EXPECT_EQ(Last(),
              (Texts{"idx=Savage", "stage~", "result=1", "count=1", "grade=0", "reward_type=101", "before_quan=5",
                     "reward_quan=10", "after_quan=15", "keep_quan=2", "rec_now=", "rec_season="}));
    Log().SendLog_Dg_ResultEvent(1, 7, 2, 0, 0, {}, {}, {}, {}, 1, "", "");
    EXPECT_EQ(Last()[0] + " " + Last()[1], "idx=Phantom stage=7");
    // Amounts are written in full, without an exponent or trailing zeros: 1e6 becomes 1000000, and
    // 1000002.25 keeps all nine digits, which a default stream would cut to six.
    Log().SendLog_MailEvent(2, {"1001", "2001"}, {201, 105}, {0.5, 1e6}, {100, 2.25}, {100.5, 1000002.25});
    EXPECT_EQ(Last(), (Texts{"type=2", "message=1001,2001", "reward_type=201,105", "before_quan=0.5,1000000",
                             "reward_quan=100,2.25", "after_quan=100.5,1000002.25"}));
    Log().SendLog_PassEvent(9001, {1, 2}, 2, {3, 3}, {201, 201}, {0, 10}, {10, 10}, {10, 20});
    EXPECT_EQ(Last(), (Texts{"idx=9001", "type=1,2", "skip_flag=2", "stage=3,3", "reward_type=201,201",
                             "before_quan=0,10", "reward_quan=10,10", "after_quan=10,20"}));
    // The four answers are joined into one value, and each is reduced to 0 or 1, so the 5 comes
    // out as 1.
    Log().SendLog_AgreeEvent(1, 1, 0, 5);
    EXPECT_EQ(Last(), Texts{"result=1,1,0,1"});
    // A missing optional still sends its name with an absent value, so the event has the same six
    // parameters whatever is known.
    Log().SendLog_NickeEvent(std::nullopt, "Ael", std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(Last(),
              (Texts{"nick_before~", "nick_after=Ael", "used_type~", "former_quan~", "used_quan~", "keep_quan~"}));
    Log().SenMission_CompletionEvent(4, 401, 1, 201, 10, 50, 60);
    EXPECT_EQ(Last()[0], "type=Weekly");
    Log().SendLog_Map_Defeat_TipEvent(4, 3);
    EXPECT_EQ(Last(), (Texts{"ref=Well", "type=3"}));
    // Fractions print in their short form, 0.1 and 1234.4, not with the digits of their binary
    // value.
    Log().SendLog_Char_PromoEvent(107, 1234.5, 0.1, 1234.4);
    EXPECT_EQ(Last(), (Texts{"used_type=107", "former_quan=1234.5", "used_quan=0.1", "keep_quan=1234.4"}));
    Log().SendLog_Gacha_BonusEvent(3, 16, {201}, {0}, {50}, {50});
    EXPECT_EQ(Last()[1] + " " + Last()[2], "slot=1 type=Ring");
    EXPECT_TRUE(sent.attribution.empty()) << "analytics only";
}

// Nine calls give seven attribution events, because level 25 and stage 41 send nothing. Only the
// guide step also reaches analytics.
TEST_F(ThirdPartyLogTest, AttributionMilestones) {
    Log().SendAdBuffEvent(1);
    Log().SendAdBuffEvent(3);
    Log().SendAdShopEvent(2005);
    // The step number becomes part of the attribution event's name and of its key, while analytics
    // gets it as idx along with the reward.
    Log().SendGuide_CompletionEvent(7, 201, 0, 100, 100);
    // A level that is no milestone is dropped without a trace; level 30 is one and is named in the
    // event.
    Log().SendPlayer_LevelEvent(25);
    Log().SendPlayer_LevelEvent(30);
    Log().SendStage_AchievedEvent(41);
    // Unlike the player level, the savage stage is not part of the name but travels as
    // af_content_id.
    Log().SendSavage_AchievedEvent(128);
    Log().SendPurchaseEvent("4.99", "USD", "gem_pack_1", "GPA.1234");
    ASSERT_EQ(sent.attribution.size(), 7u);
    EXPECT_EQ(sent.attribution[0].second, (Values{{"af_ad_buff", "af_success"}, {"ad_buff_type", "1"}}));
    EXPECT_EQ(sent.attribution[1].second.at("ad_buff_type"), "3");
    EXPECT_EQ(sent.attribution[2].second, (Values{{"af_ad_shop", "af_success"}})) << "the product id stays behind";
    EXPECT_EQ(sent.attribution[3].first, "af_tutorial_completion_7");
    EXPECT_EQ(sent.attribution[3].second, (Values{{"af_tutorial_completion_7", "af_success"}}));
    EXPECT_EQ(sent.order, (Texts{"init VarnholtLocalReport001", "start", "af_ad_buff", "af_ad_buff", "af_ad_shop",
                                 "af_tutorial_completion_7", "log_guide", "af_player_level_30", "af_savage_achieved",
                                 "af_purchase"}))
        << "the guide event follows its milestone; level 25 and stage 41 are none";
    EXPECT_EQ(sent.attribution[4].first, "af_player_level_30");
    EXPECT_EQ(sent.attribution[4].second, (Values{{"af_player_level_30", "af_success"}}));
    EXPECT_EQ(sent.attribution[5].second, (Values{{"af_content_id", "128"}}));
    // The caller passes price, currency, product and order id as text; the quantity of 1 is added
    // by the event.
    EXPECT_EQ(sent.attribution[6].second, (Values{{"af_revenue", "4.99"},
                                                  {"af_currency", "USD"},
                                                  {"af_quantity", "1"},
                                                  {"af_content_id", "gem_pack_1"},
                                                  {"af_order_id", "GPA.1234"}}));
    ASSERT_EQ(sent.analytics.size(), 1u);
    EXPECT_EQ(Last(), (Texts{"idx=7", "reward_type=201", "before_quan=0", "reward_quan=100", "after_quan=100"}));
}

// With empty factories the facade falls back to services that write to the report log, one JSON
// object to a line.
TEST_F(ThirdPartyLogTest, TheLocalStandInsWriteTheReportFile) {
    // Has to come before the first Log() call, or the fixture's recorders would be the services in
    // use.
    ThirdPartyLog::SetServiceFactories(*app, {}, {});
    ReportLog::Install(*app, folder.root / "reports.jsonl");
    Log().SendLog_Game_Connect();
    Log().SendAdGachaEvent();  // the start is reported a frame later, but events go at once
    Frames(1);
    Log().SendAdAttendanceEvent();

    std::ifstream in(folder.root / "reports.jsonl");
    Texts kinds;
    for (std::string line; std::getline(in, line);) {
        std::optional<base::JsonValue> value = base::JsonValue::Parse(line, "report line");
        // Leaves the test on a line that does not parse, so the empty optional is not dereferenced
        // below.
        ASSERT_TRUE(value) << line;
        // Dump writes strings as JSON, with their quotes, which is why the expected texts are raw
        // strings with quotes inside.
        kinds.push_back(value->Member("kind")->Dump() + " " + value->Member("event")->Dump());
    }
    EXPECT_EQ(kinds, (Texts{R"("analytics" "log_game_connect")", R"("attribution" "af_ad_gacha")",
                            R"("attribution" "af_ad_attendance")"}));
    // The recorders from the fixture's factories were not used at all.
    EXPECT_TRUE(sent.order.empty());
}

}  // namespace Varnholt::third_party_log_test
