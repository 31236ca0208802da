#pragma once
// How a deck slot drives a widget that shows it, on the battle slot bar or in a deck dialog. The slot
// widgets implement what they show; everything else is ignored.

#include "engine/core/component.h"
#include "player/decks/slot_state.h"

namespace Varnholt {

struct SkillData;
struct AllyData;

class DeckSlotView : public engine::Component {
public:
    virtual void SetSlotState(SlotState) {}
    /// The skill or ally now in the slot; null for an empty slot.
    virtual void SetSkill(const SkillData*) {}
    virtual void SetAlly(const AllyData*) {}
    /// Seconds since the cooldown began, out of the whole cooldown.
    virtual void SetCoolTime(double, double) {}
    virtual void EndCoolTime() {}
    /// Seconds since a buff began, out of its whole running time.
    virtual void SetBuffApplyTime(double, double) {}
    virtual void EndBuffApplyTime() {}
    /// The full-stack marker of an accumulating buff.
    virtual void ShowAccumMax(bool) {}
};

}  // namespace Varnholt
