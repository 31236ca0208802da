// Sliders: the value follows presses and drags along the slider's rectangle.

#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_transform.h"

namespace engine {

void Slider::SetMinValue(float min) {
    minValue = min;
    Set(value, true);
}

void Slider::SetMaxValue(float max) {
    maxValue = max;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    Set(value, true);
}

void Slider::SetValue(float wanted) { Set(wanted, true); }
void Slider::SetValueWithoutNotify(float wanted) { Set(wanted, false); }

// The setters and Awake end here. The bounds may be given in either order. NaN becomes the lower
// bound, because it would pass through the clamp and never compare equal to the stored value.
void Slider::Set(float wanted, bool notify) {
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    if (std::isnan(wanted)) wanted = low;
    wanted = std::clamp(wanted, low, high);
    if (wholeNumbers) wanted = std::round(wanted);
    // An unchanged value is still shown, since the bounds may have moved under it: with value 5
    // and the maximum raised from 10 to 20, the handle goes from 0.5 to 0.25 without an event.
    if (wanted == value) {
        ShowValue();
        return;
    }
    // Stored and shown before the event, so that a listener reading the slider finds the new
    // value.
    value = wanted;
    ShowValue();
    if (notify) onValueChanged.Invoke(value);
}

// Reversed bounds work too, as both differences change sign: from 10 to 0, a value of 2.5 gives
// 0.75. Equal bounds return 0 rather than divide by zero.
float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + std::clamp(fraction, 0.0f, 1.0f) * (maxValue - minValue));
}

// Only computes; clamping to whole numbers is left to Set. On a rectangle at x 100 and 200 wide, a
// point at x 150 is a quarter along, which is 2.5 in a range of 0 to 10, or 7.5 from right to
// left. Without a rectangle or a local point the current value comes back, so the caller's
// SetValue changes nothing.
float Slider::ValueAt(glm::vec2 point) {
    auto* rect = GetComponent<UIRect>();
    if (!rect) return value;
    // Along the slider as drawn, when it or a parent is scaled or turned.
    std::optional<glm::vec2> local = UIPointToLocal(Owner(), point);
    if (!local) return value;
    point = *local;
    const Rect& r = rect->CanvasRect();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float length = horizontal ? r.w : r.h;
    float along = horizontal ? point.x - r.x : point.y - r.y;
    float fraction = length > 0 ? std::clamp(along / length, 0.0f, 1.0f) : 0.0f;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) fraction = 1 - fraction;
    return minValue + fraction * (maxValue - minValue);
}

// The fill spans from the starting edge to the value, while both handle anchors meet at it. From
// right to left at 0.25, the fill covers 0.75 to 1 and the handle sits at 0.75.
void Slider::ShowValue() {
    float n = NormalizedValue();
    glm::vec2 fillMin{0, 0}, fillMax{1, 1}, handleMin{0, 0}, handleMax{1, 1};
    switch (direction) {
        case SliderDirection::LeftToRight:
            fillMax.x = n;
            handleMin.x = handleMax.x = n;
            break;
        case SliderDirection::RightToLeft:
            fillMin.x = 1 - n;
            handleMin.x = handleMax.x = 1 - n;
            break;
        case SliderDirection::BottomToTop:
            fillMax.y = n;
            handleMin.y = handleMax.y = n;
            break;
        case SliderDirection::TopToBottom:
            fillMin.y = 1 - n;
            handleMin.y = handleMax.y = 1 - n;
            break;
    }
    if (UIRect* fill = fillRect.GetIfAlive()) fill->SetAnchors(fillMin, fillMax);
    if (UIRect* handle = handleRect.GetIfAlive()) handle->SetAnchors(handleMin, handleMax);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetValue(ValueAt(event.position));
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    if (IsInteractable()) SetValue(ValueAt(event.position));
}

// Interactability is asked again on each event, so a slider disabled during a drag stops following
// the pointer.
void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetValue(ValueAt(event.position));
}

void Slider::Awake() {
    Selectable::Awake();
    Set(value, false);  // a template may have given a value outside the range
}

// Known to templates by name.
VARNHOLT_COMPONENT_SHORTCUT(Slider, "Slider");

}  // namespace engine
