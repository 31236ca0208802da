/*
 * Answers a component's calls through its owner, so m_owner must be set before any of them is
 * used.
 */
#include "engine/core/component.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"

namespace engine {

Transform& Component::GetTransform() const { return m_owner->GetTransform(); }

Application& Component::App() const { return m_owner->App(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Under a hidden object only the flag changes, and no hook is raised here.
    if (!m_owner->ActiveInHierarchy() || m_destroying) return;
    if (enabled)
        m_owner->Activate(*this);
    else
        m_owner->Deactivate(*this);
}

bool Component::IsActiveAndEnabled() const { return m_enabled && m_owner->ActiveInHierarchy() && !m_destroying; }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's state counts: a disabled component on an active object can still start
    // routines. A refused one yields an empty handle.
    if (!m_owner->ActiveInHierarchy() || m_destroying) {
        base::Warn("a routine of {} was not started: its object is hidden or going", m_owner->Path());
        return {};
    }
    return App().Routines().Start(*this, std::move(routine));
}

void* Component::LookupSibling(const std::type_info& type, void* (*find)(const ComponentList&)) const {
    return m_owner->Lookup(type, find);
}

void Component::StopAllRoutines() { App().Routines().StopAll(*this); }

}  // namespace engine
