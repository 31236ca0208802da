// Equipment paths: wearing is harmless when repeated, combining and enhancing pay exactly their price,
// first rewards pay once, and every refusal leaves the collection and the wallet as they were.

#include <fmt/format.h>

#include "base/json_record.h"
#include "data/charts/chart_tables.h"
#include "data/charts/equip_enhance_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/equip_set_local_chart.h"
#include "net/records/growth_records.h"
#include "player/rules/collection_rules.h"
#include "server/rules/account_rules.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// kSword combines into kSwordTwo and that into kSwordThree. A new player already holds kSword,
// which the enhance and first-reward tests use without calling Own; kArmor serves as the unowned
// piece in the refusals, and kStone is a balance ExpectRefused watches.
constexpr int kSword = 1110, kSwordTwo = 1120, kSwordThree = 1130, kArmor = 4110, kStone = 302;

// Tests put the collection and wallet into a state directly, act through a request, then read the
// store again. The helpers reopen the database each time, so what they read is what the server
// saved.
class EquipPaths : public ServerFixture {
protected:
    void SetUp() override { player = NewPlayer(); }

    // Replaces the stored entry for that id, so a second call sets count and level afresh instead
    // of adding copies. The set test uses this to lower one member's level and raise it again.
    void Own(int equipId, int count, int level = 1) {
        SqlDatabase db(folder.path / "server.db");
        // The values are given by position, so their order has to match the record's fields; the
        // zeros leave the remaining ones unset.
        EquipDataInfo_ServerData entry{player.playerUid, equipId, count, 0, level, 0};
        PlayerStore::Tables().equips.Put(db, player.playerUid, entry);
    }
    void SetAmount(int itemId, double amount) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore(db).SetAmount(player.playerUid, itemId, amount);
    }
    double Amount(int itemId) {
        SqlDatabase db(folder.path / "server.db");
        return PlayerStore(db).Amount(player.playerUid, itemId);
    }
    // Entries at count 0 are kept in the map, so a test can tell an emptied piece from one never
    // owned.
    std::map<int, EquipDataInfo_ServerData> Collection() {
        SqlDatabase db(folder.path / "server.db");
        std::map<int, EquipDataInfo_ServerData> byId;
        for (const auto& e : PlayerStore::Tables().equips.Select(db, player.playerUid)) byId[e.equip_id] = e;
        return byId;
    }
    // Checks only that the reply parses. The error code is left to the caller, which must assert
    // it before trusting the lists. The comma after player_uid is fixed, so `fields` may not be
    // empty, and char_uid goes in there when a path needs it.
    template <class Response>
    Response Send(std::string_view path, const std::string& fields) {
        ServerReply reply =
            Post(path, fmt::format(R"({{"player_uid":{},{}}})", player.playerUid, fields), player.bearer);
        std::string error;
        std::optional<Response> parsed = base::FromJson<Response>(reply.body, "reply", &error);
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(Response{});
    }
    // Takes one picture of the collection and wallet, sends every body, then compares once. The
    // code only has to be nonzero, so this does not tell one kind of refusal from another, and a
    // body that fails for the wrong reason still passes; callers therefore rule out other reasons
    // first.
    void ExpectRefused(std::string_view path, const std::vector<std::string>& bodies) {
        auto before = Collection();
        double stones = Amount(kStone), gems = Amount(kFreeGem);
        for (const std::string& fields : bodies) {
            base::JsonValue body =
                Body(Post(path, fmt::format(R"({{"player_uid":{},{}}})", player.playerUid, fields), player.bearer));
            EXPECT_NE(Int(body, "error_code"), 0) << path << " " << fields;
            EXPECT_EQ(Count(body, "equip_list"), 0u) << fields;
        }
        auto after = Collection();
        // The sizes are compared first and end the check on a difference, because after[id] would
        // insert an empty entry for an id that is gone.
        ASSERT_EQ(after.size(), before.size()) << path;
        for (const auto& [id, e] : before) {
            EXPECT_EQ(after[id].equip_count, e.equip_count) << id;
            EXPECT_EQ(after[id].equip_level, e.equip_level) << id;
            EXPECT_EQ(after[id].first_rewarded_timestamp, e.first_rewarded_timestamp) << id;
        }
        EXPECT_EQ(Amount(kStone), stones) << path;
        EXPECT_EQ(Amount(kFreeGem), gems) << path;
    }

    TestPlayer player;
};

