// The editor's panels without a screen: the keys and their focus rule, the list panel's merge, the
// save's refusals and the screenshot's name.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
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

// Builds an animation whose frame i holds one sprite "S<i>" and the particle "FX", which lets the
// tests follow frames by name. The fixture puts such animations in a real table and joins the
// manager, the list panel and the grid on one object. Tests then call the panels' handlers
// directly, or send keys through the shortcut component, and read the result from the grid model
// and the two tables.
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

// Holds an editor with a filled real table and an empty working table. The raw pointers refer to
// components owned by `app`, so they are valid as long as the fixture lives.
class AnimationToolTest : public ::testing::Test {
protected:
    AnimationToolTest() {
        auto real = std::make_shared<AnimationTableAsset>();
        for (std::string key : {"Hero", "Slime"}) {
            SpriteAniGroupData& group = real->SpriteAniGroupData_List.emplace_back();
            group.AniResourceKey = key;
            // Both groups hold the same two ids, so an id alone does not tell which group is
            // meant.
            group.SpriteAnimation_List = {Anim("Four", 4, 0.4f), Anim("Two", 2, 0.2f)};
        }
        // The hold lasts to the end of the constructor and so covers both the adding of the
        // components and the setting of their references.
        engine::Application::AwakeHold hold(app);
        engine::GameObject& object = app.CreateObject("Tool");
        manager = &object.AddComponent<AnimationToolManager>();
        list = &object.AddComponent<AnimationTool_TableData>();
        grid = &object.AddComponent<AnimationTool_FrameData>();
        manager->m_animationTableAsset = real;
        // The working table starts empty; saves go here and leave the real table alone.
        manager->m_dummyAnimationTableAsset = std::make_shared<AnimationTableAsset>();
        manager->m_animationTool_TableData = *list;
        manager->m_animationTool_FrameData = *grid;
        // The merge popup's three dropdowns are needed by OnClick_MergeAniBtn, which fills their
        // options.
        for (auto* ref : {&list->m_mergeGroup, &list->m_merge1, &list->m_merge2})
            *ref = app.CreateObject("Drop").AddComponent<engine::Dropdown>();
    }

    /// Runs one frame's keys: `held` are down before and after, `pressed` go down and up in the frame.
    void Keys(std::vector<Key> held, std::vector<Key> pressed, bool typing = false) {
        engine::Input input;
        for (Key key : held) input.Push(InputEvent::KeyPress(key));
        // Taking the input here ends the frame in which the held keys went down. In the next frame
        // they count as held, and the keys in `pressed` are the new presses.
        input.Take();
        for (Key key : pressed) input.PressKey(key);
        input.Take();
        // `typing` stands in for a focused text field, so the focus rule can be tested without
        // one.
        grid->GetComponent<AnimationTool_KeyboardShortcut>()->Dispatch(input, typing);
    }

    // The group has to be chosen first, because the animation is looked up by id within it.
    void Open(const std::string& group, const std::string& id) {
        manager->ChangeGroupSelect(group);
        manager->ChangeAnimationData(id);
    }

    engine::Application app;
    AnimationToolManager* manager = nullptr;
    AnimationTool_TableData* list = nullptr;
    AnimationTool_FrameData* grid = nullptr;
};

// Delete, Shift+Right and Ctrl+C all mean something inside a text field, so while one has the
// focus the grid must not react to them.
TEST_F(AnimationToolTest, KeysThatEditTextAreLeftToAFocusedField) {
    Open("Hero", "Four");
    FrameGridModel& model = grid->Model();
    model.OnSelectCell(model.Cell(0, 1), {});
    Keys({}, {Key::Delete}, /*typing=*/true);
    EXPECT_TRUE(model.Cell(0, 1)->data.HasSprite());
    Keys({Key::LeftShift}, {Key::Right}, true);
    Keys({Key::LeftCtrl}, {Key::C}, true);
    // Both the blocked delete and the blocked move would have changed this cell.
    EXPECT_EQ(model.Cell(0, 1)->data.mySpriteName, "S1");
    EXPECT_TRUE(model.CopyBuffer().empty());

    Keys({Key::RightCtrl}, {Key::C});  // only the left Control key counts
    EXPECT_TRUE(model.CopyBuffer().empty());
    Keys({Key::LeftShift}, {Key::Right});
    // The move carries S1 from column 1 to column 2 and takes the selection along, which is why
    // the Delete that follows clears column 2.
    EXPECT_EQ(model.Cell(0, 2)->data.mySpriteName, "S1");
    Keys({}, {Key::Delete});
    EXPECT_FALSE(model.Cell(0, 2)->data.HasSprite());
}

