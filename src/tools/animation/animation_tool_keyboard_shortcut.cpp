// The editor's keys.

#include "tools/animation/animation_tool_keyboard_shortcut.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "tools/animation/animation_tool_frame_data.h"

namespace Varnholt::Tool {

using engine::Key;

// Each Update takes the input state from the application's UI system, treats a focused widget as
// typing, and hands both to Dispatch. Dispatch stores the Shift and Ctrl state and then calls the
// grid's command handlers directly, in the order of its tests. Init has to supply the grid first;
// until then Dispatch records the modifiers and stops.
void AnimationTool_KeyboardShortcut::Init(AnimationTool_FrameData& grid) { m_animationTool_FrameData = grid; }

void AnimationTool_KeyboardShortcut::Update() {
    engine::UISystem* ui = engine::UISystem::Of(App());
    if (!ui) return;
    Dispatch(ui->GetInput(), ui->Focus() != nullptr);
}

void AnimationTool_KeyboardShortcut::Dispatch(const engine::Input& input, bool typing) {
    // Stored ahead of the grid check, so Mods() is current even when there is no grid to command.
    PressShift = input.KeyHeld(Key::LeftShift) || input.KeyHeld(Key::RightShift);
    // Only the left Control key counts.
    PressCtrl = input.KeyHeld(Key::LeftCtrl);
    AnimationTool_FrameData* grid = m_animationTool_FrameData.GetIfAlive();
    if (!grid) return;
    const bool free = !typing;
    // Shift is read when Delete comes up, so letting go of Shift first gives the plain delete. The
    // two tests exclude each other.
    if (free && input.KeyReleased(Key::Delete) && PressShift) grid->OnKey_ShiftDelete();
    if (free && input.KeyReleased(Key::Delete) && !PressShift) grid->OnKey_Delete();
    if (input.KeyReleased(Key::Escape)) grid->OnKey_Esc();
    if (input.KeyReleased(Key::F3)) grid->OnKey_F3();
    if (input.KeyReleased(Key::F4)) grid->OnKey_F4();
    if (free && input.KeyReleased(Key::Right) && PressShift) grid->OnKey_Shift_RightArrow();
    if (free && input.KeyReleased(Key::Left) && PressShift) grid->OnKey_Shift_LeftArrow();
    if (free && input.KeyPressed(Key::P)) grid->OnKey_P();
    if (free && input.KeyPressed(Key::C) && PressCtrl) grid->OnKey_Ctrl_C();
    // With Shift and Ctrl both held this one runs, and the !PressShift below keeps the plain paste
    // from running too.
    if (free && input.KeyPressed(Key::V) && PressShift && PressCtrl) grid->OnKey_Ctrl_Shift_V();
    if (free && input.KeyPressed(Key::V) && PressCtrl && !PressShift) grid->OnKey_Ctrl_V();
    if (input.KeyPressed(Key::R) && PressCtrl) grid->OnKey_Ctrl_R();
    if (input.KeyReleased(Key::S) && PressCtrl) grid->OnKey_Ctrl_S();
    if (input.KeyReleased(Key::Z) && PressCtrl) grid->OnKey_Ctrl_Z();
}

}  // namespace Varnholt::Tool
