// The two animation tables: what loading indexes, what it leaves out, and the lookups the player uses.

#include <gtest/gtest.h>

#include <set>

#include "base/log_capture.h"
#include "base/random.h"
#include "data/animation/animation_table_asset.h"
#include "data/animation/attack_animation_table_asset.h"

namespace Varnholt {
namespace {

// Feeds small JSON tables to the two Parse functions and checks the lookups that result.
// LogCapture counts entries that are reported and dropped, while the error string carries a
// failure that loses the whole table. The two authoring tests skip Parse: they fill the lists in
// memory, call Index, then sort or edit and look up again. Bytes only views its text, so the
// string has to outlive the call it is passed to.
std::span<const std::byte> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

/// An animation of one frame showing the body.
std::string Animation(int state, const std::string& id, const std::string& extra = "") {
    // The extra text goes in last, just before the closing brace, so an extra "Duration" makes the
    // object carry that key twice.
    return R"({"AnimationGroup": )" + std::to_string(state) + R"(, "AnimationID": ")" + id +
           R"(", "Duration": 0.5, "ActionDatas": [{"ActionID": 3, "FrameDatas": [{"PartID": 0,
           "SpriteName": "Slime_{0}_Idle_00", "LocalPosition": {"x": 0.25}}]}])" +
           extra + "}";
}

