#pragma once
// A monster on the field: walks to the hero, strikes him when in range, takes hits with numbers, colour
// flashes, knockback and crowd control, and dies with a fade. The monster manager makes it, sets it up
// at each spawn and takes it back after its death.

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "battle/actor/character_controller_base.h"
#include "data/charts/stage_rows.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

class MonsterManager;

class MonsterController : public CharacterControllerBase {
public:
    /// Monsters step before the hero, so that he chooses from this frame's distances.
    static constexpr int kStepOrder = -100;

    // ---- The actor base's operations ---------------------------------------------------------------
    void Init() override;
    void OnDamage(DamageData damage) override;
    void Updated() override;
    void CCDOT(double value) override;
    void CCHOT(double value) override;
    void EndCC(CCType cCType) override;
    // ---- Its own, in this order ----------------------------------------------------------------------
    virtual void AniActionCallBack(AnimationAction action);
    /// Lets go of the borrowed look and the aura, then goes back to the pool.
    virtual void ReleaseMonster();

    void SetPlayerController(engine::Ref<CharacterControllerBase> hero) { m_playerController = std::move(hero); }
    /// The hero; looked up again while none was given, since the hero may be made after the monsters.
    engine::Ref<CharacterControllerBase> PlayerController();
    /// Sets the monster up for one life.
    void SetMonster(const MonsterData& data, double atk, double hp, const std::string& spawnid, float attackRange,
                    int addsortinglayer, bool isboss, int localid);
    /// Shows it and starts it idling, its hit colliders on.
    void PlayMonster();
    void SetHP(double hp);
    void InCreaseHP(double v) { SetHP(m_currentHP + v); }
    void DeCreaseHP(double v) { SetHP(m_currentHP - v); }
    void ChangeState(CharacterState state);
    void PlayAnimation(CharacterState state);
    /// Builds the monster's hit from the deck's default skill row and has the attack type deliver it.
    void UseSkill(const SkillData& skillData);
    /// Dead at once, with no event, no particle and no animation; the next frame step releases it.
    void ForceReleaseMonster();
    /// Gives the borrowed colour material back and restores the base look.
    void ReleaseHitDirection();
    void EnableHitEffect(bool enable, const glm::vec4& colour);
    /// Keeps a hit that reached every monster; applied at the next frame step, a later one replacing it.
    void SaveGlobalDamage(const DamageData& damage);

    void FixedUpdate() override;

    const MonsterData* MyMonsterData() const { return m_myMonsterData; }
    const std::string& SpawnID() const { return m_spawnID; }
    bool IsBossMonster() const { return m_isBossMonster; }
    int LocalID() const { return m_localID; }
    float AttackRange() const { return m_monsterAttackRange; }
    float MoveSpeed() const { return m_monsterMoveSpeed; }
    double HitRecoveryTime() const { return m_hitRecoveryTime; }
    bool HasBorrowedMaterial() const { return m_charAniMaterial != nullptr; }

private:
    void EnterState(CharacterState state);
    void StepDead(double now);
    void StepHit(double now);
    void StepIdleOrRun();
    bool IsUnder(CCType type) const;
    double CCValueOf(CCType type) const;
    void BorrowColorMaterial();
    void GiveBackColorMaterial();
    void ShowNumber(int type, double value);
    void RestartParticles(const std::vector<engine::Ref<engine::ParticleSystem>>& list);
    void EnableHitColliders(bool enable);
    void WearElementAura(ElementType element);
    void TakeOffElementAura();
    MonsterManager* Manager() const;
    engine::SpriteRenderer* Renderer() const;
    double Now() const;

    std::vector<engine::Ref<engine::GameObject>> m_sizecontrollList;
    engine::Ref<engine::SpriteRenderer> m_monsterRenderer;
    std::shared_ptr<engine::Material> m_charAniMaterial;
    std::shared_ptr<engine::Material> m_originMaterial;
    engine::Ref<engine::Body> m_rigidbody2D;
    engine::Ref<engine::SpriteRenderer> m_shadowSprite;
    const MonsterData* m_myMonsterData = nullptr;
    engine::Ref<CharacterControllerBase> m_playerController;
    std::string m_spawnID;
    float m_monsterAttackRange = 0;
    float m_monsterMoveSpeed = 0;
    // Times are game seconds in double: the game runs for days.
    double m_releaseWaitTime = 1;
    double m_deadDirectionTime = 0.3;
    double m_monsterDeadTime = 0;
    double m_hitRecoveryStartTime = 0;
    double m_hitRecoveryTime = 0.2;
    glm::vec2 m_hitOriginPos{0.0f};
    bool m_isBossMonster = false;
    int m_localID = -1;
    std::vector<engine::Ref<engine::ParticleSystem>> m_damageParticle;
    std::vector<engine::Ref<engine::ParticleSystem>> m_deadParticle;
    engine::Ref<engine::BoxTrigger> boxCollider;
    DamageData m_saveDamage;
    bool m_applySaveDamage = false;
    bool m_snaredPose = false;  ///< a snare shows the idle pose while the monster would run
    glm::vec4 m_originColor{1.0f};
    glm::vec4 m_shadowColor{1.0f};  ///< the shadow's own colour, which the death fade thins with the body
    engine::Ref<ParticlePoolElement> m_bossParticle;

    BOOST_DESCRIBE_CLASS(MonsterController, (CharacterControllerBase), (), (),
                         (m_sizecontrollList, m_monsterRenderer, m_rigidbody2D, m_shadowSprite, m_damageParticle,
                          m_deadParticle, boxCollider))
};

}  // namespace Varnholt
