// A row of the editor's list panel.

#include "tools/animation/ui_animation_list_element.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "tools/animation/animation_tool_manager.h"
#include "tools/animation/tool_widgets.h"

namespace Varnholt::Tool {

// Builds and runs one list row, which knows its group or animation only by name. Make creates the
// widgets with the rename part hidden; connecting the buttons with Init and giving the name with
// SetName is left to the caller. Clicks go on to the AnimationToolManager, where the row's kind
// picks the group call or the animation call. PlayReName swaps the select and delete buttons for
// the rename field, and OnClick_ReNameCancel swaps them back.
UIAnimationListElement& UIAnimationListElement::Make(engine::GameObject& parent, Kind kind) {
    engine::GameObject& object = parent.CreateChild(kind == Kind::Group ? "GroupRow" : "AnimationRow");
    Place(object, "top-stretch 0 44");
    // The same 44 as in the rect above: the layout reads this one, so change both together.
    object.AddComponent<engine::LayoutElement>().preferredHeight = 44;
    auto& row = object.AddComponent<UIAnimationListElement>();
    row.m_kind = kind;
    engine::Image& bg = MakeImage(object, "BG", "fill", "Pixel_White");
    row.m_bG = bg;
    engine::GameObject& select = object.CreateChild("Select");
    // The select area stops 52 short of the right edge. The delete button takes 6 + 40 = 46 there,
    // so the two do not overlap.
    Place(select, "fill 0 0 52 0");
    auto& hit = select.AddComponent<engine::Image>();
    // An alpha of 1/255 is the smallest step above zero in an eight-bit channel: the area looks
    // empty, yet it is not fully transparent and gives the button an image to be hit on.
    hit.SetColour(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f / 255.0f));
    row.m_elementSelectBtn = select.AddComponent<engine::Button>();
    row.m_groupNameText = MakeLabel(select, "Name", "fill 14 2 4 2", "row", "", 18);
    // A button that could not be built leaves its reference empty, and the later methods pass over
    // it.
    if (engine::Button* remove = MakeButton(object, "RedButton", "Delete", "right -6 0 40 32", "X"))
        row.m_elementDeleteBtn = *remove;
    engine::GameObject& rename = object.CreateChild("ReName");
    Place(rename, "fill");
    row.m_reNameGroup = rename;
    // The right margin of 120 makes room for both buttons: OK reaches 62 + 52 = 114 from the edge,
    // and No reaches 4 + 52 = 56, which leaves a gap of 6 between them.
    if (engine::InputField* input = MakeInput(rename, "Input", "fill 4 4 120 4", "name"))
        row.m_reNameInputField = *input;
    if (engine::Button* fix = MakeButton(rename, "GoldButton", "Fix", "right -62 0 52 34", "OK"))
        row.m_reNameFix = *fix;
    if (engine::Button* cancel = MakeButton(rename, "BlueButton", "Cancel", "right -4 0 52 34", "No"))
        row.m_reNameCancel = *cancel;
    rename.SetActive(false);
    return row;
}

// Meant to run once for a row, after Make: it adds handlers and removes none.
void UIAnimationListElement::Init() {
    if (engine::Button* button = m_elementSelectBtn.GetIfAlive())
        button->onClick.Add(this, &UIAnimationListElement::OnClick_ElementSelectBtn);
    if (engine::Button* button = m_elementDeleteBtn.GetIfAlive())
        button->onClick.Add(this, &UIAnimationListElement::OnClick_ElementDeleteBtn);
    if (engine::Button* button = m_reNameFix.GetIfAlive())
        button->onClick.Add(this, &UIAnimationListElement::OnClick_ReNameFix);
    if (engine::Button* button = m_reNameCancel.GetIfAlive())
        button->onClick.Add(this, &UIAnimationListElement::OnClick_ReNameCancel);
}

void UIAnimationListElement::SetName(const std::string& name) {
    // Kept even when the label is gone, since the clicks pass on this name and not the label's
    // text.
    m_name = name;
    if (engine::Label* label = m_groupNameText.GetIfAlive()) label->SetText(name);
}

void UIAnimationListElement::SetSelectState(bool selected) {
    if (engine::Image* bg = m_bG.GetIfAlive()) {
        // The two colours belong to the manager, so without it the background keeps the colour it
        // has.
        if (!AnimationToolManager::isAlive()) return;
        AnimationToolManager& manager = *AnimationToolManager::Instance();
        bg->SetColour(selected ? manager.m_activaSlotColor : manager.m_inActivaSlotColor);
    }
}

// Opens the rename field with the current name in it, so pressing OK without typing passes the
// same name as old and new.
void UIAnimationListElement::PlayReName() {
    if (engine::Button* button = m_elementSelectBtn.GetIfAlive()) button->Owner().SetActive(false);
    if (engine::Button* button = m_elementDeleteBtn.GetIfAlive()) button->Owner().SetActive(false);
    if (engine::GameObject* group = m_reNameGroup.GetIfAlive()) group->SetActive(true);
    if (engine::InputField* input = m_reNameInputField.GetIfAlive()) input->SetText(m_name);
}

void UIAnimationListElement::OnClick_ElementSelectBtn() {
    if (!AnimationToolManager::isAlive()) return;
    if (m_kind == Kind::Group)
        AnimationToolManager::Instance()->ChangeGroupSelect(m_name);
    else
        AnimationToolManager::Instance()->ChangeAnimationData(m_name);
}

void UIAnimationListElement::OnClick_ElementDeleteBtn() {
    if (!AnimationToolManager::isAlive()) return;
    // A copy of its own keeps the argument valid through the whole call, even if the row's name
    // changes or the row goes away meanwhile.
    const std::string name = m_name;
    if (m_kind == Kind::Group)
        AnimationToolManager::Instance()->DeleteGroup(name);
    else
        AnimationToolManager::Instance()->DeleteAnimationData(name);
}

void UIAnimationListElement::OnClick_ReNameFix() {
    // Without an input field the current name stands in for the typed one. The text goes to the
    // manager as typed, and m_name is not changed here: the row shows a new name only after
    // SetName.
    const std::string typed = m_reNameInputField ? m_reNameInputField->Text() : m_name;
    const std::string name = m_name;
    if (AnimationToolManager::isAlive()) {
        if (m_kind == Kind::Group)
            AnimationToolManager::Instance()->ReNameGroup(name, typed);
        else
            AnimationToolManager::Instance()->ReNameAniData(name, typed);
    }
    OnClick_ReNameCancel();
}

void UIAnimationListElement::OnClick_ReNameCancel() {
    if (engine::Button* button = m_elementSelectBtn.GetIfAlive()) button->Owner().SetActive(true);
    if (engine::Button* button = m_elementDeleteBtn.GetIfAlive()) button->Owner().SetActive(true);
    if (engine::GameObject* group = m_reNameGroup.GetIfAlive()) group->SetActive(false);
    if (engine::InputField* input = m_reNameInputField.GetIfAlive()) input->SetText("");
}

}  // namespace Varnholt::Tool