TEST(AnimationTable, IndexesEachGroupAndFindsAnimationsByIdAndState) {
    // Slime's fourth entry repeats Idle_A with another duration, and Morvaine's only entry is in
    // state 0. The repeat is the one fault in this text.
    std::string text = R"({"SpriteAniGroupData_List": [
        {"AniResourceKey": "Slime", "SpriteAnimation_List": [)" +
                       Animation(1, "Idle_A") + "," + Animation(1, "Idle_B") + "," + Animation(3, "Attack_A") + "," +
                       Animation(1, "Idle_A", R"(, "Duration": 9)") + R"(]},
        {"AniResourceKey": "Morvaine", "SpriteAnimation_List": [)" +
                       Animation(0, "Effect") + R"(]}]})";
    std::string error;
    LogCapture log;
    std::shared_ptr<AnimationTableAsset> table = AnimationTableAsset::Parse("AnimationTable", Bytes(text), error);
    ASSERT_TRUE(table) << error;

    const SpriteAnimation* attack = table->GetAniData("Slime", "Attack_A");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->AnimationGroup, CharacterState::Attack);
    ASSERT_EQ(attack->ActionDatas.size(), 1u);
    EXPECT_EQ(attack->ActionDatas[0].ActionID, AnimationAction::AniAction);
    const AnimationFrameData& body = attack->ActionDatas[0].FrameDatas.at(0);
    // 0.25, 1 and 0.5 have exact binary forms, so plain equality on floats holds in these checks.
    EXPECT_EQ(body.LocalPosition.x, 0.25f);
    EXPECT_EQ(body.LocalScale.y, 1.0f);  // a scale left out is 1
    // The {0} stays as written: parsing fills nothing in.
    EXPECT_EQ(body.SpriteName, "Slime_{0}_Idle_00");
    // An id given twice keeps its first animation.
    EXPECT_EQ(table->GetAniData("Slime", "Idle_A")->Duration, 0.5f);
    // The ids of a state are kept in file order, and the dropped repeat of Idle_A must not add a
    // second entry.
    EXPECT_EQ(table->GetGroup("Slime")->index.SpriteAnimationID_Dic.at(CharacterState::Idle),
              (std::vector<std::string>{"Idle_A", "Idle_B"}));
    EXPECT_EQ(log.errors.size(), 1u);

    // Effect exists only under Morvaine and Idle_A only under Slime, so a lookup that fell through
    // to another group would be caught here. Wolf is no group at all.
    for (auto [key, id] : {std::pair{"Slime", "Effect"}, {"Wolf", "Idle_A"}, {"Morvaine", "Idle_A"}})
        EXPECT_FALSE(table->GetAniData(key, id)) << key << " " << id;

    // The fixed seed makes the draws the same on each run. With even odds, forty draws would miss
    // one of two ids about once in 2^39 tries.
    base::SeededRandom random(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i)
        drawn.insert(table->GetRandomStateAniData("Slime", CharacterState::Idle, random)->AnimationID);
    EXPECT_EQ(drawn, (std::set<std::string>{"Idle_A", "Idle_B"}));
    // State 0 is None, and it can be drawn from like other states. With a single candidate the
    // draw has to return it each time.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(table->GetRandomStateAniData("Morvaine", CharacterState::None, random)->AnimationID, "Effect");
    // A known group with nothing in the state and an unknown group both give null, so callers have
    // to check before using the result.
    EXPECT_FALSE(table->GetRandomStateAniData("Slime", CharacterState::Dead, random));
    EXPECT_FALSE(table->GetRandomStateAniData("Wolf", CharacterState::Idle, random));
}

TEST(AnimationTable, LeavesOutWhatThePlayerCouldNotPlay) {
    // The fault is a fragment that the first logged error has to contain, which ties each
    // rejection to its own reason.
    struct Case {
        std::string animation, fault;
    };
    // The negative length works because the later of two equal keys counts: Animation writes 0.5
    // first and the extra -1 replaces it. The action with code 9 has no frames either, yet the
    // unknown code is what gets reported.
    for (const Case& c : std::vector<Case>{
             {R"({"AnimationGroup": 1, "AnimationID": "Bad", "Duration": 1, "ActionDatas": []})", "no frames"},
             {Animation(7, "Bad"), "state 7"},
             {Animation(1, "Bad", R"(, "Duration": -1)"), "no length"},
             {R"({"AnimationGroup": 1, "AnimationID": "Bad", "Duration": 1, "ActionDatas": [{"ActionID": 9}]})",
              "code 9"},
             {R"({"AnimationGroup": 1, "AnimationID": "Bad", "Duration": 1,
                  "ActionDatas": [{"FrameDatas": [{"PartID": 9}]}]})",
              "part 9"}}) {
        SCOPED_TRACE(c.fault);
        // The bad animation stands before a good one in the same group, so dropping it must cost
        // neither its neighbour nor the table. The second Slime group then checks that a repeated
        // key is refused whole and not merged, which would make "Later" findable.
        std::string text = R"({"SpriteAniGroupData_List": [{"AniResourceKey": "Slime", "SpriteAnimation_List": [)" +
                           c.animation + "," + Animation(1, "Good") + R"(]},
            {"AniResourceKey": "Slime", "SpriteAnimation_List": [)" +
                           Animation(1, "Later") + "]}]}";
        std::string error;
        LogCapture log;
        std::shared_ptr<AnimationTableAsset> table = AnimationTableAsset::Parse("AnimationTable", Bytes(text), error);
        ASSERT_TRUE(table) << error;
        EXPECT_FALSE(table->GetAniData("Slime", "Bad"));
        EXPECT_TRUE(table->GetAniData("Slime", "Good"));
        EXPECT_FALSE(table->GetAniData("Slime", "Later"));  // the first group of a repeated key stays
        // Errors come in file order: the bad animation first, then the repeated group. The count
        // is asserted because the next lines index the list.
        ASSERT_EQ(log.errors.size(), 2u);
        EXPECT_NE(log.errors[0].find(c.fault), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[1].find("Slime is given twice"), std::string::npos) << log.errors[1];
    }
}

