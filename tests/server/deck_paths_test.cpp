// Skill and ally paths: slots opened at their price and filled harmlessly, enhancing with copies and
// stones, combining copies into the next rarity, party rewards paid once, and refusals changing nothing.

#include <fmt/format.h>

#include "base/json_record.h"
#include "data/charts/ally_enhance_local_chart.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_party_list_local_chart.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/chart_tables.h"
#include "data/charts/skill_enhance_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "net/records/growth_records.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using namespace Varnholt;

// Puts skills, allies and amounts straight into server.db, sends a deck request and compares the
// reply and the stored amounts with the chart rows that set the price. Each test runs the paid
// path first, then hands ExpectRefused a list of bad requests. The order matters: many refusals
// depend on what the paid path has just opened, spent or raised.
class DeckPaths : public ServerFixture {
protected:
    void SetUp() override { player = NewPlayer(); }

    const ChartTables& Charts() { return BuiltContent()->Tables(); }
    // Put replaces the player's row for this skill, so a later call resets its copies and level
    // instead of adding to them.
    void OwnSkill(int id, int count, int level = 1) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore::Tables().skills.Put(db, player.playerUid, {player.playerUid, id, count, level});
    }
    // The ally row stores the level before the count, the other way round from the skill row,
    // while both helpers take the count first. Swapping the two would compile without a word.
    void OwnAlly(int id, int count, int level = 1) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore::Tables().allies.Put(db, player.playerUid, {player.playerUid, id, level, count});
    }
    // Sets the amount outright and does not add, so a test can give the exact price and expect 0
    // after the purchase.
    void SetAmount(int itemId, double amount) {
        SqlDatabase db(folder.path / "server.db");
        PlayerStore(db).SetAmount(player.playerUid, itemId, amount);
    }
    double Amount(int itemId) {
        SqlDatabase db(folder.path / "server.db");
        return PlayerStore(db).Amount(player.playerUid, itemId);
    }
    /// Skills, allies and the knight as stored, to show that a refusal changed nothing.
    std::string State() {
        // Writes the rows into one string to compare before and after. The wallet is in it as
        // well, so a refusal that still took its price would show; the contents of the deck slots
        // are not.
        SqlDatabase db(folder.path / "server.db");
        PlayerStore store(db);
        const PlayerTables& t = PlayerStore::Tables();
        std::string all;
        for (const auto& s : t.skills.Select(db, player.playerUid))
            all += fmt::format("s{}:{}:{} ", s.skill_id, s.skill_count, s.skill_level);
        for (const auto& a : t.allies.Select(db, player.playerUid))
            all += fmt::format("a{}:{}:{} ", a.ally_id, a.ally_count, a.ally_level);
        for (const auto& p : t.allyParties.Select(db, player.playerUid))
            all += fmt::format("p{}:{} ", p.ally_party_type, p.ally_party_level);
        // The open slot numbers live on the knight's row, so the player's knight must be stored.
        std::optional<KnightInfo_ServerData> knight = store.Knight(player.charUid);
        all += fmt::format("k{}:{} ", knight->open_skill_slot_id, knight->open_ally_slot_id);
        for (const auto& w : t.wallet.Select(db, player.playerUid))
            all += fmt::format("w{}:{} ", w.currency_id, w.currency_amount);
        return all;
    }
    // The fields go in as raw JSON members after the uid, without a leading comma. The error code
    // is left to the caller, since only a reply that does not parse fails here.
    template <class Response>
    Response Send(std::string_view path, const std::string& fields) {
        ServerReply reply =
            Post(path, fmt::format(R"({{"player_uid":{},{}}})", player.playerUid, fields), player.bearer);
        std::string error;
        std::optional<Response> parsed = base::FromJson<Response>(reply.body, "reply", &error);
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(Response{});
    }
    // The state is read once before and once after the whole list, so a change is reported for the
    // path and not for the single request that caused it. Each request must also answer with an
    // error code.
    void ExpectRefused(std::string_view path, const std::vector<std::string>& bodies) {
        std::string before = State();
        for (const std::string& fields : bodies) {
            base::JsonValue body =
                Body(Post(path, fmt::format(R"({{"player_uid":{},{}}})", player.playerUid, fields), player.bearer));
            EXPECT_NE(Int(body, "error_code"), 0) << path << " " << fields;
        }
        EXPECT_EQ(State(), before) << path;
    }
    // A member without a comma on either side: callers append their own fields with a leading
    // comma.
    std::string Knight() { return fmt::format(R"("char_uid":{})", player.charUid); }

    TestPlayer player;
};

