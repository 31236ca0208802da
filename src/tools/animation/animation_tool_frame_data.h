#pragma once
// The editor's grid panel: shows the grid model (part rows, frame columns, headers), the open
// animation's state, id and length, the play and add buttons and the total, passes clicks and keys to
// the model, and keeps the detail panel and the preview in step with it. Saving and the screenshot go
// through here too.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/platform/local_date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "tools/animation/frame_grid_model.h"
#include "tools/animation/grid_elements.h"

namespace Varnholt::Tool {

class AnimationTool_DetailInfo;
class AnimationTool_KeyboardShortcut;

/// The screenshot's file name for a local time: the time in the default form of the "en-US" culture
/// with every character a file name should not hold (':', ' ', '/') made '_'.
std::string ScreenshotName(const engine::LocalDateTime& time);

class AnimationTool_FrameData : public engine::Component {
public:
    engine::Ref<engine::UIRect> m_animationTool_FrameDataTrans;
    /// Where the panel stands and how much narrower than its parent it is, with the list panel shown
    /// and hidden; the scene's layout sets them.
    float m_originLocalPosX = 430;
    float m_originSizeDeltaX = -860;
    float m_convertLocalPosX = 230;
    float m_convertSizeDeltaX = -460;
    std::array<int, kPartRows> m_partDefaultDepth{10, 30, 20, 40, 40, 40, 50, 50, 50};
    engine::Ref<engine::Dropdown> m_aniTypeDropDown;
    engine::Ref<engine::Label> m_aniNameText;
    engine::Ref<engine::InputField> m_aniDurationInputField;
    engine::Ref<engine::GameObject> m_animationPartTypeElementRoot;
    engine::Ref<engine::Button> m_playAniamtionBtn;
    engine::Ref<engine::Label> m_frameTotalCount;
    engine::Ref<engine::ScrollView> m_animationFrameDataScrollRect;
    engine::Ref<engine::GameObject> m_animationFrameCountRoot;
    engine::Ref<engine::Button> m_addAnimationFrameBtn;
    engine::Ref<engine::GameObject> m_animationFrameDataCellRoot;
    engine::Ref<AnimationTool_DetailInfo> m_animationTool_DetailInfo;
    engine::Ref<AnimationTool_KeyboardShortcut> m_animationTool_KeyboardShortcut;
    /// The particle controls that a right click on a cell opens.
    engine::Ref<engine::GameObject> m_particleSetGroup;
    engine::Ref<engine::Label> m_particleCellText;
    engine::Ref<engine::Button> m_removeParticle;
    engine::Ref<engine::Button> m_exitParticle;
    engine::Ref<engine::Toggle> m_isWorld;

    /// Finds the pictures of loaded part entries; none leaves cells without thumbnails.
    SpriteResolver spriteResolver;
    /// Saves the next drawn frame to a file and reports whether it was written; set by the scene.
    std::function<void(const std::filesystem::path&, std::function<void(bool)>)> captureScreen;
    /// Where screenshots go: the desktop unless the scene says otherwise.
    std::filesystem::path screenshotFolder;

    void Init();
    FrameGridModel& Model() { return *m_model; }

    void ReleaseFrameData();
    void SetFrameData(const SpriteAnimation& animation);
    void VisibleAnimationTool_TableDataUI(bool listShown);
    void OnClick_PlayAnimationBtn();
    void OnValueChange_AniTypeDropDown(int index);
    void OnValueChange_AniDurationInputField(const std::string& text);
    void OnSelectFrameCount(int column);
    void OnSelectCell(GridCell* cell);
    void OnKey_F3();
    void OnKey_F4();
    void OnClick_AddAnimationFrameBtn();
    void OnClick_AddSprite(AnimationPart part);
    /// The outside sprite picker's hook; the editor has none of its own.
    void ShowBEditorWindow() {}
    void RecvAddAnimationSprite(const std::vector<std::pair<engine::Sprite, std::string>>& sprites);
    void OnVisibleSprite(GridCell* cell, bool visible);

    void ShowParticleControls(GridCell* cell);
    /// The outside particle picker's entry point for the cell whose controls are open: the first of the
    /// list, by template name and package.
    void SetParticleSystem(const std::vector<std::pair<std::string, std::string>>& particles);

    void OnKey_Delete();
    void OnKey_ShiftDelete();
    void OnKey_Esc();
    void OnKey_Shift_RightArrow();
    void OnKey_Shift_LeftArrow();
    void OnKey_Ctrl_C();
    void OnKey_Ctrl_V();
    void OnKey_Ctrl_Shift_V();
    void OnKey_Ctrl_R();
    void OnKey_Ctrl_Z();
    void OnKey_P();
    void OnKey_Ctrl_S();

    /// Draws every widget again from the model.
    void Redraw();

    void Update() override;

private:
    void ShowFrame(const std::vector<GridCell*>& cells, const AniVector3& offset);
    void HandCellsToDetail();
    void HandHeadersToDetail();
    GridCell* ParticleCell();
    void OnClick_RemoveParticle();
    void OnClick_ExitParticle();
    void OnValueChange_ParticleSetWorld(bool on);
    void ScrollTo(float x);

    std::unique_ptr<FrameGridModel> m_model;
    std::vector<engine::Ref<UIAnimationFrameDataCountElement>> m_headers;
    std::array<std::vector<engine::Ref<UIAnimationFrameDataCellElement>>, kPartRows> m_cells;
    GridCell* m_particleCell = nullptr;
};

}  // namespace Varnholt::Tool
