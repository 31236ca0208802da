#pragma once
// The running motions of one kind, by target, so that a new motion can stop the one before it on the
// same target; entries of targets that are gone are dropped by Clean.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Varnholt {

template <class T>
class DirectionTable {
public:
    /// True while the target has an entry, running or finished.
    bool Contains(const T& target) const {
        return std::ranges::any_of(m_entries, [&](const Entry& e) { return Is(e, target); });
    }
    /// Stops the target's motion and forgets it; nothing when it has none.
    void Remove(const T& target) {
        std::erase_if(m_entries, [&](Entry& e) {
            if (!Is(e, target)) return false;
            e.routine.Stop();
            return true;
        });
    }
    /// Records a started motion. A target that still has an entry is refused with an error, and the
    /// entry it has stays.
    void Add(T& target, engine::RoutineHandle routine, const std::string& what) {
        if (Contains(target)) throw std::invalid_argument(what + " already has a motion of this kind");
        m_entries.push_back({engine::Ref<T>(&target), &target, std::move(routine)});
    }
    /// Drops the entries whose target is gone, stopping their motions first.
    void Clean() {
        std::erase_if(m_entries, [](Entry& e) {
            if (e.target) return false;
            e.routine.Stop();
            return true;
        });
    }
    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        engine::Ref<T> target;
        const T* key = nullptr;  ///< compared only while the target lives, so a reused address is no match
        engine::RoutineHandle routine;
    };
    static bool Is(const Entry& e, const T& target) { return e.key == &target && e.target; }

    std::vector<Entry> m_entries;
};

}  // namespace Varnholt
