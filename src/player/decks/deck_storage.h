#pragma once
// The stored skill and ally decks of one game: their pages, current pages and open slot counts, filled
// from the login snapshot and kept for the whole run.
//
//   DeckStorage& decks = DeckStorage::Of(app);
//   decks.CreateSkillPages(knight.open_skill_slot_id, skillSlotChart);
//   decks.RefreshSkillSlot(snapshot.knight_skill_list);
//   DeckPages::SlotMap* page = decks.GetCurrentSkillSlot();

#include <functional>
#include <vector>

#include "player/decks/deck_pages.h"

namespace engine {
class Application;
}

namespace Varnholt {

class SkillSlotLocalChart;
class AllySlotLocalChart;
struct SkillSlotInfo_ServerData;
struct AllySlotInfo_ServerData;

class DeckStorage {
public:
    explicit DeckStorage(engine::Application&) {}
    /// The storage of the application, made on first use.
    static DeckStorage& Of(engine::Application& app);
    static DeckStorage& Current();

    // The skill deck.
    /// One page per row of the slot chart, keyed by its slot id, with the open slots empty.
    void CreateSkillPages(int openSlotCount, const SkillSlotLocalChart& chart);
    void RefreshSkillSlot(const std::vector<SkillSlotInfo_ServerData>& list);
    DeckPages::SlotMap* GetCurrentSkillSlot() { return m_skill.GetCurrent(); }
    bool ChangeSkillSlotPage(int page) { return m_skill.ChangePage(page); }
    void OpenSkillSlot(int slot) { m_skill.OpenSlot(slot); }

    // The ally deck.
    void CreateAllyPages(int openSlotCount, const AllySlotLocalChart& chart);
    void RefreshAllySlot(const std::vector<AllySlotInfo_ServerData>& list);
    DeckPages::SlotMap* GetCurrentAllySlot() { return m_ally.GetCurrent(); }
    /// Also has the ally collection recompute its party bonuses for the new page.
    bool ChangeAllyPage(int page);
    void OpenAllySlot(int slot) { m_ally.OpenSlot(slot); }

    DeckPages& SkillDeck() { return m_skill; }
    DeckPages& AllyDeck() { return m_ally; }

    /// The ally collection's party recount (its `RefreshPartyActivationStat`, then the party refresh
    /// with an empty id list). Skipped while unset.
    std::function<void()> RefreshPartyActivationStat;

private:
    DeckPages m_skill{"SaveCurrentSkillDeck"};
    DeckPages m_ally{"SaveCurrentAllyDeck"};
};

}  // namespace Varnholt
