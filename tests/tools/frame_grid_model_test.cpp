// The editor's grid model: loading, selection, playback, adding, the editing commands and the save.

#include "tools/animation/frame_grid_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/animation/animation_table_asset.h"

namespace Varnholt::Tool {
namespace {

// The depth given to a blank cell, by row: 10 for Body, 30 for Hand, 20 for Weapon. The tests load
// a small animation into the grid model, click cells and headers, call the key handlers and
// compare sprite names along a row. Because each name carries its part and first column, a name
// shows where content came from after a move or paste. Saving turns the visible cells back into an
// animation.
constexpr std::array<int, kPartRows> kDepths{10, 30, 20, 40, 41, 42, 50, 51, 52};

/// An animation of `frames` frames; frame i shows Body "B<i>" and Weapon "W<i>" at x = i.
SpriteAnimation Anim(int frames, float duration = 0.4f) {
    SpriteAnimation animation;
    animation.AnimationGroup = CharacterState::Attack;
    animation.AnimationID = "Swing";
    animation.Duration = duration;
    animation.Loop = true;
    animation.ReTouchWorldPos = {0.5f, 0.25f, 0};
    for (int i = 0; i < frames; ++i) {
        AnimationActionData& frame = animation.ActionDatas.emplace_back();
        // Only frame 1 has an action, so a save that shifts or loses actions is noticed.
        frame.ActionID = i == 1 ? AnimationAction::AniAction : AnimationAction::None;
        frame.CharWorldPosition = {0.1f * static_cast<float>(i), 0, 0};
        frame.CharWorldRotation = {0, 0, static_cast<float>(i)};
        for (AnimationPart part : {AnimationPart::Body, AnimationPart::Weapon}) {
            AnimationFrameData& entry = frame.FrameDatas.emplace_back();
            entry.PartID = part;
            // These match the row defaults in kDepths, so pasted or moved cells can be checked
            // against the same depth.
            entry.OrderInLayer = part == AnimationPart::Body ? 10 : 20;
            entry.SpriteName = (part == AnimationPart::Body ? "B" : "W") + std::to_string(i);
            entry.SpriteBundleTag = "Tag" + entry.SpriteName;
            entry.LocalPosition.x = static_cast<float>(i);
            // Blank cells have scale 1. Using 1.5 here tells loaded values from reset ones.
            entry.LocalScale = {1.5f, 1.5f, 1};
        }
    }
    return animation;
}

// Row numbers of the grid. The loaded animation fills Body and Weapon and leaves the Hand row
// between them blank.
constexpr int kBody = 0;
constexpr int kHand = 1;
constexpr int kWeapon = 2;

std::string Name(FrameGridModel& grid, int row, int column) { return grid.Cell(row, column)->data.mySpriteName; }

std::vector<std::string> RowNames(FrameGridModel& grid, int row) {
    std::vector<std::string> names;
    for (int c = 0; c < grid.ColumnCount(); ++c) names.push_back(Name(grid, row, c));
    return names;
}

// In a cell myXIdx is the row and myYIdx the column, so each pair reads (row, column). The order
// of the cells is kept, because some tests check which one comes last.
std::vector<std::pair<int, int>> Places(const std::vector<GridCell*>& cells) {
    std::vector<std::pair<int, int>> places;
    for (const GridCell* cell : cells) places.emplace_back(cell->data.myXIdx, cell->data.myYIdx);
    return places;
}

class FrameGridModelTest : public ::testing::Test {
protected:
    void Load(int frames, float duration = 0.4f) { grid.SetFrameData(Anim(frames, duration)); }
    // Sends a click to one cell; without modifiers it is a plain click.
    void Click(int row, int column, ClickMods mods = {}) { grid.OnSelectCell(grid.Cell(row, column), mods); }

