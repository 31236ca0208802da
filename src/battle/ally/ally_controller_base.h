#pragma once
// The base of the ten ally actors. An ally is a short appearance beside the hero: its manager shows it,
// it plays its attack (some kinds run, jump or glide about first), deals its skill's effect on the
// attack's action frames and hides again at the end. The base keeps the ally's row and the hero, and
// holds the moves, fades and hits the kinds share; the three hooks at the end are what each kind fills.

#include <boost/describe/class.hpp>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/actor/character_controller_base.h"
#include "engine/core/routine.h"

namespace Varnholt {

struct AllyData;
class AllyControllerManager;
class AnimationTableAsset;
struct SpriteAnimation;

class AllyControllerBase : public CharacterControllerBase {
public:
    /// Added to every part's sorting order: allies draw above the dim and every other figure.
    static constexpr int kSortingOrder = 2000;

    void Init() override;
    // ---- Its own, in this order ----------------------------------------------------------------------
    /// The ally's row was set; kinds read their timing from it and from the animations.
    virtual void OnAllyData(const AllyData& /*ally*/) {}
    virtual void AniActionCallBack(AnimationAction /*code*/) {}
    /// The actor was just shown for one appearance.
    virtual void OnPlayAlly() {}

    /// Remembers the row, takes its resource key and variation and loads the sprite library.
    void SetAllyData(const AllyData& ally);
    /// Shows the actor for one appearance.
    void PlayAlly();
    void PlayCharacterAni(CharacterState state);
    /// Enters a state and plays its animation, unless the actor is in it already.
    void SetCharacterState(CharacterState state);
    /// The action frame was reached: lets the manager start the next ally.
    void DoActionAlly();
    /// The appearance is over: the actor is hidden and the manager counts it off.
    void EndAlly();

    const AllyData* MyAllyData() const { return m_myAllyData; }
    bool IsPlaying = false;
    /// Whether this appearance has reached an action frame.
    bool HasActed() const { return m_hasActed; }
    void SetManager(AllyControllerManager* manager) { m_manager = manager; }

    static bool IsActionFrame(AnimationAction code) {
        return code == AnimationAction::AniStartAndAction || code == AnimationAction::AniAction;
    }
    /// +1 toward Right, -1 toward Left.
    static float Sign(StageGenerateDirections direction) {
        return direction == StageGenerateDirections::Left ? -1.0f : 1.0f;
    }

protected:
    CharacterControllerBase* Hero() const;
    const SkillData* Skill() const;
    /// The common appearance: faces the hero's way, stands at the row's place beside him and attacks.
    void PlayCommon();
    /// The common reaction: a hit on an action frame, the end at AniEnd (Attack state only).
    void ReactCommon(AnimationAction code);
    /// A fresh hit of the ally, a new critical roll each time.
    DamageData FreshDamage() const;
    /// A hit resolved around the actor by the skill's target rules, or around `where`.
    void DamageHit();
    void DamageHitAt(glm::vec3 where);
    void SetPosition(glm::vec3 where);
    /// The nearest monster's distance from the hero on a side.
    float MonsterDistance(StageGenerateDirections side) const;
    /// The skill's reach: its condition range, halved for a circle.
    float Reach() const;
    /// A random Attack animation of the ally's resource key; none when the table lacks one.
    const SpriteAnimation* RandomAttackAnimation() const;
    std::shared_ptr<const AnimationTableAsset> AnimationTable() const;

    /// Every sprite part's alpha, set at once.
    void SetAlpha(float alpha);
    // One frame of a fade, move or jump begun at `start`; each answers whether it goes on. The routines
    // of the kinds step them in their own loops rather than waiting on routines of their own.
    /// From `from` to `to` linearly, exactly `to` at the end; a duration of 0 does nothing.
    bool FadeStep(double start, float from, float to, float duration);
    /// Only x moves, from `origin` along a quarter sine; it stops when the time is up, without a snap.
    bool MoveXStep(double start, float origin, float target, float duration);
    /// x, y and z along the same curve, ending exactly on the goal.
    bool JumpStep(double start, glm::vec3 origin, glm::vec3 target, float duration);
    /// The exit of the kinds that walk off: runs `distance` ahead while fading out, then ends.
    engine::Routine RunOut(float distance, float duration);
    double Now() const;

    const AllyData* m_myAllyData = nullptr;
    engine::Ref<CharacterControllerBase> m_playerController;

private:
    AllyControllerManager* Manager() const;
    AllyControllerManager* m_manager = nullptr;
    bool m_hasActed = false;

    BOOST_DESCRIBE_CLASS(AllyControllerBase, (CharacterControllerBase), (), (), ())
};

}  // namespace Varnholt
