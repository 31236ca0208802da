// The cheat paths: served only while cheats are on, bounded amounts of known items, and experience that
// climbs levels with their rewards and opened slots.

#include <fmt/format.h>

#include "base/json_record.h"
#include "data/charts/chart_tables.h"
#include "net/records/live_records.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// Ids as the charts number them: kLp is the item that gained levels pay out, kGold the currency
// that the refused cheat asks for. The request texts further down write 202 by hand, so a change
// here does not reach them.
constexpr int kLp = 102;
constexpr int kGold = 202;

// Parses a reply as the record the test expects. A failed parse is reported with its reason and
// gives an empty record, so the checks that follow still run.
template <class T>
T Read(const ServerReply& reply) {
    std::string error;
    std::optional<T> record = base::FromJson<T>(reply.body, "reply", &error);
    EXPECT_TRUE(record) << error;
    return record ? *record : T{};
}

using CheatPaths = ServerFixture;

// With cheats off, both cheat calls answer 1401 although the uid, the bearer and the fields belong
// to a real player. The is_cheat flag in the body changes nothing.
TEST_F(CheatPaths, AreRefusedWhileCheatsAreOffWhateverTheRequestSays) {
    TestPlayer player = NewPlayer();
    std::string body = fmt::format(R"({{"player_uid":{},"currency_id":{},"currency_amount":5,"is_cheat":true}})",
                                   player.playerUid, kGold);
    EXPECT_EQ(Read<ResponseEnvelope>(Post("cheat/v1/cheat-currency-set", body, player.bearer)).error_code, 1401);
    std::string exp = fmt::format(R"({{"player_uid":{},"char_uid":{},"add_exp":500,"is_cheat":true}})",
                                  player.playerUid, player.charUid);
    EXPECT_EQ(Read<ResponseEnvelope>(Post("cheat/v1/cheat-knight-exp-add", exp, player.bearer)).error_code, 1401);
    // Nor does the flag on a growth request pay anything.
    std::string train =
        fmt::format(R"({{"player_uid":{},"char_uid":{},"training_id":1,"training_count":1,"is_cheat":true}})",
                    player.playerUid, player.charUid);
    // This path is served with cheats off too, so the code is a refusal of its own, 1201, and not
    // the 1401 of the cheat calls.
    EXPECT_EQ(Read<ResponseEnvelope>(Post("api/v1/knight-training", train, player.bearer)).error_code, 1201);
}

class CheatsOn : public ServerFixture {
protected:
    // The flag has to be set before Open, and the player can be made only once the server is open.
    CheatsOn() {
        cheats = true;
        Open();
        player = NewPlayer();
    }
    // Pastes the fields after the two ids as raw JSON members. There must be at least one, or the
    // comma before them would break the body; this is why the plain reads below send a dummy "x".
    ServerReply Ask(std::string_view path, std::string_view fields) {
        return Post(path,
                    fmt::format(R"({{"player_uid":{},"char_uid":{},{}}})", player.playerUid, player.charUid, fields),
                    player.bearer);
    }
    TestPlayer player;
};

