// Both decks' stored pages, filled from the login snapshot and switched by the decks.

#include "player/decks/deck_storage.h"

#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "engine/core/application.h"
#include "net/records/server_data.h"

namespace Varnholt {

DeckStorage& DeckStorage::Of(engine::Application& app) { return app.Service<DeckStorage>(); }
DeckStorage& DeckStorage::Current() { return Of(engine::Application::Current()); }

// The chart rows' slot ids serve as page ids here: rows 1, 2 and 3 hand over three pages, whatever
// openSlotCount is.
void DeckStorage::CreateSkillPages(int openSlotCount, const SkillSlotLocalChart& chart) {
    std::vector<int> pages;
    for (const SkillSlotLocalData& row : chart.SkillSlotLocalDatas_List()) pages.push_back(row.SkillSlotID);
    m_skill.CreatePages(openSlotCount, pages);
}

void DeckStorage::RefreshSkillSlot(const std::vector<SkillSlotInfo_ServerData>& list) {
    std::vector<DeckEntry> entries;
    entries.reserve(list.size());
    // DeckEntry is filled by position: page, slot, then skill id. Swapping two of them would file
    // a skill under the wrong page or slot.
    for (const SkillSlotInfo_ServerData& e : list) entries.push_back({e.skill_deck_id, e.skill_slot_id, e.skill_id});
    m_skill.Refresh(entries);
}

void DeckStorage::CreateAllyPages(int openSlotCount, const AllySlotLocalChart& chart) {
    std::vector<int> pages;
    for (const AllySlotLocalData& row : chart.AllySlotLocalDatas_List()) pages.push_back(row.AllySlotID);
    m_ally.CreatePages(openSlotCount, pages);
}

void DeckStorage::RefreshAllySlot(const std::vector<AllySlotInfo_ServerData>& list) {
    std::vector<DeckEntry> entries;
    entries.reserve(list.size());
    for (const AllySlotInfo_ServerData& e : list) entries.push_back({e.ally_deck_id, e.ally_slot_id, e.ally_id});
    m_ally.Refresh(entries);
}

bool DeckStorage::ChangeAllyPage(int page) {
    // A refused page change returns before the recount, so the party bonuses stay as they were.
    // After an accepted one the recount runs last, when the storage has already switched to the
    // new page.
    if (!m_ally.ChangePage(page)) return false;
    if (RefreshPartyActivationStat) RefreshPartyActivationStat();
    return true;
}

}  // namespace Varnholt