TEST_F(DeckPaths, NextSlotIsBoughtAtItsPriceAtAnyLevel) {
    const auto& skillSlots = Charts().Get<SkillSlotLocalChart>()->SkillSlotLocalDatas_List();
    const auto& allySlots = Charts().Get<AllySlotLocalChart>()->AllySlotLocalDatas_List();
    ASSERT_GE(skillSlots.size(), 3u);
    ASSERT_GE(allySlots.size(), 3u);
    const SkillSlotLocalData& second = skillSlots[1];
    // The slot is taken by its place in the list but asked for by number, so the two must agree.
    ASSERT_EQ(second.SkillSlotID, 2);
    SetAmount(second.CostItemSortTypeEnum, second.CostItemCount);
    auto opened =
        Send<KnightSkillSlotOpenResponse>("api/v1/knight-skill-slot-open", Knight() + R"(,"skill_slot_id":2)");
    ASSERT_EQ(opened.error_code, 0) << opened.error_message;
    EXPECT_EQ(opened.knight->open_skill_slot_id, 2);
    EXPECT_EQ(Amount(second.CostItemSortTypeEnum), 0);

    const AllySlotLocalData& allySecond = allySlots[1];
    SetAmount(allySecond.CostItemSortTypeEnum, allySecond.CostItemCount);
    auto allyOpened =
        Send<KnightAllySlotOpenResponse>("api/v1/knight-ally-slot-open", Knight() + R"(,"ally_slot_id":2)");
    ASSERT_EQ(allyOpened.error_code, 0) << allyOpened.error_message;
    EXPECT_EQ(allyOpened.knight->open_ally_slot_id, 2);

    // Already open, skipping one, zero, negative, huge, another's knight, and unaffordable.
    SetAmount(second.CostItemSortTypeEnum, 0);
    // Slot 2 is open by now. Asking for 2 repeats it, 4 skips one, and 3 is the right next slot
    // that the player can no longer pay for.
    for (const char* path : {"api/v1/knight-skill-slot-open", "api/v1/knight-ally-slot-open"}) {
        // The two paths take the same values and differ only in the name of the slot field.
        std::string key =
            std::string_view(path).find("skill") != std::string_view::npos ? "skill_slot_id" : "ally_slot_id";
        ExpectRefused(path, {fmt::format(R"({},"{}":2)", Knight(), key), fmt::format(R"({},"{}":4)", Knight(), key),
                             fmt::format(R"({},"{}":0)", Knight(), key), fmt::format(R"({},"{}":-1)", Knight(), key),
                             fmt::format(R"({},"{}":2147483647)", Knight(), key),
                             fmt::format(R"("char_uid":0,"{}":3)", key), fmt::format(R"({},"{}":3)", Knight(), key)});
    }
}

