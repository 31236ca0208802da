// The grid model: loading, clearing, selection, playback and adding frames and sprites.

#include "tools/animation/frame_grid_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/util/string_extensions.h"

namespace Varnholt::Tool {

namespace {

// Keeps the editor's grid as rows of heap-allocated cells beside a list of column headers, and
// changes both in answer to clicks, keys and ticks. Loading copies each frame into one header and
// one cell per part, then starts playback. The rows own the cells, while the selection, copy
// buffer and shown list hold raw pointers to them, so a cell must leave all three before it is
// destroyed. Join, Leave and DropSelection change the isSelect flag and the selection list
// together. Playback and stepping share one column cursor and report the frame through
// onShowFrame.
glm::vec3 Vec(const AniVector3& v) { return {v.x, v.y, v.z}; }

std::size_t Index(int value) { return static_cast<std::size_t>(value); }

}  // namespace

FrameGridModel::FrameGridModel(std::array<int, kPartRows> defaultDepths) : m_partDefaultDepth(defaultDepths) {}

// A part beyond the nine rows gets depth 0. The unsigned cast would also turn a negative part into
// a huge index, so the one bound covers both ends.
int FrameGridModel::DefaultDepth(AnimationPart part) const {
    const auto index = static_cast<std::size_t>(part);
    return index < m_partDefaultDepth.size() ? m_partDefaultDepth[index] : 0;
}

// Row 0 speaks for all rows: loading and AppendBlankColumn add a cell to every row, which keeps
// them equally long.
int FrameGridModel::ColumnCount() const { return static_cast<int>(m_rows[0].size()); }

GridCell* FrameGridModel::Cell(int row, int column) {
    if (row < 0 || row >= kPartRows || column < 0) return nullptr;
    auto& cells = m_rows[Index(row)];
    return Index(column) < cells.size() ? cells[Index(column)].get() : nullptr;
}

// Gives null for a spare header as well as for an index out of range, so callers can treat both as
// no such column.
GridHeader* FrameGridModel::Header(int column) {
    if (column < 0 || Index(column) >= m_headers.size()) return nullptr;
    GridHeader* header = m_headers[Index(column)].get();
    return header->active ? header : nullptr;
}

// Mind the names: myXIdx holds the row and myYIdx the column. The row number doubles as the part
// number, so row 3 is the part with value 3.
void FrameGridModel::BlankRecord(MyFrameCellData& data, int row, int column) const {
    data = MyFrameCellData{};
    data.myXIdx = row;
    data.myYIdx = column;
    data.myPart = static_cast<AnimationPart>(row);
    data.myDepth = DefaultDepth(data.myPart);
}

// Blanks a cell that already exists at this place instead of replacing it, so pointers to it stay
// valid.
GridCell& FrameGridModel::MakeCell(int row, int column) {
    auto& cells = m_rows[Index(row)];
    while (cells.size() <= Index(column)) cells.push_back(std::make_unique<GridCell>());
    GridCell& cell = *cells[Index(column)];
    BlankRecord(cell.data, row, column);
    cell.isSelect = false;
    cell.isCapy = false;
    return cell;
}

// Reuses a spare header when there is one. Its world position, rotation and action id are left as
// they were; SetFrameData writes them straight after.
GridHeader& FrameGridModel::ActivateHeader(int column) {
    while (m_headers.size() <= Index(column)) m_headers.push_back(std::make_unique<GridHeader>());
    GridHeader& header = *m_headers[Index(column)];
    header.active = true;
    header.myIndex = column;
    header.isSelect = false;
    return header;
}

void FrameGridModel::ReleaseFrameData() {
    m_playAnimation = false;
    m_open.reset();
    m_animationGroup = CharacterState::None;
    m_select.clear();
    m_capy.clear();
    m_playAnimationList.clear();
    // Destroys the cells, which is why the lists of raw pointers are emptied in the same call.
    for (auto& row : m_rows) row.clear();
    m_headers.clear();
    m_selectAniFrameIdx = 0;
    m_selectDeleteIdx.clear();
    m_detailColumns.clear();
    m_duration = 0;
}

// The animation passed in must not be the one Open() returns, because the release resets m_open
// before the argument is read.
void FrameGridModel::SetFrameData(const SpriteAnimation& animation, const SpriteResolver& resolve) {
    ReleaseFrameData();
    m_open = animation;
    m_open->ActionDatas.clear();
    m_animationGroup = animation.AnimationGroup;
    for (std::size_t i = 0; i < animation.ActionDatas.size(); ++i) {
        const AnimationActionData& frame = animation.ActionDatas[i];
        const int column = static_cast<int>(i);
        GridHeader& header = ActivateHeader(column);
        header.myWorldPos = frame.CharWorldPosition;
        header.actionId = frame.ActionID;
        header.worldRotation = frame.CharWorldRotation;
        for (int row = 0; row < kPartRows; ++row) {
            MyFrameCellData& data = MakeCell(row, column).data;
            const auto part = static_cast<AnimationPart>(row);
            auto entry = std::find_if(frame.FrameDatas.begin(), frame.FrameDatas.end(),
                                      [part](const AnimationFrameData& e) { return e.PartID == part; });
            // A part the frame has no entry for keeps the blank record from MakeCell, with its
            // default depth.
            if (entry == frame.FrameDatas.end()) continue;
            data.mySpriteName = entry->SpriteName;
            data.mySpriteBundleTag = entry->SpriteBundleTag;
            // Without a resolver the cell still keeps the sprite's name, and only the picture
            // stays unset.
            if (resolve && !entry->SpriteName.empty()) data.mySprite = resolve(part, entry->SpriteName);
            data.myParticleName = entry->ParticleName;
            data.myParticleBundleTag = entry->ParticleBundleTag;
            data.myVisible = true;
            data.myParticleWorld = entry->ParticleWorldView;
            data.myDepth = entry->OrderInLayer;
            data.myLocalPosition = Vec(entry->LocalPosition);
            data.myLocalRotation = Vec(entry->LocalRotation);
            data.myLocalScale = Vec(entry->LocalScale);
        }
    }
    m_duration = animation.Duration > 0 ? animation.Duration : 0.1f;
    // ReleaseFrameData has set m_playAnimation to false, so this toggle starts playback. It must
    // follow the columns and m_duration, as the interval is worked out from both.
    OnClick_PlayAnimationBtn();
}

void FrameGridModel::Join(GridCell* cell) {
    if (!cell) return;
    cell->isSelect = true;
    // A cell stands in the selection once, or a move would carry it twice.
    if (std::find(m_select.begin(), m_select.end(), cell) == m_select.end()) m_select.push_back(cell);
}

void FrameGridModel::Leave(GridCell* cell) {
    cell->isSelect = false;
    std::erase(m_select, cell);
}

// Turns copied cells back into selected ones. Join skips a cell that is already selected, and the
// buffer ends empty.
void FrameGridModel::TakeCopyBufferIntoSelection() {
    for (GridCell* cell : m_capy) {
        cell->isCapy = false;
        Join(cell);
    }
    m_capy.clear();
}

void FrameGridModel::DropSelection() {
    for (GridCell* cell : m_select) cell->isSelect = false;
    m_select.clear();
}

void FrameGridModel::EmptyCopyBuffer() {
    for (GridCell* cell : m_capy) cell->isCapy = false;
    m_capy.clear();
}

void FrameGridModel::Purge(const GridCell* cell) {
    std::erase(m_select, cell);
    std::erase(m_capy, cell);
    std::erase(m_playAnimationList, cell);
}

void FrameGridModel::OnSelectCell(GridCell* cell, ClickMods mods) {
    if (!cell) return;
    if (mods.shift && !m_select.empty()) {
        TakeCopyBufferIntoSelection();
        // The anchor is read after the copy buffer has been taken in, so a cell that has just
        // joined from the buffer can be the anchor.
        GridCell* anchor = m_select.back();
        if (anchor == cell) return;
        const int rowFrom = std::min(anchor->data.myXIdx, cell->data.myXIdx);
        const int rowTo = std::max(anchor->data.myXIdx, cell->data.myXIdx);
        const int colFrom = std::min(anchor->data.myYIdx, cell->data.myYIdx);
        const int colTo = std::max(anchor->data.myYIdx, cell->data.myYIdx);
        // Selects the whole rectangle between anchor and click: from row 1, column 2 to row 3,
        // column 5 is 3 by 4, or 12 cells. Cells selected before stay selected.
        for (int row = rowFrom; row <= rowTo; ++row)
            for (int column = colFrom; column <= colTo; ++column) Join(Cell(row, column));
        // Moves the clicked cell to the back, where the next Shift click looks for its anchor.
        // After a click up or left of the old anchor the loop would leave another cell there.
        std::erase(m_select, cell);
        m_select.push_back(cell);
    } else if (mods.shift) {
        Join(cell);
    } else if (mods.ctrl) {
        TakeCopyBufferIntoSelection();
        if (cell->isSelect)
            Leave(cell);
        else
            Join(cell);
    } else {
        // Read before DropSelection clears the flag. A plain click on a selected cell therefore
        // leaves nothing selected, and on another cell leaves just that one.
        const bool wasSelected = cell->isSelect;
        DropSelection();
        if (!wasSelected) Join(cell);
    }
}

void FrameGridModel::OnSelectFrameCount(int column, ClickMods mods) {
    if (!Header(column)) return;
    for (auto& header : m_headers) header->isSelect = false;
    m_playAnimation = false;
    m_selectAniFrameIdx = column;
    const bool known = std::find(m_selectDeleteIdx.begin(), m_selectDeleteIdx.end(), column) != m_selectDeleteIdx.end();
    if (mods.shift && !m_selectDeleteIdx.empty()) {
        if (!known) {
            // The first column chosen stays the anchor, and ranges add up: from {2}, Shift on 5
            // gives {2, 3, 4, 5}, then Shift on 0 appends 0 and 1. The list is thus not sorted.
            const int first = m_selectDeleteIdx.front();
            for (int c = std::min(first, column); c <= std::max(first, column); ++c)
                if (std::find(m_selectDeleteIdx.begin(), m_selectDeleteIdx.end(), c) == m_selectDeleteIdx.end())
                    m_selectDeleteIdx.push_back(c);
        }
    } else {
        m_selectDeleteIdx = {column};
    }
    for (int c : m_selectDeleteIdx)
        if (GridHeader* header = Header(c)) header->isSelect = true;
    m_detailColumns = m_selectDeleteIdx;
    PlayAnimation();
}

// Spreads the duration evenly: 1.2 seconds over 6 columns gives 0.2 a frame. With no columns the
// interval is infinite, so the test in Tick never passes.
void FrameGridModel::UpdateInterval() {
    const int headers = ColumnCount();
    m_autoPlayAnimationTurm =
        headers > 0 ? m_duration / static_cast<float>(headers) : std::numeric_limits<float>::infinity();
}

void FrameGridModel::OnClick_PlayAnimationBtn() {
    m_playAnimation = !m_playAnimation;
    if (m_playAnimation) UpdateInterval();
    m_selectAniFrameIdx = 0;
}

// Zero and negative values become 0.1, and the returned text shows the value really stored, so
// "-2" comes back as "0.1".
std::string FrameGridModel::OnValueChange_AniDurationInputField(const std::string& text) {
    const float value = StringExtensions::ToFloat(text);
    m_duration = value > 0 ? value : 0.1f;
    UpdateInterval();
    return fmt::format("{}", m_duration);
}

void FrameGridModel::ShowFrame(const AniVector3& offset) {
    if (onShowFrame) onShowFrame(m_playAnimationList, offset);
}

void FrameGridModel::PlayAnimation() {
    m_playAnimationList.clear();
    for (auto& row : m_rows) {
        if (row.empty()) break;
        // Wraps the cursor: with 4 columns, 4 becomes 0. This happens before the header lookup
        // below, so cells and offset belong to the same column.
        if (m_selectAniFrameIdx < 0 || Index(m_selectAniFrameIdx) >= row.size()) m_selectAniFrameIdx = 0;
        m_playAnimationList.push_back(row[Index(m_selectAniFrameIdx)].get());
    }
    const GridHeader* header = Header(m_selectAniFrameIdx);
    ShowFrame(header ? header->myWorldPos : AniVector3{});
    // Leaves the cursor on the column after the one shown, ready for the next tick.
    ++m_selectAniFrameIdx;
}

void FrameGridModel::Tick(double now) {
    if (!m_playAnimation) return;
    // The last time starts at minus infinity, so the first tick with a finite interval shows a
    // frame at once. A late tick still advances one frame, as the time restarts from now.
    if (now > m_lastAutoPlayAnimationTime + m_autoPlayAnimationTurm) {
        PlayAnimation();
        m_lastAutoPlayAnimationTime = now;
    }
}

// Stops playback and wraps at both ends: with 4 columns, -1 from column 0 shows column 3. Unlike
// PlayAnimation it leaves the cursor on the shown column, which also becomes the column selection.
void FrameGridModel::StepFrame(int delta) {
    m_playAnimation = false;
    m_playAnimationList.clear();
    m_selectAniFrameIdx += delta;
    for (auto& row : m_rows) {
        if (row.empty()) return;
        if (m_selectAniFrameIdx < 0) m_selectAniFrameIdx = static_cast<int>(row.size()) - 1;
        if (Index(m_selectAniFrameIdx) >= row.size()) m_selectAniFrameIdx = 0;
        m_playAnimationList.push_back(row[Index(m_selectAniFrameIdx)].get());
    }
    m_selectDeleteIdx = {m_selectAniFrameIdx};
    for (auto& header : m_headers) header->isSelect = header->active && header->myIndex == m_selectAniFrameIdx;
    const GridHeader* header = Header(m_selectAniFrameIdx);
    m_detailColumns = header ? std::vector<int>{m_selectAniFrameIdx} : std::vector<int>{};
    ShowFrame(header ? header->myWorldPos : AniVector3{});
}

void FrameGridModel::AppendBlankColumn() {
    const int column = ColumnCount();
    ActivateHeader(column);
    for (int row = 0; row < kPartRows; ++row) MakeCell(row, column);
}

void FrameGridModel::OnClick_AddAnimationFrameBtn() { AppendBlankColumn(); }

void FrameGridModel::RecvAddAnimationSprite(const std::vector<std::pair<engine::Sprite, std::string>>& sprites) {
    if (m_addSpriteTarget == AnimationPart::Max) return;
    const int target = static_cast<int>(m_addSpriteTarget);
    DropSelection();
    EmptyCopyBuffer();
    // Filling starts after the last sprite in the row, not in gaps: with sprites in columns 0 and
    // 2, new ones go to 3, 4 and on.
    int start = 0;
    const auto& targetRow = m_rows[Index(target)];
    for (std::size_t c = 0; c < targetRow.size(); ++c)
        if (targetRow[c]->data.HasSprite()) start = static_cast<int>(c) + 1;
    for (std::size_t k = 0; k < sprites.size(); ++k) {
        const int column = start + static_cast<int>(k);
        const bool existed = column < ColumnCount();
        // The column must exist before Cell is dereferenced below, since Cell gives null past the
        // end.
        if (!existed) AppendBlankColumn();
        ActivateHeader(column);
        MyFrameCellData& data = Cell(target, column)->data;
        data.mySprite = sprites[k].first;
        data.mySpriteName = sprites[k].second;
        data.mySpriteBundleTag = sprites[k].second;
        data.myVisible = true;
        // A column just appended already has the default depth; an older cell may hold another
        // one.
        if (existed) data.myDepth = DefaultDepth(m_addSpriteTarget);
    }
    // Forgets the row, so a further delivery does nothing until OnClick_AddSprite names a part
    // again.
    m_addSpriteTarget = AnimationPart::Max;
}

// Changes the given cell and every selected one, whether or not the given cell is in the
// selection.
void FrameGridModel::OnVisibleSprite(GridCell* cell, bool visible) {
    if (!cell) return;
    cell->data.myVisible = visible;
    for (GridCell* selected : m_select) selected->data.myVisible = visible;
}

}  // namespace Varnholt::Tool
