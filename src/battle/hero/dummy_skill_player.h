#pragma once
// A copy of the hero that finishes an interrupted basic attack: when the hero breaks off a swing for a
// skill, a pooled copy takes the swing over where the hero stands, plays it to its end behind the hero
// and deals its hit with the hero's numbers, then goes back to the pool.

#include <boost/describe/class.hpp>

#include "battle/actor/character_controller_base.h"
#include "engine/core/ref.h"

namespace Varnholt {

class CharacterAniController;
class PlayerController;
class SkillController;

class DummySkillPlayer : public CharacterControllerBase {
public:
    /// Its own animation player and skill controller, the latter marked as a copy's.
    void Init() override;
    /// The handed-over animation ended: back to the pool.
    void ReleaseSkill() override;
    /// The hit box stands at the copy; the numbers are the hero's.
    void SendDamage(const SkillData& skillData) override;

    /// Takes the hero's looks, speed, kind, facing and place, drawn just behind him.
    void SetPlayer(const PlayerController& hero);
    /// Takes over the state of the hero's skill controller, a dash in progress included.
    void SetSkillController(SkillController* heroSkills);
    /// Continues the hero's current animation from the frame it is at.
    void SetCharAniController(const CharacterAniController* heroAnimation);
    /// Shows the copy and lets a taken-over dash run on.
    void PlayDummySkillPlayer();

    engine::Ref<SkillController> GetSkillController() const { return m_skillController; }

    /// The copy draws this far behind the hero.
    static constexpr int kBehindHero = 100;

private:
    void AniActionCallBack(AnimationAction aniaction);

    engine::Ref<SkillController> m_skillController;

    BOOST_DESCRIBE_CLASS(DummySkillPlayer, (CharacterControllerBase), (), (), ())
};

}  // namespace Varnholt