TEST_F(DeckPaths, SlotSetAndUnsetAreHarmlessAndMayNameASlottedEntry) {
    const SkillData* skill = Charts().Get<SkillLocalChart>()->GetPlayerSkillAllData().at(0);
    const AllyData* ally = Charts().Get<AllyLocalChart>()->AllyDatas_List().at(0);
    OwnSkill(skill->SkillID, 1);
    OwnAlly(ally->AllyID, 1);
    std::string setSkill =
        fmt::format(R"({},"skill_deck_id":1,"skill_slot_id":1,"skill_id":{})", Knight(), skill->SkillID);
    std::string setAlly = fmt::format(R"({},"ally_deck_id":2,"ally_slot_id":1,"ally_id":{})", Knight(), ally->AllyID);
    // The second round sets what is already there and must succeed just like the first, so a
    // repeated request does no harm.
    for (int n = 0; n < 2; ++n) {
        auto s = Send<KnightSkillSlotSetResponse>("api/v1/knight-skill-slot-set", setSkill);
        ASSERT_EQ(s.error_code, 0) << s.error_message;
        EXPECT_EQ(s.knight_skill_list.at(0).skill_id, skill->SkillID);
        auto a = Send<KnightAllySlotSetResponse>("api/v1/knight-ally-slot-set", setAlly);
        ASSERT_EQ(a.error_code, 0) << a.error_message;
        EXPECT_EQ(a.knight_ally_list.at(0).ally_id, ally->AllyID);
    }
    // The same skill on another page while it still sits on the first.
    auto other = Send<KnightSkillSlotSetResponse>(
        "api/v1/knight-skill-slot-set",
        fmt::format(R"({},"skill_deck_id":2,"skill_slot_id":1,"skill_id":{})", Knight(), skill->SkillID));
    // One owned copy is enough for both pages, because a slot names a skill and does not use it
    // up.
    EXPECT_EQ(other.error_code, 0) << other.error_message;
    // The second round clears a slot that is already empty. That too succeeds, and an empty slot
    // reads as id 0.
    for (int n = 0; n < 2; ++n) {
        auto s = Send<KnightSkillSlotUnSetResponse>("api/v1/knight-skill-slot-unset",
                                                    Knight() + R"(,"skill_deck_id":1,"skill_slot_id":1)");
        ASSERT_EQ(s.error_code, 0) << s.error_message;
        EXPECT_EQ(s.knight_skill_list.at(0).skill_id, 0);
        auto a = Send<KnightAllySlotUnSetResponse>("api/v1/knight-ally-slot-unset",
                                                   Knight() + R"(,"ally_deck_id":2,"ally_slot_id":1)");
        ASSERT_EQ(a.error_code, 0) << a.error_message;
        EXPECT_EQ(a.knight_ally_list.at(0).ally_id, 0);
    }
    // The chart's second skill was never given to this player, so it is a known id that is not
    // owned.
    const SkillData* unowned = Charts().Get<SkillLocalChart>()->GetPlayerSkillAllData().at(1);
    // In turn: a slot not opened yet, page numbers below and above the range, a negative slot, a
    // skill not owned and a negative id. In each request the other fields are valid, so one thing
    // alone is wrong.
    ExpectRefused("api/v1/knight-skill-slot-set",
                  {fmt::format(R"({},"skill_deck_id":1,"skill_slot_id":2,"skill_id":{})", Knight(), skill->SkillID),
                   fmt::format(R"({},"skill_deck_id":0,"skill_slot_id":1,"skill_id":{})", Knight(), skill->SkillID),
                   fmt::format(R"({},"skill_deck_id":99,"skill_slot_id":1,"skill_id":{})", Knight(), skill->SkillID),
                   fmt::format(R"({},"skill_deck_id":1,"skill_slot_id":-1,"skill_id":{})", Knight(), skill->SkillID),
                   fmt::format(R"({},"skill_deck_id":1,"skill_slot_id":1,"skill_id":{})", Knight(), unowned->SkillID),
                   fmt::format(R"({},"skill_deck_id":1,"skill_slot_id":1,"skill_id":-5)", Knight())});
    // The same rules for allies, with an id no chart row has and a knight that is not the
    // player's.
    ExpectRefused("api/v1/knight-ally-slot-set",
                  {fmt::format(R"({},"ally_deck_id":1,"ally_slot_id":2,"ally_id":{})", Knight(), ally->AllyID),
                   fmt::format(R"({},"ally_deck_id":1,"ally_slot_id":1,"ally_id":2147483647)", Knight()),
                   fmt::format(R"("char_uid":0,"ally_deck_id":1,"ally_slot_id":1,"ally_id":{})", ally->AllyID)});
}

