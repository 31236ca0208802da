#pragma once
// A value between a minimum and a maximum set by pressing or dragging along the slider; the fill
// rectangle and the handle follow the value.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class UIRect;

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable {
public:
    /// Stretched from the start to the value along the slider.
    Ref<UIRect> fillRect;
    /// Anchored at the value.
    Ref<UIRect> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    Event<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return value; }
    /// Clamps (and rounds for whole numbers); raises onValueChanged when it changes.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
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

    BOOST_DESCRIBE_CLASS(Slider, (Selectable), (fillRect, handleRect, direction), (),
                         (minValue, maxValue, value, wholeNumbers))

private:
    void Set(float wanted, bool notify);
    void ShowValue();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
};

}  // namespace engine
