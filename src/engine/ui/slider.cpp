// Sliders: the value follows presses and drags along the slider's rectangle.

#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Slider::SetMinValue(float min) {
    m_min = min;
    Set(m_value, true);
}

void Slider::SetMaxValue(float max) {
    m_max = max;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    float low = std::min(m_min, m_max), high = std::max(m_min, m_max);
    if (std::isnan(value)) value = low;
    value = std::clamp(value, low, high);
    if (m_wholeNumbers) value = std::round(value);
    if (value == m_value) {
        ShowValue();
        return;
    }
    m_value = value;
    ShowValue();
    if (notify) onValueChanged.Invoke(m_value);
}

float Slider::NormalizedValue() const {
    if (m_max == m_min) return 0;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(m_min + std::clamp(fraction, 0.0f, 1.0f) * (m_max - m_min));
}

float Slider::ValueAt(glm::vec2 point) {
    auto* rect = GetComponent<UIRect>();
    if (!rect) return m_value;
    const Rect& r = rect->CanvasRect();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float length = horizontal ? r.w : r.h;
    float along = horizontal ? point.x - r.x : point.y - r.y;
    float fraction = length > 0 ? std::clamp(along / length, 0.0f, 1.0f) : 0.0f;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) fraction = 1 - fraction;
    return m_min + fraction * (m_max - m_min);
}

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

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetValue(ValueAt(event.position));
}

void Slider::Awake() {
    Selectable::Awake();
    ShowValue();
}

}  // namespace engine
