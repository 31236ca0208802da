#pragma once
// The stored pages of one battle deck: page id to (slot id to entry id), the current page kept in the
// preference store, and the number of open slots. Both decks are this same body.

#include <map>
#include <string>
#include <vector>

namespace Varnholt {

/// One slot of a stored page as the server lists it.
struct DeckEntry {
    int page = 0;
    int slot = 0;
    int id = 0;
};

class DeckPages {
public:
    /// Slot id to entry id; 0 is an empty slot.
    using SlotMap = std::map<int, int>;

    explicit DeckPages(std::string preferenceKey) : m_preferenceKey(std::move(preferenceKey)) {}

    /// Sets the open count, reads the current page from the preference store (1 when missing) and
    /// makes one page per id, each with the empty slots 1 to the open count.
    void CreatePages(int openSlotCount, const std::vector<int>& pageIds);
    /// Adds what the entries name (pages and slots included) and sets their ids. A current page that
    /// still names no page afterwards falls back to page 1.
    void Refresh(const std::vector<DeckEntry>& entries);
    /// The live map of the current page, or null when that page does not exist.
    SlotMap* GetCurrent();
    const SlotMap* GetPage(int page) const;
    /// True when the page exists; it is then current and stored.
    bool ChangePage(int page);
    /// Adds the slot, empty, to every page that lacks it.
    void OpenSlot(int slot);

    int CurrentOpenSlotCount = 0;
    int CurrentPage = 1;
    const std::string& PreferenceKey() const { return m_preferenceKey; }
    const std::map<int, SlotMap>& Pages() const { return m_pages; }
    /// Counts the fills from the server, so that a reply can tell the deck was refilled meanwhile.
    int Generation() const { return m_generation; }

private:
    std::string m_preferenceKey;
    std::map<int, SlotMap> m_pages;  // never shrinks, so a map handed out stays valid
    int m_generation = 0;
};

}  // namespace Varnholt
