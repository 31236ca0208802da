#pragma once
// The distance from the hero to the nearest monster on each side, gathered afresh every frame: each
// monster reports itself in its frame step, the hero reads the result in its own later frame step, and
// the late step forgets it again.

#include <limits>

#include "app/singletons/mono_singleton.h"
#include "data/charts/chart_enums.h"
#include "engine/core/ref.h"

namespace Varnholt {

class CharacterControllerBase;
class PlayerController;

class MonsterDistanceManager : public MonoSingleton<MonsterDistanceManager> {
public:
    /// What a side reads when no monster reported there this frame; no range reaches it.
    static constexpr float kNoMonster = std::numeric_limits<float>::max();
    /// The reset runs after every other late step, the ally deck's included, which may still read the
    /// distances of this frame.
    static constexpr int kStepOrder = 1000;

    /// A monster, the Phantom boss or the Well target reports where it stands; dead ones are ignored.
    void CheckMonsterDistance(const CharacterControllerBase& monster);
    /// Left when the nearest monster is on the left, otherwise Right (also when none reported).
    StageGenerateDirections GetNearestDirection() const;
    /// The nearest distance on a side; None gives the nearer of the two sides.
    float GetDistance(StageGenerateDirections direction) const;
    void ResetMonsterDistanceData();

    void LateUpdate() override { ResetMonsterDistanceData(); }

protected:
    void Init() override;

private:
    /// The kept hero, asked for again while there is none yet.
    PlayerController* Hero();

    float m_leftLearestDistance = kNoMonster;
    float m_rightLearestDistance = kNoMonster;
    engine::Ref<PlayerController> m_playerController;
};

}  // namespace Varnholt
