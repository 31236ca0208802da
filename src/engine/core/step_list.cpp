/*
 * Calls a step hook on components sorted by step order and, among equals, by arrival. Add only
 * queues an entry and Remove only blanks one, so hooks may do both during a Walk, which merges the
 * queue first and drops the blanks afterwards.
 */
#include "engine/core/step_list.h"

#include <algorithm>

#include "engine/core/application.h"

namespace engine {

void StepList::Add(Component& component) { m_pending.push_back({&component, component.StepOrder(), m_nextSequence++}); }

void StepList::Remove(Component& component) {
    for (auto* list : {&m_entries, &m_pending})
        for (Entry& entry : *list)
            if (entry.component == &component) {
                entry.component = nullptr;
                m_holes = true;
                return;
            }
}

void StepList::Walk(Step step) {
    MergePending();
    m_walking = true;
    // Indexes stay valid: additions wait in m_pending and removals leave holes.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Component* component = m_entries[i].component;
        // Blanked by an earlier hook of this same walk or before it.
        if (!component) continue;
        switch (step) {
            case Step::Fixed: Guarded("fixed step", *component, [component] { component->FixedUpdate(); }); break;
            case Step::Frame: Guarded("frame step", *component, [component] { component->Update(); }); break;
            case Step::Late: Guarded("late step", *component, [component] { component->LateUpdate(); }); break;
            case Step::Count: break;
        }
    }
    m_walking = false;
    Compact();
}

void StepList::MergePending() {
    if (m_pending.empty()) return;
    Compact();
    for (const Entry& entry : m_pending) {
        if (!entry.component) continue;
        // Equal orders fall back to the sequence: with 0, 0, 5 listed, a new 0 lands third, before
        // the 5.
        auto at = std::upper_bound(m_entries.begin(), m_entries.end(), entry, [](const Entry& a, const Entry& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        m_entries.insert(at, entry);
    }
    m_pending.clear();
}

void StepList::Compact() {
    // Erasing during a walk would shift the indexes and skip components; m_holes stays set, so the
    // Compact at the end of Walk does it.
    if (!m_holes || m_walking) return;
    std::erase_if(m_entries, [](const Entry& entry) { return entry.component == nullptr; });
    std::erase_if(m_pending, [](const Entry& entry) { return entry.component == nullptr; });
    m_holes = false;
}

}  // namespace engine
