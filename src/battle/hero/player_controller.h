#pragma once
// The hero's actor. Once a frame it looks at the next skill the skill deck offers and at the nearest
// monster, and chooses between running, a basic attack, an active skill and a buff; in each physics step
// it runs while in Run. It takes hits, heals and dies, and its figure wears the equipped sword.
//
//   hero.ResetPlayer();    // a battle mode sets up: home position, Idle, full HP
//   hero.StartHunting();   // and lets it fight

#include <boost/describe/class.hpp>
#include <string_view>

#include <glm/vec3.hpp>

#include "battle/actor/character_controller_base.h"
#include "engine/core/ref.h"

namespace engine {
class Body;
}

namespace Varnholt {

class SkillController;
struct EquipData;

class PlayerController : public CharacterControllerBase {
public:
    /// After the monsters of the same frame, which report their distances in their own frame step, and
    /// the decks' cooldowns; before the animation players, which show what the hero chose.
    static constexpr int kStepOrder = 50;

    // ---- Combat operations of the actor base ---------------------------------------------------------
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
    /// Home position, nothing reserved, Idle, and full HP.
    virtual void ResetPlayer();

    // ---- What the battle modes and the deck ask ------------------------------------------------------
    /// True unless None, Idle or Dead: the decks count their cooldowns only then.
    bool CanCoolTime() const;
    /// Ends the scripted run-in and fights.
    void StartHunting();
    /// The scripted run-in: the hero only runs, at its own speed.
    void PlayDirectionRun() { m_isDirectionRun = true; }
    /// Stands at once.
    void StopPlayer();
    /// Finishes what it is doing, then stands.
    void ActionAndStopPlayer() { m_characterReservationState = CharacterState::Idle; }

    void ChangeState(CharacterState state, bool reState = false);
    void SelectState();
    /// Current HP := hp held within [0, maximum]; the HP bar follows.
    void SetHP(double hp);
    void InCreaseHP(double hp);
    float GetPlayerMoveSpeed() const;

    const SkillData* SelectSkillData() const { return m_selectSkillData; }
    engine::Ref<SkillController> GetSkillController() const { return m_skillController; }
    CharacterState ReservationState() const { return m_characterReservationState; }
    bool IsDirectionRun() const { return m_isDirectionRun; }
    glm::vec3 OriginPos() const { return m_originPos; }
    float HitRecoveryTime() const { return m_hitRecoveryTime; }

    void FixedUpdate() override;

    // Developer overrides, set in the object template.
    bool testmode = false;
    float testspeed = 1;
    bool testDamageMode = false;
    double testDamage = 1;

private:
    void AniActionCallBack(AnimationAction aniaction);
    void PlayAnimation(CharacterState state, std::string_view aniid = {});
    /// Plays the chosen skill: the deck counts its use, then the state changes.
    void SelectSkill(const SkillData& skill, CharacterState state);
    /// A copy finishes the basic attack while the hero turns to its skill; false with no copy free.
    bool PlayDummySkillPlayer();
    /// The Develop build's arrow keys walk the hero; true while one is held.
    bool DevelopWalk();
    void RefreshMoveSpeed(double value);
    void RefreshHP(double value);
    void ChangeWeaponSword(const EquipData& sword);
    /// Shows a number at the variance anchor.
    void ShowNumber(int kind, double value) const;
    bool Applied(CCType type) const;
    double AppliedValue(CCType type) const;
    /// The playback rate under Slow, multiplied in double and applied as a float.
    float Slowed(float rate) const;
    double Now() const;

    engine::Ref<engine::Body> m_rigidbody2D;
    engine::Ref<SkillController> m_skillController;
    const SkillData* m_selectSkillData = nullptr;
    glm::vec3 m_originPos{1.0f, 1.0f, 1.0f};
    CharacterState m_characterReservationState = CharacterState::None;
    // Game time runs for days, so the start is kept in double.
    double m_hitRecoveryStartTime = 0;
    float m_hitRecoveryTime = 0.2f;
    bool m_isDirectionRun = false;
    float m_directionRunMoveSpeed = 2;
    /// Snare showed the Idle animation during this run; the Run animation comes back when it ends.
    bool m_snareShown = false;

    BOOST_DESCRIBE_CLASS(PlayerController, (CharacterControllerBase), (testmode, testspeed, testDamageMode, testDamage),
                         (), (m_rigidbody2D, m_skillController, m_hitRecoveryTime, m_directionRunMoveSpeed))
};

}  // namespace Varnholt
