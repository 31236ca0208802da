#pragma once
// A value between a minimum and a maximum set by pressing or dragging along the slider; the fill
// rectangle and the handle follow the value.

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class UIRect;

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    /// Stretched from the start to the value along the slider.
    Ref<UIRect> fillRect;
    /// Anchored at the value.
    Ref<UIRect> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    Event<float> onValueChanged;

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return m_value; }
    /// Clamps (and rounds for whole numbers); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    /// The value a pointer at `point` (layout units) would set.
    float ValueAt(glm::vec2 point);

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Awake() override;

private:
    void Set(float value, bool notify);
    void ShowValue();

    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    bool m_wholeNumbers = false;
};

}  // namespace engine
