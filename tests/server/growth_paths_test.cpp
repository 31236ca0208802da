// The knight's growth through the server: training and enhance priced level by level, the enhance
// reset's refund, promotion and the ability reroll, and every refusal leaving the state as it was.

#include <fmt/format.h>

#include "base/json_record.h"
#include "data/charts/chart_tables.h"
#include "net/records/account_records.h"
#include "net/records/growth_records.h"
#include "player/rules/growth_prices.h"
#include "player/rules/stat_rules.h"
#include "server/core/sql_database.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// Wallet ids by what they pay for: kLp for enhance levels, kGold for training, kStone for
// promotions and ability rerolls.
constexpr int kLp = 102;
constexpr int kGold = 202;
constexpr int kStone = 301;

// Parses a reply into the record the caller names. A body that doesn't parse fails the test but
// returns a default T, so the caller goes on; tests that dereference optional parts check
// error_code first in most places.
template <class T>
T Read(const ServerReply& reply) {
    std::string error;
    std::optional<T> record = base::FromJson<T>(reply.body, "reply", &error);
    EXPECT_TRUE(record) << error;
    return record ? *record : T{};
}

// Gives -1 for a stat that isn't in the list, so a missing stat fails the comparison instead of
// passing for a zero.
double StatOf(const std::vector<KnightStatInfo_ServerData>& stats, int statId) {
    for (const KnightStatInfo_ServerData& stat : stats)
        if (stat.stat_id == statId) return stat.stat_value;
    return -1;
}

class GrowthPaths : public ServerFixture {
protected:
    // The cheats flag is set before Open() and the player made after it. SetAmount depends on the
    // cheat path being answered.
    GrowthPaths() {
        cheats = true;
        Open();
        player = NewPlayer();
    }

    /// A request body with the player's uids in front of `fields`.
    std::string Body(std::string_view fields) const {
        // The comma is added only when there are fields, so an empty argument still gives valid
        // JSON holding just the two uids.
        return fmt::format(R"({{"player_uid":{},"char_uid":{}{}{}}})", player.playerUid, player.charUid,
                           fields.empty() ? "" : ",", fields);
    }
    ServerReply Ask(std::string_view path, std::string_view fields) { return Post(path, Body(fields), player.bearer); }

    // Sets the wallet through the server's own cheat request. A failed ASSERT here leaves only
    // this helper, not the test that called it, though the test is still marked as failed.
    void SetAmount(int itemId, double amount) {
        ServerReply reply =
            Ask("cheat/v1/cheat-currency-set", fmt::format(R"("currency_id":{},"currency_amount":{})", itemId, amount));
        ASSERT_EQ(Read<ResponseEnvelope>(reply).error_code, 0) << reply.body;
    }

    /// Everything a refusal must leave alone: the knight's lists and the wallet.
    std::string State() { return Ask("api/v1/knight-get-all", "").body + Ask("api/v1/player-get-all", "").body; }

    // Expected prices and stats are worked out from these chart tables, so most checks follow the
    // chart instead of repeating its numbers.
    const ChartTables& Charts() { return BuiltContent()->Tables(); }

    TestPlayer player;
};

TEST_F(GrowthPaths, TrainingAThousandLevelsCostsTheirSumAndRaisesTheStat) {
    // Large enough for 3500 levels, yet below 2^53, so a double still holds whole amounts exactly
    // and the balances can be compared with ==.
    SetAmount(kGold, 1e12);
    const CharTrainingData* atk = Charts().Get<CharTrainingLocalChart>()->GetPlayerTrainingData(1);
    const CharStatData* stat = Charts().Get<CharStatLocalChart>()->GetPlayerStatData(atk->StatID);
    ASSERT_TRUE(atk && stat);
    // The default upgrade cost is 100 percent, a factor of 1.
    double first = TrainingTotalPrice(atk, 0, 1000, 1.0);
    // The arguments are the level to start from and the number of levels to buy, not the level to
    // reach: 1000 + 2500 = 3500.
    double second = TrainingTotalPrice(atk, 1000, 2500, 1.0);
    auto trained =
        Read<KnightTrainingResponse>(Ask("api/v1/knight-training", R"("training_id":1,"training_count":1000)"));
    ASSERT_EQ(trained.error_code, 0);
    EXPECT_EQ(trained.knight_training->training_level, 1000);
    // The stat grows in a straight line from its default, by StatValue for each level, while the
    // price depends on the level it starts from.
    EXPECT_EQ(trained.knight_stat->stat_value, stat->StatDefValue + 1000 * atk->StatValue);
    EXPECT_EQ(trained.currency->currency_id, kGold);
    EXPECT_EQ(trained.currency->currency_amount, 1e12 - first);
    trained = Read<KnightTrainingResponse>(Ask("api/v1/knight-training", R"("training_id":1,"training_count":2500)"));
    EXPECT_EQ(trained.knight_training->training_level, 3500);
    EXPECT_EQ(trained.currency->currency_amount, 1e12 - first - second);
    // The same totals after a reload of the knight, as login would send them.
    auto knight = Read<KnightGetAllResponse>(Ask("api/v1/knight-get-all", ""));
    EXPECT_EQ(StatOf(knight.knight_stat_list, atk->StatID), stat->StatDefValue + 3500 * atk->StatValue);
    ASSERT_EQ(knight.knight_training_list.size(), 1u);
    EXPECT_EQ(knight.knight_training_list[0].training_level, 3500);
}