TEST_F(AnimationToolTest, SavingGoesIntoTheWorkingTableAndRefusesAnEmptyGrid) {
    // With no animation open the save does nothing, not even create a group.
    Keys({Key::LeftCtrl}, {Key::S});
    EXPECT_TRUE(manager->m_dummyAnimationTableAsset->SpriteAniGroupData_List.empty());

    Open("Hero", "Two");
    Keys({Key::LeftCtrl}, {Key::S});
    AnimationTableAsset& working = *manager->m_dummyAnimationTableAsset;
    ASSERT_EQ(working.SpriteAniGroupData_List.size(), 1u);
    EXPECT_EQ(working.SpriteAniGroupData_List[0].AniResourceKey, "Hero");
    EXPECT_EQ(working.SpriteAniGroupData_List[0].SpriteAnimation_List[0].ActionDatas.size(), 2u);
    // The real table keeps its two animations after the save.
    EXPECT_EQ(manager->m_animationTableAsset->SpriteAniGroupData_List[0].SpriteAnimation_List.size(), 2u);
}

// The popup lists the groups of the table on show and starts with the first, whatever group the
// panel has selected. Slime is selected here, yet the merge reads from Hero and writes to it.
TEST_F(AnimationToolTest, MergePopupOffersTheFirstGroupAtOnceAndChecksTheChosenGroup) {
    manager->ChangeGroupSelect("Slime");
    list->OnClick_MergeAniBtn();
    EXPECT_EQ(list->m_mergeGroup->options, (std::vector<std::string>{"Hero", "Slime"}));
    EXPECT_EQ(list->m_merge1->options, (std::vector<std::string>{"Four", "Two"}));
    // The second choice becomes "Two" while the first stays at "Four". SetValueWithoutNotify
    // changes the value without calling the dropdown's listeners.
    list->m_merge2->SetValueWithoutNotify(1);
    list->OnClick_MergeCreate();

    SpriteAniGroupData& hero = *FindGroup(*manager->m_animationTableAsset, "Hero");
    ASSERT_EQ(hero.SpriteAnimation_List.size(), 3u);
    const SpriteAnimation& merged = hero.SpriteAnimation_List[2];
    // rfind with start position 0 can match only at the beginning, so this asks whether the id
    // starts with "FourTwo" and leaves the rest of it open.
    EXPECT_EQ(merged.AnimationID.rfind("FourTwo", 0), 0u);
    // Frames and durations add up: 4 + 2 frames, 0.4 + 0.2 seconds.
    EXPECT_EQ(merged.ActionDatas.size(), 6u);
    EXPECT_FLOAT_EQ(merged.Duration, 0.6f);
    EXPECT_EQ(merged.AnimationGroup, CharacterState::Skill);
    // Every source frame named the particle "FX", so an empty name shows that merging drops
    // particles.
    EXPECT_TRUE(merged.ActionDatas[5].FrameDatas[0].ParticleName.empty());
    // Index 5 is the second frame of "Two", since the 4 frames of "Four" come first.
    EXPECT_EQ(merged.ActionDatas[5].FrameDatas[0].SpriteName, "S1");
    EXPECT_FALSE(list->m_createdAnimationData_Dic.contains(merged.AnimationID));  // Slime's rows are shown

    // The same id again in the same frame: the chosen group holds it, so nothing is added.
    list->OnClick_MergeCreate();
    EXPECT_EQ(hero.SpriteAnimation_List.size(), 3u);
}

TEST_F(AnimationToolTest, RenamingTheOpenAnimationReloadsItAndRefusesATakenId) {
    Open("Hero", "Four");
    // This adds a fifth column that is never saved. The rename reloads the animation from the
    // table, which discards it, so 4 columns are expected below.
    grid->Model().OnClick_AddAnimationFrameBtn();
    // "Two" already exists in the group, and the refusal must leave "Four" in place for the next
    // rename.
    EXPECT_FALSE(list->ReNameAnimationData("Four", "Two"));
    EXPECT_TRUE(list->ReNameAnimationData("Four", "Long"));
    EXPECT_EQ(manager->SpriteAnimationID, "Long");
    EXPECT_EQ(grid->Model().ColumnCount(), 4);
    EXPECT_EQ(grid->Model().Open()->AnimationID, "Long");

    // Deleting the group of the open animation also closes the grid and clears the selected group
    // name.
    EXPECT_TRUE(list->DeleteGroup("Hero"));
    EXPECT_FALSE(grid->Model().IsOpen());
    EXPECT_TRUE(manager->SpriteAnimationGroupName.empty());
}

