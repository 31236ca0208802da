// The hero's choice of what to do each frame, its state changes, the codes of its animation and the
// hand-over of a basic attack to a copy.

#include "app/define.h"
#include "battle/actor/skill_caster_steps.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/cc/cc_stater.h"
#include "battle/hero/dummy_skill_player.h"
#include "battle/hero/monster_distance_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "battle/monster/monster_manager.h"
#include "battle/skill/skill_controller.h"
#include "battle/skill/skill_trigger_manager.h"
#include "data/charts/skill_rows.h"
#include "player/decks/skill_slot_manager.h"
#include "player/player_data_manager.h"
#include "player/skill/skill_data_manager.h"

namespace Varnholt {

namespace {
/// How near a monster must be for an active skill or buff: a circle reaches half as far.
float Reach(const SkillData& skill) {
    // A circle with a ConditionRange of 6 reaches 3, and since callers compare with a strict
    // less-than, a monster at exactly 3 is out of reach.
    return skill.TargetDirectionEnum == TargetDirection::Circle ? skill.ConditionRange * 0.5f : skill.ConditionRange;
}
/// Active skills that do not aim at a monster, so they are cast from a run at any distance.
bool AimsAtNoMonster(const SkillData& skill) {
    return skill.SkillTypeEnum == SkillType::HPRecover || skill.SkillTypeEnum == SkillType::CCType ||
           skill.SkillTypeEnum == SkillType::CooltimeRecharge;
}
}  // namespace

// Works down from the states that forbid a choice to the one that allows it. None and Dead are
// left alone, so only a ChangeState call from elsewhere brings the hero out of them.
void PlayerController::SelectState() {
    if (m_characterState == CharacterState::None || m_characterState == CharacterState::Dead) return;
    // Tested before Idle, so the scripted run-in takes even a standing hero into Run. It overrides
    // a swing or a Hit as well, and repeats harmlessly because ChangeState ignores the state it is
    // already in.
    if (m_isDirectionRun) {
        ChangeState(CharacterState::Run);
        return;
    }
    if (m_characterState == CharacterState::Idle) return;
    if (m_characterState == CharacterState::Hit) {
        // With a start of 10 and a recovery of 0.2, the hero is still held at 10.1 and runs again
        // at 10.3.
        if (Now() > m_hitRecoveryStartTime + m_hitRecoveryTime) ChangeState(CharacterState::Run);
        return;
    }
    engine::Ref<SkillSlotManager> deck = SkillSlotManager::Instance();
    // This only looks at the deck's offer; SelectSkill uses it up through UseSkill, and
    // SetNextActiveSkill passes over it. With no offer the current state simply goes on.
    const SkillData* next = deck->NextActiveSkill();
    if (!next) return;
    const float distance = MonsterDistanceManager::Instance()->GetDistance(StageGenerateDirections::None);

    // A swing gives way to a buff at any distance and to an active skill within reach.
    // AimsAtNoMonster is not asked here, so during a swing even a recovery skill is passed over
    // while the nearest monster is out of its reach.
    if (m_characterState == CharacterState::Attack) {
        const bool active = next->SkillTriggerEnum == SkillTrigger::Active;
        if (next->SkillTriggerEnum == SkillTrigger::Buff || (active && distance < Reach(*next))) {
            // A copy finishes the swing, so the skill starts in this same frame.
            if (PlayDummySkillPlayer()) ChangeState(CharacterState::None);
        } else if (active) {
            deck->SetNextActiveSkill();
        }
    }
    // With no copy free the state is still Attack, so the swing goes on and the skill is tried
    // again next frame. After a hand-over the state is None, which lets the code below start the
    // skill at once.
    if (m_characterState == CharacterState::Attack || m_characterState == CharacterState::Skill) return;

    next = deck->NextActiveSkill();
    if (!next) return;
    switch (next->SkillTriggerEnum) {
        case SkillTrigger::Buff: SelectSkill(*next, CharacterState::Skill); break;
        case SkillTrigger::Basic:
            // Out of range, nothing changes: the hero keeps running and the basic attack stays the
            // next offer. The range counts in full here, without the halving for circles.
            if (distance < next->ConditionRange) SelectSkill(*next, CharacterState::Attack);
            break;
        case SkillTrigger::Active:
            if (AimsAtNoMonster(*next) || distance < Reach(*next))
                SelectSkill(*next, CharacterState::Skill);
            else
                deck->SetNextActiveSkill();
            break;
        default: ChangeState(CharacterState::Run); break;
    }
}

// The pointer is stored first because ChangeState reads it for the turn, the speed and the
// animation. Only the address is kept, so the skill must outlive its use.
void PlayerController::SelectSkill(const SkillData& skill, CharacterState state) {
    m_selectSkillData = &skill;
    SkillSlotManager::Instance()->UseSkill(&skill);
    // A skill's HP cost may have been the last of it.
    if (IsDead()) return;
    ChangeState(state);
}

// The copy is set up and started before the hero's own skill is force-released, so it takes over
// while that skill is still running. When false is returned, the hero has not been touched.
bool PlayerController::PlayDummySkillPlayer() {
    if (!PlayerManager::isAlive()) return false;
    DummySkillPlayer* copy = PlayerManager::Instance()->GetDummySkillPlayer();
    if (!copy) return false;
    copy->SetPlayer(*this);
    copy->SetSkillController(m_skillController.GetIfAlive());
    copy->SetCharAniController(m_charAnicontroller.GetIfAlive());
    copy->PlayDummySkillPlayer();
    if (SkillController* skills = m_skillController.GetIfAlive()) skills->ForceReleaseSkill();
    return true;
}

// The new state is stored before its effects run, so code called from here sees it and may call
// ChangeState again. Speed and snare flag are reset on each entry; reState forces a fresh entry
// into the same state.
void PlayerController::ChangeState(CharacterState state, bool reState) {
    if (!reState && state == m_characterState) return;
    m_characterState = state;
    m_aniControllerSpeed = 1;
    m_snareShown = false;
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    switch (state) {
        case CharacterState::Run:
            m_aniControllerSpeed = Slowed(player->GetOutputMoveSpeed());
            PlayAnimation(state);
            break;
        case CharacterState::Attack:
        case CharacterState::Skill: {
            const SkillData* skill = m_selectSkillData;
            const bool aims = skill && (skill->SkillTriggerEnum == SkillTrigger::Basic ||
                                        skill->SkillTriggerEnum == SkillTrigger::Active);
            if (aims) {
                // The swing starts with the turning pose when the hero had to face about for it; a buff
                // neither turns him nor touches the flag.
                const StageGenerateDirections before = m_lookDirection;
                ChangeCharacterLookAtDirection(MonsterDistanceManager::Instance()->GetNearestDirection());
                m_isTurnAttack = m_lookDirection != before;
            }
            // A skill with UseAniSpeed brings its own rate, and otherwise the attack speed stat
            // counts; Slow applies to either.
            m_aniControllerSpeed = Slowed(skill && skill->UseAniSpeed ? skill->AniSpd : player->GetOutPutAttackSpeed());
            if (SkillController* skills = m_skillController.GetIfAlive(); skills && skill) skills->PlaySkill(*skill);
            // Going on would play the Attack or Skill animation over the one the inner change has
            // started, for example over Dead.
            if (m_characterState != state) return;  // the skill's own effect changed the state
            PlayAnimation(state, state == CharacterState::Skill && skill ? std::string_view(skill->SkillAni) : "");
            break;
        }
        case CharacterState::Hit:
            m_hitRecoveryStartTime = Now();
            // This is the default length; OnDamage replaces it with the crowd control's own time
            // once this call returns.
            if (MonsterManager::isAlive()) m_hitRecoveryTime = MonsterManager::Instance()->HitRecoveryTime;
            PlayAnimation(state, Applied(CCType::Knockback) ? "Dust" : "Hit");
            break;
        case CharacterState::Dead:
            // A stop ordered through ActionAndStopPlayer must not carry over into the next life.
            m_characterReservationState = CharacterState::None;
            if (PlayerManager::isAlive()) PlayerManager::Instance()->PlayerDead();
            // The battle mode may have set the hero up again at once.
            if (m_characterState != CharacterState::Dead) return;
            // Kept behind the check above, so a hero who was set up again during PlayerDead keeps
            // the effects of his new start.
            if (CCStater* cc = m_cCStater.GetIfAlive()) cc->ReleaseAllCC();
            PlayAnimation(state, "Dead");
            break;
        default: PlayAnimation(state); break;
    }
}

void PlayerController::PlayAnimation(CharacterState state, std::string_view aniid) {
    if (CharacterAniController* animation = m_charAnicontroller.GetIfAlive()) animation->PlayAnimation(state, aniid);
}

// None from the router means that the event asks for no change; it is not a state to enter.
void PlayerController::AniActionCallBack(AnimationAction aniaction) {
    const CharacterState next =
        RouteCasterFrameEvent(m_characterState, m_characterReservationState, m_skillController.GetIfAlive(), aniaction);
    if (next != CharacterState::None) ChangeState(next);
}

// The reservation made by ActionAndStopPlayer is handed over here, at the end of a skill, so the
// hero finishes his action before he stands.
void PlayerController::ReleaseSkill() { ChangeState(TakeReservedOrRun(m_characterReservationState)); }

// The test mode replaces only the damage number; element and crowd control stay as computed.
void PlayerController::SendDamage(const SkillData& skillData) {
    DamageData damage = PlayerDataManager::Instance()->GetAttackDamage(skillData);
    if (testDamageMode) damage.DamageValue = testDamage;
    SkillTriggerManager::Instance()->RecvDamageDate(skillData, damage, *this, m_myActorType);
}

DamageData PlayerController::GetCharacterDamageData(const SkillData& skillData) {
    return PlayerDataManager::Instance()->GetAttackDamage(skillData);
}

double PlayerController::GetSkillOptionValue(const SkillData& skillData) {
    return SkillDataManager::Instance()->GetSkillOptionValue(&skillData);
}

// The option value is a percentage and the deck is given a fraction: 30 becomes 0.3.
void PlayerController::DoCooltimeRecharge(const SkillData& skillData) {
    SkillSlotManager::Instance()->DecreaseRemainCoolTime(static_cast<float>(GetSkillOptionValue(skillData) * 0.01));
}

}  // namespace Varnholt