    FrameGridModel grid{kDepths};
};

TEST_F(FrameGridModelTest, LoadingFillsCellsFromTheFirstEntryOfEachPartAndBlanksTheRest) {
    SpriteAnimation animation = Anim(2);
    // This is a copy, not a reference, because the push_back below may move the list's entries.
    AnimationFrameData second = animation.ActionDatas[0].FrameDatas[0];
    second.SpriteName = "Twice";
    animation.ActionDatas[0].FrameDatas.push_back(second);
    grid.SetFrameData(animation);

    EXPECT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(Name(grid, kBody, 0), "B0");
    const MyFrameCellData& weapon = grid.Cell(kWeapon, 1)->data;
    EXPECT_TRUE(weapon.myVisible);
    EXPECT_EQ(weapon.myDepth, 20);
    EXPECT_EQ(weapon.myLocalPosition.x, 1.0f);
    const MyFrameCellData& hand = grid.Cell(kHand, 1)->data;
    // Hand has no entry in the animation, so its cell is hidden and has no sprite, yet still gets
    // its row's depth of 30 and a scale of 1.
    EXPECT_FALSE(hand.myVisible);
    EXPECT_FALSE(hand.HasSprite());
    EXPECT_EQ(hand.myDepth, 30);
    EXPECT_EQ(hand.myLocalScale, glm::vec3(1.0f));
    EXPECT_EQ(hand.myPart, AnimationPart::Hand);
    EXPECT_TRUE(grid.Playing());
}

TEST_F(FrameGridModelTest, PlaybackStepsAtDurationOverFramesAndWraps) {
    struct Case {
        float duration;
        float interval;
    };
    // The interval is the duration divided by the frame count, 0.6 / 6 = 0.1. A duration of zero
    // or less is replaced by 0.1 seconds, so playback always has a positive interval.
    for (Case c : {Case{0.6f, 0.1f}, Case{0.0f, 0.1f / 6}, Case{-1.0f, 0.1f / 6}}) {
        Load(6, c.duration);
        EXPECT_FLOAT_EQ(grid.Interval(), c.interval) << c.duration;
    }
    Load(6, 0.6f);
    std::vector<std::string> shown;
    grid.onShowFrame = [&](const std::vector<GridCell*>& cells, const AniVector3&) {
        shown.push_back(cells[0]->data.mySpriteName);
    };
    // The times run from 0.001 to 0.701 in steps of 0.01, far finer than the interval of 0.1. That
    // is room for seven shows, all six frames and the wrap back to B0.
    for (int frame = 0; frame <= 70; ++frame) grid.Tick(frame / 100.0 + 0.001);
    EXPECT_EQ(shown, (std::vector<std::string>{"B0", "B1", "B2", "B3", "B4", "B5", "B0"}));
}

TEST_F(FrameGridModelTest, CellClicksSelectByRectangleToggleAndClear) {
    Load(3);
    Click(1, 2);
    // A shift click selects the rectangle between both cells, whichever corner came first: rows 1
    // to 3 by columns 0 to 2 make 9 cells. The clicked cell ends up last.
    Click(3, 0, {.shift = true});
    EXPECT_EQ(grid.Selection().size(), 9u);
    EXPECT_EQ(Places(grid.Selection()).back(), std::make_pair(3, 0));

    // A ctrl click on a selected cell removes just that one.
    Click(2, 1, {.ctrl = true});
    EXPECT_EQ(grid.Selection().size(), 8u);
    EXPECT_FALSE(grid.Cell(2, 1)->isSelect);

    Click(1, 1);  // a plain click on a selected cell leaves nothing
    EXPECT_TRUE(grid.Selection().empty());
    Click(1, 1);
    EXPECT_EQ(Places(grid.Selection()), (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(FrameGridModelTest, HeaderShiftClicksRunFromTheFirstSelectedColumn) {
    Load(8);
    grid.OnSelectFrameCount(2, {});
    grid.OnSelectFrameCount(5, {.shift = true});
    EXPECT_EQ(grid.ColumnSelection(), (std::vector<int>{2, 3, 4, 5}));
    // Column 3 lies inside the range, and the selection does not shrink to it. The range always
    // starts at the first selected column, 2, so the click on 7 extends it.
    grid.OnSelectFrameCount(3, {.shift = true});
    EXPECT_EQ(grid.ColumnSelection(), (std::vector<int>{2, 3, 4, 5}));
    grid.OnSelectFrameCount(7, {.shift = true});
    EXPECT_EQ(grid.ColumnSelection(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(grid.Playing());
    // The cursor stands one past the clicked column, even after the last of 8, so 8 is a legal
    // value here.
    EXPECT_EQ(grid.Cursor(), 8);
}

// Clicking header 1 leaves the cursor at 2, and the keys step from there: F4 to 3, F3 back to 2.
// Past the last column F4 wraps to 0, and F3 from 0 wraps to 3.
TEST_F(FrameGridModelTest, FrameKeysStepFromTheHeaderClickedAndWrap) {
    Load(4);
    grid.OnSelectFrameCount(1, {});
    grid.OnKey_F4();
    EXPECT_EQ(grid.Cursor(), 3);
    grid.OnKey_F3();
    EXPECT_EQ(grid.Cursor(), 2);
    grid.OnKey_F4();
    grid.OnKey_F4();
    EXPECT_EQ(grid.Cursor(), 0);
    grid.OnKey_F3();
    EXPECT_EQ(grid.Cursor(), 3);
    // The frame keys also select the column they land on and put it on show.
    EXPECT_EQ(grid.ColumnSelection(), std::vector<int>{3});
    EXPECT_EQ(grid.Shown()[0]->data.mySpriteName, "B3");
}

TEST_F(FrameGridModelTest, AddingColumnsAndSprites) {
    Load(4);
    grid.OnClick_AddAnimationFrameBtn();
    EXPECT_EQ(grid.ColumnCount(), 5);
    EXPECT_FALSE(grid.Cell(kBody, 4)->data.HasSprite());
    EXPECT_EQ(grid.Cell(kBody, 4)->data.myDepth, 10);

    Load(10);
    // Emptying columns 5 to 9 leaves room at the end of the row. The new sprites begin there, at
    // the first blank after the filled cells, and the grid does not grow.
    for (int c = 5; c < 10; ++c) grid.Cell(kWeapon, c)->data.ClearContent();
    grid.OnClick_AddSprite(AnimationPart::Weapon);
    grid.RecvAddAnimationSprite({{{}, "N0"}, {{}, "N1"}, {{}, "N2"}});
    EXPECT_EQ(grid.ColumnCount(), 10);
    EXPECT_EQ(Name(grid, kWeapon, 5), "N0");
    EXPECT_EQ(Name(grid, kWeapon, 7), "N2");
    EXPECT_TRUE(grid.Cell(kWeapon, 7)->data.myVisible);

    Load(2);
    // This call names the row that the next sprites go to. The Hand row is blank, so they start at
    // column 0, and the third one needs a new column, which stays blank in the other rows.
    grid.OnClick_AddSprite(AnimationPart::Hand);
    grid.RecvAddAnimationSprite({{{}, "H0"}, {{}, "H1"}, {{}, "H2"}});
    EXPECT_EQ(RowNames(grid, kHand), (std::vector<std::string>{"H0", "H1", "H2"}));
    EXPECT_EQ(Name(grid, kBody, 2), "");
    grid.RecvAddAnimationSprite({{{}, "Late"}});  // the target row was used up
    EXPECT_EQ(grid.ColumnCount(), 3);
}

TEST_F(FrameGridModelTest, ClearingKeepsPlaceAndSelection) {
    Load(2);
    // 7 differs from the row default of 10, so the test can tell a kept depth from a reset one.
    grid.Cell(kBody, 1)->data.myDepth = 7;
    Click(kBody, 1);
    grid.OnKey_Delete();
    const GridCell& cell = *grid.Cell(kBody, 1);
    EXPECT_FALSE(cell.data.HasSprite());
    EXPECT_FALSE(cell.data.myVisible);
    EXPECT_EQ(cell.data.myDepth, 7);
    EXPECT_EQ(cell.data.myLocalScale, glm::vec3(1.0f));
    EXPECT_TRUE(cell.isSelect);
}

TEST_F(FrameGridModelTest, DeletingColumnsRenumbersAndForgetsEverythingTheyHeld) {
    Load(5, 0.6f);
    Click(kBody, 3);
    // The buffer now holds a cell of column 3, which is deleted below; a pointer left in it would
    // refer to a cell that is gone.
    grid.OnKey_Ctrl_C();
    grid.OnSelectFrameCount(3, {});  // column 3 is on show and handed to the detail panel
    ASSERT_EQ(grid.Shown()[0]->data.mySpriteName, "B3");
    grid.DeleteAniFrame(3);
    grid.DeleteAniFrame(1);

    EXPECT_EQ(RowNames(grid, kBody), (std::vector<std::string>{"B0", "B2", "B4"}));
    EXPECT_EQ(grid.Cell(kBody, 2)->data.myYIdx, 2);
    EXPECT_TRUE(grid.CopyBuffer().empty());
    EXPECT_TRUE(grid.Shown().empty());
    EXPECT_TRUE(grid.DetailColumns().empty());
    // Three frames remain and the duration is unchanged: 0.6 / 3 = 0.2.
    EXPECT_FLOAT_EQ(grid.Interval(), 0.2f);
    const auto& headers = grid.Headers();
    // Headers are not removed with their columns. All five stay in the list, and those past the
    // last column are made inactive.
    ASSERT_EQ(headers.size(), 5u);
    EXPECT_EQ(headers[2]->myIndex, 2);
    EXPECT_FALSE(headers[3]->active);
    EXPECT_FALSE(headers[4]->active);

    // The selection names positions, so the command empties it: a second press deletes nothing more.
    grid.OnSelectFrameCount(0, {});
    grid.OnSelectFrameCount(1, {.shift = true});
    grid.OnKey_ShiftDelete();
    EXPECT_TRUE(grid.ColumnSelection().empty());
    grid.OnKey_ShiftDelete();
    EXPECT_EQ(RowNames(grid, kBody), std::vector<std::string>{"B4"});
}

TEST_F(FrameGridModelTest, MovesSwapAlongTheRowAndStopAtTheEdges) {
    Load(5);
    Click(kBody, 2);
    Click(kBody, 3, {.shift = true});
    grid.OnKey_Shift_RightArrow();
    // The block of B2 and B3 moves one place right, and B4, which it passes, lands on its left
    // side.
    EXPECT_EQ(RowNames(grid, kBody), (std::vector<std::string>{"B0", "B1", "B4", "B2", "B3"}));
    // The rightmost cell comes first, because a move to the right has to begin there; starting at
    // the left would swap B2 with B3 and break up the block.
    EXPECT_EQ(Places(grid.Selection()), (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}}));
    // The whole block stays put once its front cell is at the edge; otherwise the cells behind
    // would run into it.
    grid.OnKey_Shift_RightArrow();  // the block stands at the last column
    EXPECT_EQ(Name(grid, kBody, 4), "B3");
    EXPECT_EQ(grid.Cell(kBody, 4)->data.myDepth, 10);

    Click(kWeapon, 0);  // plain click: the Body cells leave, Weapon 0 is the selection
    grid.OnKey_Shift_LeftArrow();
    EXPECT_EQ(Name(grid, kWeapon, 0), "W0");
}

// The same cell can be in the buffer and in the selection. Moving it once for each would carry B1
// to column 3 instead of column 2.
TEST_F(FrameGridModelTest, ACellInBothCopyBufferAndSelectionMovesOnce) {
    Load(4);
    Click(kBody, 1);
    grid.OnKey_Ctrl_C();
    Click(kBody, 1);  // selected again while still buffered
    Click(kBody, 1, {.ctrl = true});
    Click(kBody, 1, {.ctrl = true});
    grid.OnKey_Esc();
    grid.OnKey_Esc();
    Click(kBody, 1);
    grid.OnKey_Ctrl_C();
    Click(kBody, 1);
    // A shift click on the selected cell spans a rectangle of one cell and must not add it a
    // second time.
    Click(kBody, 1, {.shift = true});
    EXPECT_EQ(grid.Selection().size(), 1u);
    grid.OnKey_Shift_RightArrow();
    EXPECT_EQ(RowNames(grid, kBody), (std::vector<std::string>{"B0", "B2", "B1", "B3"}));
}

TEST_F(FrameGridModelTest, CopyTakesOnlyTheFirstCellsRow) {
    Load(3);
    Click(kBody, 0);
    // The rectangle covers 6 cells in rows 0 to 2, but the copy takes only the 2 in the row of the
    // first cell, and then empties the selection.
    Click(kWeapon, 1, {.shift = true});
    grid.OnKey_Ctrl_C();
    EXPECT_TRUE(grid.Selection().empty());
    for (const GridCell* cell : grid.CopyBuffer()) EXPECT_EQ(cell->data.myXIdx, kBody);
    EXPECT_EQ(grid.CopyBuffer().size(), 2u);
}

TEST_F(FrameGridModelTest, InsertPasteShiftsTheTargetRowAndFollowsMovedBufferCells) {
    Load(3);
    Click(kBody, 0);
    Click(kBody, 1, {.shift = true});
    grid.OnKey_Ctrl_C();
    Click(kBody, 1);
    grid.OnKey_Ctrl_V();
    // The copies go in at column 1, and the old B1 and B2 move right by two to columns 3 and 4.
    EXPECT_EQ(RowNames(grid, kBody), (std::vector<std::string>{"B0", "B0", "B1", "B1", "B2"}));
    // The buffer refers to cells, not to saved content, so its second entry follows the original
    // B1 to column 3.
    EXPECT_EQ(Places(grid.CopyBuffer()), (std::vector<std::pair<int, int>>{{0, 0}, {0, 3}}));
    // Only the target row shifts. The other rows get blank cells at the end, so all rows keep the
    // same length.
    EXPECT_EQ(RowNames(grid, kWeapon), (std::vector<std::string>{"W0", "W1", "W2", "", ""}));
    EXPECT_EQ(grid.Cell(kBody, 1)->data.myDepth, 10);
}

TEST_F(FrameGridModelTest, OverwritePasteGrowsTheGridAndReadsOverwrittenContent) {
    Load(5);
    Click(kBody, 0);
    Click(kBody, 2, {.shift = true});
    grid.OnKey_Ctrl_C();
    Click(kWeapon, 4);  // pastes cross rows: the target is the anchor's row
    grid.OnKey_Ctrl_Shift_V();
    // Three cells pasted from column 4 reach column 6, so the grid grows from 5 to 7 columns.
    EXPECT_EQ(grid.ColumnCount(), 7);
    EXPECT_EQ(RowNames(grid, kWeapon), (std::vector<std::string>{"W0", "W1", "W2", "W3", "B0", "B1", "B2"}));
    EXPECT_EQ(RowNames(grid, kBody)[5], "");

    Load(5);
    Click(kBody, 2);
    Click(kBody, 3, {.shift = true});
    grid.OnKey_Ctrl_C();
    Click(kBody, 3);
    grid.OnKey_Ctrl_Shift_V();
    // Source and target overlap, and the buffer is read while pasting. Column 3 is overwritten
    // with B2 first, so the copy from column 3 into column 4 is B2 as well, not B3.
    EXPECT_EQ(RowNames(grid, kBody), (std::vector<std::string>{"B0", "B1", "B2", "B2", "B2"}));
}

TEST_F(FrameGridModelTest, SavingUnchangedKeepsEveryField) {
    const SpriteAnimation original = Anim(4);
    grid.SetFrameData(original);
    AnimationTableAsset working;
    std::string why;
    ASSERT_TRUE(grid.SaveInto(working, "Hero", "Swing", why)) << why;
    // Saving again under the same group and name replaces the entry, so the counts below stay at
    // 1.
    ASSERT_TRUE(grid.SaveInto(working, "Hero", "Swing", why)) << why;  // found by name the second time
    ASSERT_EQ(working.SpriteAniGroupData_List.size(), 1u);
    ASSERT_EQ(working.SpriteAniGroupData_List[0].SpriteAnimation_List.size(), 1u);
    const SpriteAnimation& saved = working.SpriteAniGroupData_List[0].SpriteAnimation_List[0];
    EXPECT_EQ(saved.AnimationGroup, original.AnimationGroup);
    EXPECT_EQ(saved.Loop, true);
    EXPECT_EQ(saved.ReTouchWorldPos.x, 0.5f);
    EXPECT_FLOAT_EQ(saved.Duration, original.Duration);
    ASSERT_EQ(saved.ActionDatas.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const AnimationActionData& a = saved.ActionDatas[i];
        const AnimationActionData& b = original.ActionDatas[i];
        EXPECT_EQ(a.ActionID, b.ActionID);
        EXPECT_EQ(a.CharWorldPosition.x, b.CharWorldPosition.x);
        EXPECT_EQ(a.CharWorldRotation.z, b.CharWorldRotation.z);
        // The grid has nine rows, but only Body and Weapon have sprites; the blank rows must not
        // be saved as entries.
        ASSERT_EQ(a.FrameDatas.size(), 2u);
        for (std::size_t p = 0; p < 2; ++p) {
            EXPECT_EQ(a.FrameDatas[p].PartID, b.FrameDatas[p].PartID);
            EXPECT_EQ(a.FrameDatas[p].SpriteName, b.FrameDatas[p].SpriteName);
            EXPECT_EQ(a.FrameDatas[p].SpriteBundleTag, b.FrameDatas[p].SpriteBundleTag);
            EXPECT_EQ(a.FrameDatas[p].OrderInLayer, b.FrameDatas[p].OrderInLayer);
            EXPECT_EQ(a.FrameDatas[p].LocalPosition.x, b.FrameDatas[p].LocalPosition.x);
            EXPECT_EQ(a.FrameDatas[p].LocalScale.y, b.FrameDatas[p].LocalScale.y);
        }
    }
}

TEST_F(FrameGridModelTest, SavingLeavesOutHiddenCellsAndRefusesAnEmptyGrid) {
    Load(4);
    grid.OnVisibleSprite(grid.Cell(kWeapon, 2), false);
    AnimationTableAsset working;
    std::string why;
    ASSERT_TRUE(grid.SaveInto(working, "Hero", "Swing", why));
    const SpriteAnimation& saved = working.SpriteAniGroupData_List[0].SpriteAnimation_List[0];
    // Only the hidden Weapon cell of frame 2 is left out; frame 3 keeps both entries.
    EXPECT_EQ(saved.ActionDatas[2].FrameDatas.size(), 1u);
    EXPECT_EQ(saved.ActionDatas[3].FrameDatas.size(), 2u);

    grid.ReleaseFrameData();
    EXPECT_FALSE(grid.SaveInto(working, "Hero", "Other", why));
    EXPECT_EQ(why, "no animation is open");
    // An animation with no frames does open, so it is refused for a different reason than a closed
    // grid.
    grid.SetFrameData(Anim(0));
    EXPECT_FALSE(grid.SaveInto(working, "Hero", "Other", why));
    EXPECT_EQ(why, "the animation has no frames");
    // Neither refused save left an "Other" entry in the table.
    EXPECT_EQ(working.SpriteAniGroupData_List[0].SpriteAnimation_List.size(), 1u);
}

}  // namespace
}  // namespace Varnholt::Tool