TEST_F(CheatsOn, SetAmountsOfKnownItemsWithinBounds) {
    auto set = Read<CheatCurrencySetResponse>(
        Ask("cheat/v1/cheat-currency-set", R"("currency_id":202,"currency_amount":12345)"));
    ASSERT_EQ(set.error_code, 0);
    ASSERT_EQ(set.currency_list.size(), 1u);
    EXPECT_EQ(set.currency_list[0].currency_amount, 12345);
    auto item = Read<CheatItemSetResponse>(Ask("cheat/v1/cheat-item-set", R"("item_id":301,"item_count":0)"));
    ASSERT_EQ(item.error_code, 0);
    ASSERT_EQ(item.item_list.size(), 1u);
    EXPECT_EQ(item.item_list[0].item_count, 0) << "a zero is reported too";

    // The whole reply is kept as text and compared again after the refusals, so a change in
    // anything it reports would show.
    std::string before = Ask("api/v1/player-get-all", R"("x":0)").body;
    for (auto [path, fields] : std::initializer_list<std::pair<const char*, const char*>>{
             {"cheat/v1/cheat-currency-set", R"("currency_id":202,"currency_amount":-1)"},
             {"cheat/v1/cheat-currency-set", R"("currency_id":202,"currency_amount":1e300)"},
             {"cheat/v1/cheat-currency-set", R"("currency_id":987654,"currency_amount":1)"},
             {"cheat/v1/cheat-item-set", R"("item_id":301,"item_count":2.5)"},
             {"cheat/v1/cheat-item-set", R"("item_id":0,"item_count":1)"},
             {"cheat/v1/cheat-knight-exp-add", R"("add_exp":0)"},
             {"cheat/v1/cheat-knight-exp-add", R"("add_exp":-50)"},
             {"cheat/v1/cheat-knight-exp-add", R"("add_exp":1e300)"}}) {
        // Negative, huge, fractional, zero and unknown values all get the one code. Zero is
        // refused as an id and as added experience, though it was accepted above as an item count.
        EXPECT_EQ(Read<ResponseEnvelope>(Ask(path, fields)).error_code, 1301) << path << " " << fields;
    }
    EXPECT_EQ(Ask("api/v1/player-get-all", R"("x":0)").body, before);
}

TEST_F(CheatsOn, ExperienceClimbsLevelsPaysTheirPointsAndOpensSlots) {
    const CharLvLocalChart* levels = BuiltContent()->Tables().Get<CharLvLocalChart>();
    const SkillSlotLocalChart* skillSlots = BuiltContent()->Tables().Get<SkillSlotLocalChart>();
    const AllySlotLocalChart* allySlots = BuiltContent()->Tables().Get<AllySlotLocalChart>();
    ASSERT_TRUE(levels && skillSlots && allySlots);
    // Just enough for level 30, in two parts that split a level.
    double toThirty = levels->GetLevelData(29)->AccumulatedExp;
    // The sum starts at 2 because a player begins on level 1 and is paid for the levels climbed.
    double points = 0;
    for (int level = 2; level <= 30; ++level) points += levels->GetLevelData(level)->RewardItemCount;
    auto first = Read<CheatIKnightExpAddResponse>(
        Ask("cheat/v1/cheat-knight-exp-add", fmt::format(R"("add_exp":{})", toThirty - 1)));
    ASSERT_EQ(first.error_code, 0);
    // AccumulatedExp of level 29 is the total at which level 30 begins, so one point less leaves
    // the knight on 29.
    EXPECT_EQ(first.knight->char_level, 29);
    auto second = Read<CheatIKnightExpAddResponse>(Ask("cheat/v1/cheat-knight-exp-add", R"("add_exp":1)"));
    ASSERT_EQ(second.error_code, 0);
    EXPECT_EQ(second.knight->char_level, 30);
    EXPECT_EQ(second.knight->char_exp, toThirty) << "a lifetime total";
    ASSERT_EQ(second.item_list.size(), 1u);
    EXPECT_EQ(second.item_list[0].item_id, kLp);
    // The second request gained one level, yet the count equals the rewards of levels 2 to 30. The
    // list therefore gives the amount now held, not what this request paid.
    EXPECT_EQ(second.item_list[0].item_count, points);
    // The first slot is open whatever the chart says, so a chart count of 0 still means 1.
    EXPECT_EQ(second.knight->open_skill_slot_id, std::max(1, skillSlots->CheckSlotCount(30)));
    EXPECT_EQ(second.knight->open_ally_slot_id, std::max(1, allySlots->CheckSlotCount(30)));
    EXPECT_GT(second.knight->open_skill_slot_id, 1) << "the chart opens slots below level 30";

    // At the top level, more experience raises the total but no level.
    auto top = Read<CheatIKnightExpAddResponse>(Ask("cheat/v1/cheat-knight-exp-add", R"("add_exp":1e15)"));
    ASSERT_EQ(top.error_code, 0);
    // The amount of 1e15 is accepted where 1e300 was refused. It climbs the remaining levels in
    // one request and stops at the chart's last one.
    EXPECT_EQ(top.knight->char_level, levels->MaxLevel());
}

}  // namespace
}  // namespace server::test
