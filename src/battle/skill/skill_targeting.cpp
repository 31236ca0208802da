/*
 * Narrows the receivers a hit box touched down to the skill's target count and computes how much
 * of the hit each place in the list gets. The two belong together: SetHitTarget settles the order
 * of the list, and SplashDamage weakens the hit by position in it. The keys read the actor through
 * its receiver at the time of the call.
 */
#include "battle/skill/skill_targeting.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>

#include "battle/actor/character_controller_base.h"
#include "battle/skill/skill_hit_receiver.h"

namespace Varnholt {
namespace {

CharacterControllerBase* ActorOf(const SkillHitReceiver* receiver) {
    return receiver ? receiver->CharacterController() : nullptr;
}

// Measured in x and y only; a difference in z does not count. A receiver without an actor gives 0,
// which sorts it first under Near and last under Far.
double Distance(glm::vec3 from, const SkillHitReceiver* receiver) {
    CharacterControllerBase* actor = ActorOf(receiver);
    if (!actor) return 0;
    glm::vec3 to = actor->WorldPosition();
    return glm::length(glm::vec2(to.x - from.x, to.y - from.y));
}

template <class Key>
void SortAndKeep(std::vector<SkillHitReceiver*>& receivers, std::size_t count, bool highestFirst, Key key) {
    std::sort(receivers.begin(), receivers.end(), [&](const SkillHitReceiver* a, const SkillHitReceiver* b) {
        return highestFirst ? key(a) > key(b) : key(a) < key(b);
    });
    // This must only shrink the list, since growing it would add null receivers; SetHitTarget
    // ensures that by returning early when there are no more than `count`.
    receivers.resize(count);
}

double HP(const SkillHitReceiver* r) {
    CharacterControllerBase* actor = ActorOf(r);
    return actor ? actor->CurrentHP() : 0;
}

double Attack(const SkillHitReceiver* r) {
    CharacterControllerBase* actor = ActorOf(r);
    return actor ? actor->MyDamage() : 0;
}

}  // namespace

void SetHitTarget(const SkillData& skill, glm::vec3 attackerPos, std::vector<SkillHitReceiver*>& receivers,
                  base::Random& random) {
    // A list that already fits is left unsorted, so splash then follows the order of touching even
    // for Near or HPLow.
    if (skill.TargetCount <= 0 || receivers.size() <= static_cast<std::size_t>(skill.TargetCount)) return;
    const auto count = static_cast<std::size_t>(skill.TargetCount);
    auto distance = [attackerPos](const SkillHitReceiver* r) { return Distance(attackerPos, r); };
    switch (skill.SkillTargetEnum) {
        case SkillTarget::Range:
            // Drops one random receiver per pass and keeps the order of the rest: 5 touched with a
            // count of 2 takes three draws.
            while (receivers.size() > count)
                receivers.erase(receivers.begin() + random.Range(0, static_cast<int>(receivers.size())));
            return;
        case SkillTarget::HPHigh: SortAndKeep(receivers, count, true, HP); return;
        case SkillTarget::HPLow: SortAndKeep(receivers, count, false, HP); return;
        case SkillTarget::ATKHigh: SortAndKeep(receivers, count, true, Attack); return;
        case SkillTarget::Far: SortAndKeep(receivers, count, true, distance); return;
        case SkillTarget::Near: SortAndKeep(receivers, count, false, distance); return;
        default: receivers.resize(count); return;
    }
}

double SplashDamage(double value, double splash, int index) {
    // With a splash of 0.5, a hit of 100 gives 100, 50 and 25 for indexes 0 to 2, and a hit of 3
    // at index 2 is raised from 0.75 to 1. A splash of exactly 1 skips that minimum too.
    if (splash == 1) return value;
    double factor = 1;
    for (int i = 0; i < index; ++i) factor *= splash;
    return std::max(1.0, value * factor);
}

}  // namespace Varnholt