TEST_F(DeckPaths, SkillEnhancePaysCopiesAndStones) {
    const SkillData* skill = Charts().Get<SkillLocalChart>()->GetPlayerSkillAllData().at(0);
    // Looked up by rarity and present level, so this is the step that leads from level 1 to level
    // 2.
    const SkillEnhanceData* step =
        Charts().Get<SkillEnhanceLocalChart>()->GetSkillNextEnhanceData(skill->SkillRarityEnum, 1);
    ASSERT_TRUE(step);
    // One copy more than the price, so the count of 1 in the reply proves that the exact number
    // was taken.
    OwnSkill(skill->SkillID, step->CostSameSkillCount + 1);
    SetAmount(step->CostItemID, step->CostItemCount);
    // The request names the step as well as the skill, which lets the server tell a repeated
    // request from a new one.
    std::string enhance = fmt::format(R"("skill_id":{},"skill_enhance_id":{})", skill->SkillID, step->SkillEnhanceID);
    auto reply = Send<SkillEnhanceResponse>("api/v1/skill-enhance", enhance);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    EXPECT_EQ(reply.skill_list.at(0).skill_level, 2);
    EXPECT_EQ(reply.skill_list.at(0).skill_count, 1);
    EXPECT_EQ(Amount(step->CostItemID), 0);
    // The same step again is stale, the next step is unaffordable, and unknown skills are refused.
    const SkillEnhanceData* next =
        Charts().Get<SkillEnhanceLocalChart>()->GetSkillNextEnhanceData(skill->SkillRarityEnum, 2);
    // The next step is the right one for level 2, but its price is missing: the stones stand at 0
    // and one copy is left.
    ASSERT_TRUE(next);
    ExpectRefused("api/v1/skill-enhance",
                  {enhance, fmt::format(R"("skill_id":{},"skill_enhance_id":{})", skill->SkillID, next->SkillEnhanceID),
                   fmt::format(R"("skill_id":0,"skill_enhance_id":{})", next->SkillEnhanceID),
                   fmt::format(R"("skill_id":-3,"skill_enhance_id":{})", next->SkillEnhanceID)});
}

TEST_F(DeckPaths, SkillCombineTurnsEachBatchIntoOneSkillOfTheNextRarity) {
    // The number of copies that make up one batch, read from the rules so the test follows the
    // content.
    int per = BuiltContent()->Rules().Skill_Promo_CostSameSkill_Count;
    const auto* common = Charts().Get<SkillLocalChart>()->GetRaritySkill(RarityType::C);
    ASSERT_TRUE(common && common->size() >= 2);
    int a = (*common)[0]->SkillID, b = (*common)[1]->SkillID;
    OwnSkill(a, per);
    OwnSkill(b, per);
    std::string ids;
    // The list names a skill once for each copy given. With 3 to a batch it would read
    // a,a,a,b,b,b, which is two batches and so two picks.
    for (int n = 0; n < 2 * per; ++n) ids += fmt::format("{}{}", n ? "," : "", n < per ? a : b);
    std::string combine = fmt::format(R"("skill_rarity":1,"skill_id_list":[{}])", ids);
    auto reply = Send<SkillCombineResponse>("api/v1/skill-combine", combine);
    ASSERT_EQ(reply.error_code, 0) << reply.error_message;
    ASSERT_EQ(reply.pick_skill_list.size(), 2u);
    for (const SkillInfo_ServerData& pick : reply.pick_skill_list)
        EXPECT_EQ(Charts().Get<SkillLocalChart>()->GetSkillData(pick.skill_id)->SkillRarityEnum, RarityType::B);
    int made = 0;
    // The list holds the skills used up together with the skills made. The two given lose every
    // copy. The player owned no others, so the remaining counts are all new, and they add up to 2
    // even if both picks are the same skill.
    for (const SkillInfo_ServerData& entry : reply.skill_list) {
        if (entry.skill_id == a || entry.skill_id == b)
            EXPECT_EQ(entry.skill_count, 0);
        else
            made += entry.skill_count;
    }
    EXPECT_EQ(made, 2);

    // Gives the first skill back with one copy too few for the batch listed below.
    OwnSkill(a, per - 1);
    std::string tooMany;
    for (int n = 0; n < per; ++n) tooMany += fmt::format("{}{}", n ? "," : "", a);
    // The requests with no ids show that an empty list is not taken as zero whole batches, and the
    // last two rarities lie outside the range.
    ExpectRefused("api/v1/skill-combine",
                  {fmt::format(R"("skill_rarity":1,"skill_id_list":[{}])", tooMany),  // one copy short
                   fmt::format(R"("skill_rarity":2,"skill_id_list":[{}])", tooMany),  // wrong rarity
                   fmt::format(R"("skill_rarity":1,"skill_id_list":[{}])", a),        // not a whole batch
                   R"("skill_rarity":1,"skill_id_list":[])", R"("skill_rarity":6,"skill_id_list":[])",
                   R"("skill_rarity":-1,"skill_id_list":[1,1,1,1,1])"});
}

