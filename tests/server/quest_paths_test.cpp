// Quests on the server: counting from the paths that do the deeds, only changed records in replies, claims
// of each kind, and periods that roll over at the day's (and the week's) end.

#include <fmt/format.h>

#include <map>

#include "base/json_record.h"
#include "net/records/account_records.h"
#include "net/records/growth_records.h"
#include "net/records/live_records.h"
#include "server/rules/account_rules.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// Each test acts through the server's own request paths and judges the quest records in the
// replies. SetUp makes a player who has already logged in once, Call posts with that player's
// current bearer and turns the reply into a typed record, and the named helpers (DrawTen, Proceed,
// Claim, Login) wrap one path each. Balances are written straight into the store and time moves
// only through MoveClock. Login replaces the bearer the other helpers send, so all of them share
// the one player member.
constexpr int kSwordTen = 112;
constexpr int kDailyLogin = 101, kDailyPlaytime = 102, kDailyMonsters = 103, kDailyGacha = 104;
constexpr int kDailyDone = 109, kRepeatPlaytime = 201, kWeeklyGacha = 402, kWeeklySpendGem = 404;
constexpr int kGuideFirst = 301, kGuideThird = 303;
constexpr double kDay = 86400;

// A repeated quest id keeps its last record. The result is read with operator[], which makes a
// default record for a missing id, so a test that must know a record was sent checks count()
// first.
std::map<int, QuestInfo_ServerData> ById(const std::vector<QuestInfo_ServerData>& list) {
    std::map<int, QuestInfo_ServerData> out;
    for (const QuestInfo_ServerData& q : list) out[q.quest_id] = q;
    return out;
}

class Quests : public ServerFixture {
protected:
    // NewPlayer ends with a login of its own, so a test that calls Login() is making the second
    // login of the day.
    void SetUp() override { player = NewPlayer(); }

    // A reply that does not parse marks the test failed but still returns a default record, so the
    // caller runs on. EXPECT is used because a gtest ASSERT cannot stand in a function that
    // returns a value.
    template <class Response>
    Response Call(std::string_view path, const std::string& body) {
        ServerReply reply = Post(path, body, player.bearer);
        std::string error;
        std::optional<Response> parsed = base::FromJson<Response>(reply.body, "reply", &error);
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(Response{});
    }
    // The gems are refilled before every draw, so the price of one draw cannot make the next fail.
    // One call counts as ten on the gacha quests.
    GachaEquipResponse DrawTen() {
        SetAmount(kFreeGem, 100000);
        return Call<GachaEquipResponse>("api/v1/gacha-equip", fmt::format(R"({{"player_uid":{},"gacha_cost_id":{}}})",
                                                                          player.playerUid, kSwordTen));
    }
    // The amount is added to the record's count, it does not replace it: 606 followed by 1 would
    // ask for 607.
    QuestProceedResponse Proceed(int questId, double add) {
        return Call<QuestProceedResponse>(
            "api/v1/quest-proceed",
            fmt::format(R"({{"player_uid":{},"char_uid":{},"quest_id":{},"quest_add_count":{}}})", player.playerUid,
                        player.charUid, questId, add));
    }
    QuestRewardResponse Claim(int questId) {
        return Call<QuestRewardResponse>(
            "api/v1/quest-reward", fmt::format(R"({{"player_uid":{},"char_uid":{},"quest_id":{}}})", player.playerUid,
                                               player.charUid, questId));
    }
    LoginResponse Login() {
        LoginResponse reply = Call<LoginResponse>(
            "api/v1/login", fmt::format(R"({{"player_uid":{},"refresh_token":""}})", player.playerUid));
        // Every later call reads the bearer from player, so the new session token has to be kept
        // here.
        player.bearer = reply.session_token;
        return reply;
    }
    // Writes over a second connection to the server's own file, which closes when the function
    // returns. The balance is set outright, whatever it was before.
    void SetAmount(int id, double amount) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore(db).SetAmount(player.playerUid, id, amount);
    }
    // Both now and the server's clock move: now is the base for the next step and for a reopened
    // server, so steps add up. 15 hours and then 3 days from Thursday 10:00 give Monday 01:00.
    void MoveClock(double seconds) {
        now += seconds;
        clock->Set(now);
    }

    TestPlayer player;
};

