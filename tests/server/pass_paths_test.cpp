// Pass claims: steps in order on each track once their goal is reached, a second track only once it is
// open, claim-all up to a step, and the play-time pass that starts over each day.

#include <fmt/format.h>

#include "base/json_record.h"
#include "data/charts/chart_tables.h"
#include "data/charts/pass_local_chart.h"
#include "data/charts/quest_local_chart.h"
#include "net/records/live_records.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// Claims pass rewards through the API while progress and purchases are written straight into the
// server's database. The login pass advances by attendance days and the play-time pass by a daily
// quest's minutes, so each test sets one of these, claims, and compares the reply or the stored
// gems with the reward chart. Expected step ids and amounts come from the chart itself and not
// from constants.
constexpr int kPlaytimePass = 9001, kLoginPass = 9002;
constexpr int kGem = 201;

class PassPaths : public ServerFixture {
protected:
    void SetUp() override { player = NewPlayer(); }

    // The product must be one that the pass chart holds. The reference points into the built
    // content and isn't a copy.
    const PassDataList& Ladder(int product) {
        const PassDataList* ladder = BuiltContent()->Tables().Get<PassLocalChart>()->GetPassDataList(product);
        EXPECT_TRUE(ladder);
        return *ladder;
    }
    // Turns a zero-based position on the ladder into its PassID; an index past the end throws.
    int Step(int product, std::size_t index) { return Ladder(product).passDatas.at(index)->PassID; }

    // Free, Paid and All differ just in the path they hand to this method. A reply that doesn't
    // parse fails the test and yields a default record.
    PassRewardReceiveResponse Claim(std::string_view path, int product, int passId) {
        ServerReply reply = Post(
            path,
            fmt::format(R"({{"player_uid":{},"shop_product_id":{},"pass_id":{}}})", player.playerUid, product, passId),
            player.bearer);
        std::string error;
        std::optional<PassRewardReceiveResponse> parsed =
            base::FromJson<PassRewardReceiveResponse>(reply.body, "reply", &error);
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(PassRewardReceiveResponse{});
    }
    PassRewardReceiveResponse Free(int product, int passId) {
        return Claim("api/v1/pass-free-reward-receive", product, passId);
    }
    PassRewardReceiveResponse Paid(int product, int passId) {
        return Claim("api/v1/pass-paid-reward-receive", product, passId);
    }
    PassRewardReceiveResponse All(int product, int passId) {
        return Claim("api/v1/pass-free-paid-reward-receive-all", product, passId);
    }

    void SetAttendance(int days) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore store(db);
        // The whole record is read, one field changed and the record put back, so the player's
        // other fields keep their values.
        PlayerInfo_ServerData record = *store.Player(player.playerUid);
        record.attendance_count = days;
        store.PutPlayer(record);
    }
    // Stores the purchase directly, without a shop request, so no price is paid and no reward
    // changes the gems that the tests compare.
    void Buy(int product) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore::Tables().shopProducts.Put(db, player.playerUid, {player.playerUid, product, 1, 1, 0, 0, false});
    }
    /// Today's play minutes as the daily play-time quest holds them.
    void SetPlayMinutes(double minutes) {
        // Zero stands for no such quest, which the check after the loop reports. That check leaves
        // just this helper, not the test that called it.
        int questId = 0;
        for (const QuestData& row : BuiltContent()->Tables().Get<QuestLocalChart>()->GetQuestDatas_List())
            if (row.QuestTypeNameEnum == QuestTypeNameEnum::Daily &&
                row.QuestSubTypeNameEnum == QuestSubTypeNameEnum::Playtime)
                questId = row.QuestID;
        ASSERT_NE(questId, 0);
        SqlDatabase db(folder.path / "server.db");
        // The row is valid until the next midnight of the server's clock, so minutes set today
        // stop counting once the clock passes it.
        PlayerStore::Tables().quests.Put(
            db, player.playerUid, {player.playerUid, questId, 1, 1, minutes, 0, clock->NextDayStart(clock->Now()), 0});
    }
    // Reads the balance from the store and not from a reply, so it shows what was really saved.
    double Gems() {
        SqlDatabase db(folder.path / "server.db");
        return PlayerStore(db).Amount(player.playerUid, kGem);
    }

    TestPlayer player;
};