TEST_F(DeckPaths, AllyEnhanceAndPartyRewardPayOnce) {
    // The step that leads from level 1 to level 2.
    const AllyEnhanceData* step = Charts().Get<AllyEnhanceLocalChart>()->GetAllyNextEnhanceData(1);
    ASSERT_TRUE(step);
    const AllyPartyListData* party = Charts().Get<AllyPartyListLocalChart>()->GetAllyPartyDataList().at(0);
    ASSERT_FALSE(party->AllyIDs.empty());
    ASSERT_FALSE(party->AllyPartyRewardID.empty());
    // The party's lists for rewards, items, counts and levels run side by side: index 0 is the
    // first reward in each of them.
    int first = party->AllyIDs[0];
    // Every member gets the level the first reward asks for, and at least 1 where the chart asks
    // for less.
    for (int id : party->AllyIDs) OwnAlly(id, 0, std::max(1, party->AllyLvs.at(0)));
    // Replaces the row the loop wrote for this member: level 1, with just the copies the step
    // costs, so none are left afterwards.
    OwnAlly(first, step->AllyCount, 1);
    auto enhanced = Send<AllyEnhanceResponse>(
        "api/v1/ally-enhance", fmt::format(R"("ally_id":{},"ally_enhance_id":{})", first, step->AllyEnhanceID));
    ASSERT_EQ(enhanced.error_code, 0) << enhanced.error_message;
    EXPECT_EQ(enhanced.ally_list.at(0).ally_level, 2);
    EXPECT_EQ(enhanced.ally_list.at(0).ally_count, 0);
    ExpectRefused("api/v1/ally-enhance", {fmt::format(R"("ally_id":{},"ally_enhance_id":2)", first),  // no copies
                                          R"("ally_id":0,"ally_enhance_id":1)", R"("ally_id":-1,"ally_enhance_id":1)"});

    // Enhancing left this member on level 2, which may not be what the party asks for. It is put
    // back to the required level before the reward is claimed.
    OwnAlly(first, 0, std::max(1, party->AllyLvs.at(0)));
    int reward = party->AllyPartyRewardID[0];
    int item = party->RewardItemIDs.at(0);
    // Read just before the claim, so the difference is the reward alone.
    double before = Amount(item);
    auto paid =
        Send<AllyPartyRewardResponse>("api/v1/ally-party-reward", fmt::format(R"("ally_party_reward_id":{})", reward));
    ASSERT_EQ(paid.error_code, 0) << paid.error_message;
    EXPECT_EQ(paid.ally_party_reward_list.at(0).ally_party_level, 1);
    EXPECT_EQ(Amount(item), before + party->RewardItemCounts.at(0));
    // Repeating the claim that was just paid must fail, and the unchanged state shows that nothing
    // was paid a second time.
    std::vector<std::string> refused{fmt::format(R"("ally_party_reward_id":{})", reward), R"("ally_party_reward_id":0)",
                                     R"("ally_party_reward_id":-7)"};
    // The second reward joins the refusals only if it asks for a higher level than the members
    // have. With levels 1 and 5 it is refused; with 1 and 1 the members already meet it. The size
    // is checked first, so at(1) is not reached for a party with one reward.
    if (party->AllyPartyRewardID.size() > 1 && party->AllyLvs.at(1) > party->AllyLvs.at(0))
        refused.push_back(fmt::format(R"("ally_party_reward_id":{})", party->AllyPartyRewardID[1]));  // members too low
    ExpectRefused("api/v1/ally-party-reward", refused);
}

}  // namespace
}  // namespace server::test
