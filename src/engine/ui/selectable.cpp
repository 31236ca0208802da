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
    if (!image || look == m_shown) {
        m_shown = look;
        if (image) LookChanged();
        return;
    }
    if (m_shown == SelectableLook::Normal) {
        m_normalSprite = image->sprite;
        m_normalColour = image->colour;
    }
    switch (look) {
        case SelectableLook::Normal:
            image->sprite = m_normalSprite;
            image->colour = m_normalColour;
            break;
        case SelectableLook::Pressed:
            image->sprite = pressedSprite ? pressedSprite : m_normalSprite;
            image->colour = m_normalColour * pressedTint;
            break;
        case SelectableLook::Disabled:
            image->sprite = disabledSprite ? disabledSprite : m_normalSprite;
            image->colour = m_normalColour * disabledTint;
            break;
    }
    m_shown = look;
    LookChanged();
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
    if (Image* image = targetImage.GetIfAlive(); image && m_shown != SelectableLook::Normal) {
        image->sprite = m_normalSprite;
        image->colour = m_normalColour;
        m_shown = SelectableLook::Normal;
    }
}

}  // namespace engine
