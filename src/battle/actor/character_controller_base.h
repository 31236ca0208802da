#pragma once
// The component base of every figure that fights: the hero and his copies, monsters, allies, the
// Phantom boss and the Well target; the UI's hero figure uses only its presentation parts. It holds
// what every actor has and declares the combat operations that skills, hit resolution and crowd
// control call without knowing the actor's kind. The base versions do nothing; kinds override what
// they need.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/animation/character_ani_controller.h"
#include "battle/cc/cc_stater.h"
#include "battle/effects/ui_character_state.h"
#include "battle/skill/skill_hit_receiver.h"
#include "data/animation/animation_records.h"
#include "data/charts/chart_enums.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "player/damage_data.h"

namespace Varnholt {

struct SkillData;
class ParticlePoolElement;
struct EquipData;

class CharacterControllerBase : public engine::Component {
public:
    // ---- Combat operations, in the order every kind knows them --------------------------------------

    /// Prepares the actor; its owner calls it once after making it from its template.
    virtual void Init() {}
    /// Receives one hit.
    virtual void OnDamage(DamageData /*damage*/) {}
    /// The actor's own per-frame work; the base's frame step calls it and nothing else.
    virtual void Updated() {}
    /// The current skill animation reached its end.
    virtual void ReleaseSkill() {}
    /// At an attack's action frame: builds this actor's hit and hands it to hit resolution.
    virtual void SendDamage(const SkillData& /*skillData*/) {}
    /// Heals `ratio` of maximum HP.
    virtual void HPRecoverPer(double /*ratio*/) {}
    /// Loses `ratio` of current HP.
    virtual void HPDeCreasePer_CurrentHP(double /*ratio*/) {}
    /// One damage-over-time tick of `value` times maximum HP.
    virtual void CCDOT(double /*value*/) {}
    /// One heal-over-time tick.
    virtual void CCHOT(double /*value*/) {}
    /// Applies the crowd-control part of its own skill to itself.
    virtual void PlaySelfCC(const SkillData& /*skillData*/) {}
    /// Applies a crowd-control record to itself.
    virtual void PlayCC(CCApplyData /*cCType*/) {}
    /// A crowd control of this type ended: expired, cleansed or cleared.
    virtual void EndCC(CCType /*cCType*/) {}
    /// The hit this actor deals with the skill: all zero here but for the attacker's position.
    virtual DamageData GetCharacterDamageData(const SkillData& skillData);
    /// The skill's effect value for this actor.
    virtual double GetSkillOptionValue(const SkillData& /*skillData*/) { return 0; }
    /// The skill's cooldown-recharge effect.
    virtual void DoCooltimeRecharge(const SkillData& /*skillData*/) {}
    /// A named callback of the actor's animation.
    virtual void AniCallBackRecv(const std::string& /*anicallback*/) {}

    // ---- Presentation --------------------------------------------------------------------------------

    /// Faces the actor: a half turn about the vertical axis for Left, none for anything else (None is
    /// stored as given). The HP bar and the crowd-control icons turn with it.
    void ChangeCharacterLookAtDirection(StageGenerateDirections direction);
    /// Adopts a particle that the animation started: it plays at the animation's speed and leaves the
    /// set when it stops by itself.
    void AddPlayParticle(ParticlePoolElement* particlePoolElement);
    void EndParticle(ParticlePoolElement& particlePoolElement);
    /// Stops every adopted particle and forgets them all.
    void ReleaseParticle();
    /// Shows the new sword on the weapon part and puts its own particle effect there, replacing the last one.
    void ChangeWeaponParticle(const EquipData& equipData);
    std::size_t AliveParticleCount() const { return m_aliveParticle.size(); }

    // ---- What every actor has ------------------------------------------------------------------------

    StageGenerateDirections LookDirection() const { return m_lookDirection; }
    ActorType MyActorType() const { return m_myActorType; }
    ElementType MyElement() const { return m_myelement; }
    CharacterState State() const { return m_characterState; }
    bool IsDead() const { return m_characterState == CharacterState::Dead; }
    double MaxHP() const { return m_maxHP; }
    double CurrentHP() const { return m_currentHP; }
    double MyDamage() const { return m_myDamage; }
    int AddSortingRenderer() const { return m_addSortingRenderer; }
    float AniControllerSpeed() const { return m_aniControllerSpeed; }
    /// The hero is turning round for this attack, so his swing starts with the turning ready pose.
    bool IsTurnAttack() const { return m_isTurnAttack; }
    void SetTurnAttack(bool turn) { m_isTurnAttack = turn; }
    const std::string& AniResourceKey() const { return m_aniResourceKey; }
    int AniVariationNum() const { return m_aniVariationNum; }
    engine::Ref<engine::GameObject> CharacterSpriteRoot() const { return m_characterSpriteRoot; }
    engine::Ref<CharacterAniController> AniController() const { return m_charAnicontroller; }
    engine::Ref<CCStater> CCState() const { return m_cCStater; }
    engine::Ref<SkillHitReceiver> HitReceiver() const { return m_skillHitReceiver; }
    engine::Ref<UICharacterState> HPBar() const { return m_uiCharacterState; }
    engine::Ref<engine::GameObject> VarianceAnchor() const { return m_varianceTransform; }

    /// Where the actor stands in the world.
    glm::vec3 WorldPosition() const;

    void Update() override { Updated(); }

protected:
    /// The component on the figure itself, else the first among its parts (hidden ones too).
    template <class T>
    static T* FindPart(const engine::GameObject& object) {
        if (T* own = object.GetComponent<T>()) return own;
        return object.GetComponentInChildren<T>(true);
    }
    /// Finds the combat parts that the figure's template left unset (animation player, HP bar, hit
    /// receiver, crowd control; the damage numbers rise from the figure itself), readies the bar and
    /// hands the receiver and crowd control this actor.
    void FindCombatParts();

    StageGenerateDirections m_lookDirection = StageGenerateDirections::Right;
    ActorType m_myActorType = ActorType::None;
    ElementType m_myelement = ElementType::None;
    CharacterState m_characterState = CharacterState::None;
    engine::Ref<CharacterAniController> m_charAnicontroller;
    engine::Ref<UICharacterState> m_uiCharacterState;
    engine::Ref<engine::GameObject> m_varianceTransform;
    engine::Ref<SkillHitReceiver> m_skillHitReceiver;
    engine::Ref<CCStater> m_cCStater;
    engine::Ref<engine::GameObject> m_characterSpriteRoot;
    std::string m_aniResourceKey;
    std::int32_t m_aniVariationNum = 0;
    double m_maxHP = 0;
    double m_currentHP = 0;
    double m_myDamage = 0;
    std::int32_t m_addSortingRenderer = 0;
    float m_aniControllerSpeed = 1;
    bool m_isTurnAttack = false;
    /// The particles the animation started that still play, in the order they started.
    std::vector<engine::Ref<ParticlePoolElement>> m_aliveParticle;

    BOOST_DESCRIBE_CLASS(CharacterControllerBase, (), (),
                         (m_myActorType, m_myelement, m_charAnicontroller, m_uiCharacterState, m_varianceTransform,
                          m_skillHitReceiver, m_cCStater, m_characterSpriteRoot, m_aniResourceKey, m_aniVariationNum,
                          m_addSortingRenderer, m_aniControllerSpeed),
                         ())
};

}  // namespace Varnholt
