// Toggles: a click flips the value; the on and off looks follow it.

#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Assign(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Assign(on, false); }

void Toggle::Assign(bool on, bool notify) {
    if (on == m_on) {
        ShowValue();
        return;
    }
    m_on = on;
    ShowValue();
    if (on)
        if (ToggleGroup* group = m_group.GetIfAlive()) group->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.GetIfAlive()) old->Unregister(*this);
    m_group = Ref<ToggleGroup>(group);
    if (group) group->Register(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    ToggleGroup* group = m_group.GetIfAlive();
    if (m_on && group && !group->allowSwitchOff) return;
    SetIsOn(!m_on);
}

void Toggle::ShowValue() {
    if (GameObject* on = onGraphic.GetIfAlive()) on->SetActive(m_on);
    if (GameObject* off = offGraphic.GetIfAlive()) off->SetActive(!m_on);
    Image* image = targetImage.GetIfAlive();
    const Sprite& sprite = m_on ? onSprite : offSprite;
    if (image && sprite && Look() == SelectableLook::Normal) image->sprite = sprite;
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowValue();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = m_group.GetIfAlive()) group->Unregister(*this);
}

}  // namespace engine
