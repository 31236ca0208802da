#pragma once
// The unset requests that wait for a set request's reply. A slot that a skill or ally left is erased
// on the server only after the set that moved it there succeeded, and always on the page and slot it
// was left on, whatever page is current when the reply comes.

#include <cstdint>
#include <vector>

namespace Varnholt {

struct DeckSlotRef {
    int page = 0;
    int slot = 0;
    friend bool operator==(const DeckSlotRef&, const DeckSlotRef&) = default;
};

class DeckUnsetQueue {
public:
    /// A new set request's number, for its reply.
    std::uint64_t NextSet() { return ++m_lastSet; }
    /// An unset that waits for the reply of set `set`.
    void Wait(std::uint64_t set, DeckSlotRef unset) { m_waiting.push_back({set, unset}); }
    /// A slot set again no longer needs erasing.
    void Cancel(DeckSlotRef slot) {
        std::erase_if(m_waiting, [&](const Waiting& w) { return w.unset == slot; });
    }
    /// The unsets that set `set` released: all of them when it succeeded and the
    /// deck was not refilled from the server meanwhile, none otherwise.
    std::vector<DeckSlotRef> Reply(std::uint64_t set, bool success) {
        std::vector<DeckSlotRef> due;
        std::erase_if(m_waiting, [&](const Waiting& w) {
            if (w.set != set) return false;
            if (success) due.push_back(w.unset);
            return true;
        });
        return due;
    }
    bool Empty() const { return m_waiting.empty(); }

private:
    struct Waiting {
        std::uint64_t set;
        DeckSlotRef unset;
    };
    std::vector<Waiting> m_waiting;
    std::uint64_t m_lastSet = 0;
};

}  // namespace Varnholt
