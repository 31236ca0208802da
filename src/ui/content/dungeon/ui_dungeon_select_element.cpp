// A dungeon card with its ticket count.

#include "ui/content/dungeon/ui_dungeon_select_element.h"

#include <boost/describe/enum_to_string.hpp>

#include "base/format_pattern.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

// Shows one dungeon's name and tickets and hands its type to a stored callback on a click, with
// SetDungeon needed before SetRefreshTicketInfo, which reads the type kept there.
VARNHOLT_COMPONENT(UIDungeonSelectElement);

void UIDungeonSelectElement::Init() {
    if (m_bound) return;  // a second Init adds no second handler
    m_bound = true;
    if (engine::Button* button = m_enterDungeon.GetIfAlive())
        button->onClick.Add(this, &UIDungeonSelectElement::OnClick_EnterDungeon);
}

void UIDungeonSelectElement::SetDungeon(DungeonType type, std::function<void(DungeonType)> callBack) {
    m_dungeonType = type;
    m_callBack = std::move(callBack);
    // Shows the enumerator's own name, not a localized text; a value without an enumerator reads
    // "Max".
    if (engine::Label* name = m_dungeonName.GetIfAlive()) name->SetText(boost::describe::enum_to_string(type, "Max"));
}

void UIDungeonSelectElement::SetRefreshTicketInfo() {
    engine::Label* count = m_ticketCount.GetIfAlive();
    if (!count) return;
    // Set both ways before the early return, so a card moved from Bounty to another dungeon shows
    // its count again.
    count->Owner().SetActive(m_dungeonType != DungeonType::Bounty);
    if (m_dungeonType == DungeonType::Bounty || !DungeonDataManager::isAlive()) return;
    engine::Ref<DungeonDataManager> records = DungeonDataManager::Instance();
    const int owned = records->GetCurrentDungeonTicketCount(m_dungeonType);
    const int cost = records->GetDungeonEnterTicketCount(m_dungeonType);
    count->SetText(base::FormatPattern("{0}/{1}", owned, cost));
    // Owning 1 against a cost of 2 gives a red "1/2"; owning 2 turns it white.
    count->SetColour(owned < cost ? glm::vec4(1.0f, 0.0f, 0.0f, 1.0f) : glm::vec4(1.0f));
}

void UIDungeonSelectElement::OnClick_EnterDungeon() {
    // Calling an empty std::function would throw.
    if (m_callBack) m_callBack(m_dungeonType);
}

}  // namespace Varnholt
