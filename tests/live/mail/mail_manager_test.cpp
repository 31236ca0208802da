// The mail manager: new mail sorted once into its box with its badge, expiry each second and the refresh
// each minute, and the two receives on scripted replies, one at a time, with the box, wallet and analytics
// they change.

#include "live/mail/mail_manager.h"

#include <fmt/format.h>

#include <memory>

#include "app/settings/preference_store.h"
#include "engine/platform/temp_folder.h"
#include "live/analytics/third_party_log.h"
#include "live/red_dot/red_dot_manager.h"
#include "net/senders/sender_fixture.h"
#include "player/player_data_manager.h"
#include "ui/framework/shipped_charts.h"

namespace Varnholt::test {
namespace {

using Params = std::vector<AnalyticsParameter>;

// Keeps whole parameter lists, since the tests look up several parameters of one event by name.
class RecordingAnalytics final : public AnalyticsService {
public:
    explicit RecordingAnalytics(std::vector<std::pair<std::string, Params>>& sent) : m_sent(sent) {}
    void SetUserId(const std::string&) override {}
    void LogEvent(std::string_view name, const Params& parameters) override {
        m_sent.emplace_back(std::string(name), parameters);
    }

private:
    std::vector<std::pair<std::string, Params>>& m_sent;
};

// Builds a mail whose type decides its box: 1 and 5 are shop mail and carry a product id, other
// types leave it 0. An expiry of 0 means the mail does not expire, as it stays in the box at
// server time 1000.
MailBoxInfo_ServerData Mail(int uid, int type, double expires = 0) {
    MailBoxInfo_ServerData mail;
    mail.mail_uid = uid;
    mail.mailbox_type = type;
    mail.shop_product_id = type == 1 || type == 5 ? 2004 : 0;
    mail.reward_group_id = 202;
    mail.reward_count = 10;
    mail.expired_timestamp = expires;
    mail.title = fmt::format("Title_{}", uid);
    return mail;
}

// Keeps the order of the box, so comparisons check the order of arrival as well as the content.
std::vector<int> Uids(const std::vector<MailBoxInfo_ServerData>& box) {
    std::vector<int> uids;
    for (const MailBoxInfo_ServerData& mail : box) uids.push_back(mail.mail_uid);
    return uids;
}

class MailManagerTest : public SenderFixture {
protected:
    MailManagerTest() {
        PreferenceStore::Install(*app, folder.Path() / "preferences.db", folder.Path() / "secret.key");
        RegisterShippedCharts(*app);
        ThirdPartyLog::SetServiceFactories(
            *app, [this](engine::Application&) { return std::make_unique<RecordingAnalytics>(events); }, {});
        // Fetched after the factories are set, so that the log works with the recording service.
        ThirdPartyLog::Instance();
        // The tests count from this time: an expiry of 999 is already past, and 1002 is two
        // seconds ahead.
        server->SetServerTimeStamp("1000");
        // Added to the minute between refreshes, which makes the next one due 60 + 7 = 67 s after
        // the first.
        server->Player10RotationAddSecond = 7;
        app->GetBus().AddListener<Event::RefreshMailUIMsg>(
            "", *server, [this](const Event::RefreshMailUIMsg& m) { refreshes.push_back(m); });
        mail = MailManager::Instance().GetIfAlive();
    }

    // Compares whole paths, so a count for mail-receive does not take in mail-receive-all.
    std::size_t Sent(std::string_view path) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < http->sent.size(); ++i) count += PathOf(i) == path;
        return count;
    }
    // Answers the newest request, so it has to be called before anything else is sent; the frame
    // then delivers the reply.
    void Reply(std::string body) {
        http->Answer(http->sent.size() - 1, ScriptedHttpClient::Ok(std::move(body)));
        Frames(1);
    }
    bool Badge(ContentDetailList kind) { return RedDotManager::Instance()->GetMyRedDotState(kind); }
    /// The named parameter of the last mail event.
    std::string Param(std::string_view name) const {
        // Walks back from the newest event. A parameter without a value gives "~", and "none"
        // means that no mail event has that name; should the newest one lack it, older ones are
        // searched.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->first == "log_mail")
                for (const AnalyticsParameter& p : it->second)
                    if (p.name == name) return p.value.value_or("~");
        return "none";
    }

    engine::test::TempFolder folder;
    std::vector<std::pair<std::string, Params>> events;
    std::vector<Event::RefreshMailUIMsg> refreshes;
    MailManager* mail = nullptr;
};

