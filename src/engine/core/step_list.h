#pragma once
// The components that take part in one step, in their declared order and then in the order they
// joined. Joining and leaving during a walk take effect safely: a newcomer waits for the next walk,
// a leaver is skipped at once.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class StepList {
public:
    void Add(Component& component);
    void Remove(Component& component);
    /// Calls the step on every member; an exception ends only that call and is logged.
    void Walk(Step step);
    std::size_t Size() const { return m_entries.size() + m_pending.size(); }

private:
    struct Entry {
        Component* component;
        int order;
        std::uint64_t sequence;
    };
    void MergePending();
    void Compact();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_pending;
    std::uint64_t m_nextSequence = 0;
    bool m_walking = false;
    bool m_holes = false;
};

}  // namespace engine
