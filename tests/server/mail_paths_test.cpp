// The mail paths: only waiting mail is listed, each kind pays what it names once, a repeat of a receive
// gets the first answer, and mail the charts can't pay stays in the box.

#include <fmt/format.h>

#include "base/json_record.h"
#include "net/records/live_records.h"
#include "server/rules/mail_rules.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// Mail is written into the server's folder from outside, then listed and received through the API
// as one signed-in player. Replies are parsed into typed records, and the tests compare two things
// in them: the rewards just paid and the totals the player holds afterwards. Each new player
// starts with one welcome mail, so a test either uses it, clears it first or counts it in.
constexpr int kGem = 201;
constexpr int kGold = 202;
constexpr int kMileage = 203;
constexpr int kPaidGem = 211;
constexpr int kSword = 1110;
constexpr int kSkill = 10001;
constexpr int kAlly = 1;

// A reply that doesn't parse fails the test but still yields a default record, so callers can read
// fields without checking an optional.
template <class T>
T Read(const ServerReply& reply) {
    std::string error;
    std::optional<T> record = base::FromJson<T>(reply.body, "reply", &error);
    EXPECT_TRUE(record) << error << " " << reply.body;
    return record ? *record : T{};
}

// An expiry of 0 means the mail doesn't run out. Kind 1 is paid by its shop product, so those
// cases leave id and count at 0; the other kinds use id and count.
MailBoxInfo_ServerData Mail(int type, int id, int count, double expires = 0, int product = 0) {
    MailBoxInfo_ServerData mail;
    mail.mailbox_type = type;
    mail.reward_group_id = id;
    mail.reward_count = count;
    mail.expired_timestamp = expires;
    mail.shop_product_id = product;
    mail.title = "Mail_Title_Welcome";
    return mail;
}

class MailPaths : public ServerFixture {
protected:
    MailPaths() { player = NewPlayer(); }

    /// Posts as the driver does, from outside the running server, and returns the new mail's uid.
    int Send(const MailBoxInfo_ServerData& mail) {
        // An empty string means the mail was stored; a refusal returns a message instead.
        EXPECT_EQ(PostMailInFolder(folder.path, player.playerUid, mail), "");
        std::vector<MailBoxInfo_ServerData> box = List();
        // Relies on the list being in posting order, with the newest mail last. An empty box gives
        // 0.
        return box.empty() ? 0 : box.back().mail_uid;
    }
    std::vector<MailBoxInfo_ServerData> List() {
        return Read<MailGetAllResponse>(
                   Post("api/v1/mail-get-all", fmt::format(R"({{"player_uid":{}}})", player.playerUid), player.bearer))
            .mailbox_list;
    }
    MailGetReceiveResponse Receive(int uid) {
        return Read<MailGetReceiveResponse>(
            Post("api/v1/mail-receive",
                 fmt::format(R"({{"player_uid":{},"mail_uid":{},"is_cheat":false}})", player.playerUid, uid),
                 player.bearer));
    }
    MailGetReceiveAllResponse ReceiveAll(std::string_view kinds) {
        return Read<MailGetReceiveAllResponse>(
            Post("api/v1/mail-receive-all",
                 fmt::format(R"({{"player_uid":{},"mailbox_type_list":{},"is_cheat":false}})", player.playerUid, kinds),
                 player.bearer));
    }
    // Looks through currencies first and then items. The result of -1 keeps an id that the reply
    // doesn't mention apart from one with an amount of 0.
    static double Amount(const MailGetReceiveResponse& reply, int id) {
        for (const auto& c : reply.currency_list)
            if (c.currency_id == id) return c.currency_amount;
        for (const auto& i : reply.item_list)
            if (i.item_id == id) return i.item_count;
        return -1;
    }

    TestPlayer player;
};

