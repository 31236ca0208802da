#pragma once
// Turns the editor's keys into the grid's commands once a frame and tells the grid which modifiers are
// held when cells and headers are clicked. While a text field has the keyboard, the keys that a typist
// uses there (Delete, letters, Shift with arrows, Ctrl with C and V) are left to the field.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "tools/animation/frame_grid_model.h"

namespace engine {
class Input;
}

namespace Varnholt::Tool {

class AnimationTool_FrameData;

class AnimationTool_KeyboardShortcut : public engine::Component {
public:
    /// Steps before the grid, so that a command and the playback step see the same frame.
    static constexpr int kStepOrder = -10;

    bool PressShift = false;
    bool PressCtrl = false;
    engine::Ref<AnimationTool_FrameData> m_animationTool_FrameData;

    void Init(AnimationTool_FrameData& grid);
    ClickMods Mods() const { return {PressShift, PressCtrl}; }
    /// Runs the frame's commands from an input state; `typing` says a text field has the keyboard.
    void Dispatch(const engine::Input& input, bool typing);

    void Update() override;
};

}  // namespace Varnholt::Tool