TEST_F(GrowthPaths, AnUnrecordedUpgradeCostStandsAtItsDefaultNotAtZero) {
    // A knight made before the chart knew the stat has no record of it; its training must not be free.
    const CharStatData* cost = Charts().Get<CharStatLocalChart>()->GetPlayerStatData(StatType::UpgradeCost);
    ASSERT_TRUE(cost);
    {
        SqlDatabase db(folder.path / "server.db");
        // Removes the row behind the server's back, which puts the knight in the state of one that
        // has no record of the stat.
        db.Execute("DELETE FROM knight_stats WHERE char_uid = ? AND stat_id = ?",
                   {std::int64_t{player.charUid}, std::int64_t{cost->CharStatID}});
    }
    const CharTrainingData* atk = Charts().Get<CharTrainingLocalChart>()->GetPlayerTrainingData(1);
    // The lambda answers with the chart default for whichever stat is asked, so Factor gives the
    // multiplier the server must reach without a stored row.
    double price = TrainingTotalPrice(
        atk, 0, 10, StatOutputs::Factor([&](StatType) { return cost->StatDefValue; }, StatType::UpgradeCost));
    // With a price of 0 the final check would hold even for free training, so this has to come
    // first.
    ASSERT_GT(price, 0);
    // Exactly the price of ten levels: a dearer charge would be refused and a cheaper one would
    // leave gold over. The shortest decimal form that fmt writes reads back as the same double, so
    // no rounding creeps in.
    SetAmount(kGold, price);
    auto trained =
        Read<KnightTrainingResponse>(Ask("api/v1/knight-training", R"("training_id":1,"training_count":10)"));
    ASSERT_EQ(trained.error_code, 0) << trained.error_message;
    EXPECT_EQ(trained.currency->currency_amount, 0);
}

TEST_F(GrowthPaths, BadRequestsAreRefusedAndChangeNothing) {
    // Small amounts on purpose, each just short of one case below, and no gold at all.
    SetAmount(kLp, 3);
    SetAmount(kStone, 30);
    struct Case {
        const char* path;
        std::string fields;
        int code;
    };
    // 1201 means the wallet can't pay, 1301 that the request itself isn't allowed. The order of
    // the checks shows here: 10001 training levels with no gold give 1301, so the level limit is
    // tested before the price. The same goes for 26 enhance levels with 3 LP.
    const Case cases[] = {
        {"api/v1/knight-training", R"("training_id":1,"training_count":5)", 1201},      // no gold
        {"api/v1/knight-training", R"("training_id":3,"training_count":1)", 1301},      // needs a promotion
        {"api/v1/knight-training", R"("training_id":1,"training_count":10001)", 1301},  // over the maximum
        {"api/v1/knight-training", R"("training_id":1,"training_count":0)", 1301},
        {"api/v1/knight-training", R"("training_id":1,"training_count":-4)", 1301},
        {"api/v1/knight-training", R"("training_id":1,"training_count":2147483647)", 1301},
        {"api/v1/knight-training", R"("training_id":999,"training_count":1)", 1301},
        {"api/v1/knight-enhance", R"("enhance_id":3,"enhance_count":2)", 1201},   // 4 LP of 3
        {"api/v1/knight-enhance", R"("enhance_id":1,"enhance_count":26)", 1301},  // over the maximum
        {"api/v1/knight-enhance", R"("enhance_id":1,"enhance_count":0)", 1301},
        {"api/v1/knight-enhance", R"("enhance_id":1,"enhance_count":-1)", 1301},
        {"api/v1/knight-enhance", R"("enhance_id":0,"enhance_count":1)", 1301},
        {"api/v1/knight-enhance-init", "", 1301},               // nothing to reset
        {"api/v1/knight-promo", R"("char_promo_id":2)", 1301},  // skips a step
        {"api/v1/knight-promo", R"("char_promo_id":1)", 1201},  // 50 stones of 30
        {"api/v1/knight-promo", R"("char_promo_id":77)", 1301},
        {"api/v1/knight-promo-ability-deck-choice", R"("promo_ability_deck_id":0)", 1301},
        {"api/v1/knight-promo-ability-deck-choice", R"("promo_ability_deck_id":4)", 1301},
        {"api/v1/knight-promo-ability-gacha",  // no open slot yet
         R"("promo_ability_deck_id":1,"promo_ability_slot_id_list":[1],"lock_slot_id_list":[])", 1301},
    };
    std::string before = State();
    // The cases share one player and one wallet, so each relies on the earlier ones having changed
    // nothing.
    for (const Case& c : cases) {
        ServerReply reply = Ask(c.path, c.fields);
        EXPECT_EQ(reply.status, 200) << c.path << " " << c.fields;
        auto envelope = Read<ResponseEnvelope>(reply);
        EXPECT_EQ(envelope.error_code, c.code) << c.path << " " << c.fields;
        EXPECT_FALSE(envelope.error_message.empty()) << c.path << " " << c.fields;
        // Searches the raw text, since a parsed envelope would not reveal extra fields next to it.
        EXPECT_EQ(reply.body.find("knight_stat"), std::string::npos) << "a refusal holds only the envelope";
    }
    // Compares the two reply bodies character by character, which also catches changes in fields
    // that no single case looks at.
    EXPECT_EQ(State(), before);
}