TEST(AnimationTable, AMalformedTableNamesItself) {
    // These lose the whole table: a text cut short, a number where the list belongs, and an entry
    // with group 300. The unknown state 7 in the test above costs only its own animation.
    for (const char* bad : {"{", R"({"SpriteAniGroupData_List": 3})",
                            R"({"SpriteAniGroupData_List": [{"SpriteAnimation_List": [{"AnimationGroup": 300}]}]})"}) {
        std::string error;
        EXPECT_FALSE(AnimationTableAsset::Parse("AnimationTable", Bytes(bad), error)) << bad;
        EXPECT_NE(error.find("AnimationTable"), std::string::npos) << error;
    }
    std::string error;
    // The root has to be an object; a bare array is refused even when empty.
    EXPECT_FALSE(AttackAnimationTableAsset::Parse("AttackAnimationTable", Bytes("[]"), error));
    EXPECT_NE(error.find("AttackAnimationTable"), std::string::npos) << error;
}

TEST(AttackAnimationTable, DrawsASwingOfAKindFromTheSwordsDirection) {
    // Direction 0 is Up and 1 is Down, so Attack_Up_A starts Down and ends Up. The fifth row
    // reuses that id under another kind, and the sixth has a kind that does not exist; both are
    // dropped, leaving four rows.
    std::string text = R"({"AttackAniData_List": [
        {"AniType": 1, "StartDirection": 0, "EndDirection": 1, "AnimationID": "Attack_Down_A"},
        {"AniType": 1, "StartDirection": 1, "EndDirection": 0, "AnimationID": "Attack_Up_A"},
        {"AniType": 1, "StartDirection": 1, "EndDirection": 0, "AnimationID": "Attack_Up_B"},
        {"AniType": 2, "StartDirection": 0, "AnimationID": "Ready_Up"},
        {"AniType": 2, "StartDirection": 1, "AnimationID": "Attack_Up_A"},
        {"AniType": 5, "StartDirection": 1, "AnimationID": "Odd"}]})";
    std::string error;
    LogCapture log;
    std::shared_ptr<AttackAnimationTableAsset> table =
        AttackAnimationTableAsset::Parse("AttackAnimationTable", Bytes(text), error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(log.errors.size(), 2u);  // the repeated id and the unknown kind

    base::SeededRandom random(3);
    std::set<std::string> fromDown;
    // Kind 1 starting Down matches the second and third rows, so both ids have to turn up and
    // Attack_Down_A, which starts Up, must not.
    for (int i = 0; i < 40; ++i)
        fromDown.insert(table->GetAttackAniData(AttackAniType::Attack, AniDirectionPoint::Down, random)->AnimationID);
    EXPECT_EQ(fromDown, (std::set<std::string>{"Attack_Up_A", "Attack_Up_B"}));
    EXPECT_EQ(table->GetAttackAniData(AttackAniType::Rready, AniDirectionPoint::Up, random)->AnimationID, "Ready_Up");
    // The only row of this kind starting Down was the fifth, dropped for its repeated id, so
    // nothing is left to draw.
    EXPECT_FALSE(table->GetAttackAniData(AttackAniType::Rready, AniDirectionPoint::Down, random));
    EXPECT_FALSE(table->GetAttackAniData(AttackAniType::AttackTurnReady, AniDirectionPoint::Up, random));

    const AttackAniData* up = table->GetAttackAniData("Attack_Up_A");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->AniType, AttackAniType::Attack);  // the first entry of the id
    EXPECT_EQ(up->EndDirection, AniDirectionPoint::Up);
    EXPECT_EQ(table->GetAttackAniData("Ready_Up")->EndDirection, AniDirectionPoint::Down);  // the default
    // A row of unknown kind is missing from the lookup by id too, not just from the draws.
    EXPECT_FALSE(table->GetAttackAniData("Odd"));
    EXPECT_FALSE(table->GetAttackAniData("Missing"));
}

