// The Phantom boss: making it ready, taking a chart row, choosing what to do each frame and its states.

#include "battle/boss/phantom_controller.h"

#include <limits>

#include "app/define.h"
#include "app/util/math_datas.h"
#include "battle/actor/skill_caster_steps.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/cc/cc_stater.h"
#include "battle/effects/dialog_bubble_manager.h"
#include "battle/effects/ui_character_state.h"
#include "battle/hero/monster_distance_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "battle/monster/monster_manager.h"
#include "battle/skill/skill_controller.h"
#include "battle/skill/skill_hit_receiver.h"
#include "battle/skill/skill_trigger_manager.h"
#include "data/charts/dungeon_rows.h"
#include "data/charts/skill_rows.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/component_registry.h"
#include "player/player_data_manager.h"
#include "player/rules/growth_math.h"
#include "player/skill/skill_data_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(PhantomController);

namespace {

/// Active skills that aim at no one are used at any distance.
bool AimsAtNoOne(const SkillData& skill) {
    return skill.SkillTypeEnum == SkillType::HPRecover || skill.SkillTypeEnum == SkillType::CooltimeRecharge ||
           skill.SkillTypeEnum == SkillType::CCType;
}
}  // namespace

// Connects the parts of the figure but gives it no numbers; those come with SetPhantomData. The
// state is set directly at the end, so no animation is started from here.
void PhantomController::Init() {
    m_aniResourceKey = std::string(Define::PlayerSpriteResourceName);
    m_aniVariationNum = 2;
    m_myActorType = ActorType::PhantomKnight;
    m_addSortingRenderer = kSortingOffset;
    engine::GameObject& self = Owner();
    FindCombatParts();
    // A skill controller already set, for instance by the template, is kept; the search only fills
    // an empty reference.
    if (!m_skillController) m_skillController = FindPart<SkillController>(self);

    if (CharacterAniController* animation = m_charAnicontroller.GetIfAlive()) {
        animation->SetOwner(*this);
        animation->Init(GetTransform());
        // The callback holds a reference that can be checked instead of a bare this, so an
        // animation event arriving after the boss is gone does nothing.
        engine::Ref<PhantomController> me(this);
        animation->ConnectAniActionState([me](AnimationAction action) {
            if (PhantomController* phantom = me.GetIfAlive()) phantom->AniActionCallBack(action);
        });
    }
    if (SkillController* skills = m_skillController.GetIfAlive()) {
        skills->SetActor(this);
        skills->Init();
    }
    m_characterState = CharacterState::Idle;
}

// Starts the next phantom on the same object. The row is kept by address and read all through the
// fight, so it must outlive its use here. The state is left alone: PlayPhantom starts the run.
void PhantomController::SetPhantomData(const DungeonPhantomData& data) {
    // A death scene still running belongs to the phantom before: its release must not count for this one.
    m_deathRoutine.Stop();
    m_deathRoutine = {};
    m_needReleaseCall = false;
    m_dungeonPhantomData = &data;
    m_myelement = ElementType::None;
    m_aniResourceKey = std::string(Define::PlayerSpriteResourceName);
    m_aniVariationNum = 2;
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    // The player's EnemyHP stat works as a percentage of the row's HP: at 80, a row with 1000 HP
    // gives a maximum of 800. The maximum must be set before SetHP, which clamps against it.
    m_maxHP = data.HP * (player->GetOutPutStatValue(StatType::EnemyHP) * kPercentFactor);
    m_currentHP = m_maxHP;
    SetHP(m_maxHP);
    // Other actors aim by this; the boss's own hits use the row's attack.
    m_myDamage = data.ATK * (player->GetOutPutStatValue(StatType::EnemyATK) * kPercentFactor);
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    m_mySkillData = skills->GetSkillData(data.SkillID);
    m_selectSkillData = skills->GetDefaultSkillData();
    // With no next skill SelectState chooses nothing, so the first choice waits until Updated has
    // called SetNextSkill.
    m_nextSkill = nullptr;
    // A start of 0 means the boss's own skill is ready once the game clock has reached its
    // cooldown: with a cooldown of 10, from second 10 of the game on.
    m_skillStartCoolTime = 0;
    FaceHero();
    EnablePhantomRenderer();
}