TEST_F(Quests, LoginSendsEveryPeriodicRecordWithItsPeriodEndAndCountsTheDay) {
    // The fixture's day is Thursday 2026-01-01 (UTC): the day ends at midnight, the week on Monday.
    std::map<int, QuestInfo_ServerData> quests = ById(Login().quest_list);
    // Stops here if a record is missing, since the lookups below would otherwise compare against
    // default records.
    ASSERT_TRUE(quests.count(kDailyLogin) && quests.count(kWeeklyGacha) && quests.count(kRepeatPlaytime));
    EXPECT_EQ(quests[kDailyLogin].quest_count, 1);
    EXPECT_EQ(quests[kDailyLogin].quest_daily_init_timestamp, 1767225600.0 + kDay);
    // Midnight at the start of Thursday plus four days is Monday 5 January, 00:00.
    EXPECT_EQ(quests[kWeeklyGacha].quest_daily_init_timestamp, 1767225600.0 + 4 * kDay);
    // A repeat quest has no period to end, so its timestamp stays 0.
    EXPECT_EQ(quests[kRepeatPlaytime].quest_daily_init_timestamp, 0);
    EXPECT_EQ(quests[kDailyLogin].quest_type, 1);
    // A second login the same day counts nothing more.
    EXPECT_EQ(ById(Login().quest_list)[kDailyLogin].quest_count, 1);
}

TEST_F(Quests, DeedsCountAndRepliesCarryOnlyWhatChanged) {
    Login();
    std::map<int, QuestInfo_ServerData> first = ById(DrawTen().quest_list);
    EXPECT_EQ(first[kDailyGacha].quest_count, 10);
    EXPECT_EQ(first[kWeeklyGacha].quest_count, 10);
    EXPECT_GT(first[kWeeklySpendGem].quest_count, 0);
    // The records the login changed went out again with this first list, and not with the next.
    EXPECT_TRUE(first.count(kDailyLogin));
    // Both draws fall on the same day, so the count goes from 10 to 20, while records this draw
    // did not touch stay out of the list.
    std::map<int, QuestInfo_ServerData> second = ById(DrawTen().quest_list);
    EXPECT_EQ(second[kDailyGacha].quest_count, 20);
    EXPECT_FALSE(second.count(kDailyLogin));
    EXPECT_FALSE(second.count(kDailyMonsters));
}

TEST_F(Quests, DailyClaimPaysOnceAndCountsTowardsTheDailyTally) {
    Login();
    // Before the draw the goal is not met, and the claim is refused with the same code as a claim
    // already paid.
    EXPECT_EQ(Claim(kDailyGacha).error_code, static_cast<int>(ErrorCode::NothingToClaim));
    DrawTen();
    QuestRewardResponse reply = Claim(kDailyGacha);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    ASSERT_EQ(reply.pick_reward_list.size(), 1u);
    EXPECT_EQ(reply.pick_reward_list[0].item_count, 50);
    std::map<int, QuestInfo_ServerData> quests = ById(reply.quest_list);
    EXPECT_GT(quests[kDailyGacha].quest_daily_reward_timestamp, 0);
    // The claim is itself a deed: it moves the daily tally by one, and that record travels in the
    // same reply.
    EXPECT_EQ(quests[kDailyDone].quest_count, 1);
    EXPECT_EQ(Claim(kDailyGacha).error_code, static_cast<int>(ErrorCode::NothingToClaim));
}

