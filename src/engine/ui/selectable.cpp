// Interactable state and the looks it shows on the target image.

#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) m_pressed = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupStateOf(Owner()).interactable;
}

SelectableLook Selectable::Look() const {
    if (!IsInteractable()) return SelectableLook::Disabled;
    return m_pressed ? SelectableLook::Pressed : SelectableLook::Normal;
}

void Selectable::ApplyLook() {
    // An image added after this component still becomes the target, unless one was chosen.
    if (!targetImage.Address()) targetImage = Ref<Image>(GetComponent<Image>());
    Image* image = targetImage.GetIfAlive();
    SelectableLook look = Look();
    if (Image* old = m_looked.GetIfAlive(); old && old != image) ShowOn(*old, SelectableLook::Normal);
    m_looked = Ref<Image>(image);
    if (!image) return;
    ShowOn(*image, look);
    LookChanged();
}

void Selectable::ShowOn(Image& image, SelectableLook look) const {
    switch (look) {
        case SelectableLook::Normal:
            image.lookSprite = {};
            image.lookTint = glm::vec4{1.0f};
            break;
        case SelectableLook::Pressed:
            image.lookSprite = pressedSprite;
            image.lookTint = pressedTint;
            break;
        case SelectableLook::Disabled:
            image.lookSprite = disabledSprite;
            image.lookTint = disabledTint;
            break;
    }
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_pressed = false;
    ApplyLook();
}

void Selectable::Awake() {
    if (!targetImage) targetImage = Ref<Image>(GetComponent<Image>());
    ApplyLook();
}

void Selectable::OnEnable() { ApplyLook(); }

void Selectable::OnDisable() {
    m_pressed = false;
    // Shown as normal while hidden, so that the image is in its own state when shown again.
    if (Image* image = m_looked.GetIfAlive()) ShowOn(*image, SelectableLook::Normal);
}

}  // namespace engine