TEST_F(MailPaths, TheWelcomeMailPaysOnceAndARepeatGetsTheFirstAnswer) {
    std::vector<MailBoxInfo_ServerData> box = List();
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].title, "Mail_Title_Welcome");
    EXPECT_EQ(box[0].mailbox_type, 2);
    const int gems = box[0].reward_count;
    ASSERT_GT(gems, 0);

    ServerReply first =
        Post("api/v1/mail-receive",
             fmt::format(R"({{"player_uid":{},"mail_uid":{},"is_cheat":false}})", player.playerUid, box[0].mail_uid),
             player.bearer);
    MailGetReceiveResponse paid = Read<MailGetReceiveResponse>(first);
    ASSERT_EQ(paid.error_code, 0) << paid.error_message;
    // The currency list carries the balance after payment, not the amount paid. It comes to twice
    // the mail's count because the new player already holds that many gems.
    EXPECT_EQ(Amount(paid, kGem), 2.0 * gems) << "the kit's gems and the mail's";
    ASSERT_EQ(paid.pick_reward_list.size(), 1u);
    EXPECT_EQ(paid.pick_reward_list[0].item_id, kGem);
    ASSERT_TRUE(paid.knight);
    EXPECT_TRUE(List().empty());

    // The answer was lost and the client sends again: the same answer, and nothing more is paid.
    MailGetReceiveResponse again = Receive(box[0].mail_uid);
    EXPECT_EQ(again.error_code, 0);
    EXPECT_EQ(Amount(again, kGem), 2.0 * gems);
    // With nothing left to receive, receive-all succeeds with empty lists, while a single receive
    // of a mail that isn't there is an error.
    MailGetReceiveAllResponse all = ReceiveAll("[2]");
    EXPECT_EQ(all.error_code, 0);
    EXPECT_TRUE(all.pick_reward_list.empty());
    EXPECT_TRUE(all.currency_list.empty());
}

TEST_F(MailPaths, EachKindPaysWhatItNames) {
    // The welcome mail is taken first, so each case below works on a box that holds just its own
    // mail.
    Receive(List()[0].mail_uid);
    struct Case {
        MailBoxInfo_ServerData mail;
        // Compared by position, so the order matters. An ally appears under an item id offset by
        // 30000, so ally 1 is shown as 30001, while skills and equipment keep their own ids.
        std::vector<std::pair<int, double>> shown;  // the popup's items and counts
    };
    // 2004 pays 1100 paid gems and 110 mileage, and 150 gems besides; the starter pack 1004 has no bonus, and
    // its chart's empty list must not hold the mail back.
    for (const Case& c : std::vector<Case>{
             {Mail(2, kGold, 500), {{kGold, 500}}},
             {Mail(5, kMileage, 20), {{kMileage, 20}}},
             {Mail(1, 0, 0, 0, 2004), {{kPaidGem, 1100}, {kMileage, 110}, {kGem, 150}}},
             {Mail(1, 0, 0, 0, 1004), {{kGem, 600}, {301, 300}, {kMileage, 55}}},
             {Mail(3, kSkill, 2), {{kSkill, 2}}},
             {Mail(4, kAlly, 3), {{30000 + kAlly, 3}}},
             {Mail(2, kSword, 2), {{kSword, 2}}},
         }) {
        SCOPED_TRACE(fmt::format("kind {} of {}", c.mail.mailbox_type, c.mail.reward_group_id));
        MailGetReceiveResponse reply = Receive(Send(c.mail));
        ASSERT_EQ(reply.error_code, 0) << reply.error_message;
        ASSERT_EQ(reply.pick_reward_list.size(), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(reply.pick_reward_list[i].item_id, c.shown[i].first);
            EXPECT_EQ(reply.pick_reward_list[i].item_count, c.shown[i].second);
        }
        // Beside the popup, the reply lists what the player now holds. For the sword these differ:
        // the popup shows the 2 that were mailed, the equip list 1 + 2 = 3. The sword travels as
        // kind 2, like gold, so it is told apart by its id.
        if (c.mail.mailbox_type == 3) {
            ASSERT_EQ(reply.skill_list.size(), 1u);
            EXPECT_EQ(reply.skill_list[0].skill_count, 2);
        } else if (c.mail.mailbox_type == 4) {
            ASSERT_EQ(reply.ally_list.size(), 1u);
            EXPECT_EQ(reply.ally_list[0].ally_count, 3);
        } else if (c.mail.reward_group_id == kSword) {
            ASSERT_EQ(reply.equip_list.size(), 1u);
            EXPECT_EQ(reply.equip_list[0].equip_count, 3) << "the worn sword and two more";
        }
    }
    EXPECT_TRUE(List().empty());
}

