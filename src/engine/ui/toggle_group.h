#pragma once
// Makes its toggles exclusive: turning one on turns the others off (tab bars).

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    /// When false, the toggle that is on cannot be turned off by clicking it again.
    bool allowSwitchOff = false;
    /// Raised with the toggle that came on.
    Event<Toggle*> onActiveChanged;

    BOOST_DESCRIBE_CLASS(ToggleGroup, (), (allowSwitchOff), (), ())

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// The first toggle that is on, or null.
    Toggle* ActiveToggle() const;
    bool AnyOn() const { return ActiveToggle() != nullptr; }
    void SetAllOff();
    const std::vector<Ref<Toggle>>& Toggles() const { return m_toggles; }

private:
    friend class Toggle;
    void TurnedOn(Toggle& toggle);
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
