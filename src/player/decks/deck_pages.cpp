// The stored pages of one deck, its current page and its open slot count.

#include "player/decks/deck_pages.h"

#include "app/settings/preference_store.h"
#include "base/log.h"

namespace Varnholt {

void DeckPages::CreatePages(int openSlotCount, const std::vector<int>& pageIds) {
    CurrentOpenSlotCount = openSlotCount;
    CurrentPage = PreferenceStore::GetInt(m_preferenceKey, 1);
    for (int page : pageIds) {
        SlotMap& slots = m_pages[page];
        for (int slot = 1; slot <= openSlotCount; ++slot) slots.try_emplace(slot, 0);
    }
}

void DeckPages::Refresh(const std::vector<DeckEntry>& entries) {
    ++m_generation;
    for (const DeckEntry& entry : entries) m_pages[entry.page][entry.slot] = entry.id;
    // A page number saved by another account or an older chart would leave the deck without slots.
    if (!m_pages.contains(CurrentPage) && m_pages.contains(1)) {
        base::Warn("{}: the stored deck page {} does not exist; page 1 is used", m_preferenceKey, CurrentPage);
        CurrentPage = 1;
    }
}

DeckPages::SlotMap* DeckPages::GetCurrent() {
    auto found = m_pages.find(CurrentPage);
    return found == m_pages.end() ? nullptr : &found->second;
}

const DeckPages::SlotMap* DeckPages::GetPage(int page) const {
    auto found = m_pages.find(page);
    return found == m_pages.end() ? nullptr : &found->second;
}

bool DeckPages::ChangePage(int page) {
    if (!m_pages.contains(page)) return false;
    CurrentPage = page;
    PreferenceStore::SetInt(m_preferenceKey, page);
    return true;
}

void DeckPages::OpenSlot(int slot) {
    for (auto& [page, slots] : m_pages) slots.try_emplace(slot, 0);
}

}  // namespace Varnholt
