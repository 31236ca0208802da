#pragma once
// Records of the skill and ally decks that carry only ids and flags.

#include <vector>

namespace Varnholt::Event {

/// Skill ids in the slots of the current page.
struct ChangeEquipSkillMsg {
    std::vector<int> EquipSkillList;
};

struct ChangeSkillSlotPageMsg {
    int SkillPageID = -1;
};

struct SetAutoSkillModeMsg {
    bool AutoSkillMode = false;
};

/// Ally ids in the slots of the current page.
struct ChangeEquipAllyMsg {
    std::vector<int> EquipAllyList;
};

struct ChangeAllySlotPageMsg {
    int AllyPageID = -1;
};

struct SetAutoAllyModeMsg {
    bool AutoAllyMode = false;
};

}  // namespace Varnholt::Event
