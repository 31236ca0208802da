#pragma once
// The model of the animation editor's grid, apart from its widgets: nine part rows of cells, one column
// a frame, the column headers, the cell selection, the copy buffer, the column selection, the frame
// cursor and automatic playback, and the editing commands and save. The widgets only show it and pass
// clicks and keys on; tests drive it directly.
//
//   FrameGridModel grid(depths);
//   grid.SetFrameData(animation, resolve);
//   grid.OnSelectCell(grid.Cell(0, 2), {});
//   grid.OnKey_Ctrl_C();

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/animation/animation_records.h"
#include "tools/animation/my_frame_cell_data.h"

namespace Varnholt {
class AnimationTableAsset;
}

namespace Varnholt::Tool {

constexpr int kPartRows = 9;

/// The modifiers held when a cell or a header is clicked.
struct ClickMods {
    bool shift = false;
    bool ctrl = false;
};

/// Finds the picture of a part entry by the name the table gives it.
using SpriteResolver = std::function<engine::Sprite(AnimationPart part, const std::string& spriteName)>;

class FrameGridModel {
public:
    /// `defaultDepths` gives the depth of blank cells for each sprite part, Body first.
    explicit FrameGridModel(std::array<int, kPartRows> defaultDepths);

    // ---- Loading and clearing ------------------------------------------------------------------------

    void ReleaseFrameData();
    void SetFrameData(const SpriteAnimation& animation, const SpriteResolver& resolve = {});
    bool IsOpen() const { return m_open.has_value(); }
    /// The open animation's own fields (its frames are in the grid).
    const std::optional<SpriteAnimation>& Open() const { return m_open; }

    // ---- The grid ------------------------------------------------------------------------------------

    int ColumnCount() const;
    GridCell* Cell(int row, int column);
    const std::vector<std::unique_ptr<GridCell>>& Row(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    /// Active headers first, in column order, then spares.
    const std::vector<std::unique_ptr<GridHeader>>& Headers() const { return m_headers; }
    GridHeader* Header(int column);
    int DefaultDepth(AnimationPart part) const;

    const std::vector<GridCell*>& Selection() const { return m_select; }
    const std::vector<GridCell*>& CopyBuffer() const { return m_capy; }
    const std::vector<int>& ColumnSelection() const { return m_selectDeleteIdx; }
    /// The columns whose offsets the detail panel edits: those last handed to it.
    const std::vector<int>& DetailColumns() const { return m_detailColumns; }
    /// The cells of the frame on show, one a row, and its offset.
    const std::vector<GridCell*>& Shown() const { return m_playAnimationList; }

    // ---- Selection -----------------------------------------------------------------------------------

    void OnSelectCell(GridCell* cell, ClickMods mods);
    void OnSelectFrameCount(int column, ClickMods mods);

    // ---- Playback ------------------------------------------------------------------------------------

    bool Playing() const { return m_playAnimation; }
    int Cursor() const { return m_selectAniFrameIdx; }
    float Duration() const { return m_duration; }
    float Interval() const { return m_autoPlayAnimationTurm; }
    CharacterState AnimationGroup() const { return m_animationGroup; }
    void SetAnimationGroup(CharacterState state) { m_animationGroup = state; }

    void OnClick_PlayAnimationBtn();
    /// Reads a duration edit; returns the text the input should show.
    std::string OnValueChange_AniDurationInputField(const std::string& text);
    void PlayAnimation();
    /// Steps automatic playback at game time `now`.
    void Tick(double now);
    void OnKey_F3() { StepFrame(-1); }
    void OnKey_F4() { StepFrame(+1); }

    // ---- Adding frames and sprites -------------------------------------------------------------------

    void OnClick_AddAnimationFrameBtn();
    void OnClick_AddSprite(AnimationPart part) { m_addSpriteTarget = part; }
    /// The sprites a picker chose, with their table names, for the remembered row.
    void RecvAddAnimationSprite(const std::vector<std::pair<engine::Sprite, std::string>>& sprites);
    void OnVisibleSprite(GridCell* cell, bool visible);

    // ---- Commands ------------------------------------------------------------------------------------

    void OnKey_Delete();
    void OnKey_ShiftDelete();
    void DeleteAniFrame(int column);
    void OnKey_Esc();
    void OnKey_Shift_RightArrow() { MoveSelection(+1); }
    void OnKey_Shift_LeftArrow() { MoveSelection(-1); }
    void OnKey_Ctrl_C();
    void OnKey_Ctrl_V();
    void OnKey_Ctrl_Shift_V();

    /// Writes the grid into `working` under the group key and animation id. Refused, with `why`, when no
    /// animation is open or it has no frames.
    bool SaveInto(AnimationTableAsset& working, const std::string& groupKey, const std::string& aniId,
                  std::string& why) const;

    /// Raised whenever a frame is put on show, with its cells and the frame's offset.
    std::function<void(const std::vector<GridCell*>&, const AniVector3&)> onShowFrame;

private:
    GridCell& MakeCell(int row, int column);
    GridHeader& ActivateHeader(int column);
    void BlankRecord(MyFrameCellData& data, int row, int column) const;
    void AppendBlankColumn();
    void Join(GridCell* cell);
    void Leave(GridCell* cell);
    void TakeCopyBufferIntoSelection();
    void DropSelection();
    void EmptyCopyBuffer();
    /// Forgets a cell that is about to be destroyed, wherever it is listed.
    void Purge(const GridCell* cell);
    void StepFrame(int delta);
    void MoveSelection(int delta);
    void ShowFrame(const AniVector3& offset);
    void UpdateInterval();

    std::array<int, kPartRows> m_partDefaultDepth{};
    std::optional<SpriteAnimation> m_open;
    std::array<std::vector<std::unique_ptr<GridCell>>, kPartRows> m_rows;
    std::vector<std::unique_ptr<GridHeader>> m_headers;
    std::vector<GridCell*> m_select;
    std::vector<GridCell*> m_capy;
    std::vector<int> m_selectDeleteIdx;
    std::vector<int> m_detailColumns;
    std::vector<GridCell*> m_playAnimationList;
    AnimationPart m_addSpriteTarget = AnimationPart::Max;
    bool m_playAnimation = false;
    int m_selectAniFrameIdx = 0;
    double m_lastAutoPlayAnimationTime = -std::numeric_limits<double>::infinity();
    float m_autoPlayAnimationTurm = 0.1f;
    CharacterState m_animationGroup = CharacterState::None;
    float m_duration = 0;
};

}  // namespace Varnholt::Tool
