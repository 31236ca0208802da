// The editor's panels without a screen: the keys and their focus rule, the list panel's merge, the
// save's refusals and the screenshot's name.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "tools/animation/animation_table_edit.h"
#include "tools/animation/animation_tool_animation_play.h"
#include "tools/animation/animation_tool_detail_info.h"
#include "tools/animation/animation_tool_frame_data.h"
#include "tools/animation/animation_tool_keyboard_shortcut.h"
#include "tools/animation/animation_tool_manager.h"
#include "tools/animation/animation_tool_table_data.h"

namespace Varnholt::Tool {
namespace {

using engine::InputEvent;
using engine::Key;

SpriteAnimation Anim(std::string id, int frames, float duration) {
    SpriteAnimation animation;
    animation.AnimationGroup = CharacterState::Skill;
    animation.AnimationID = std::move(id);
    animation.Duration = duration;
    for (int i = 0; i < frames; ++i) {
        AnimationFrameData entry;
        entry.SpriteName = "S" + std::to_string(i);
        entry.ParticleName = "FX";
        animation.ActionDatas.emplace_back().FrameDatas.push_back(entry);
    }
    return animation;
}

class AnimationToolTest : public ::testing::Test {
protected:
    AnimationToolTest() {
        auto real = std::make_shared<AnimationTableAsset>();
        for (std::string key : {"Hero", "Slime"}) {
            SpriteAniGroupData& group = real->SpriteAniGroupData_List.emplace_back();
            group.AniResourceKey = key;
            group.SpriteAnimation_List = {Anim("Four", 4, 0.4f), Anim("Two", 2, 0.2f)};
        }
        engine::Application::AwakeHold hold(app);
        engine::GameObject& object = app.CreateObject("Tool");
        manager = &object.AddComponent<AnimationToolManager>();
        list = &object.AddComponent<AnimationTool_TableData>();
        grid = &object.AddComponent<AnimationTool_FrameData>();
        manager->m_animationTableAsset = real;
        manager->m_dummyAnimationTableAsset = std::make_shared<AnimationTableAsset>();
        manager->m_animationTool_TableData = *list;
        manager->m_animationTool_FrameData = *grid;
        for (auto* ref : {&list->m_mergeGroup, &list->m_merge1, &list->m_merge2})
            *ref = app.CreateObject("Drop").AddComponent<engine::Dropdown>();
    }

    /// Runs one frame's keys: `held` are down before and after, `pressed` go down and up in the frame.
    void Keys(std::vector<Key> held, std::vector<Key> pressed, bool typing = false) {
        engine::Input input;
        for (Key key : held) input.Push(InputEvent::KeyPress(key));
        input.Take();
        for (Key key : pressed) input.PressKey(key);
        input.Take();
        grid->GetComponent<AnimationTool_KeyboardShortcut>()->Dispatch(input, typing);
    }

    void Open(const std::string& group, const std::string& id) {
        manager->ChangeGroupSelect(group);
        manager->ChangeAnimationData(id);
    }