void PhantomController::PlayPhantom() {
    // Drops a stop reserved earlier by ActionAndStopPlayer, which would otherwise end this run
    // after its first attack.
    m_characterReservationState = CharacterState::None;
    ChangeState(CharacterState::Run);
    if (SkillHitReceiver* receiver = m_skillHitReceiver.GetIfAlive()) receiver->EnableColliders(true);
    // Starts the wait for the push here, so SendDamage adds no knockback until m_knockBackDelay
    // has passed.
    m_lastKnockBackTime = Now();
}

void PhantomController::StopPhantom() {
    m_characterReservationState = CharacterState::None;
    // Forced, so the idle animation starts again even if the boss is idle already.
    ChangeState(CharacterState::Idle, true);
}

void PhantomController::ShowDialogBubble(const std::string& text) {
    if (engine::Ref<DialogBubbleManager> bubbles = DialogBubbleManager::Instance())
        bubbles->ShowDialogBubbleText(text, m_varianceTransform);
}

// Only stores the value and moves the bar. Reaching 0 does not make the boss fall: the damage
// methods check for that and call ChangeState themselves.
void PhantomController::SetHP(double hp) {
    // The inner max keeps the upper bound from going below 0, since std::clamp is undefined when
    // its bounds are reversed.
    m_currentHP = std::clamp(hp, 0.0, std::max(0.0, m_maxHP));
    if (UICharacterState* bar = m_uiCharacterState.GetIfAlive())
        bar->SetHPBar(m_maxHP > 0 ? m_currentHP / m_maxHP : 0.0);
}

void PhantomController::FaceHero() {
    CharacterControllerBase* hero = Hero();
    if (!hero) return;
    // At equal x the boss faces right.
    ChangeCharacterLookAtDirection(hero->WorldPosition().x < WorldPosition().x ? StageGenerateDirections::Left
                                                                               : StageGenerateDirections::Right);
}

// Enters a state: the speed goes back to 1, the case sets what it needs, and the animation comes
// last. Asking for the current state does nothing unless reState is set.
void PhantomController::ChangeState(CharacterState state, bool reState) {
    if (!reState && state == m_characterState) return;
    m_characterState = state;
    m_aniControllerSpeed = 1;
    const double slow = SlowFactor();
    switch (state) {
        case CharacterState::Run:
            if (m_dungeonPhantomData) m_aniControllerSpeed = static_cast<float>(m_dungeonPhantomData->MoveSpeed * slow);
            PlayAnimation(state);
            break;
        case CharacterState::Hit:
            m_hitRecoveryStartTime = Now();
            // Takes the recovery time shared with the monsters. OnDamage overwrites it afterwards
            // with the length of a knockback or stun.
            if (MonsterManager::isAlive()) m_hitRecoveryTime = MonsterManager::Instance()->HitRecoveryTime;
            PlayAnimation(state, "Hit");
            break;
        case CharacterState::Dead:
            m_characterReservationState = CharacterState::None;
            // Arms the single release call that Updated makes once the death scene is over.
            m_needReleaseCall = true;
            if (CCStater* cc = m_cCStater.GetIfAlive()) cc->ReleaseAllCC();
            // No release until the death scene has run.
            m_monsterDeadTime = std::numeric_limits<double>::infinity();
            for (const engine::Ref<engine::ParticleSystem>& particle : m_deadParticle)
                if (engine::ParticleSystem* system = particle.GetIfAlive()) system->Restart();
            if (SkillHitReceiver* receiver = m_skillHitReceiver.GetIfAlive()) receiver->EnableColliders(false);
            m_deathRoutine.Stop();
            m_deathRoutine = StartRoutine(DeathRoutine());
            // Listeners hear of the fall with the state already Dead, the colliders off and the
            // death scene started.
            m_sendDeadPhantom.Invoke(*this);
            PlayAnimation(state, "Dead_2");
            break;
        case CharacterState::Attack:
        case CharacterState::Skill: {
            const SkillData* skill = m_selectSkillData;
            // Basic and active skills turn the boss to the hero before the strike; a buff keeps
            // the direction it has. m_isTurnAttack records whether that turn really flipped the
            // figure.
            if (skill &&
                (skill->SkillTriggerEnum == SkillTrigger::Basic || skill->SkillTriggerEnum == SkillTrigger::Active)) {
                const StageGenerateDirections before = m_lookDirection;
                FaceHero();
                m_isTurnAttack = m_lookDirection != before;
            }
            // The skill's own speed wins if it asks for one, then the row's attack speed, then 1.
            // Slow scales the result: an attack speed of 1.2 under a Slow of 50 plays at 0.6.
            const double rate = skill && skill->UseAniSpeed ? skill->AniSpd
                                : m_dungeonPhantomData      ? m_dungeonPhantomData->ATKSpeed
                                                            : 1.0;
            m_aniControllerSpeed = static_cast<float>(rate * slow);
            // The skill starts before its animation. If its effect moves the boss to another
            // state, that state has already chosen its own animation, and playing this one would
            // cover it.
            if (SkillController* skills = m_skillController.GetIfAlive(); skills && skill) skills->PlaySkill(*skill);
            if (m_characterState != state) return;  // the skill's own effect changed the state
            PlayAnimation(state, state == CharacterState::Skill && skill ? skill->SkillAni : std::string());
            break;
        }
        default: PlayAnimation(state); break;
    }
}