TEST_F(PassPaths, FreeStepsGoInOrderOnceEachWhenReached) {
    // Two days reach the first two steps but not the third. The refusal of the second step just
    // below is therefore about order alone: the same claim succeeds once the first step is taken.
    SetAttendance(2);
    double before = Gems();
    EXPECT_NE(Free(kLoginPass, Step(kLoginPass, 1)).error_code, 0) << "the second step before the first";

    PassRewardReceiveResponse first = Free(kLoginPass, Step(kLoginPass, 0));
    ASSERT_EQ(first.error_code, 0) << first.error_message;
    ASSERT_EQ(first.pass_list.size(), 1u);
    // Each track reports the last step claimed on it, and 0 while nothing has been claimed.
    EXPECT_EQ(first.pass_list[0].rewarded_free_pass_id, Step(kLoginPass, 0));
    EXPECT_EQ(first.pass_list[0].rewarded_paid_pass_id, 0);
    EXPECT_EQ(first.pass_list[0].init_timestamp, 0) << "only the play-time pass has a period";
    ASSERT_EQ(first.currency_list.size(), 1u);
    // The reply carries the new balance, so the reward is added to what the player held before.
    EXPECT_EQ(first.currency_list[0].currency_amount,
              before + Ladder(kLoginPass).passDatas[0]->FreeRewardCountsList[0]);
    EXPECT_TRUE(first.knight.has_value());

    EXPECT_NE(Free(kLoginPass, Step(kLoginPass, 0)).error_code, 0) << "a step pays once";
    EXPECT_EQ(Free(kLoginPass, Step(kLoginPass, 1)).error_code, 0);
    EXPECT_NE(Free(kLoginPass, Step(kLoginPass, 2)).error_code, 0) << "three days not reached";

    // Ids that belong to no pass, or to another pass, change nothing.
    double now = Gems();
    // A real step id under the wrong product is refused too, so the product and the step must
    // belong together. The gem check afterwards shows that none of the three refusals paid.
    EXPECT_NE(Free(kLoginPass, Step(kPlaytimePass, 0)).error_code, 0);
    EXPECT_NE(Free(424242, 1).error_code, 0);
    EXPECT_NE(Free(kLoginPass, -5).error_code, 0);
    EXPECT_EQ(Gems(), now);
}

TEST_F(PassPaths, TheBoughtTrackOpensWithThePurchaseAndTheAdTrackByItsAd) {
    SetAttendance(1);
    // One day of attendance already reaches this step, so the missing purchase is the only thing
    // that refuses it.
    EXPECT_NE(Paid(kLoginPass, Step(kLoginPass, 0)).error_code, 0) << "not bought";
    Buy(kLoginPass);
    PassRewardReceiveResponse paid = Paid(kLoginPass, Step(kLoginPass, 0));
    ASSERT_EQ(paid.error_code, 0) << paid.error_message;
    EXPECT_EQ(paid.pass_list[0].rewarded_paid_pass_id, Step(kLoginPass, 0));
    EXPECT_EQ(paid.pass_list[0].rewarded_free_pass_id, 0) << "the tracks are claimed apart";

    SetPlayMinutes(10);
    // Nothing was bought for this pass: its second track needs no purchase, just the minutes.
    EXPECT_EQ(Paid(kPlaytimePass, Step(kPlaytimePass, 0)).error_code, 0);
}