TEST_F(EquipPaths, WearingAndTakingOffAreHarmlessWhenRepeated) {
    Own(kSwordTwo, 0);  // owned at count 0 still counts as owned
    std::string wear = fmt::format(R"("char_uid":{},"equip_type":0,"equip_id":{})", player.charUid, kSwordTwo);
    // The second pass sends the same request again. The list must still hold one piece, so wearing
    // fills the slot rather than adding to it.
    for (int n = 0; n < 2; ++n) {
        auto worn = Send<KnightEquipGetAllResponse>("api/v1/knight-equip-set", wear);
        ASSERT_EQ(worn.error_code, 0) << worn.error_message;
        ASSERT_EQ(worn.knight_equip_list.size(), 1u);
        EXPECT_EQ(worn.knight_equip_list[0].equip_id, kSwordTwo);
    }
    std::string takeOff = fmt::format(R"("char_uid":{},"equip_type":0)", player.charUid);
    // On the second pass the slot is already empty, and taking off must still succeed.
    for (int n = 0; n < 2; ++n) {
        auto bare = Send<KnightEquipGetAllResponse>("api/v1/knight-equip-unset", takeOff);
        ASSERT_EQ(bare.error_code, 0) << bare.error_message;
        EXPECT_TRUE(bare.knight_equip_list.empty());
    }
    // In order: a piece not owned, a sword in another type's slot, ids of zero, below zero and at
    // the top of the int range, and a knight that does not exist.
    ExpectRefused("api/v1/knight-equip-set",
                  {fmt::format(R"("char_uid":{},"equip_type":0,"equip_id":{})", player.charUid, kSwordThree),
                   fmt::format(R"("char_uid":{},"equip_type":3,"equip_id":{})", player.charUid, kSword),
                   fmt::format(R"("char_uid":{},"equip_type":0,"equip_id":0)", player.charUid),
                   fmt::format(R"("char_uid":{},"equip_type":0,"equip_id":-1110)", player.charUid),
                   fmt::format(R"("char_uid":{},"equip_type":0,"equip_id":2147483647)", player.charUid),
                   fmt::format(R"("char_uid":0,"equip_type":0,"equip_id":{})", kSword)});
    // Slot types outside the known ones are refused on both sides of the range, as is a knight uid
    // of 0.
    ExpectRefused("api/v1/knight-equip-unset",
                  {fmt::format(R"("char_uid":{},"equip_type":77)", player.charUid),
                   fmt::format(R"("char_uid":{},"equip_type":-1)", player.charUid), R"("char_uid":0,"equip_type":0)"});
}

TEST_F(EquipPaths, CombineTurnsCopiesIntoTheNextGrade) {
    const EquipData* sword = BuiltContent()->Tables().Get<EquipLocalChart>()->GetEquipData(kSword);
    ASSERT_TRUE(sword && sword->CombineEquipCount > 0);
    int per = sword->CombineEquipCount;
    // Enough for two combines and one over. At 4 copies a combine that is 9 copies: 8 are used, 1
    // stays, and 2 of the next grade appear.
    Own(kSword, 2 * per + 1);
    auto reply =
        Send<EquipCombineResponse>("api/v1/equip-combine", fmt::format(R"("equip_id":{},"combine_count":2)", kSword));
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    auto now = Collection();
    EXPECT_EQ(now[kSword].equip_count, 1);
    EXPECT_EQ(now[kSwordTwo].equip_count, 2);
    // The reply lists the two entries that changed, the one paid from and the one added to.
    EXPECT_EQ(reply.equip_list.size(), 2u);

    // The loop leaves `top` at the last row of the sword list, which is taken as the highest
    // grade; this depends on the chart's order.
    const EquipData* top = nullptr;
    for (const EquipData* row :
         *BuiltContent()->Tables().Get<EquipLocalChart>()->GetEquipDataList(EquipTypeName::Sword))
        top = row;
    ASSERT_TRUE(top);
    // With 100 copies the price is no obstacle, so the refusal can only come from there being no
    // next grade.
    Own(top->EquipID, 100);
    // The single kSword left is short of one combine. A count of 2147483647 times a price of 4
    // does not fit in an int, so it must be refused and not wrap into a small price.
    ExpectRefused("api/v1/equip-combine", {
                                              fmt::format(R"("equip_id":{},"combine_count":1)", kSword),  // too few
                                              fmt::format(R"("equip_id":{},"combine_count":0)", kSwordTwo),
                                              fmt::format(R"("equip_id":{},"combine_count":-1)", kSwordTwo),
                                              fmt::format(R"("equip_id":{},"combine_count":2147483647)", kSwordTwo),
                                              fmt::format(R"("equip_id":{},"combine_count":1)", kArmor),  // unowned
                                              R"("equip_id":999999,"combine_count":1)",
                                              fmt::format(R"("equip_id":{},"combine_count":1)", top->EquipID),
                                          });
}