TEST_F(GrowthPaths, EnhanceResetGivesBackEveryPointAndTheDefaults) {
    SetAmount(kLp, 20);
    const CharEnhanceLocalChart* chart = Charts().Get<CharEnhanceLocalChart>();
    const CharEnhanceData* move = chart->GetPlayerEnhanceData(1);
    const CharEnhanceData* basic = chart->GetPlayerEnhanceData(3);
    double moveDefault = Charts().Get<CharStatLocalChart>()->GetPlayerStatData(move->StatID)->StatDefValue;
    auto moved = Read<KnightEnhanceResponse>(Ask("api/v1/knight-enhance", R"("enhance_id":1,"enhance_count":4)"));
    ASSERT_EQ(moved.error_code, 0);
    EXPECT_EQ(moved.knight_enhance->enhance_level, 4);
    // Compared with a small tolerance, because a step that isn't a whole number can round
    // differently when added up.
    EXPECT_DOUBLE_EQ(moved.knight_stat->stat_value, moveDefault + 4 * move->StatValue);
    EXPECT_EQ(moved.item->item_id, kLp);
    EXPECT_EQ(moved.item->item_count, 20 - EnhanceTotalPrice(move, 4));
    auto damage = Read<KnightEnhanceResponse>(Ask("api/v1/knight-enhance", R"("enhance_id":3,"enhance_count":5)"));
    // The second purchase is taken from what the first one left, so both prices are subtracted
    // from the 20.
    EXPECT_EQ(damage.item->item_count, 20 - EnhanceTotalPrice(move, 4) - EnhanceTotalPrice(basic, 5));

    auto reset = Read<KnightEnhanceInitResponse>(Ask("api/v1/knight-enhance-init", ""));
    ASSERT_EQ(reset.error_code, 0);
    // The refund is the full sum of both prices, with nothing held back.
    EXPECT_EQ(reset.refund_level_point, EnhanceTotalPrice(move, 4) + EnhanceTotalPrice(basic, 5));
    // Lines that were reset are still listed, at level 0, so a client can overwrite its old levels
    // from the reply.
    ASSERT_EQ(reset.knight_enhance_list.size(), 2u);
    for (const KnightEnhanceInfo_ServerData& line : reset.knight_enhance_list) EXPECT_EQ(line.enhance_level, 0);
    EXPECT_EQ(StatOf(reset.knight_stat_list, move->StatID), moveDefault);
    EXPECT_EQ(reset.knight_stat_list.size(), 2u) << "only the stats that changed";
    auto wallet = Read<PlayerGetAllResponse>(Ask("api/v1/player-get-all", ""));
    bool found = false;
    // True only if the LP entry exists and holds the full 20 from the start; a missing entry
    // leaves found false.
    for (const PlayerCurrencyInfo_ServerData& entry : wallet.currency_list)
        if (entry.currency_id == kLp) found = entry.currency_amount == 20;
    EXPECT_TRUE(found) << "the wallet holds every point again";
}

