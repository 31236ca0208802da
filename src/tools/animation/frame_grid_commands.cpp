// The grid model's editing commands (clear, delete columns, drop the selection, move, copy, the two
// pastes) and the save into the working table.

#include <algorithm>

#include "base/log.h"
#include "data/animation/animation_table_asset.h"
#include "tools/animation/frame_grid_model.h"

namespace Varnholt::Tool {

namespace {

// Edits a grid of cells addressed as m_rows[part row][column], with one header for each column,
// and writes the result into a table. Commands act on m_select and m_capy, which hold pointers to
// cells in the grid, so a cell must leave both before it is destroyed. Moving and pasting copy the
// contents between cells, while the cells keep their places. SaveInto turns each column into one
// frame and leaves the grid as it was.
AniVector3 Ani(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// The column is myYIdx and the row is myXIdx, the reverse of what the letters suggest.
bool ByColumn(const GridCell* a, const GridCell* b) { return a->data.myYIdx < b->data.myYIdx; }

}  // namespace

// Empties the contents only: the cells, their columns and the selection remain.
void FrameGridModel::OnKey_Delete() {
    for (GridCell* cell : m_select) cell->data.ClearContent();
}

void FrameGridModel::OnKey_ShiftDelete() {
    if (m_selectDeleteIdx.empty()) return;
    std::vector<int> columns = m_selectDeleteIdx;
    // Deletes from right to left, each column once. Positions 1, 3, 3 become 3, 1; taking 1 first
    // would slide column 3 to position 2 and the wrong one would go next.
    std::sort(columns.begin(), columns.end(), std::greater<>());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    for (int column : columns) DeleteAniFrame(column);
    // The positions named columns that are gone now; keeping them would delete their successors next.
    m_selectDeleteIdx.clear();
}

// Removes one column from all part rows together, so the rows stay equally long. A column out of
// range is ignored.
void FrameGridModel::DeleteAniFrame(int column) {
    if (column < 0 || column >= ColumnCount()) return;
    for (int row = 0; row < kPartRows; ++row) {
        auto& cells = m_rows[static_cast<std::size_t>(row)];
        auto found = cells.begin() + column;
        // Has to come before the erase, which destroys the cell while the selection or the copy
        // buffer may still point to it.
        Purge(found->get());
        cells.erase(found);
        // Cells store their own position, so those after the gap must be renumbered: with column 2
        // of 0 to 4 gone, the old 3 and 4 become 2 and 3.
        for (std::size_t c = 0; c < cells.size(); ++c) {
            cells[c]->data.myXIdx = row;
            cells[c]->data.myYIdx = static_cast<int>(c);
        }
    }
    auto header = m_headers.begin() + column;
    // The header is not destroyed but reset and put at the end as a spare, so the number of
    // headers stays the same while the later ones move up with their columns.
    std::unique_ptr<GridHeader> spare = std::move(*header);
    m_headers.erase(header);
    *spare = GridHeader{};
    m_headers.push_back(std::move(spare));
    for (std::size_t c = 0; c < m_headers.size(); ++c)
        if (m_headers[c]->active) {
            m_headers[c]->myIndex = static_cast<int>(c);
            m_headers[c]->isSelect = false;
        }
    DropSelection();
    m_detailColumns.clear();
    UpdateInterval();
}

// While something is copied, Esc deals with the copy buffer; the selection is dropped only when
// that buffer is empty.
void FrameGridModel::OnKey_Esc() {
    base::Log("OnKey_Esc");
    if (!m_capy.empty())
        TakeCopyBufferIntoSelection();
    else
        DropSelection();
}

// Swaps the content of each selected cell with the cell delta columns away, starting at the side
// it moves towards. With A B C D, columns 1 and 2 selected and delta 1, C swaps with D, then B
// with D, giving A D B C. The other order would give A C D B and split the pair.
void FrameGridModel::MoveSelection(int delta) {
    if (m_select.empty()) return;
    std::vector<GridCell*> order = m_select;
    std::sort(order.begin(), order.end(),
              [delta](const GridCell* a, const GridCell* b) { return delta > 0 ? ByColumn(b, a) : ByColumn(a, b); });
    const GridCell* lead = order.front();
    const int last = static_cast<int>(m_rows[static_cast<std::size_t>(lead->data.myXIdx)].size()) - 1;
    // The leading cell is the furthest one in the direction of travel. If it is at the edge, the
    // whole move is refused, so the selection is not squeezed together.
    if ((delta > 0 && lead->data.myYIdx >= last) || (delta < 0 && lead->data.myYIdx <= 0)) return;
    std::vector<GridCell*> moved;
    for (GridCell* cell : order) {
        GridCell* neighbour = Cell(cell->data.myXIdx, cell->data.myYIdx + delta);
        if (!neighbour) continue;
        MyFrameCellData content;
        content.CapyData(cell->data);
        cell->data.CapyData(neighbour->data);
        neighbour->data.CapyData(content);
        if (std::find(moved.begin(), moved.end(), neighbour) == moved.end()) moved.push_back(neighbour);
    }
    for (auto& row : m_rows)
        for (auto& cell : row) cell->isSelect = cell->isCapy = false;
    // The selection follows the content: the cells that received it are selected now, not those it
    // came from.
    m_select.clear();
    for (GridCell* cell : moved) Join(cell);
}

// Copies only the cells that share the first selected cell's part; the others are just deselected.
// The buffer keeps pointers, not contents, so a cell changed after copying is pasted as it is
// then. With nothing selected, the former buffer stays.
void FrameGridModel::OnKey_Ctrl_C() {
    base::Log("OnKey_Ctrl_C");
    if (m_select.empty()) return;
    EmptyCopyBuffer();
    const AnimationPart part = m_select.front()->data.myPart;
    for (GridCell* cell : m_select) {
        cell->isSelect = false;
        if (cell->data.myPart != part) continue;
        cell->isCapy = true;
        m_capy.push_back(cell);
    }
    m_select.clear();
}

// Inserts the copied cells at the first selected cell and pushes the rest of that row on by n
// columns. With A B C D, columns 0 and 1 copied and column 2 selected, the row becomes A B A B C
// D. Other rows only gain blank columns at the end.
void FrameGridModel::OnKey_Ctrl_V() {
    base::Log("OnKey_Ctrl_V");
    if (m_select.empty() || m_capy.empty()) return;
    GridCell* anchor = m_select.front();
    DropSelection();
    const int n = static_cast<int>(m_capy.size());
    const int row = anchor->data.myXIdx;
    const int a = anchor->data.myYIdx;
    for (int k = 0; k < n; ++k) AppendBlankColumn();
    // Runs from the right so that each content is read before it is overwritten.
    for (int c = ColumnCount() - 1; c >= a + n; --c) Cell(row, c)->data.CapyData(Cell(row, c - n)->data);
    // Pastes from left to right by column, whatever order the cells were picked in.
    std::stable_sort(m_capy.begin(), m_capy.end(), ByColumn);
    for (int i = 0; i < n; ++i) {
        GridCell*& buffered = m_capy[static_cast<std::size_t>(i)];
        if (buffered->data.myXIdx == row && buffered->data.myYIdx >= a) {
            // Its content has just moved n columns on: follow it there.
            buffered->isCapy = false;
            buffered = Cell(row, buffered->data.myYIdx + n);
            buffered->isCapy = true;
        }
        Cell(row, a + i)->data.CapyData(buffered->data);
    }
    for (GridCell* cell : m_capy) cell->isCapy = true;
}

// Pastes over the cells from the first selected one on instead of pushing them along. Columns are
// added only where the row is too short: three cells pasted at column 4 of a five-column grid need
// two more.
void FrameGridModel::OnKey_Ctrl_Shift_V() {
    base::Log("OnKey_Ctrl_V");
    if (m_select.empty() || m_capy.empty()) return;
    GridCell* anchor = m_select.front();
    DropSelection();
    const int n = static_cast<int>(m_capy.size());
    const int row = anchor->data.myXIdx;
    const int a = anchor->data.myYIdx;
    while (ColumnCount() < a + n) AppendBlankColumn();
    std::stable_sort(m_capy.begin(), m_capy.end(), ByColumn);
    for (int i = 0; i < n; ++i) Cell(row, a + i)->data.CapyData(m_capy[static_cast<std::size_t>(i)]->data);
    for (GridCell* cell : m_capy) cell->isCapy = true;
}

// Replaces the named animation in the working table, adding the group and the animation if they
// are missing. With nothing open or no columns it returns false with the reason in why, before the
// table is touched.
bool FrameGridModel::SaveInto(AnimationTableAsset& working, const std::string& groupKey, const std::string& aniId,
                              std::string& why) const {
    base::Log("OnKey_Ctrl_S");
    if (!m_open) {
        why = "no animation is open";
        return false;
    }
    const int columns = ColumnCount();
    if (columns == 0) {
        why = "the animation has no frames";
        return false;
    }
    auto& groups = working.SpriteAniGroupData_List;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const SpriteAniGroupData& g) { return g.AniResourceKey == groupKey; });
    if (group == groups.end()) {
        groups.emplace_back().AniResourceKey = groupKey;
        // Adding an element can invalidate iterators, so the position is taken anew.
        group = groups.end() - 1;
    }
    auto& animations = group->SpriteAnimation_List;
    auto animation = std::find_if(animations.begin(), animations.end(),
                                  [&](const SpriteAnimation& a) { return a.AnimationID == aniId; });
    if (animation == animations.end()) {
        // A first save takes the fields the grid does not edit from the animation it opened.
        SpriteAnimation& made = animations.emplace_back();
        made.AnimationID = aniId;
        made.Loop = m_open->Loop;
        made.ReTouchWorldPos = m_open->ReTouchWorldPos;
        animation = animations.end() - 1;
    }
    animation->AnimationGroup = m_animationGroup;
    animation->ActionDatas.clear();
    // A duration of zero or less is stored as 0.1, so the saved value is above zero.
    animation->Duration = m_duration > 0 ? m_duration : 0.1f;
    // Every column gets its frame first, even one without content, because the loop below uses a
    // cell's column as the index into ActionDatas.
    for (int c = 0; c < columns; ++c) {
        AnimationActionData& frame = animation->ActionDatas.emplace_back();
        const GridHeader& header = *m_headers[static_cast<std::size_t>(c)];
        frame.ActionID = header.actionId;
        frame.CharWorldPosition = header.myWorldPos;
        frame.CharWorldRotation = header.worldRotation;
    }
    for (const auto& row : m_rows)
        for (const auto& cell : row) {
            const MyFrameCellData& data = cell->data;
            // Hidden cells and cells with neither sprite nor particle are left out of the table;
            // one of the two is enough for an entry.
            if (!data.myVisible || (!data.HasSprite() && !data.HasParticle())) continue;
            AnimationFrameData& entry =
                animation->ActionDatas[static_cast<std::size_t>(data.myYIdx)].FrameDatas.emplace_back();
            entry.PartID = data.myPart;
            entry.OrderInLayer = data.myDepth;
            entry.LocalPosition = Ani(data.myLocalPosition);
            entry.LocalRotation = Ani(data.myLocalRotation);
            entry.LocalScale = Ani(data.myLocalScale);
            if (data.HasSprite()) {
                entry.SpriteName = data.mySpriteName;
                entry.SpriteBundleTag = data.mySpriteBundleTag;
            }
            if (data.HasParticle()) {
                entry.ParticleName = data.myParticleName;
                entry.ParticleBundleTag = data.myParticleBundleTag;
            }
            entry.ParticleWorldView = data.myParticleWorld;
        }
    return true;
}

}  // namespace Varnholt::Tool
