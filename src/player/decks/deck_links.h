#pragma once
// What the battle decks ask of the parts of the game around them: the hero, the wallet, the skill and
// ally collections, the ally actors and the tutorial guide. Each is a plain function that its owner
// sets, named as the call it stands for; one left unset is skipped (or answers the neutral value given
// here), so the decks run on their own in tests and before those parts exist.

#include <functional>
#include <vector>

#include "engine/render/sprite.h"

namespace Varnholt {

struct SkillData;
struct AllyData;
struct PlayerCurrencyInfo_ServerData;

struct DeckLinks {
    // The hero.
    /// True while the hero exists and is neither None, Idle nor Dead. Unset: false, so nothing counts.
    std::function<bool()> CanCoolTime;
    /// Takes this fraction of the hero's current HP.
    std::function<void(double fraction)> PlayerHPDeCreasePer_CurrentHP;

    // The wallet and the stats.
    /// The hero's cooldown ratio (its Cooltime stat times 0.01). Unset: 1.
    std::function<float()> GetOutPutCoolTimeRatio;
    /// The wallet amount of an item id; -1 for an id no item row defines. Unset: 0.
    std::function<double(int itemId)> GetGoodsAmount;
    std::function<void(const std::vector<PlayerCurrencyInfo_ServerData>& currencies)> SetCurrencyDatas;
    /// The icon of a wallet kind for the purchase button. Unset: no picture.
    std::function<engine::Sprite(int itemSortType)> GetItemSprite;

    // The collections.
    /// True when the player owns the skill or ally. Unset: false, so nothing can be placed.
    std::function<bool(const SkillData& skill)> GetPlayerSkillInfo;
    std::function<bool(const AllyData& ally)> GetPlayerAllyInfo;
    /// Sets the skill's stat contribution to its option value times `stacks` (replacing, not adding).
    std::function<void(const SkillData& skill, int stacks)> ApplySkillBuff;
    /// Removes the skill's stat contribution; nothing when it has none.
    std::function<void(const SkillData& skill)> RemoveStatElementValue;
    /// The friendship cooldown cut of an ally as a fraction. Unset: 0.
    std::function<float(const AllyData& ally)> GetCurrentAllyCoolDownRatio;

    // The ally actors.
    /// True when the ally has started; one new ally at a time. Unset: false.
    std::function<bool(const AllyData& ally)> PlayAlly;

    // The tutorial guide.
    std::function<void(int questSubType)> DoGuideMission;
};

}  // namespace Varnholt
