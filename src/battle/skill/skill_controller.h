#pragma once
// Plays one skill row on its actor (the hero, a hero copy or the Phantom boss): applies the skill's own
// crowd control, collects a dash's targets when the skill starts, rushes to the farthest of them, and at
// the action frame deals the hit, shoots the projectile, heals or recharges. A copy's controller acts with
// the hero's numbers and heals and recharges the hero.

#include <boost/describe/class.hpp>
#include <vector>

#include "data/animation/animation_records.h"
#include "data/charts/skill_rows.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "player/damage_data.h"

namespace Varnholt {

class AnimationTableAsset;
class CharacterControllerBase;
class SkillHitReceiver;
struct SkillTriggeData;

class SkillController : public engine::Component {
public:
    /// Takes the frame animation table from the table registry.
    void Init();
    void SetAnimationTable(const AnimationTableAsset* table) { m_anitableAsset = table; }
    void SetActor(CharacterControllerBase* actor);
    void SetDummyController(bool dummy) { m_isDummyController = dummy; }

    /// Called when the actor enters Attack or Skill.
    void PlaySkill(const SkillData& data);
    /// The actor's action codes during Attack and Skill.
    void AniActionCallBack(AnimationAction aniaction);

    /// The hand-over to a hero copy: this (the copy's controller) takes over the hero's dash.
    void SetDummySkillController(SkillController* capySkillController);
    void PlayDummyController();
    /// Drops this controller's own dash.
    void ForceReleaseSkill();

    /// The list a dash's target box collected.
    void RecvTargetData(const std::vector<SkillHitReceiver*>& list);

    const SkillData* CurrentSkill() const { return m_currentSkillData; }
    float DashDuration() const { return m_dashDuration; }
    SkillHitReceiver* DashTarget() const;
    std::size_t DashTargetCount() const { return m_deshSkillHitReceivers.size(); }
    bool Dashing() const { return m_doPlayerDash.Running(); }

private:
    void CapyDummySkillController(SkillController& copy);
    void StartDash();
    engine::Routine DoPlayerDash();
    DamageData CurrentHit() const;
    double OptionValue() const;

    engine::Ref<CharacterControllerBase> m_characterControllerBase;
    bool m_isDummyController = false;
    const SkillData* m_currentSkillData = nullptr;
    const AnimationTableAsset* m_anitableAsset = nullptr;
    SkillTriggeData* m_skillTriggeData = nullptr;
    unsigned m_skillTriggeSerial = 0;
    float m_dashDuration = 0;
    float m_dashGoalPos = 0;
    float m_dashStartTime = 0;
    float m_dashStartPos = 0;
    std::vector<engine::Ref<SkillHitReceiver>> m_deshSkillHitReceivers;
    engine::Ref<SkillHitReceiver> m_deshtarget;
    engine::RoutineHandle m_doPlayerDash;

    BOOST_DESCRIBE_CLASS(SkillController, (), (), (), (m_characterControllerBase, m_isDummyController))
};

}  // namespace Varnholt
