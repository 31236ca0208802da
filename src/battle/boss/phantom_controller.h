#pragma once
// The boss of the Phantom dungeon: a knight drawn with the hero's own sprite set in its dark colours, whose
// numbers come from a row of the Phantom chart. It runs at the hero, uses its own skill whenever the cooldown
// and the range allow and the base attack otherwise, shrugs off part of every hit and may resist crowd
// control. When it falls it rises again behind the hero and then reports itself released, so that the
// dungeon can bring the next phantom.
//
//   phantom.SetPhantomData(row);   // numbers, HP and skills of one step; it stands idle
//   phantom.PlayPhantom();         // and runs at the hero

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "battle/actor/character_controller_base.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"

namespace Varnholt {

struct DungeonPhantomData;
class SkillController;

class PhantomController : public CharacterControllerBase {
public:
    /// After the monsters, before the hero, like them: the hero chooses from this frame's distances.
    static constexpr int kStepOrder = -90;
    /// Its figure draws behind the hero and in front of the monsters.
    static constexpr int kSortingOffset = 800;

    // ---- The actor base's operations, in slot order ----------------------------------------------------
    void Init() override;
    void OnDamage(DamageData damage) override;
    void Updated() override;
    void ReleaseSkill() override;
    void SendDamage(const SkillData& skillData) override;
    void HPRecoverPer(double ratio) override;
    void HPDeCreasePer_CurrentHP(double ratio) override;
    void CCDOT(double value) override;
    void CCHOT(double value) override;
    void PlaySelfCC(const SkillData& skillData) override;
    void PlayCC(CCApplyData cCType) override;
    void EndCC(CCType cCType) override;
    DamageData GetCharacterDamageData(const SkillData& skillData) override;
    double GetSkillOptionValue(const SkillData& skillData) override;
    void DoCooltimeRecharge(const SkillData& skillData) override;

    // ---- What the dungeon asks ---------------------------------------------------------------------
    /// Takes a chart row: HP, attack and skills afresh, facing the hero, fully drawn.
    void SetPhantomData(const DungeonPhantomData& data);
    void SetPlayerController(engine::Ref<CharacterControllerBase> hero) { m_playerController = std::move(hero); }
    /// Runs at the hero, hit colliders on; the first push of the base attack may come a delay later.
    void PlayPhantom();
    /// Stands at once.
    void StopPhantom();
    /// Finishes what it is doing, then stands.
    void ActionAndStopPlayer() { m_characterReservationState = CharacterState::Idle; }
    void ShowDialogBubble(const std::string& text);
    /// Current HP := hp held within [0, maximum]; the bar follows.
    void SetHP(double hp);
    void DeCreaseHP(double hp) { SetHP(m_currentHP - hp); }
    void InCreaseHP(double hp) { SetHP(m_currentHP + hp); }
    void ChangeState(CharacterState state, bool reState = false);
    void SelectState();
    void SetNextSkill();
    /// The boss's own hit with a skill, from its row's numbers.
    DamageData GetPhantomDamageData(const SkillData& skill);
    /// Every sprite part fully opaque again.
    void EnablePhantomRenderer();
    /// Turns to the hero, wherever he stands.
    void FaceHero();
    /// Where the hero stands, or the boss itself while there is no hero.
    glm::vec3 HeroPosition() const;

    /// Raised when it falls, when its death scene is over, and after every hit it takes (current, max).
    engine::Event<PhantomController&> m_sendDeadPhantom;
    engine::Event<PhantomController&> m_sendReleasePhantom;
    engine::Event<double, double> m_sendHP;

    const DungeonPhantomData* PhantomData() const { return m_dungeonPhantomData; }
    const SkillData* SelectSkillData() const { return m_selectSkillData; }
    const SkillData* NextSkill() const { return m_nextSkill; }
    CharacterState ReservationState() const { return m_characterReservationState; }
    bool NeedReleaseCall() const { return m_needReleaseCall; }
    bool DeathRoutineRunning() const { return m_deathRoutine.Running(); }
    double HitRecoveryTime() const { return m_hitRecoveryTime; }

    /// Hits show their numbers but take no HP (set in the template for trials).
    bool TestNoneDamage = false;

private:
    void AniActionCallBack(AnimationAction action);
    void PlayAnimation(CharacterState state, const std::string& aniid = {});
    void SelectSkill(const SkillData& skill, CharacterState state);
    engine::Routine DeathRoutine();
    void SetPartsAlpha(float alpha);
    void ShowNumber(int type, double value);
    bool Applied(CCType type) const;
    double SlowFactor() const;
    float RollPercent();
    CharacterControllerBase* Hero() const;
    double Now() const;

    engine::Ref<SkillController> m_skillController;
    const DungeonPhantomData* m_dungeonPhantomData = nullptr;
    engine::Ref<CharacterControllerBase> m_playerController;
    const SkillData* m_mySkillData = nullptr;
    const SkillData* m_nextSkill = nullptr;
    const SkillData* m_selectSkillData = nullptr;
    // Engine times are game seconds in double: the game runs for days.
    double m_skillStartCoolTime = 0;
    CharacterState m_characterReservationState = CharacterState::None;
    double m_releaseWaitTime = 1;
    double m_monsterDeadTime = 0;
    double m_hitRecoveryStartTime = 0;
    double m_hitRecoveryTime = 0.2;
    float m_resurCharReXPos = 3;
    float m_resurReYPos = 0.5f;
    float m_resurReWaitHideTime = 0.5f;
    float m_resurReWaitEnableTime = 0.8f;
    float m_resurReLastWaitTime = 0.4f;
    std::vector<engine::Ref<engine::ParticleSystem>> m_damageParticle;
    std::vector<engine::Ref<engine::ParticleSystem>> m_deadParticle;
    engine::RoutineHandle m_deathRoutine;
    bool m_needReleaseCall = false;
    double m_lastKnockBackTime = 0;
    float m_knockBackDelay = 6;
    float m_knockBackValue = 2;
    float m_knockBackTime = 0.5f;

    BOOST_DESCRIBE_CLASS(PhantomController, (CharacterControllerBase), (TestNoneDamage), (),
                         (m_skillController, m_releaseWaitTime, m_hitRecoveryTime, m_resurCharReXPos, m_resurReYPos,
                          m_resurReWaitHideTime, m_resurReWaitEnableTime, m_resurReLastWaitTime, m_damageParticle,
                          m_deadParticle, m_knockBackDelay, m_knockBackValue, m_knockBackTime))
};

}  // namespace Varnholt