TEST_F(MailManagerTest, NewMailIsSortedOnceWhileUnexpiredAndRaisesItsBoxBadge) {
    // Six mails, of which four stay: 4 expired at 999, and the second 1 repeats a uid. Type 9,
    // which has no box of its own, goes to the normal one.
    mail->RefreshMailBox({Mail(1, 2), Mail(2, 1), Mail(3, 5), Mail(4, 3, 999), Mail(1, 2), Mail(6, 9, 2000)});
    EXPECT_EQ(Uids(mail->GetNormalMailBox()), (std::vector<int>{1, 6}))
        << "the expired 4 and the second 1 are left out";
    EXPECT_EQ(Uids(mail->GetShopMailBox()), (std::vector<int>{2, 3}));
    EXPECT_TRUE(Badge(ContentDetailList::PostNormal));
    EXPECT_TRUE(Badge(ContentDetailList::PostShop));
    // The whole list causes one message with a flag for each box, not one message per mail.
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_TRUE(refreshes[0].m_refreshNormalMailBox && refreshes[0].m_refreshShopMailBox);
    EXPECT_TRUE(mail->NeedRecvMail());

    // The badge is cleared by hand so that a wrong raise by the known mail 2 would be seen.
    RedDotManager::Instance()->HideRedDot(ContentDetailList::PostShop);
    mail->RefreshMailBox({Mail(2, 1), Mail(7, 4)});
    EXPECT_EQ(refreshes.size(), 2u);
    EXPECT_FALSE(refreshes[1].m_refreshShopMailBox) << "a known mail is not new";
    EXPECT_FALSE(Badge(ContentDetailList::PostShop));
    EXPECT_EQ(Uids(mail->GetNormalMailBox()), (std::vector<int>{1, 6, 7}));
}

TEST_F(MailManagerTest, TheRoutineRefreshesEveryMinuteAndDropsMailOnceItExpires) {
    mail->RefreshMailBox({Mail(1, 2, 1002), Mail(2, 2)});
    refreshes.clear();
    Seconds(1.1);
    ASSERT_EQ(Sent("api/v1/mail-get-all"), 1u) << "the first pass asks at once";
    // An empty list removes nothing: mail 2 is still in the box below, and mail 1 goes by its
    // expiry alone.
    Reply(R"({"error_code":0,"mailbox_list":[]})");
    // About 3.1 s have passed by now, beyond the expiry of mail 1 at 1002.
    Seconds(2);
    EXPECT_EQ(Uids(mail->GetNormalMailBox()), (std::vector<int>{2}));
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_TRUE(refreshes[0].m_refreshNormalMailBox);
    EXPECT_FALSE(refreshes[0].m_refreshShopMailBox);
    Seconds(62);  // 65 s in: the next is due 67 s after the first
    EXPECT_EQ(Sent("api/v1/mail-get-all"), 1u);
    // Now about 69 s in, past the 67 s mark, so the second request has gone out.
    Seconds(4);
    EXPECT_EQ(Sent("api/v1/mail-get-all"), 2u);
    // The reply adds what is new; mail that the server no longer lists stays known.
    Reply(R"({"error_code":0,"mailbox_list":[{"mail_uid":3,"mailbox_type":1,"shop_product_id":2004}]})");
    EXPECT_EQ(Uids(mail->GetShopMailBox()), (std::vector<int>{3}));
    EXPECT_EQ(Uids(mail->GetNormalMailBox()), (std::vector<int>{2}));
}

TEST_F(MailManagerTest, ReceiveAllOfTheNormalBoxTakesItsKindsAndEmptiesOnlyThatBox) {
    mail->RefreshMailBox({Mail(1, 2), Mail(2, 9), Mail(3, 1)});
    mail->RecvAllMail(false);
    ASSERT_EQ(Sent("api/v1/mail-receive-all"), 1u);
    // The request names the types 2, 3 and 4 and not the 9 of mail 2, yet a successful reply
    // empties the whole normal box.
    EXPECT_NE(BodyOf(http->sent.size() - 1).find(R"("mailbox_type_list":[2,3,4])"), std::string::npos);
    // Both kinds of receive share one wait: neither the other box nor a single mail can be asked
    // for until the reply is in.
    mail->RecvAllMail(true);
    mail->RecvMail(Mail(3, 1));
    EXPECT_EQ(http->sent.size(), 1u) << "one receive at a time";

    // Read before the reply changes the wallet, for the "before" amount checked below.
    const double gemsBefore = PlayerDataManager::Instance()->GetGoodsAmount(201);
    Reply(R"({"error_code":0,"currency_list":[{"player_uid":7,"currency_id":201,"currency_amount":150},
              {"player_uid":7,"currency_id":211,"currency_amount":50},{"player_uid":7,"currency_id":202,"currency_amount":10}],
              "pick_reward_list":[{"item_id":201,"item_count":100},{"item_id":211,"item_count":50},
              {"item_id":202,"item_count":10}]})");
    EXPECT_TRUE(mail->GetNormalMailBox().empty()) << "the kind 9 mail goes with its box";
    EXPECT_EQ(Uids(mail->GetShopMailBox()), (std::vector<int>{3}));
    EXPECT_FALSE(mail->IsReceiving());
    ASSERT_FALSE(refreshes.empty());
    // Both flags are set although the shop box kept its mail; a receive of all refreshes both
    // views.
    EXPECT_TRUE(refreshes.back().m_refreshNormalMailBox && refreshes.back().m_refreshShopMailBox);
    EXPECT_EQ(Param("type"), "1");
    EXPECT_EQ(Param("message"), "Title_1,Title_2");
    // The ids 201 and 211 merge into the one entry 201, so the amount lists below have two entries
    // as well, in the same order.
    EXPECT_EQ(Param("reward_type"), "201,202") << "both gem ids count once, as the free one";
    EXPECT_EQ(Param("before_quan"), fmt::format("{},0", gemsBefore));
    // The merged entry adds both currencies of the reply: 150 + 50 = 200, then 10 for item 202.
    EXPECT_EQ(Param("after_quan"), "200,10");

    mail->RecvAllMail(false);
    EXPECT_EQ(Sent("api/v1/mail-receive-all"), 1u) << "an empty box sends nothing";
    // Mail 3 still waits in the shop box, so this one is sent, with the shop types 1 and 5.
    mail->RecvAllMail(true);
    ASSERT_EQ(Sent("api/v1/mail-receive-all"), 2u);
    EXPECT_NE(BodyOf(http->sent.size() - 1).find(R"("mailbox_type_list":[1,5])"), std::string::npos);
}

