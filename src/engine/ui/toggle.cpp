// Toggles: a click flips the value; the on and off looks follow it.

#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Assign(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Assign(on, false); }

// The value is stored before the group hears of it, and the group answers by assigning false to
// the others, which does not call it again. The others' events and the group's therefore come
// before this toggle's own, and they are raised even when notify is false.
void Toggle::Assign(bool on, bool notify) {
    if (on == isOn) {
        ShowValue();
        return;
    }
    isOn = on;
    ShowValue();
    if (on)
        if (ToggleGroup* set = group.GetIfAlive()) set->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

// The old group must be left before the reference is replaced. Registering a toggle that is on
// turns the new group's others off.
void Toggle::SetGroup(ToggleGroup* joined) {
    if (ToggleGroup* old = group.GetIfAlive()) old->Unregister(*this);
    group = Ref<ToggleGroup>(joined);
    if (joined) joined->Register(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    ToggleGroup* set = group.GetIfAlive();
    // The group's refusal is checked for clicks here; Assign does not look at allowSwitchOff.
    if (isOn && set && !set->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::ShowValue() {
    if (GameObject* on = onGraphic.GetIfAlive()) on->SetActive(isOn);
    if (GameObject* off = offGraphic.GetIfAlive()) off->SetActive(!isOn);
    Image* image = targetImage.GetIfAlive();
    const Sprite& sprite = isOn ? onSprite : offSprite;
    if (image && sprite && Look() == SelectableLook::Normal) image->sprite = sprite;
}

void Toggle::Awake() {
    // The base goes first because it picks the target image that ShowValue writes to.
    Selectable::Awake();
    // A group given by a template joins here.
    if (ToggleGroup* set = group.GetIfAlive()) set->Register(*this);
    ShowValue();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* set = group.GetIfAlive()) set->Unregister(*this);
}

// Known to templates by name.
VARNHOLT_COMPONENT_SHORTCUT(Toggle, "Toggle");

}  // namespace engine
