// The grid panel's keyboard commands: they run on the model and redraw; the save writes into the
// working table and the screenshot into the desktop folder.

#include <fmt/format.h>

#include "base/log.h"
#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "tools/animation/animation_tool_detail_info.h"
#include "tools/animation/animation_tool_frame_data.h"
#include "tools/animation/animation_tool_manager.h"

namespace Varnholt::Tool {

namespace {

// Carries out the grid panel's key commands by passing each edit to the model, then redrawing the
// widgets and, where needed, refilling the detail panel. The redraw comes after the model call
// because it paints what the model holds at that moment. Saving and the screenshot change no grid
// data and so skip the redraw. Without a model the editing commands return at once.
AnimationToolManager* Manager() {
    return AnimationToolManager::isAlive() ? AnimationToolManager::Instance().GetIfAlive() : nullptr;
}

}  // namespace

void AnimationTool_FrameData::OnKey_Delete() {
    if (!m_model) return;
    m_model->OnKey_Delete();
    Redraw();
    // Redraw repaints the grid's own widgets and not the figure, so the preview is refreshed
    // separately.
    if (AnimationToolManager* manager = Manager()) manager->RefreshAnimationSprite();
}

void AnimationTool_FrameData::OnKey_ShiftDelete() {
    // Without selected columns neither the grid nor the detail panel is touched.
    if (!m_model || m_model->ColumnSelection().empty()) return;
    m_model->OnKey_ShiftDelete();
    Redraw();
    // Both halves of the detail panel are refilled, as the cells and the columns they described
    // may be gone.
    HandCellsToDetail();
    HandHeadersToDetail();
}

void AnimationTool_FrameData::OnKey_Esc() {
    if (!m_model) return;
    m_model->OnKey_Esc();
    Redraw();
}

void AnimationTool_FrameData::OnKey_Shift_RightArrow() {
    if (!m_model) return;
    m_model->OnKey_Shift_RightArrow();
    Redraw();
    HandCellsToDetail();
}

void AnimationTool_FrameData::OnKey_Shift_LeftArrow() {
    if (!m_model) return;
    m_model->OnKey_Shift_LeftArrow();
    Redraw();
    HandCellsToDetail();
}

void AnimationTool_FrameData::OnKey_Ctrl_C() {
    if (!m_model) return;
    m_model->OnKey_Ctrl_C();
    Redraw();
    HandCellsToDetail();
}

void AnimationTool_FrameData::OnKey_Ctrl_V() {
    if (!m_model) return;
    m_model->OnKey_Ctrl_V();
    Redraw();
    HandCellsToDetail();
}

void AnimationTool_FrameData::OnKey_Ctrl_Shift_V() {
    if (!m_model) return;
    const int before = m_model->ColumnCount();
    m_model->OnKey_Ctrl_Shift_V();
    Redraw();
    // The view jumps to the end just when the paste changed the number of columns, and after
    // Redraw has widened the grid to fit them.
    if (m_model->ColumnCount() != before) ScrollTo(1);
    HandCellsToDetail();
}

void AnimationTool_FrameData::OnKey_Ctrl_R() {
    base::Log("OnKey_Ctrl_R");
    Redraw();
}

void AnimationTool_FrameData::OnKey_Ctrl_Z() { base::Log("OnKey_Ctrl_Z"); }

void AnimationTool_FrameData::OnKey_P() {
    base::Log("OnKey_P");
    const engine::Clock* clock = App().FindService<engine::Clock>();
    // Without a clock service the name is built from a fixed time, so the capture still goes
    // ahead.
    const engine::LocalDateTime now = clock ? engine::LocalDateTime::Now(*clock) : engine::LocalDateTime::At(0, 0);
    const std::filesystem::path file = screenshotFolder / (ScreenshotName(now) + ".png");
    // The capture function is supplied from outside and may be unset; calling an empty one would
    // throw.
    if (!captureScreen) {
        base::Error("The screenshot {} was not written: this scene cannot capture the screen", file.string());
        return;
    }
    // The path is captured by value, so the callback can still name the file if it runs after this
    // method has returned.
    captureScreen(file, [file](bool written) {
        if (!written) base::Error("The screenshot {} could not be written", file.string());
    });
}

void AnimationTool_FrameData::OnKey_Ctrl_S() {
    AnimationToolManager* manager = Manager();
    if (!m_model || !manager || !manager->GetDummyAnimationTableAsset()) return;
    std::string why;
    // The target is the group and animation the manager names at this moment. On failure the
    // reason in why goes to both the log and the notice.
    if (!m_model->SaveInto(*manager->GetDummyAnimationTableAsset(), manager->SpriteAnimationGroupName,
                           manager->SpriteAnimationID, why)) {
        base::Warn("Nothing was saved: {}", why);
        manager->ShowNoticeMsg(fmt::format("Not saved: {}", why));
        return;
    }
    manager->ShowNoticeMsg("세이브 완료!");
}

}  // namespace Varnholt::Tool
