// Exclusive toggles.

#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace engine {

// Repeated calls are expected, from SetGroup and again from Awake, so a toggle is listed once. One
// that arrives already on wins: if A is on and B joins on, A goes off.
void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(m_toggles.begin(), m_toggles.end(), Ref<Toggle>(toggle)) == m_toggles.end())
        m_toggles.emplace_back(toggle);
    if (toggle.group.GetIfAlive() != this) toggle.group = Ref<ToggleGroup>(this);
    if (toggle.IsOn()) TurnedOn(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t || t.GetIfAlive() == &toggle; });
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : m_toggles)
        if (Toggle* t = toggle.GetIfAlive(); t && t->IsOn()) return t;
    return nullptr;
}

// Works on a copy because the events raised by Assign may register or unregister toggles and so
// change the list during the loop. This ignores allowSwitchOff and does not raise onActiveChanged.
void ToggleGroup::SetAllOff() {
    auto toggles = m_toggles;
    for (const auto& toggle : toggles)
        if (Toggle* t = toggle.GetIfAlive()) t->Assign(false, true);
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    auto toggles = m_toggles;
    for (const auto& other : toggles)
        if (Toggle* t = other.GetIfAlive(); t && t != &toggle) t->Assign(false, true);
    // Raised last, when the other toggles are already off.
    onActiveChanged.Invoke(&toggle);
}

// Known to templates by name.
VARNHOLT_COMPONENT(ToggleGroup);

}  // namespace engine
