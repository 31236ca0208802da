#pragma once
// A card of one dungeon with its ticket count and an enter button, for a screen that lists the dungeons as
// cards; the select screen uses tabs instead, so no layout places one yet.

#include <functional>

#include <boost/describe/class.hpp>

#include "app/messages/dungeon_messages.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {

class UIDungeonSelectElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_dungeonIcon;
    engine::Ref<engine::Image> m_ticketImage;
    engine::Ref<engine::Label> m_dungeonName;
    engine::Ref<engine::Label> m_ticketCount;
    engine::Ref<engine::Button> m_enterDungeon;

    void Init();
    /// Keeps the dungeon and the enter callback and names the card after the dungeon.
    void SetDungeon(DungeonType type, std::function<void(DungeonType)> callBack);
    /// "owned/cost", red while short; hidden for Bounty, which needs no ticket.
    void SetRefreshTicketInfo();
    void OnClick_EnterDungeon();

private:
    std::function<void(DungeonType)> m_callBack;
    DungeonType m_dungeonType = DungeonType::Max;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIDungeonSelectElement, (),
                         (m_dungeonIcon, m_ticketImage, m_dungeonName, m_ticketCount, m_enterDungeon), (), ())
};

}  // namespace Varnholt