TEST_F(EquipPaths, CombineAllClimbsGradesAndKeepsEmptiedEntries) {
    Own(kSword, 20);  // 20 -> 5 of the second grade -> 1 of the third, 1 left
    auto reply = Send<EquipCombineBatchResponse>("api/v1/equip-combine-batch", R"("equip_type":0)");
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    auto now = Collection();
    // at() throws when the entry is missing, so this line proves the row is kept at 0; operator[]
    // would make up a zero and hide a deleted row.
    EXPECT_EQ(now.at(kSword).equip_count, 0);
    // Of the 5 made from the first grade, 4 go into the third and 1 remains, so each grade is
    // worked on after receiving the copies from below.
    EXPECT_EQ(now.at(kSwordTwo).equip_count, 1);
    EXPECT_EQ(now.at(kSwordThree).equip_count, 1);
    // All three grades changed, and the emptied first one is reported too.
    EXPECT_EQ(reply.equip_list.size(), 3u);
    ExpectRefused("api/v1/equip-combine-batch", {R"("equip_type":77)", R"("equip_type":-1)"});
}

TEST_F(EquipPaths, EnhancePaysEachLevelAndStopsAtTheTop) {
    const auto& tables = BuiltContent()->Tables();
    const EquipData& sword = *tables.Get<EquipLocalChart>()->GetEquipData(kSword);
    // The price of three levels from level 1, which ends at level 4. It comes from the shared rule
    // and charts, so the expected price moves with the chart.
    std::optional<EquipEnhanceCost> cost = EquipEnhanceTotalCost(*tables.Get<EquipEnhanceLocalChart>(), sword, 1, 3);
    ASSERT_TRUE(cost);
    // The extra 7 must be exactly what is left; a charge too high or too low would show in the
    // remainder.
    SetAmount(cost->itemId, cost->amount + 7);
    auto reply = Send<EquipEnhanceResponse>("api/v1/equip-enhance",
                                            fmt::format(R"("equip_id":{},"equip_ehance_count":3)", kSword));
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    ASSERT_EQ(reply.equip_list.size(), 1u);
    EXPECT_EQ(reply.equip_list[0].equip_level, 4);
    ASSERT_EQ(reply.item_list.size(), 1u);
    EXPECT_EQ(reply.item_list[0].item_id, cost->itemId);
    EXPECT_DOUBLE_EQ(reply.item_list[0].item_count, 7);

    // Ample funds rule out the price as the reason for the refusals that follow.
    SetAmount(cost->itemId, 1e12);
    // The sword is at level 4, so MaxLv - 3 more levels lead to MaxLv + 1: with a top of 100, 97
    // levels would end at 101. The request is refused whole and not cut down to the levels that
    // remain.
    ExpectRefused("api/v1/equip-enhance",
                  {fmt::format(R"("equip_id":{},"equip_ehance_count":{})", kSword, sword.MaxLv - 3),  // past the top
                   fmt::format(R"("equip_id":{},"equip_ehance_count":0)", kSword),
                   fmt::format(R"("equip_id":{},"equip_ehance_count":-2)", kSword),
                   fmt::format(R"("equip_id":{},"equip_ehance_count":2147483647)", kSword),
                   fmt::format(R"("equip_id":{},"equip_ehance_count":1)", kArmor)});
    // The request is now valid in every way but the price, so this covers the lack of funds alone.
    SetAmount(cost->itemId, 0);
    ExpectRefused("api/v1/equip-enhance", {fmt::format(R"("equip_id":{},"equip_ehance_count":1)", kSword)});
}