TEST(AnimationTable, TheAuthoringSortAndBulkDepthEditKeepTheLookupsRight) {
    AnimationTableAsset table;
    // attack_B and Attack_B differ only in case, and the sort must leave them in this order.
    // Comparing plain bytes would put Attack_B and Idle ahead of the lower-case ids.
    for (const char* id : {"walk", "Idle", "attack_B", "Attack_B", "attack_a"}) {
        SpriteAnimation animation;
        animation.AnimationGroup = CharacterState::Idle;
        animation.AnimationID = id;
        animation.Duration = 0.4f;
        animation.ActionDatas.resize(1);
        // Frame 0 keeps the default part, the body, and frame 1 becomes the weapon, so the depth
        // edit has one frame to change and one to leave alone.
        animation.ActionDatas[0].FrameDatas.resize(2);
        animation.ActionDatas[0].FrameDatas[1].PartID = AnimationPart::Weapon;
        table.SpriteAnimation_List.push_back(animation);
    }
    SpriteAniGroupData group;
    group.AniResourceKey = "Morvaine";
    group.SpriteAnimation_List = table.SpriteAnimation_List;
    // Each group holds its own copy of the animations, so a change seen in Slime could come only
    // from the edit reaching too far.
    table.SpriteAniGroupData_List = {group, group};
    table.SpriteAniGroupData_List[1].AniResourceKey = "Slime";
    // Without Parse the lookups have to be built by hand, once the lists are complete.
    table.Index();

    table.SortingSpriteAnimationList();
    std::vector<std::string> order;
    for (const SpriteAnimation& animation : table.SpriteAnimation_List) order.push_back(animation.AnimationID);
    EXPECT_EQ(order, (std::vector<std::string>{"attack_a", "attack_B", "Attack_B", "Idle", "walk"}));
    EXPECT_EQ(table.ungrouped.SpriteAnimationID_Dic[CharacterState::Idle], order) << "indexed in the new order";
    // No Index call follows the sort, so the sort itself has to renew the positions: walk moves
    // from place 0 to place 4.
    EXPECT_EQ(table.ungrouped.SpriteAnimation_Dic.at("walk"), 4u);

    // CheatKey takes no arguments; these three fields choose the group, the part and the new
    // depth, so they are set before the call.
    table.CheatAniResourceKey = "Morvaine";
    table.CheatAniPart = AnimationPart::Weapon;
    table.CheatOrderInLayer = 42;
    table.CheatKey();
    const auto weaponDepth = [&](std::string_view key) {
        return table.GetAniData(key, "walk")->ActionDatas[0].FrameDatas[1].OrderInLayer;
    };
    EXPECT_EQ(weaponDepth("Morvaine"), 42);
    EXPECT_EQ(table.GetAniData("Morvaine", "walk")->ActionDatas[0].FrameDatas[0].OrderInLayer, 0) << "body kept";
    EXPECT_EQ(weaponDepth("Slime"), 0) << "other groups kept";
}

TEST(AttackAnimationTable, TheAuthoringSortKeepsEveryLookup) {
    AttackAnimationTableAsset table;
    // The fields of a row are kind, start, end and id.
    table.AttackAniData_List = {{AttackAniType::Attack, AniDirectionPoint::Up, AniDirectionPoint::Down, "Swing_b"},
                                {AttackAniType::Rready, AniDirectionPoint::Up, AniDirectionPoint::Down, "Ready"},
                                {AttackAniType::Attack, AniDirectionPoint::Up, AniDirectionPoint::Down, "Swing_A"}};
    table.Index();
    table.SortingSpriteAnimationList();
    // The order follows the ids and not the kinds: Ready comes first although its kind, 2, is
    // higher than the 1 of both swings.
    EXPECT_EQ(table.AttackAniData_List.front().AnimationID, "Ready");
    EXPECT_EQ(table.AttackAniData_List.back().AnimationID, "Swing_b");
    base::SeededRandom random(1);
    // Ready moved from place 1 to place 0. A position kept from before the sort would now lead to
    // Swing_A.
    EXPECT_EQ(table.GetAttackAniData(AttackAniType::Rready, AniDirectionPoint::Up, random)->AnimationID, "Ready");
    EXPECT_EQ(table.GetAttackAniData("Swing_A")->AniType, AttackAniType::Attack);
}

}  // namespace
}  // namespace Varnholt