    engine::Application app;
    AnimationToolManager* manager = nullptr;
    AnimationTool_TableData* list = nullptr;
    AnimationTool_FrameData* grid = nullptr;
};

TEST_F(AnimationToolTest, KeysThatEditTextAreLeftToAFocusedField) {
    Open("Hero", "Four");
    FrameGridModel& model = grid->Model();
    model.OnSelectCell(model.Cell(0, 1), {});
    Keys({}, {Key::Delete}, /*typing=*/true);
    EXPECT_TRUE(model.Cell(0, 1)->data.HasSprite());
    Keys({Key::LeftShift}, {Key::Right}, true);
    Keys({Key::LeftCtrl}, {Key::C}, true);
    EXPECT_EQ(model.Cell(0, 1)->data.mySpriteName, "S1");
    EXPECT_TRUE(model.CopyBuffer().empty());

    Keys({Key::RightCtrl}, {Key::C});  // only the left Control key counts
    EXPECT_TRUE(model.CopyBuffer().empty());
    Keys({Key::LeftShift}, {Key::Right});
    EXPECT_EQ(model.Cell(0, 2)->data.mySpriteName, "S1");
    Keys({}, {Key::Delete});
    EXPECT_FALSE(model.Cell(0, 2)->data.HasSprite());
}

TEST_F(AnimationToolTest, SavingGoesIntoTheWorkingTableAndRefusesAnEmptyGrid) {
    Keys({Key::LeftCtrl}, {Key::S});
    EXPECT_TRUE(manager->m_dummyAnimationTableAsset->SpriteAniGroupData_List.empty());

    Open("Hero", "Two");
    Keys({Key::LeftCtrl}, {Key::S});
    AnimationTableAsset& working = *manager->m_dummyAnimationTableAsset;
    ASSERT_EQ(working.SpriteAniGroupData_List.size(), 1u);
    EXPECT_EQ(working.SpriteAniGroupData_List[0].AniResourceKey, "Hero");
    EXPECT_EQ(working.SpriteAniGroupData_List[0].SpriteAnimation_List[0].ActionDatas.size(), 2u);
    EXPECT_EQ(manager->m_animationTableAsset->SpriteAniGroupData_List[0].SpriteAnimation_List.size(), 2u);
}

TEST_F(AnimationToolTest, MergePopupOffersTheFirstGroupAtOnceAndChecksTheChosenGroup) {
    manager->ChangeGroupSelect("Slime");
    list->OnClick_MergeAniBtn();
    EXPECT_EQ(list->m_mergeGroup->options, (std::vector<std::string>{"Hero", "Slime"}));
    EXPECT_EQ(list->m_merge1->options, (std::vector<std::string>{"Four", "Two"}));
    list->m_merge2->SetValueWithoutNotify(1);
    list->OnClick_MergeCreate();

    SpriteAniGroupData& hero = *FindGroup(*manager->m_animationTableAsset, "Hero");
    ASSERT_EQ(hero.SpriteAnimation_List.size(), 3u);
    const SpriteAnimation& merged = hero.SpriteAnimation_List[2];
    EXPECT_EQ(merged.AnimationID.rfind("FourTwo", 0), 0u);
    EXPECT_EQ(merged.ActionDatas.size(), 6u);
    EXPECT_FLOAT_EQ(merged.Duration, 0.6f);
    EXPECT_EQ(merged.AnimationGroup, CharacterState::Skill);
    EXPECT_TRUE(merged.ActionDatas[5].FrameDatas[0].ParticleName.empty());
    EXPECT_EQ(merged.ActionDatas[5].FrameDatas[0].SpriteName, "S1");
    EXPECT_FALSE(list->m_createdAnimationData_Dic.contains(merged.AnimationID));  // Slime's rows are shown

    // The same id again in the same frame: the chosen group holds it, so nothing is added.
    list->OnClick_MergeCreate();
    EXPECT_EQ(hero.SpriteAnimation_List.size(), 3u);
}

TEST_F(AnimationToolTest, RenamingTheOpenAnimationReloadsItAndRefusesATakenId) {
    Open("Hero", "Four");
    grid->Model().OnClick_AddAnimationFrameBtn();
    EXPECT_FALSE(list->ReNameAnimationData("Four", "Two"));
    EXPECT_TRUE(list->ReNameAnimationData("Four", "Long"));
    EXPECT_EQ(manager->SpriteAnimationID, "Long");
    EXPECT_EQ(grid->Model().ColumnCount(), 4);
    EXPECT_EQ(grid->Model().Open()->AnimationID, "Long");

    EXPECT_TRUE(list->DeleteGroup("Hero"));
    EXPECT_FALSE(grid->Model().IsOpen());
    EXPECT_TRUE(manager->SpriteAnimationGroupName.empty());
}

TEST_F(AnimationToolTest, DetailFieldsShowSharedValuesAndWriteIntoTheSelection) {
    engine::Application::AwakeHold hold(app);
    auto& detail = app.CreateObject("Detail").AddComponent<AnimationTool_DetailInfo>();
    for (auto& field : detail.m_fields) field = app.CreateObject("Field").AddComponent<engine::InputField>();
    detail.m_grid = *grid;
    detail.Init();
    Open("Hero", "Four");
    FrameGridModel& model = grid->Model();
    model.Cell(0, 0)->data.myDepth = 3;
    model.Cell(0, 1)->data.myDepth = 5;
    model.OnSelectCell(model.Cell(0, 0), {});
    model.OnSelectCell(model.Cell(0, 1), {.ctrl = true});
    detail.SetDetailInfo();
    EXPECT_EQ(detail.m_fields[AnimationTool_DetailInfo::Depth]->Text(), "");
    EXPECT_EQ(detail.m_fields[AnimationTool_DetailInfo::LocalScaleX]->Text(), "1");
    detail.m_fields[AnimationTool_DetailInfo::Depth]->SetText("4");
    EXPECT_EQ(model.Cell(0, 0)->data.myDepth, 4);
    EXPECT_EQ(model.Cell(0, 1)->data.myDepth, 4);
    detail.m_fields[AnimationTool_DetailInfo::LocalPosX]->SetText("-");  // no number: 0
    EXPECT_EQ(model.Cell(0, 1)->data.myLocalPosition.x, 0.0f);
    detail.m_fields[AnimationTool_DetailInfo::LocalPosY]->SetText(" ");
    EXPECT_EQ(model.Cell(0, 1)->data.myLocalPosition.y, 0.0f);

    // After a move the cells moved onto are the ones edited.
    model.OnKey_Shift_RightArrow();
    detail.m_fields[AnimationTool_DetailInfo::Depth]->SetText("9");
    EXPECT_EQ(model.Cell(0, 2)->data.myDepth, 9);
    EXPECT_EQ(model.Cell(0, 0)->data.myDepth, 4);
}

TEST_F(AnimationToolTest, ThePreviewAddsEachOffsetAndNeverShowsACellThatIsGone) {
    engine::Application::AwakeHold hold(app);
    engine::GameObject& figure = app.CreateObject("Figure");
    engine::GameObject& root = figure.CreateChild("Root");
    auto& preview = figure.AddComponent<AnimationTool_AnimationPlay>();
    preview.m_worldposRoot = root;
    preview.m_grid = *grid;
    auto& body = root.CreateChild("Body").AddComponent<engine::SpriteRenderer>();
    preview.parts.push_back({body, AnimationPart::Body});
    manager->m_animationTool_AnimationPlay = preview;
    Open("Hero", "Four");
    FrameGridModel& model = grid->Model();
    model.Cell(0, 1)->data.mySprite.rect.w = 10;  // told apart by its size; no texture is needed
    model.Header(1)->myWorldPos.x = 0.1f;
    const float start = root.GetTransform().LocalPosition().x;
    model.OnSelectFrameCount(1, {});
    for (int i = 0; i < 4; ++i) preview.RefreshAnimationSprite();
    EXPECT_NEAR(root.GetTransform().LocalPosition().x - start, 0.5f, 1e-5f);
    EXPECT_EQ(body.GetSprite().rect.w, 10);
    grid->OnVisibleSprite(model.Cell(0, 1), false);
    preview.RefreshAnimationSprite();
    EXPECT_EQ(body.GetSprite().rect.w, 0);

    model.DeleteAniFrame(1);
    preview.RefreshAnimationSprite();  // reads the grid's frame on show, which lost the column's cells
    EXPECT_TRUE(model.Shown().empty());
}

TEST(ScreenshotNameTest, ReplacesEveryCharacterAFileNameShouldNotHold) {
    struct Case {
        int hour;
        const char* name;
    };
    for (Case c :
         {Case{0, "12_29_2026_12_05_09_AM"}, Case{9, "12_29_2026_9_05_09_AM"}, Case{13, "12_29_2026_1_05_09_PM"}}) {
        engine::LocalDateTime t;
        t.year = 2026;
        t.month = 12;
        t.day = 29;
        t.hour = c.hour;
        t.minute = 5;
        t.second = 9;
        EXPECT_EQ(ScreenshotName(t), c.name);
    }
}

}  // namespace
}  // namespace Varnholt::Tool
