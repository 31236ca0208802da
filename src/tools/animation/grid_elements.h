#pragma once
// The widgets of the editor's grid: a cell (its background shows the selection and copy marks, its
// thumbnail the sprite, its box the visibility), a column header (the frame's number) and a row label
// (the part's name and the button that picks sprites for that row). Each shows a record of the grid's
// model and passes clicks to the grid.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "tools/animation/my_frame_cell_data.h"

namespace Varnholt::Tool {

class AnimationTool_FrameData;

class UIAnimationFrameDataCellElement : public engine::Component {
public:
    static constexpr float kWidth = 60;
    static constexpr float kHeight = 30;

    engine::Ref<engine::Image> m_frameDataCellBG;
    engine::Ref<engine::Image> m_frameDataAnimationImage;
    engine::Ref<engine::Toggle> m_frameDataVisibleToggle;
    engine::Ref<engine::Image> m_particleMark;
    engine::Ref<AnimationTool_FrameData> m_animationTool_FrameData;

    static UIAnimationFrameDataCellElement& Make(engine::GameObject& parent, AnimationTool_FrameData& grid);

    void Init(AnimationTool_FrameData& grid);
    /// Shows a cell of the model; null shows nothing.
    void SetAnimationFrameData(GridCell* cell);
    void RefreshAnimationFrameData();
    GridCell* Cell() const { return m_cell; }

private:
    void OnValueChange_SpriteVisible(bool visible);
    void OnClick_FrameDataSelect();
    void OnClick_Right();

    GridCell* m_cell = nullptr;
};

class UIAnimationFrameDataCountElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_frameDataCountBG;
    engine::Ref<engine::Button> m_frameDataCountSelectBtn;
    engine::Ref<engine::Label> m_frameDataCountText;
    engine::Ref<AnimationTool_FrameData> m_animationTool_FrameData;

    static UIAnimationFrameDataCountElement& Make(engine::GameObject& parent, AnimationTool_FrameData& grid);

    void Init(AnimationTool_FrameData& grid);
    /// Shows a header of the model: its number and whether it is selected.
    void SetAnimationFrameCount(const GridHeader& header);
    int MyIndex() const { return m_myIndex; }

private:
    void OnClick_FrameDataSelect();

    int m_myIndex = -1;
};

class UIAnimationPartTypeElement : public engine::Component {
public:
    engine::Ref<engine::Label> m_cellType;
    engine::Ref<engine::Button> m_addSpriteBtn;
    AnimationPart m_animationPart = AnimationPart::Max;
    engine::Ref<AnimationTool_FrameData> m_animationTool_FrameData;

    static UIAnimationPartTypeElement& Make(engine::GameObject& parent, AnimationTool_FrameData& grid,
                                            AnimationPart part);

    void SetPartType(AnimationTool_FrameData& grid, AnimationPart part);
    void OnClick_AddSpriteBtn();
};

}  // namespace Varnholt::Tool