TEST_F(PassPaths, PlayMinutesMayRunAheadAndTheDayStartsThePassOver) {
    const PassData& first = *Ladder(kPlaytimePass).passDatas[0];
    // The server accepts a claim up to six minutes early. With a goal of 10, 3 minutes would be
    // refused and 4 would pay.
    SetPlayMinutes(first.QuestCount - 7);
    EXPECT_NE(Free(kPlaytimePass, first.PassID).error_code, 0) << "seven minutes short";
    SetPlayMinutes(first.QuestCount - 6);
    PassRewardReceiveResponse claimed = Free(kPlaytimePass, first.PassID);
    ASSERT_EQ(claimed.error_code, 0) << claimed.error_message;
    // For this pass the timestamp is the next midnight, when its claims start over.
    EXPECT_EQ(claimed.pass_list[0].init_timestamp, clock->NextDayStart(clock->Now()));

    // After midnight yesterday's minutes count nothing, and a new day's first step pays again.
    clock->Advance(24 * 3600);
    EXPECT_NE(Free(kPlaytimePass, first.PassID).error_code, 0) << "yesterday's minutes";
    SetPlayMinutes(first.QuestCount);
    PassRewardReceiveResponse again = Free(kPlaytimePass, first.PassID);
    ASSERT_EQ(again.error_code, 0) << again.error_message;
    EXPECT_EQ(again.pass_list[0].rewarded_free_pass_id, first.PassID);
    EXPECT_EQ(again.pass_list[0].init_timestamp, clock->NextDayStart(clock->Now()));
}

TEST_F(PassPaths, ClaimAllPaysEveryReachedStepOfTheOpenTracksUpToTheNamedOne) {
    SetAttendance(3);
    // Claiming one free step first leaves the tracks uneven, so claim-all has to continue each
    // from its own position.
    ASSERT_EQ(Free(kLoginPass, Step(kLoginPass, 0)).error_code, 0);
    Buy(kLoginPass);
    double before = Gems();
    PassRewardReceiveResponse all = All(kLoginPass, Step(kLoginPass, 2));
    ASSERT_EQ(all.error_code, 0) << all.error_message;
    EXPECT_EQ(all.pass_list[0].rewarded_free_pass_id, Step(kLoginPass, 2));
    EXPECT_EQ(all.pass_list[0].rewarded_paid_pass_id, Step(kLoginPass, 2));
    double paid = 0;
    // Five payments are due: paid steps 0 to 2, and free steps 1 and 2, since free step 0 was paid
    // before the balance was taken.
    for (std::size_t i = 0; i < 3; ++i) paid += Ladder(kLoginPass).passDatas[i]->PaidRewardCountsList[0];
    for (std::size_t i = 1; i < 3; ++i) paid += Ladder(kLoginPass).passDatas[i]->FreeRewardCountsList[0];
    EXPECT_EQ(Gems(), before + paid);
    EXPECT_NE(All(kLoginPass, Step(kLoginPass, 2)).error_code, 0) << "nothing is left";

    // Without ad-free the ad track is claimed step by step after ads; claim-all pays its free track only.
    SetPlayMinutes(20);
    // The named step is a ceiling and not a demand: index 5 isn't reached with 20 minutes, so the
    // claim stops at index 1 and still succeeds.
    PassRewardReceiveResponse ad = All(kPlaytimePass, Step(kPlaytimePass, 5));
    ASSERT_EQ(ad.error_code, 0) << ad.error_message;
    EXPECT_EQ(ad.pass_list[0].rewarded_free_pass_id, Step(kPlaytimePass, 1)) << "reached steps only (with the lead)";
    EXPECT_EQ(ad.pass_list[0].rewarded_paid_pass_id, 0);

    // An ad-free player claims the ad track without ads, so claim-all pays it too.
    ASSERT_FALSE(BuiltContent()->Rules().Adfree_ShopProductID.empty());
    // Any product in the list makes a player ad-free, so the first will do. The check before it
    // matters because front() on an empty list is undefined.
    Buy(BuiltContent()->Rules().Adfree_ShopProductID.front());
    SetPlayMinutes(30);
    PassRewardReceiveResponse adFree = All(kPlaytimePass, Step(kPlaytimePass, 5));
    ASSERT_EQ(adFree.error_code, 0) << adFree.error_message;
    // It is still the same day, so the free track goes on from index 1 and pays just index 2,
    // while the ad track, untouched so far, pays indexes 0 to 2 at once.
    EXPECT_EQ(adFree.pass_list[0].rewarded_free_pass_id, Step(kPlaytimePass, 2));
    EXPECT_EQ(adFree.pass_list[0].rewarded_paid_pass_id, Step(kPlaytimePass, 2));
}

}  // namespace
}  // namespace server::test