TEST_F(EquipPaths, FirstRewardPaysOnce) {
    const EquipData& sword = *BuiltContent()->Tables().Get<EquipLocalChart>()->GetEquipData(kSword);
    // Starts the gems from zero, because the reward is checked below as a total and not as a gain.
    SetAmount(kFreeGem, 0);
    // The same id stands twice in one request, which tests that a duplicate inside a claim is not
    // paid twice.
    std::string claim = fmt::format(R"("char_uid":{},"equip_id_list":[{},{}])", player.charUid, kSword, kSword);
    auto reply = Send<EquipRewardFirstResponse>("api/v1/equip-reward-first", claim);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    ASSERT_EQ(reply.equip_list.size(), 1u);
    // A nonzero timestamp marks the reward as taken, and it is one of the fields ExpectRefused
    // compares after the repeat.
    EXPECT_NE(reply.equip_list[0].first_rewarded_timestamp, 0);
    EXPECT_EQ(Amount(sword.RewardItemID), sword.RewardItemCount);
    // A repeated claim is refused here, not answered with the first reply. A piece not owned and
    // an empty list are refused as well.
    ExpectRefused("api/v1/equip-reward-first",
                  {claim, fmt::format(R"("char_uid":{},"equip_id_list":[{}])", player.charUid, kArmor),
                   fmt::format(R"("char_uid":{},"equip_id_list":[])", player.charUid)});
}

TEST_F(EquipPaths, SetLevelNeedsItsMembersPaysOnceAndMovesTheStat) {
    const EquipSetLocalChart& sets = *BuiltContent()->Tables().Get<EquipSetLocalChart>();
    const EquipSetData& set = *sets.GetEquipmentSetDataList().at(0);
    ASSERT_GE(set.SetRewardIDs.size(), 2u);
    ASSERT_GE(set.EquipSetEquipLvs.size(), 2u);
    int need = set.EquipSetEquipLvs[0];
    // Members are given at count 0, since a piece without spare copies still counts; only the
    // level matters for the set.
    for (int id : set.EquipSetEquipIDs) Own(id, 0, need);
    // Overwrites the first member with a level one too low, so a single short piece has to hold
    // back the whole set.
    Own(set.EquipSetEquipIDs.at(0), 1, need - 1);  // one member a level short
    // The request's equip_set_id takes an entry of SetRewardIDs, one for each step of the set, and
    // not the EquipSetID that the reply carries.
    std::string first = fmt::format(R"("char_uid":{},"equip_set_id":{})", player.charUid, set.SetRewardIDs[0]);
    std::string second = fmt::format(R"("char_uid":{},"equip_set_id":{})", player.charUid, set.SetRewardIDs[1]);
    // Neither step is open yet. The remaining bodies hold step ids of zero and below zero, and a
    // knight that does not exist.
    ExpectRefused("api/v1/equip-collection-set",
                  {first, second, fmt::format(R"("char_uid":{},"equip_set_id":0)", player.charUid),
                   fmt::format(R"("char_uid":{},"equip_set_id":-4)", player.charUid),
                   fmt::format(R"("char_uid":0,"equip_set_id":{})", set.SetRewardIDs[0])});

    // Puts the short member back at the needed level, the only change between the refusals and the
    // success.
    Own(set.EquipSetEquipIDs.at(0), 1, need);
    double gems = Amount(kFreeGem);
    auto reply = Send<EquipCollectionSetResponse>("api/v1/equip-collection-set", first);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    ASSERT_EQ(reply.equip_collection_list.size(), 1u);
    // Answers with the set's own id and the level reached, so claiming the first step shows as
    // level 1.
    EXPECT_EQ(reply.equip_collection_list[0].equip_set_type, set.EquipSetID);
    EXPECT_EQ(reply.equip_collection_list[0].equip_set_level, 1);
    bool moved = false;
    for (const KnightStatInfo_ServerData& stat : reply.knight_stat_list) moved |= stat.stat_id == set.EquipSetStatID;
    EXPECT_TRUE(moved) << "the set's stat is answered";
    ASSERT_EQ(reply.currency_list.size(), 1u);
    // Gems are compared with the balance before the claim, since the player may have held some.
    // Another currency is only required to be above zero.
    EXPECT_GT(Amount(reply.currency_list[0].currency_id), reply.currency_list[0].currency_id == kFreeGem ? gems : 0);
    // Asks again through the query path, which shows the level was stored and not just put in the
    // first reply.
    auto listed = Send<EquipCollectionGetResponse>("api/v1/equip-collection-get", R"("is_cheat":false)");
    ASSERT_EQ(listed.equip_collection_list.size(), 1u);
    EXPECT_EQ(listed.equip_collection_list[0].equip_set_level, 1);
    // The same step never pays twice.
    ExpectRefused("api/v1/equip-collection-set", {first});
}

}  // namespace
}  // namespace server::test
