// Drop-downs: the list opens as the last child of the root canvas, so it lies above all other UI.

#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// One option of an opened list, or (index -1) the blocker behind it that closes the list.
class DropdownItem : public Component, public PointerHandler {
public:
    // The list hangs under the canvas, not under the dropdown, so its owner may be gone when a
    // click arrives; each click checks.
    Ref<Dropdown> dropdown;
    int index = -1;
    bool TakesPress() const override { return true; }
    void OnPointerClick(const PointerEvent&) override {
        Dropdown* owner = dropdown.GetIfAlive();
        if (!owner) return;
        if (index < 0)
            owner->Close();
        else
            owner->Chosen(index);
    }
};

// Compares after clamping: with three options and value 2, SetValue(9) ends at 2 again and fires
// nothing.
void Dropdown::SetValue(int index) {
    int old = value;
    SetValueWithoutNotify(index);
    if (value != old) onValueChanged.Invoke(value);
}

// Without options the last index counts as 0, which keeps the clamp range valid; the value becomes
// 0 and the caption empty.
void Dropdown::SetValueWithoutNotify(int index) {
    int last = std::max(0, static_cast<int>(options.size()) - 1);
    value = std::clamp(index, 0, last);
    ShowCaption();
}

// Setting the value again fits it to the new list: value 4 with three options becomes 2, without
// an event.
void Dropdown::SetOptions(std::vector<std::string> list) {
    options = std::move(list);
    SetValueWithoutNotify(value);
}

void Dropdown::ShowCaption() {
    Label* label = caption.GetIfAlive();
    if (!label) return;
    auto index = static_cast<std::size_t>(value);
    // The cast turns a negative value into a huge index, so this one test covers both ends.
    label->SetText(index < options.size() ? options[index] : std::string());
}

// Builds the list afresh from the current options: a blocker filling the canvas, a panel on it,
// and a row for each option.
void Dropdown::Open() {
    if (IsOpen() || !IsInteractable()) return;
    auto* own = GetComponent<UIRect>();
    Canvas* canvas = own ? own->RootCanvas() : nullptr;
    if (!canvas) return;
    GameObject& list = canvas->Owner().CreateChild("DropdownList");
    m_list = Ref<GameObject>(list);
    list.AddComponent<UIRect>().Fill();
    Image& shade = list.AddComponent<Image>();
    shade.colour = {0, 0, 0, 0};
    // Its index stays -1, so a click outside the rows closes the list and leaves the value alone.
    DropdownItem& blocker = list.AddComponent<DropdownItem>();
    blocker.dropdown = Ref<Dropdown>(this);

    Rect at = own->CanvasRect();
    float height = itemHeight * float(options.size());
    // Opens downwards if the panel stays above the canvas's bottom edge at 0, else upwards from
    // the button's top. Four rows of 30 need 120: with the button's bottom at 200 the panel starts
    // at 80, with it at 100 the panel goes above.
    bool below = at.y - height >= 0;
    GameObject& panel = list.CreateChild("Panel");
    panel.AddComponent<UIRect>().Place({0, 0}, {0, 0}, {at.x, below ? at.y - height : at.Top()}, {at.w, height});
    Image& back = panel.AddComponent<Image>();
    back.sprite = listSprite;
    back.colour = listColour;
    if (listSprite.Sliced()) back.type = ImageType::Sliced;
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& item = panel.CreateChild(options[i]);
        item.AddComponent<UIRect>().Place({0, 1}, {0, 1}, {0, -itemHeight * float(i)}, {at.w, itemHeight});
        Image& face = item.AddComponent<Image>();
        // The current option's row is brightened by 30 percent, with its alpha unchanged.
        face.colour = static_cast<int>(i) == value ? itemColour * glm::vec4(1.3f, 1.3f, 1.3f, 1.0f) : itemColour;
        DropdownItem& choice = item.AddComponent<DropdownItem>();
        choice.dropdown = Ref<Dropdown>(this);
        choice.index = static_cast<int>(i);
        GameObject& text = item.CreateChild("Label");
        text.AddComponent<UIRect>().Fill(12, 0, 12, 0);
        Label& label = text.AddComponent<Label>();
        TextStyle style;
        style.size = textSize;
        style.vAlign = VAlign::Middle;
        style.wrap = false;
        style.shrink = true;
        style.literal = true;
        label.SetStyle(style);
        label.SetText(options[i]);
    }
}

// Does nothing when no list is open. The reference is dropped first, and the list is deactivated
// so that it is out of use even while its destruction is pending.
void Dropdown::Close() {
    GameObject* list = m_list.GetIfAlive();
    m_list.Reset();
    if (!list) return;
    list->SetActive(false);
    list->Destroy();
}

// Closes before setting the value, so handlers of onValueChanged run with the list already gone
// and may open it anew.
void Dropdown::Chosen(int index) {
    Close();
    SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsOpen())
        Close();
    else
        Open();
}

void Dropdown::Awake() {
    Selectable::Awake();
    ShowCaption();
}

// Being under the canvas, the list would stay on screen when only the dropdown is disabled.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

// Known to templates by name.
VARNHOLT_COMPONENT_SHORTCUT(Dropdown, "Dropdown");

}  // namespace engine