// Chooses the boss's own skill from the moment its cooldown ends, and the default skill before
// that or when it has none. Used at second 20 with a cooldown of 8, it is ready from 28 on.
// Choosing does not start the cooldown; SelectSkill does.
void PhantomController::SetNextSkill() {
    const bool ready = m_mySkillData && Now() >= m_skillStartCoolTime + m_mySkillData->Cooltime;
    m_nextSkill = ready ? m_mySkillData : SkillDataManager::Instance()->GetDefaultSkillData();
}

void PhantomController::SelectSkill(const SkillData& skill, CharacterState state) {
    m_selectSkillData = &skill;
    // Compared by address, so the default attack leaves the cooldown alone unless it is the same
    // row. The time is taken before ChangeState, so a recharge set off by this very skill shortens
    // the new cooldown instead of being overwritten.
    if (&skill == m_mySkillData) m_skillStartCoolTime = Now();
    ChangeState(state);
}

// Decides from the current state, and from the skill chosen in the frame before, whether to
// strike, recover or run on. Idle is left alone, so a boss stopped by StopPhantom stays put until
// PlayPhantom.
void PhantomController::SelectState() {
    switch (m_characterState) {
        case CharacterState::None:
        case CharacterState::Idle:
        case CharacterState::Dead: return;
        case CharacterState::Hit:
            if (Now() > m_hitRecoveryStartTime + m_hitRecoveryTime) ChangeState(CharacterState::Run);
            return;
        case CharacterState::Attack:
        // A strike is not cut short here; it ends through AniActionCallBack or ReleaseSkill.
        case CharacterState::Skill: return;
        default: break;
    }
    if (!m_nextSkill) return;
    CharacterControllerBase* hero = Hero();
    const glm::vec3 me = WorldPosition();
    const glm::vec3 him = hero ? hero->WorldPosition() : me;
    // Without a hero his position falls back to the boss's own, which would measure 0 and pass the
    // range tests, so the kNoMonster distance stands in.
    const float distance = hero ? MathDatas::GetDistance(me.x, me.y, him.x, him.y) : MonsterDistanceManager::kNoMonster;
    const SkillData& next = *m_nextSkill;
    switch (next.SkillTriggerEnum) {
        case SkillTrigger::Basic:
            if (distance < next.ConditionRange) SelectSkill(next, CharacterState::Attack);
            break;
        case SkillTrigger::Active: {
            // For a circle the range counts as the full width, so 6 reaches 3 from the centre;
            // other shapes reach the whole range.
            const float reach =
                next.TargetDirectionEnum == TargetDirection::Circle ? next.ConditionRange * 0.5f : next.ConditionRange;
            // Out of reach, the choice is made again. While the cooldown is over, that gives the
            // same skill, so the boss runs on until it is close enough.
            if (AimsAtNoOne(next) || distance < reach)
                SelectSkill(next, CharacterState::Skill);
            else
                SetNextSkill();
            break;
        }
        case SkillTrigger::Buff: SelectSkill(next, CharacterState::Skill); break;
        default: ChangeState(CharacterState::Run); break;
    }
}