TEST_F(AnimationToolTest, TheWorkingTableToggleRefillsAndAnEmptyGroupKeyIsTakenOnce) {
    {
        // The block ends the hold before the test uses the new controls.
        engine::Application::AwakeHold hold(app);
        list->m_showDummyToggle = app.CreateObject("Toggle").AddComponent<engine::Toggle>();
        list->m_mergeAniBtn = app.CreateObject("Merge").AddComponent<engine::Button>();
        list->m_createNewGroupNameInputField = app.CreateObject("Key").AddComponent<engine::InputField>();
    }
    // The test connects the toggle to the list itself; without this, SetIsOn would change the
    // toggle and leave the list as it was.
    list->m_showDummyToggle->onValueChanged.Add(list, &AnimationTool_TableData::OnValueChanged_ShowDummyToggle);
    Open("Hero", "Four");
    // Switching tables closes the open animation and forgets the group, since neither need exist
    // in the other table. The merge button is active just while the working table is on show.
    list->m_showDummyToggle->SetIsOn(true);
    EXPECT_FALSE(grid->Model().IsOpen());
    EXPECT_TRUE(manager->SpriteAnimationGroupName.empty());
    EXPECT_TRUE(list->m_mergeAniBtn->Owner().ActiveSelf());
    EXPECT_FALSE(list->ChangeGroupSelect("Hero"));  // the working table has no such group

    list->m_createNewGroupNameInputField->SetText("");
    list->OnClick_CreateNewGroupName();
    // The second click finds the key already taken, so the working table still has one group. The
    // real table keeps its two, because a new group goes into the table on show.
    list->OnClick_CreateNewGroupName();
    EXPECT_EQ(manager->m_dummyAnimationTableAsset->SpriteAniGroupData_List.size(), 1u);
    EXPECT_EQ(manager->m_animationTableAsset->SpriteAniGroupData_List.size(), 2u);
    list->m_showDummyToggle->SetIsOn(false);
    EXPECT_FALSE(list->m_mergeAniBtn->Owner().ActiveSelf());
}

// Whole numbers change by 1 for every full 10 units of travel, and part steps are dropped in both
// directions: 25 units take 3 to 5, and -25 take it to 1. Other numbers change by 0.01 per unit,
// so 100 units take 0.5 to 1.5.
TEST_F(AnimationToolTest, DraggingANumberFieldStepsByItsKindAndAShortPressOnlyFocuses) {
    struct Case {
        bool integer;
        const char* start;
        float travel;
        const char* shown;
    };
    // An empty field counts as 0. At the largest int the value stays put instead of wrapping to a
    // negative number.
    for (Case c : {Case{true, "3", 25, "5"}, Case{true, "3", -25, "1"}, Case{false, "0.5", 100, "1.5"},
                   Case{false, "", 30, "0.3"}, Case{true, "2147483647", 25, "2147483647"}}) {
        engine::Application::AwakeHold hold(app);
        auto& field = app.CreateObject("Field").AddComponent<engine::InputField>();
        auto& drag = app.CreateObject("Drag").AddComponent<AnimationTool_DetailInfoDragInputSystem>();
        drag.m_targetInputField = field;
        drag.m_integer = c.integer;
        field.SetText(c.start);
        engine::PointerEvent press;
        press.position = {200, 100};
        drag.OnPointDown_UpGrade(press);
        // The argument is the pointer's position, not the distance, so the travel is added to the
        // 200 where the press began.
        drag.SetInputFieldValue(200 + c.travel);
        EXPECT_EQ(field.Text(), c.shown) << c.start << " dragged " << c.travel;
    }
    engine::InputField* field = nullptr;
    AnimationTool_DetailInfoDragInputSystem* drag = nullptr;
    {
        // The hold must be over before app.Frame runs below, so the field and the drag are created
        // in a block of their own.
        engine::Application::AwakeHold hold(app);
        field = &app.CreateObject("Field").AddComponent<engine::InputField>();
        drag = &app.CreateObject("Drag").AddComponent<AnimationTool_DetailInfoDragInputSystem>();
    }
    drag->m_targetInputField = *field;
    field->SetText("7");
    drag->OnPointDown_UpGrade({});
    // One frame of 0.1 seconds between press and release makes this a short press, which leaves
    // the text alone.
    app.Frame(0.1);
    drag->OnPointUp_UpGrade({});
    EXPECT_EQ(field->Text(), "7");
}

