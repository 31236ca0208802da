// The nearest monster on each side of the hero, gathered once a frame.

#include "battle/hero/monster_distance_manager.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "battle/actor/character_controller_base.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"

namespace Varnholt {

// Looks for the hero early; finding none is fine, as later calls to Hero ask again.
void MonsterDistanceManager::Init() { Hero(); }

PlayerController* MonsterDistanceManager::Hero() {
    if (PlayerController* hero = m_playerController.GetIfAlive()) return hero;
    // The hero may be made after the first monster reports; a manager that is shutting down is not
    // made again for this.
    if (PlayerManager::isAlive()) m_playerController = PlayerManager::Instance()->GetPlayerController();
    return m_playerController.GetIfAlive();
}

// Each report can only lower its side's value, so the order in which monsters report does not
// matter.
void MonsterDistanceManager::CheckMonsterDistance(const CharacterControllerBase& monster) {
    if (monster.IsDead()) return;
    PlayerController* hero = Hero();
    if (!hero) return;
    const glm::vec3 heroPos = hero->WorldPosition();
    const glm::vec3 monsterPos = monster.WorldPosition();
    // Measured in x and y, leaving z out: a hero at (0, 0) and a monster at (3, 4) are 5 apart.
    const float distance = glm::distance(glm::vec2(heroPos), glm::vec2(monsterPos));
    // A monster at exactly the hero's x counts as right.
    if (heroPos.x > monsterPos.x)
        m_leftLearestDistance = std::min(m_leftLearestDistance, distance);
    else
        m_rightLearestDistance = std::min(m_rightLearestDistance, distance);
}

// The comparison is strict, so equal distances also give Right. With 2.5 on the left and no report
// on the right, the answer is Left.
StageGenerateDirections MonsterDistanceManager::GetNearestDirection() const {
    return m_leftLearestDistance < m_rightLearestDistance ? StageGenerateDirections::Left
                                                          : StageGenerateDirections::Right;
}

float MonsterDistanceManager::GetDistance(StageGenerateDirections direction) const {
    switch (direction) {
        case StageGenerateDirections::Left: return m_leftLearestDistance;
        // Gives kNoMonster when neither side has a report.
        case StageGenerateDirections::None: return std::min(m_leftLearestDistance, m_rightLearestDistance);
        default: return m_rightLearestDistance;
    }
}

// The largest float is the neutral start for std::min: the next report on a side replaces it.
void MonsterDistanceManager::ResetMonsterDistanceData() {
    m_leftLearestDistance = kNoMonster;
    m_rightLearestDistance = kNoMonster;
}

}  // namespace Varnholt
