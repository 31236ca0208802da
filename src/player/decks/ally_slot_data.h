#pragma once
// One slot of the ally deck in battle: the ally it holds and its cooldown.

#include "player/decks/deck_slot.h"

namespace Varnholt {

struct AllyData;

struct AllySlotData : DeckSlot {
    const Varnholt::AllyData* AllyData = nullptr;
    int AttackCount = 0;

    const Varnholt::AllyData* Entry() const { return AllyData; }
    void SetEntry(const Varnholt::AllyData* ally) { AllyData = ally; }
    void CapyData(const AllySlotData& other) {
        StartTime = other.StartTime;
        AttackCount = other.AttackCount;
        IsReadySkill = other.IsReadySkill;
        IsUsed = other.IsUsed;
    }
    void Clear() {
        AllyData = nullptr;
        StartTime = 0;
        AttackCount = 0;
        IsReadySkill = IsUsed = false;
    }
};

}  // namespace Varnholt