TEST_F(AnimationToolTest, DetailFieldsShowSharedValuesAndWriteIntoTheSelection) {
    // The hold lasts for the whole test, and Init is called by hand once the fields and the grid
    // are in place.
    engine::Application::AwakeHold hold(app);
    auto& detail = app.CreateObject("Detail").AddComponent<AnimationTool_DetailInfo>();
    // Every slot gets a field, because the panel works on the whole array.
    for (auto& field : detail.m_fields) field = app.CreateObject("Field").AddComponent<engine::InputField>();
    detail.m_grid = *grid;
    detail.Init();
    Open("Hero", "Four");
    FrameGridModel& model = grid->Model();
    // The depths are written straight into the cells, which tells the panel nothing; SetDetailInfo
    // below makes it read them again.
    model.Cell(0, 0)->data.myDepth = 3;
    model.Cell(0, 1)->data.myDepth = 5;
    model.OnSelectCell(model.Cell(0, 0), {});
    model.OnSelectCell(model.Cell(0, 1), {.ctrl = true});
    detail.SetDetailInfo();
    // The two selected cells differ in depth, 3 and 5, so that field stays empty. They agree on
    // the scale, which is shown.
    EXPECT_EQ(detail.m_fields[AnimationTool_DetailInfo::Depth]->Text(), "");
    EXPECT_EQ(detail.m_fields[AnimationTool_DetailInfo::LocalScaleX]->Text(), "1");
    // Entering a value writes it into every selected cell, including those whose values differed.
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
    // The selection moved from columns 0 and 1 to columns 1 and 2, so 9 arrives in column 2, while
    // column 0 has left the selection and keeps its 4.
    EXPECT_EQ(model.Cell(0, 2)->data.myDepth, 9);
    EXPECT_EQ(model.Cell(0, 0)->data.myDepth, 4);
}

// A header's world offset is added each time its frame is shown, and the root carries the running
// total. The preview reads its cells from the grid at every refresh, so hiding or deleting a cell
// takes effect at the next one.
TEST_F(AnimationToolTest, ThePreviewAddsEachOffsetAndNeverShowsACellThatIsGone) {
    engine::Application::AwakeHold hold(app);
    engine::GameObject& figure = app.CreateObject("Figure");
    engine::GameObject& root = figure.CreateChild("Root");
    auto& preview = figure.AddComponent<AnimationTool_AnimationPlay>();
    preview.m_worldposRoot = root;
    preview.m_grid = *grid;
    auto& body = root.CreateChild("Body").AddComponent<engine::SpriteRenderer>();
    preview.parts.push_back({body, AnimationPart::Body});
    // With this link, choosing a frame in the grid reaches the preview, which accounts for one of
    // the five shows counted below.
    manager->m_animationTool_AnimationPlay = preview;
    Open("Hero", "Four");
    FrameGridModel& model = grid->Model();
    model.Cell(0, 1)->data.mySprite.rect.w = 10;  // told apart by its size; no texture is needed
    model.Header(1)->myWorldPos.x = 0.1f;
    // The start is read before column 1 is first shown, so that first offset is part of the
    // difference.
    const float start = root.GetTransform().LocalPosition().x;
    model.OnSelectFrameCount(1, {});
    for (int i = 0; i < 4; ++i) preview.RefreshAnimationSprite();
    // Selecting the column shows it once and the loop four times more: 5 x 0.1 = 0.5.
    EXPECT_NEAR(root.GetTransform().LocalPosition().x - start, 0.5f, 1e-5f);
    EXPECT_EQ(body.GetSprite().rect.w, 10);
    grid->OnVisibleSprite(model.Cell(0, 1), false);
    preview.RefreshAnimationSprite();
    // The hidden cell's sprite is replaced by an empty one, so the renderer does not keep the
    // picture it had.
    EXPECT_EQ(body.GetSprite().rect.w, 0);

    // The deleted column is the one on show. Its cells must leave Shown() before the refresh, or
    // the preview would read cells that no longer exist.
    model.DeleteAniFrame(1);
    preview.RefreshAnimationSprite();  // reads the grid's frame on show, which lost the column's cells
    EXPECT_TRUE(model.Shown().empty());
}