TEST_F(GrowthPaths, PromotionAddsItsStatsAndOpensAbilitySlotsToReroll) {
    // Pays for both promotions and the reroll: 1000 - 50 = 950, then 850 after the second step,
    // then 830.
    SetAmount(kStone, 1000);
    const CharTrainingData* atk = Charts().Get<CharTrainingLocalChart>()->GetPlayerTrainingData(1);
    double atkDefault = Charts().Get<CharStatLocalChart>()->GetPlayerStatData(atk->StatID)->StatDefValue;
    auto promo = Read<KnightPromoResponse>(Ask("api/v1/knight-promo", R"("char_promo_id":1)"));
    ASSERT_EQ(promo.error_code, 0);
    EXPECT_EQ(promo.knight->char_promo_id, 1);
    // The 25 comes on top of the default, and the next step's 100 is added to it, so the knight
    // stands at default + 125 after two steps.
    EXPECT_EQ(StatOf(promo.knight_stat_list, atk->StatID), atkDefault + 25);
    ASSERT_EQ(promo.item_list.size(), 1u);
    EXPECT_EQ(promo.item_list[0].item_count, 950);
    promo = Read<KnightPromoResponse>(Ask("api/v1/knight-promo", R"("char_promo_id":2)"));
    EXPECT_EQ(StatOf(promo.knight_stat_list, atk->StatID), atkDefault + 25 + 100) << "each step reached adds its own";
    // The second training line opens with the first step.
    EXPECT_EQ(Read<ResponseEnvelope>(Ask("api/v1/knight-training", R"("training_id":3,"training_count":1)")).error_code,
              1201);

    // Two slots are open; the lists must split them, and the price goes by the number locked.
    std::string before = State();
    // Refused in turn: slot 2 is in neither list, slot 3 isn't open, slot 1 is named twice, slot 1
    // is in both lists, and no slot is left to roll. A valid request names each open slot exactly
    // once and rolls at least one.
    for (const char* lists : {R"("promo_ability_slot_id_list":[1],"lock_slot_id_list":[])",
                              R"("promo_ability_slot_id_list":[1,3],"lock_slot_id_list":[2])",
                              R"("promo_ability_slot_id_list":[1,1],"lock_slot_id_list":[2])",
                              R"("promo_ability_slot_id_list":[1],"lock_slot_id_list":[1,2])",
                              R"("promo_ability_slot_id_list":[],"lock_slot_id_list":[1,2])"}) {
        auto refused = Read<ResponseEnvelope>(
            Ask("api/v1/knight-promo-ability-gacha", fmt::format(R"("promo_ability_deck_id":1,{})", lists)));
        // The wallet still holds 850 stones, so 1301 here is about the lists and not about the
        // price.
        EXPECT_EQ(refused.error_code, 1301) << lists;
    }
    EXPECT_EQ(State(), before);
    auto rolled = Read<KnightPromoAbilityGachaResponse>(
        Ask("api/v1/knight-promo-ability-gacha",
            R"("promo_ability_deck_id":2,"promo_ability_slot_id_list":[2],"lock_slot_id_list":[1])"));
    ASSERT_EQ(rolled.error_code, 0);
    ASSERT_EQ(rolled.item_list.size(), 1u);
    EXPECT_EQ(rolled.item_list[0].item_count, 850 - 20) << "one slot locked: the second price row";
    // The reply holds the locked slot as well as the rolled one, with slot 1 ahead of slot 2.
    ASSERT_EQ(rolled.knight_promo_ability_list.size(), 2u);
    const PromoAbilityInfo_ServerData& kept = rolled.knight_promo_ability_list[0];
    const PromoAbilityInfo_ServerData& drawn = rolled.knight_promo_ability_list[1];
    EXPECT_TRUE(kept.is_lock);
    EXPECT_EQ(drawn.promo_ability_slot_id, 2);
    EXPECT_EQ(drawn.promo_ability_deck_id, 2);
    EXPECT_FALSE(drawn.is_lock);
    // One chart row has to match the stat, the rarity and the value range together. A stat from
    // one row with a value from another would not pass, and the |= keeps a match found earlier in
    // the loop.
    bool inRange = false;
    for (const CharPromoAbilityStatData& row :
         Charts().Get<CharPromoAbilityStatLocalChart>()->GetCharPromoAbilityStatData_List())
        inRange |= row.StatID == drawn.stat_id && row.CharPromoAbilityRarity == drawn.promo_ability_rarity &&
                   drawn.stat_value >= row.StatMinValue && drawn.stat_value <= row.StatMaxValue;
    EXPECT_TRUE(inRange) << "a whole row of the ability chart";
    // Asked again from the server to show that both slots were stored, not just returned by the
    // roll.
    auto knight = Read<KnightGetAllResponse>(Ask("api/v1/knight-get-all", ""));
    EXPECT_EQ(knight.knight_promo_ability_list.size(), 2u);

    // Rolling in deck 2 doesn't need it to be the chosen deck; the choice is a separate request,
    // made here afterwards.
    auto chosen = Read<KnightPromoAbilityDeckChoiceResponse>(
        Ask("api/v1/knight-promo-ability-deck-choice", R"("promo_ability_deck_id":2)"));
    ASSERT_EQ(chosen.error_code, 0);
    EXPECT_EQ(chosen.knight->promo_ability_deck_id, 2);
}

}  // namespace
}  // namespace server::test