TEST_F(Quests, RepeatClaimPaysForEveryWholeGoalAndKeepsTheRest) {
    // Goal 30 minutes, 20 gems a time: 70 minutes pay twice and leave 10.
    Proceed(kRepeatPlaytime, 70);
    QuestRewardResponse reply = Claim(kRepeatPlaytime);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    ASSERT_EQ(reply.pick_reward_list.size(), 1u);
    EXPECT_EQ(reply.pick_reward_list[0].item_count, 40);
    QuestInfo_ServerData record = ById(reply.quest_list)[kRepeatPlaytime];
    EXPECT_EQ(record.quest_count, 10);
    // The minutes already paid for are kept apart: two goals of 30 make 60, and 60 + 10 is the 70
    // reported. The 10 left are short of a goal, so the next claim is refused.
    EXPECT_EQ(record.quest_except_count, 60);
    EXPECT_EQ(Claim(kRepeatPlaytime).error_code, static_cast<int>(ErrorCode::NothingToClaim));
}

TEST_F(Quests, ProceedTakesOnlyPlayMinutesAndGuideProgressWithinBounds) {
    // 10:00 in the morning: the day has held 600 minutes, and the client may run 6 ahead.
    struct Case {
        int quest;
        double add;
        int error;
    };
    // The order of the cases matters. 606 uses up the whole allowance of 600 + 6, so one more
    // minute is refused. The repeat quest refuses zero, negative amounts and 2000, which is beyond
    // 606. Monsters are counted by the server and cannot be reported, while guide progress is
    // still taken after the play minutes have run out.
    for (const Case& c : {Case{kDailyPlaytime, 606, 0}, Case{kDailyPlaytime, 1, 1301}, Case{kRepeatPlaytime, 0, 1301},
                          Case{kRepeatPlaytime, -5, 1301}, Case{kRepeatPlaytime, 2000, 1301},
                          Case{kDailyMonsters, 5, 1301}, Case{999, 1, 1301}, Case{kGuideFirst, 5, 0}}) {
        EXPECT_EQ(Proceed(c.quest, c.add).error_code, c.error) << c.quest << " + " << c.add;
    }
}

TEST_F(Quests, GuideStepsAreClaimedInOrderAndRecordTheLastOne) {
    Proceed(kGuideThird, 10);
    // BadValue and not NothingToClaim: the step is refused for its place in the order, because the
    // earlier steps are unclaimed.
    EXPECT_EQ(Claim(kGuideThird).error_code, static_cast<int>(ErrorCode::BadValue));
    Proceed(kGuideFirst, 5);
    QuestRewardResponse reply = Claim(kGuideFirst);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    ASSERT_TRUE(reply.player);
    EXPECT_EQ(reply.player->guide_last_complete_sequence, 1);
    EXPECT_EQ(Claim(kGuideFirst).error_code, static_cast<int>(ErrorCode::NothingToClaim));
    // A late report for a claimed step changes nothing.
    EXPECT_TRUE(Proceed(kGuideFirst, 3).quest_list.empty());
}

TEST_F(Quests, DailyRecordsRollAtMidnightAndWeeklyOnesOnlyAtTheirWeeksEnd) {
    Login();
    DrawTen();
    // The claim sets the reward timestamp, so the zero expected on Friday shows that the roll
    // cleared it.
    Claim(kDailyGacha);
    MoveClock(15 * 3600);  // Friday, 01:00
    std::map<int, QuestInfo_ServerData> friday = ById(Login().quest_list);
    EXPECT_EQ(friday[kDailyGacha].quest_count, 0);
    EXPECT_EQ(friday[kDailyGacha].quest_daily_reward_timestamp, 0);
    // The roll comes before the count: Friday's login starts again from 0 and gives 1, not 2.
    EXPECT_EQ(friday[kDailyLogin].quest_count, 1);
    EXPECT_EQ(friday[kWeeklyGacha].quest_count, 10);
    MoveClock(3 * kDay);  // Monday, 01:00
    std::map<int, QuestInfo_ServerData> monday = ById(Login().quest_list);
    EXPECT_EQ(monday[kWeeklyGacha].quest_count, 0);
    // Eleven days after Thursday 1 January is Monday 12 January, the end of the week that has just
    // begun.
    EXPECT_EQ(monday[kWeeklyGacha].quest_daily_init_timestamp, 1767225600.0 + 11 * kDay);
}

}  // namespace
}  // namespace server::test