TEST_F(MailPaths, ExpiredAndUnpayableMailIsNeitherListedNorPaid) {
    const int welcome = List()[0].mail_uid;
    EXPECT_EQ(PostMailInFolder(folder.path, player.playerUid, Mail(2, kGold, 100, now + 60)), "");
    EXPECT_EQ(PostMailInFolder(folder.path, player.playerUid, Mail(2, 987654, 1)), "");
    EXPECT_EQ(PostMailInFolder(folder.path, player.playerUid, Mail(9, kGold, 1)), "");
    // Refused when posted, so it adds nothing to the box: the count below is the welcome mail plus
    // the three before this line.
    EXPECT_NE(PostMailInFolder(folder.path, player.playerUid + 50, Mail(2, kGold, 1)), "") << "no such player";
    std::vector<MailBoxInfo_ServerData> box = List();
    ASSERT_EQ(box.size(), 4u);
    // Positions follow the order of posting, with the welcome mail at index 0.
    const int soon = box[1].mail_uid, unknownItem = box[2].mail_uid, unknownKind = box[3].mail_uid;

    // 1301 answers a mail that is waiting but can't be paid, 1701 a uid that names no waiting
    // mail. The refused mails stay in the box, which the count of 3 below depends on.
    EXPECT_EQ(Receive(unknownItem).error_code, 1301);
    EXPECT_EQ(Receive(unknownKind).error_code, 1301);
    EXPECT_EQ(Receive(987).error_code, 1701);

    // One second past the expiry of now + 60, so one of the four mails drops out.
    clock->Set(now + 61);
    EXPECT_EQ(List().size(), 3u) << "the expired mail is gone";
    EXPECT_EQ(Receive(soon).error_code, 1701);
    // Receiving every item mail pays the welcome gems and leaves what can't be paid.
    MailGetReceiveAllResponse all = ReceiveAll("[2,3,4]");
    ASSERT_EQ(all.error_code, 0);
    ASSERT_EQ(all.pick_reward_list.size(), 1u);
    EXPECT_EQ(all.pick_reward_list[0].item_id, kGem);
    // Two mails remain for different reasons: the unknown item is of kind 2, which was asked for
    // but can't be paid, and the other is of kind 9, which the list doesn't name. Neither turns
    // the whole call into an error.
    ASSERT_EQ(all.mailbox_list.size(), 2u);
    EXPECT_EQ(all.mailbox_list[0].mail_uid, unknownItem);
    EXPECT_NE(all.mailbox_list[0].mail_uid, welcome);

    // One bad kind refuses the whole list, so [2,-1] fails although 2 is a good kind.
    for (std::string_view kinds : {"[]", "[0]", "[6]", "[2,-1]"})
        EXPECT_EQ(ReceiveAll(kinds).error_code, 1301) << kinds;
}

TEST_F(MailPaths, ReceiveAllTakesOnlyTheNamedKinds) {
    Send(Mail(1, 0, 0, 0, 2004));
    Send(Mail(5, kMileage, 20));
    MailGetReceiveAllResponse shop = ReceiveAll("[1,5]");
    ASSERT_EQ(shop.error_code, 0);
    // Both mails pay into one balance: 110 mileage from product 2004 and 20 from the second mail.
    EXPECT_EQ(Amount(shop, kMileage), 130);
    ASSERT_EQ(shop.mailbox_list.size(), 1u) << "the welcome mail stays";
    EXPECT_EQ(shop.mailbox_list[0].mailbox_type, 2);
}

}  // namespace
}  // namespace server::test
