#pragma once
// One slot of the skill deck in battle: the skill it holds, its cooldown and its buff stacks.

#include "player/decks/deck_slot.h"

namespace Varnholt {

struct SkillData;

struct SkillSlotData : DeckSlot {
    const Varnholt::SkillData* SkillData = nullptr;
    double AccumStartTime = 0;
    /// Stacks applied so far of an accumulating buff.
    int ApplyAccumCount = 0;
    /// The running bonus of a buff that wears off; it ends once its time is up, ready or not.
    bool BuffApplied = false;

    const Varnholt::SkillData* Entry() const { return SkillData; }
    void SetEntry(const Varnholt::SkillData* skill) { SkillData = skill; }
    void CapyData(const SkillSlotData& other) {
        StartTime = other.StartTime;
        IsReadySkill = other.IsReadySkill;
        IsUsed = other.IsUsed;
        AccumStartTime = other.AccumStartTime;
        ApplyAccumCount = other.ApplyAccumCount;
        BuffApplied = other.BuffApplied;
    }
    void Clear() {
        SkillData = nullptr;
        StartTime = AccumStartTime = 0;
        ApplyAccumCount = 0;
        IsReadySkill = IsUsed = BuffApplied = false;
    }
};

}  // namespace Varnholt