TEST_F(AnimationToolTest, SlidingTheListPanelShiftsTheCameraAndTheGridAndBack) {
    engine::GameObject* camera = nullptr;
    engine::UIRect* work = nullptr;
    {
        engine::Application::AwakeHold hold(app);
        camera = &app.CreateObject("Camera");
        camera->GetTransform().SetLocalPosition({1.5f, 2.0f, -10.0f});
        work = &app.CreateObject("Work").AddComponent<engine::UIRect>();
    }
    manager->m_camera = *camera;
    // The camera is placed relative to this stored x, so it has to match the camera's starting
    // position.
    manager->m_originCameraXPos = 1.5f;
    grid->m_animationTool_FrameDataTrans = *work;
    list->OnClick_TableDataUIVisibleBtn();
    // The camera moves by 4.05 in x, from 1.5 to 5.55, and keeps its y and z.
    EXPECT_EQ(camera->GetTransform().LocalPosition(), glm::vec3(5.55f, 2.0f, -10.0f));
    EXPECT_EQ(work->Position().x, 230);
    // In both states the size is minus twice the position: 230 with -460 and 430 with -860.
    EXPECT_EQ(work->SizeDelta().x, -460);
    list->OnClick_TableDataUIVisibleBtn();
    // The second press restores the exact starting x, so repeated sliding does not make the camera
    // drift.
    EXPECT_EQ(camera->GetTransform().LocalPosition(), glm::vec3(1.5f, 2.0f, -10.0f));
    EXPECT_EQ(work->Position().x, 430);
    EXPECT_EQ(work->SizeDelta().x, -860);
}

TEST_F(AnimationToolTest, ASecondNoticeReplacesTheTextAndRunsItsOwnFullSecond) {
    engine::Label* notice = nullptr;
    {
        engine::Application::AwakeHold hold(app);
        notice = &app.CreateObject("Notice").AddComponent<engine::Label>();
    }
    // The label starts inactive, so ShowNoticeMsg has to switch it on.
    notice->Owner().SetActive(false);
    manager->m_noticeMsg = *notice;
    app.Frame(0.1);
    manager->ShowNoticeMsg("first");
    // The second notice arrives 0.6 seconds into the first one's second. Eight more frames bring
    // the first to 1.4 seconds and the second to 0.8, so a timer left over from the first would
    // already have hidden the label.
    for (int i = 0; i < 6; ++i) app.Frame(0.1);
    manager->ShowNoticeMsg("second");
    EXPECT_EQ(notice->Text(), "second");
    for (int i = 0; i < 8; ++i) app.Frame(0.1);  // past the first notice's end, within the second's
    EXPECT_TRUE(notice->Owner().ActiveSelf());
    // The second notice is now 1.2 seconds old and must be gone. Checking at 0.8 and 1.2 keeps
    // clear of rounding around exactly one second.
    for (int i = 0; i < 4; ++i) app.Frame(0.1);
    EXPECT_FALSE(notice->Owner().ActiveSelf());
}

TEST(FigureDragTest, TheWheelNeverShrinksBelowOneAndADragMovesFromThePressedPlace) {
    engine::Application app;
    engine::Application::AwakeHold hold(app);
    engine::GameObject& figure = app.CreateObject("Figure");
    figure.GetTransform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    auto& drag = app.CreateObject("Area").AddComponent<AnimationTool_AnimationCharacterController>();
    drag.m_characterTransform = figure;
    engine::PointerEvent wheel;
    wheel.scroll.y = -1;
    drag.OnScroll(wheel);
    // The figure is already at scale 1, the lower limit, so scrolling down changes nothing.
    EXPECT_EQ(figure.GetTransform().LocalScale(), glm::vec3(1.0f));
    wheel.scroll.y = 1;
    drag.OnScroll(wheel);
    drag.OnScroll(wheel);
    // Each notch adds 0.1 to x and y and leaves z alone. Two notches give 1.2; multiplying by 1.1
    // twice would give 1.21.
    EXPECT_NEAR(figure.GetTransform().LocalScale().x, 1.2f, 1e-5f);
    EXPECT_NEAR(figure.GetTransform().LocalScale().y, 1.2f, 1e-5f);
    EXPECT_EQ(figure.GetTransform().LocalScale().z, 1.0f);

    // At the scene's scale the figure keeps pace with the pointer: 150 canvas units are a world unit.
    engine::PointerEvent press;
    press.position = {300, 200};
    drag.OnPointerDown(press);
    drag.SetInputFieldValue({375, 230});
    // Each call places the figure from where the press began. The last pointer is 150 right of the
    // press and 30 below it, so the figure ends at 1 + 1 = 2 and 1 - 0.2 = 0.8. Adding each call
    // to the one before would end at x = 2.5.
    drag.SetInputFieldValue({450, 170});
    EXPECT_NEAR(figure.GetTransform().LocalPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(figure.GetTransform().LocalPosition().y, 0.8f, 1e-5f);
}

TEST(ScreenshotNameTest, ReplacesEveryCharacterAFileNameShouldNotHold) {
    struct Case {
        int hour;
        const char* name;
    };
    // The clock has 12 hours: hour 0 is written 12 AM and hour 13 is 1 PM. The hour gets no
    // leading zero, while minutes and seconds always have two digits.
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
