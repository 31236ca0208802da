// The widgets of the editor's grid.

#include "tools/animation/grid_elements.h"

#include <fmt/format.h>

#include "base/enum_names.h"
#include "engine/core/game_object.h"
#include "tools/animation/animation_tool_frame_data.h"
#include "tools/animation/animation_tool_manager.h"
#include "tools/animation/tool_widgets.h"
#include "ui/framework/widgets/ui_click_eventer.h"

namespace Varnholt::Tool {

namespace {

// Builds the grid's three kinds of widget in code and joins them to the grid object. Each Make
// creates a child object, fills the component's refs and only then calls Init or SetPartType,
// which add listeners through those refs. State flows to the screen through the Set and Refresh
// methods, and clicks flow back to AnimationTool_FrameData, doing nothing if it is no longer
// alive. The colours for cells and headers come from the AnimationToolManager, which is looked up
// on each refresh.
AnimationToolManager* Manager() {
    return AnimationToolManager::isAlive() ? AnimationToolManager::Instance().GetIfAlive() : nullptr;
}

}  // namespace

UIAnimationFrameDataCellElement& UIAnimationFrameDataCellElement::Make(engine::GameObject& parent,
                                                                       AnimationTool_FrameData& grid) {
    engine::GameObject& object = parent.CreateChild("Cell");
    Place(object, fmt::format("top-left 0 0 {} {}", kWidth, kHeight));
    auto& cell = object.AddComponent<UIAnimationFrameDataCellElement>();
    engine::Image& bg = MakeImage(object, "BG", "fill 1 1 1 1", "Pixel_White");
    cell.m_frameDataCellBG = bg;
    auto& clicks = bg.Owner().AddComponent<UIClickEventer>();
    // Both handlers capture the cell component by reference, so it has to outlive the eventer that
    // holds them.
    clicks.onLeftClick = [&cell] { cell.OnClick_FrameDataSelect(); };
    clicks.onRightClick = [&cell] { cell.OnClick_Right(); };
    engine::Image& picture = MakeImage(object, "Sprite", "fill 3 3 18 3", "");
    picture.preserveAspect = true;
    // The picture lies over the background, which carries the click handler. Taking it out of
    // raycasts lets clicks on the thumbnail reach that handler; the particle mark below does the
    // same.
    picture.raycastTarget = false;
    cell.m_frameDataAnimationImage = picture;
    engine::Image& particle =
        MakeImage(object, "Particle", "bottom-left 3 3 6 6", "Pixel_White", {1.0f, 0.6f, 0.2f, 1.0f});
    particle.raycastTarget = false;
    cell.m_particleMark = particle;
    // If no check box is made, the toggle ref stays unset, and Init and the refresh pass over it.
    if (engine::GameObject* box =
            Piece(object, "CheckBox", "Visible", "right -2 0 16 16", {{"text", ""}, {"on", "false"}})) {
        if (engine::GameObject* label = box->Find("Label")) label->SetActive(false);
        cell.m_frameDataVisibleToggle = box->GetComponent<engine::Toggle>();
    }
    // Comes after the toggle ref is filled, since Init would otherwise find no toggle and add no
    // listener.
    cell.Init(grid);
    return cell;
}

void UIAnimationFrameDataCellElement::Init(AnimationTool_FrameData& grid) {
    m_animationTool_FrameData = grid;
    if (engine::Toggle* toggle = m_frameDataVisibleToggle.GetIfAlive())
        toggle->onValueChanged.Add(this, &UIAnimationFrameDataCellElement::OnValueChange_SpriteVisible);
}

// Keeps a plain pointer to a cell the model owns, so the widget must be given another cell before
// the model destroys this one.
void UIAnimationFrameDataCellElement::SetAnimationFrameData(GridCell* cell) {
    m_cell = cell;
    RefreshAnimationFrameData();
}

void UIAnimationFrameDataCellElement::RefreshAnimationFrameData() {
    const AnimationToolManager* manager = Manager();
    if (!m_cell || !manager) return;
    const MyFrameCellData& data = m_cell->data;
    if (engine::Image* bg = m_frameDataCellBG.GetIfAlive())
        bg->SetColour(m_cell->isSelect ? manager->m_cellClickColor
                      : m_cell->isCapy ? manager->m_cellCapyColor
                                       : manager->m_cellReleaseClickColor);
    if (engine::Image* picture = m_frameDataAnimationImage.GetIfAlive()) {
        picture->SetSprite(data.mySprite);
        // The picture object is on only when there is a sprite to draw. A hidden sprite is still
        // drawn, at half opacity, so it can be found and switched on again.
        picture->Owner().SetActive(static_cast<bool>(data.mySprite));
        picture->SetColour({1.0f, 1.0f, 1.0f, data.myVisible ? 1.0f : 0.5f});
    }
    if (engine::Image* mark = m_particleMark.GetIfAlive()) mark->Owner().SetActive(data.HasParticle());
    if (engine::Toggle* toggle = m_frameDataVisibleToggle.GetIfAlive()) {
        // The box can be used only where there is a sprite to show or hide.
        toggle->SetInteractable(data.HasSprite());
        // Set without notifying, or a mere refresh would run OnValueChange_SpriteVisible and reach
        // the grid as if the user had changed the visibility.
        toggle->SetIsOnWithoutNotify(data.myVisible);
    }
}

void UIAnimationFrameDataCellElement::OnValueChange_SpriteVisible(bool visible) {
    if (AnimationTool_FrameData* grid = m_animationTool_FrameData.GetIfAlive()) grid->OnVisibleSprite(m_cell, visible);
}

// Passes on the cell alone; Shift and Ctrl are not read here.
void UIAnimationFrameDataCellElement::OnClick_FrameDataSelect() {
    if (AnimationTool_FrameData* grid = m_animationTool_FrameData.GetIfAlive()) grid->OnSelectCell(m_cell);
}

void UIAnimationFrameDataCellElement::OnClick_Right() {
    if (AnimationTool_FrameData* grid = m_animationTool_FrameData.GetIfAlive()) grid->ShowParticleControls(m_cell);
}

UIAnimationFrameDataCountElement& UIAnimationFrameDataCountElement::Make(engine::GameObject& parent,
                                                                         AnimationTool_FrameData& grid) {
    engine::GameObject& object = parent.CreateChild("Header");
    // Takes its width from the cell widget, so changing kWidth resizes headers and cells together.
    Place(object, fmt::format("top-left 0 0 {} 26", UIAnimationFrameDataCellElement::kWidth));
    auto& header = object.AddComponent<UIAnimationFrameDataCountElement>();
    engine::Image& bg = MakeImage(object, "BG", "fill 1 0 1 0", "Pixel_White");
    header.m_frameDataCountBG = bg;
    // The button sits on the background image, and its ref must be set before Init adds the click
    // listener.
    header.m_frameDataCountSelectBtn = bg.Owner().AddComponent<engine::Button>();
    engine::Label& label = MakeLabel(bg.Owner(), "Number", "fill 2 0 2 0", "number", "0", 16);
    label.SetAlignment(engine::HAlign::Centre, engine::VAlign::Middle);
    header.m_frameDataCountText = label;
    header.Init(grid);
    return header;
}

void UIAnimationFrameDataCountElement::Init(AnimationTool_FrameData& grid) {
    m_animationTool_FrameData = grid;
    if (engine::Button* button = m_frameDataCountSelectBtn.GetIfAlive())
        button->onClick.Add(this, &UIAnimationFrameDataCountElement::OnClick_FrameDataSelect);
}

// The index stays zero-based for clicks while the label counts from one, so column 0 reads "1".
// The number is set even when there is no manager to give the colours.
void UIAnimationFrameDataCountElement::SetAnimationFrameCount(const GridHeader& header) {
    m_myIndex = header.myIndex;
    if (engine::Label* label = m_frameDataCountText.GetIfAlive()) label->SetText(fmt::format("{}", m_myIndex + 1));
    if (const AnimationToolManager* manager = Manager())
        if (engine::Image* bg = m_frameDataCountBG.GetIfAlive())
            bg->SetColour(header.isSelect ? manager->m_frameCountClickColor : manager->m_frameCountReleaseClickColor);
}

// Sends the zero-based column last shown. Until SetAnimationFrameCount has run it is -1, which the
// model's OnSelectFrameCount ignores.
void UIAnimationFrameDataCountElement::OnClick_FrameDataSelect() {
    if (AnimationTool_FrameData* grid = m_animationTool_FrameData.GetIfAlive()) grid->OnSelectFrameCount(m_myIndex);
}

UIAnimationPartTypeElement& UIAnimationPartTypeElement::Make(engine::GameObject& parent, AnimationTool_FrameData& grid,
                                                             AnimationPart part) {
    engine::GameObject& object = parent.CreateChild(base::EnumName(part));
    // The part's value sets the vertical place, one cell height for each step: part 2 gets -2 * 30
    // = -60. Reordering the parts would move the labels with them.
    Place(object, fmt::format("top-stretch {} {}",
                              -static_cast<float>(static_cast<int>(part)) * UIAnimationFrameDataCellElement::kHeight,
                              UIAnimationFrameDataCellElement::kHeight));
    auto& row = object.AddComponent<UIAnimationPartTypeElement>();
    AddBackdrop(object, "Panel_Inner");
    row.m_cellType = MakeLabel(object, "Part", "fill 6 0 32 0", "caption", "", 15);
    if (engine::Button* add = MakeButton(object, "BlueButton", "AddSprite", "right -2 0 28 26", "+"))
        row.m_addSpriteBtn = *add;
    // Comes last because it writes the name into the label and adds the listener to the button,
    // both made above.
    row.SetPartType(grid, part);
    return row;
}

// Stores the part that OnClick_AddSpriteBtn later reports, so the label's text and the row to be
// filled come from the same value.
void UIAnimationPartTypeElement::SetPartType(AnimationTool_FrameData& grid, AnimationPart part) {
    m_animationTool_FrameData = grid;
    m_animationPart = part;
    if (engine::Label* label = m_cellType.GetIfAlive()) label->SetText(base::EnumName(part));
    if (engine::Button* button = m_addSpriteBtn.GetIfAlive())
        button->onClick.Add(this, &UIAnimationPartTypeElement::OnClick_AddSpriteBtn);
}

// Names the row before any sprites are picked. In the model this part becomes the target that
// RecvAddAnimationSprite fills and then clears.
void UIAnimationPartTypeElement::OnClick_AddSpriteBtn() {
    if (AnimationTool_FrameData* grid = m_animationTool_FrameData.GetIfAlive())
        grid->OnClick_AddSprite(m_animationPart);
}

}  // namespace Varnholt::Tool
