// The developer scenes over the game's own content: every shipped animation survives the editor's
// open-and-save unchanged, the art test caches the built charts on a fresh data folder, and its hero
// answers the arrow keys only once ready.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "data/client_local_chart_manager.h"
#include "data/data_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/input/input.h"
#include "tools/animation/frame_grid_model.h"
#include "tools/art/art_background_character_controller.h"
#include "tools/art/art_test_scene.h"

namespace Varnholt::Tool {
namespace {

// Loads the built animation table, passes it through the frame grid and back, then tries the art
// scene's helpers. Package bytes become a parsed table, its animations go into one grid, and what
// the grid saves is compared field by field with the source. A null table means that opening,
// reading or parsing failed, and the round-trip test stops there. The later tests share a fixture
// with the app and a data folder, whose chart cache has to start empty.
std::shared_ptr<AnimationTableAsset> ShippedTable() {
    engine::AssetStore store{test::BuiltContent()};
    std::string error;
    std::string package(AnimationTableAsset::kPackage);
    // The store is asked for the lower-case name. The characters are taken as unsigned char
    // because std::tolower is undefined for negative values other than EOF.
    std::transform(package.begin(), package.end(), package.begin(), [](unsigned char c) { return std::tolower(c); });
    engine::AssetPackage* opened = store.Open(package, error);
    if (!opened) return nullptr;
    engine::AssetBytes bytes = opened->Bytes(AnimationTableAsset::kAsset, error);
    return bytes ? AnimationTableAsset::Parse(AnimationTableAsset::kAsset, *bytes, error) : nullptr;
}

// Compares exactly, with no tolerance, so even a rounding in the save fails. A mismatch does not
// stop the test, and the other axes are still reported.
void ExpectSame(const AniVector3& a, const AniVector3& b, const std::string& where) {
    EXPECT_EQ(a.x, b.x) << where;
    EXPECT_EQ(a.y, b.y) << where;
    EXPECT_EQ(a.z, b.z) << where;
}

TEST(ShippedAnimationsTest, OpeningAndSavingChangesNothing) {
    std::shared_ptr<AnimationTableAsset> table = ShippedTable();
    ASSERT_TRUE(table);
    FrameGridModel grid({10, 30, 20, 40, 40, 40, 50, 50, 50});
    int checked = 0;
    for (const SpriteAniGroupData& group : table->SpriteAniGroupData_List)
        for (const SpriteAnimation& original : group.SpriteAnimation_List) {
            if (original.ActionDatas.empty()) continue;
            const std::string where = group.AniResourceKey + "/" + original.AnimationID;
            // The same grid takes one animation after another, so a frame or part left over from
            // the previous one would show up below as a difference.
            grid.SetFrameData(original);
            // A new table for each save puts the result at index 0 of both lists.
            AnimationTableAsset working;
            std::string why;
            ASSERT_TRUE(grid.SaveInto(working, group.AniResourceKey, original.AnimationID, why)) << where << why;
            const SpriteAnimation& saved = working.SpriteAniGroupData_List[0].SpriteAnimation_List[0];
            EXPECT_EQ(saved.AnimationGroup, original.AnimationGroup) << where;
            EXPECT_EQ(saved.Loop, original.Loop) << where;
            EXPECT_EQ(saved.Duration, original.Duration) << where;
            ExpectSame(saved.ReTouchWorldPos, original.ReTouchWorldPos, where);
            ASSERT_EQ(saved.ActionDatas.size(), original.ActionDatas.size()) << where;
            for (std::size_t f = 0; f < saved.ActionDatas.size(); ++f) {
                const AnimationActionData& a = saved.ActionDatas[f];
                const AnimationActionData& b = original.ActionDatas[f];
                EXPECT_EQ(a.ActionID, b.ActionID) << where << " frame " << f;
                ExpectSame(a.CharWorldPosition, b.CharWorldPosition, where);
                ExpectSame(a.CharWorldRotation, b.CharWorldRotation, where);
                // The saved frame lists its parts in part order.
                std::vector<AnimationFrameData> expected = b.FrameDatas;
                // The sort has to be stable: PartIDs 3, 1, 1 become 1, 1, 3 with the first 1 still
                // ahead, so index p means the same part on both sides.
                std::stable_sort(expected.begin(), expected.end(),
                                 [](const auto& x, const auto& y) { return x.PartID < y.PartID; });
                ASSERT_EQ(a.FrameDatas.size(), expected.size()) << where << " frame " << f;
                for (std::size_t p = 0; p < expected.size(); ++p) {
                    EXPECT_EQ(a.FrameDatas[p].PartID, expected[p].PartID) << where;
                    EXPECT_EQ(a.FrameDatas[p].SpriteName, expected[p].SpriteName) << where;
                    EXPECT_EQ(a.FrameDatas[p].SpriteBundleTag, expected[p].SpriteBundleTag) << where;
                    EXPECT_EQ(a.FrameDatas[p].ParticleName, expected[p].ParticleName) << where;
                    EXPECT_EQ(a.FrameDatas[p].OrderInLayer, expected[p].OrderInLayer) << where;
                    ExpectSame(a.FrameDatas[p].LocalPosition, expected[p].LocalPosition, where);
                    ExpectSame(a.FrameDatas[p].LocalRotation, expected[p].LocalRotation, where);
                    ExpectSame(a.FrameDatas[p].LocalScale, expected[p].LocalScale, where);
                }
            }
            ++checked;
        }
    // A table without animations would compare nothing and pass, so at least 51 must have been
    // checked.
    EXPECT_GT(checked, 50);
}

class ArtTestTest : public test::DataFixture {};

TEST_F(ArtTestTest, AFreshDataFolderGetsTheBuiltChartsAndAFilledCacheIsLeftAlone) {
    ASSERT_TRUE(ClientLocalChartManager::CachedTexts().empty());
    std::string error;
    ASSERT_TRUE(FillEmptyChartCache(test::BuiltContent() / "chart.zip", error)) << error;
    EXPECT_FALSE(ClientLocalChartManager::GetLocalChartData("AdBuff.json").empty());
    // This archive does not exist, so success shows that a filled cache does not need one.
    EXPECT_TRUE(FillEmptyChartCache(data / "no-such.zip", error)) << error;
}

// With nothing cached, the same missing file is an error, and the message has to name it.
TEST_F(ArtTestTest, AMissingArchiveOnAnEmptyCacheIsRefused) {
    std::string error;
    EXPECT_FALSE(FillEmptyChartCache(data / "no-such.zip", error));
    EXPECT_NE(error.find("no-such.zip"), std::string::npos) << error;
}

TEST_F(ArtTestTest, TheHeroWalksOnlyWhenReadyAndLeftWins) {
    auto& hero = app->CreateObject("Hero").AddComponent<Art_BackGround_CharacterController>();
    // Walks half a second with just the given keys and returns the hero's x. The input is new each
    // time, so no key carries over, but the position does.
    auto step = [&](std::vector<engine::Key> held) {
        engine::Input input;
        for (engine::Key key : held) input.Push(engine::InputEvent::KeyPress(key));
        input.Take();
        hero.Walk(input, 0.5);
        return hero.GetTransform().Position().x;
    };
    EXPECT_EQ(step({engine::Key::Right}), 0.0f);
    hero.InitComplete = true;
    hero.MoveSpeed = 2;
    EXPECT_EQ(step({engine::Key::Right}), 1.0f);
    EXPECT_EQ(hero.State(), CharacterState::Run);
    EXPECT_EQ(hero.AniControllerSpeed(), 2.0f);
    // The step before moved the hero from 0 to 1 (speed 2 for 0.5 seconds). Left now takes 1 off
    // and gives 0; had right won, x would be 2, and had the keys cancelled out, 1.
    EXPECT_EQ(step({engine::Key::Left, engine::Key::Right}), 0.0f);
    EXPECT_EQ(hero.LookDirection(), StageGenerateDirections::Left);
    step({});
    EXPECT_EQ(hero.State(), CharacterState::Idle);
    EXPECT_EQ(hero.AniControllerSpeed(), 1.0f);
}

TEST_F(ArtTestTest, ShowingBonesWithoutASkinnedFigureEmptiesTheList) {
    auto& bones = app->CreateObject("Bones").AddComponent<ShowBones>();
    // One old entry goes in first, so an empty list afterwards proves that it was cleared.
    bones.bones.emplace_back(app->CreateObject("Old bone"));
    bones.ShowMyBones();
    EXPECT_TRUE(bones.bones.empty());
}

}  // namespace
}  // namespace Varnholt::Tool
