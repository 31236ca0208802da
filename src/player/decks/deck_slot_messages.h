#pragma once
// Records of the skill and ally decks that carry the battle slots themselves.

#include <map>
#include <vector>

namespace Varnholt {
struct SkillSlotData;
struct AllySlotData;
}  // namespace Varnholt

namespace Varnholt::Event {

/// The slots of a freshly built deck, by slot id; the slot bars attach their widgets to them.
struct InitializeSkillSlotMsg {
    std::map<int, SkillSlotData*>* SkillSlot = nullptr;
};
/// The slots whose state changed (one opened, and the next one to buy).
struct ChangeSkillSlotStateMsg {
    std::vector<Varnholt::SkillSlotData*> SkillSlotData;
};

struct InitializeAllySlotMsg {
    std::map<int, AllySlotData*>* AllySlot = nullptr;
};
struct ChangeAllySlotStateMsg {
    std::vector<Varnholt::AllySlotData*> AllySlotData;
};

}  // namespace Varnholt::Event
