#pragma once
// An on/off widget: a click flips it, the on look (a check mark object or image) follows the value,
// and a ToggleGroup can make it one of a set.

#include <boost/describe/class.hpp>
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class GameObject;
class ToggleGroup;

class Toggle : public Selectable {
public:
    /// Shown while on (a check mark); hidden while off.
    Ref<GameObject> onGraphic;
    /// Shown while off, when set.
    Ref<GameObject> offGraphic;
    /// Sprites the target image takes while on and off; empty ones leave it alone.
    Sprite onSprite;
    Sprite offSprite;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Sets the value; raises onValueChanged when it changes. A group may refuse turning off.
    void SetIsOn(bool on);
    /// Sets the value without raising the event.
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return group.GetIfAlive(); }
    void SetGroup(ToggleGroup* joined);

    void OnPointerClick(const PointerEvent& event) override;
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (onGraphic, offGraphic, onSprite, offSprite), (), (isOn, group))

private:
    friend class ToggleGroup;
    void ShowValue();
    void Assign(bool on, bool notify);

    Ref<ToggleGroup> group;
    bool isOn = false;
};

}  // namespace engine