TEST_F(MailManagerTest, AFailedReceiveChangesNothingAndLetsTheNextGo) {
    mail->RefreshMailBox({Mail(1, 2), Mail(2, 5)});
    mail->RecvMail(mail->GetShopMailBox()[0]);
    // The transport succeeds and the body carries an error code. The mail stays in its box, and no
    // mail event is logged.
    Reply(R"({"error_code":1701,"error_message":"mail 2 is not waiting to be received"})");
    EXPECT_EQ(Uids(mail->GetShopMailBox()), (std::vector<int>{2}));
    EXPECT_EQ(Param("type"), "none");

    // Cleared after the failure, so the single message expected below belongs to the second
    // receive.
    refreshes.clear();
    mail->RecvMail(mail->GetShopMailBox()[0]);
    ASSERT_EQ(Sent("api/v1/mail-receive"), 2u);
    EXPECT_NE(BodyOf(http->sent.size() - 1).find(R"("mail_uid":2)"), std::string::npos);
    Reply(
        R"({"error_code":0,"item_list":[{"item_id":202,"item_count":10}],"pick_reward_list":[{"item_id":202,"item_count":10}]})");
    EXPECT_TRUE(mail->GetShopMailBox().empty());
    EXPECT_EQ(Uids(mail->GetNormalMailBox()), (std::vector<int>{1}));
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_TRUE(refreshes[0].m_refreshShopMailBox);
    EXPECT_EQ(Param("type"), "2");
    // Shop mail is logged under type 2 with its product id, where the normal box used type 1 and
    // the titles.
    EXPECT_EQ(Param("message"), "2004");
    // The amount comes from the reply's item_list, which a single receive may use where the
    // receive of all above was answered with a currency_list.
    EXPECT_EQ(PlayerDataManager::Instance()->GetGoodsAmount(202), 10);
}

TEST_F(MailManagerTest, AReceiveTheServerClientGivesUpLetsTheNextGoWithNoTimeOfItsOwn) {
    mail->RefreshMailBox({Mail(1, 2), Mail(2, 5)});
    // Two ways to fail without a usable answer: an HTTP error status, and a body whose error_code
    // is text where a number belongs.
    for (const auto& broken : {ScriptedHttpClient::Status(500), ScriptedHttpClient::Ok(R"({"error_code":"x"})")}) {
        const std::size_t before = Sent("api/v1/mail-receive");
        mail->RecvMail(mail->GetShopMailBox()[0]);
        Frames(600);
        // Asked again while the first is still open, so it must not send; the wait has no timeout
        // of its own that would let it through.
        mail->RecvMail(mail->GetShopMailBox()[0]);
        EXPECT_EQ(Sent("api/v1/mail-receive"), before + 1) << "still waiting after 10 s";
        std::size_t receive = http->sent.size();
        // The search runs back from the end because the routine may have sent a refresh during the
        // 10 s, so the newest request need not be the receive. The condition does all the work: it
        // tests the index and then lowers it, so the loop stops on the match. It counts on a
        // receive having been sent.
        while (receive-- > 0 && PathOf(receive) != "api/v1/mail-receive") {
        }
        http->Answer(receive, broken);
        Frames(1);
        EXPECT_EQ(Uids(mail->GetShopMailBox()), (std::vector<int>{2})) << "nothing was received";
    }
    mail->RecvMail(mail->GetShopMailBox()[0]);
    // One for each of the two failures and this last one; the repeats made while waiting added
    // nothing.
    EXPECT_EQ(Sent("api/v1/mail-receive"), 3u) << "the failures let the next go";
}

}  // namespace
}  // namespace Varnholt::test