// One frame: act on the skill chosen last time, report the distance, choose the next skill, then
// move if still running. SelectState may have begun a strike just before, so the state is tested
// again ahead of the step.
void PhantomController::Updated() {
    SelectState();
    if (m_characterState == CharacterState::Dead) {
        // The dead time is infinite until DeathRoutine ends, so this cannot pass during the scene.
        // The flag is cleared before the event, so a listener that readies the next phantom does
        // not have its changes undone.
        if (Now() > m_monsterDeadTime + m_releaseWaitTime && m_needReleaseCall) {
            m_needReleaseCall = false;
            m_sendReleasePhantom.Invoke(*this);
        }
        return;
    }
    if (engine::Ref<MonsterDistanceManager> distances = MonsterDistanceManager::Instance())
        distances->CheckMonsterDistance(*this);
    SetNextSkill();
    if (m_characterState != CharacterState::Run || !m_dungeonPhantomData) return;
    FaceHero();
    double speed = m_dungeonPhantomData->MoveSpeed;
    if (m_cCStater) {
        // Snare holds the boss in place with the idle animation while the state stays Run; EndCC
        // brings the run animation back.
        if (Applied(CCType::Snare)) {
            m_aniControllerSpeed = 1;
            PlayAnimation(CharacterState::Idle);
            speed = 0;
        } else {
            // Slow acts on the step and the animation alike: a MoveSpeed of 3 under a Slow of 50
            // gives 1.5 for both.
            speed *= SlowFactor();
            m_aniControllerSpeed = static_cast<float>(speed);
        }
    } else {
        m_aniControllerSpeed = m_dungeonPhantomData->MoveSpeed;
    }
    // Scaled by the frame time, so the distance covered does not depend on the frame rate. Only x
    // changes: the boss closes in sideways and keeps its height.
    const float step = static_cast<float>(speed * App().GetTime().deltaTime);
    glm::vec3 position = GetTransform().Position();
    position.x += m_lookDirection == StageGenerateDirections::Right ? step : -step;
    GetTransform().SetPosition(position);
}

void PhantomController::AniActionCallBack(AnimationAction action) {
    const CharacterState next =
        RouteCasterFrameEvent(m_characterState, m_characterReservationState, m_skillController.GetIfAlive(), action);
    // None means that the event asks for no change of state.
    if (next != CharacterState::None) ChangeState(next);
}

// A reserved state, such as the Idle of ActionAndStopPlayer, is taken here in place of Run.
void PhantomController::ReleaseSkill() { ChangeState(TakeReservedOrRun(m_characterReservationState)); }

void PhantomController::PlayAnimation(CharacterState state, const std::string& aniid) {
    if (CharacterAniController* animation = m_charAnicontroller.GetIfAlive()) animation->PlayAnimation(state, aniid);
}

void PhantomController::EnablePhantomRenderer() { SetPartsAlpha(1.0f); }

void PhantomController::SetPartsAlpha(float alpha) {
    // The bar and the shadow go and come with the figure, so nothing of it hangs in the air meanwhile.
    const bool shown = alpha > 0;
    if (UICharacterState* bar = m_uiCharacterState.GetIfAlive()) bar->Owner().SetActive(shown);
    if (engine::GameObject* feet = Owner().Find("Feet")) feet->SetActive(shown);
    CharacterAniController* animation = m_charAnicontroller.GetIfAlive();
    if (!animation) return;
    for (const engine::Ref<SpriteAniPart>& part : animation->GetSpriteAniParts())
        if (SpriteAniPart* p = part.GetIfAlive())
            if (engine::SpriteRenderer* renderer = p->Renderer.GetIfAlive()) {
                // The colour is read back and only its alpha replaced, so any tint on the part
                // survives hiding and showing.
                glm::vec4 colour = renderer->Colour();
                colour.a = alpha;
                renderer->SetColour(colour);
            }
}

bool PhantomController::Applied(CCType type) const {
    const CCStater* cc = m_cCStater.GetIfAlive();
    return cc && cc->IsAppliedCC(type);
}

// The share of speed left under Slow: a value of 30 gives 0.7. Without Slow, or without a stater,
// it is 1.
double PhantomController::SlowFactor() const {
    const CCStater* cc = m_cCStater.GetIfAlive();
    return cc && cc->IsAppliedCC(CCType::Slow) ? 1.0 - cc->GetCCValue(CCType::Slow) * kPercentFactor : 1.0;
}

CharacterControllerBase* PhantomController::Hero() const {
    // A hero handed over through SetPlayerController comes first. The fallback is looked up at
    // each call and not stored.
    if (CharacterControllerBase* hero = m_playerController.GetIfAlive()) return hero;
    // The battle manager may have made the boss before the hero existed.
    return PlayerManager::isAlive() ? PlayerManager::Instance()->GetPlayerController().GetIfAlive() : nullptr;
}

glm::vec3 PhantomController::HeroPosition() const {
    const CharacterControllerBase* hero = Hero();
    return hero ? hero->WorldPosition() : WorldPosition();
}

double PhantomController::Now() const { return App().GetTime().time; }

}  // namespace Varnholt
