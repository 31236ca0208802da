// The hero's actor: making it ready, the commands of the battle modes, running in the physics step and
// the Develop build's walking keys.

#include "battle/hero/player_controller.h"

#include "app/define.h"
#include "app/scenes/scene_manager.h"
#include "base/log.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/cc/cc_stater.h"
#include "battle/effects/ui_character_state.h"
#include "battle/hero/monster_distance_manager.h"
#include "battle/skill/skill_controller.h"
#include "battle/skill/skill_hit_receiver.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/ui_system.h"
#include "player/equipment/equip_data_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(PlayerController);

namespace {
// The height the hero is put at in Init, whatever height the template gave it.
constexpr float kHomeY = -0.7f;
constexpr int kHeroSorting = 1000;

}  // namespace

// Readies the parts first, then fixes the home position, then reads HP and subscribes to stat and
// weapon changes, so a later change finds the hero set up.
void PlayerController::Init() {
    m_aniResourceKey = std::string(Define::PlayerSpriteResourceName);
    m_aniVariationNum = Define::PlayerSpriteVariationNumber;
    // The template places the parts; the links are found among them.
    engine::GameObject& self = Owner();
    FindCombatParts();
    if (!m_skillController) m_skillController = FindPart<SkillController>(self);
    if (!m_rigidbody2D) m_rigidbody2D = FindPart<engine::Body>(self);

    if (CharacterAniController* animation = m_charAnicontroller.GetIfAlive()) {
        animation->SetOwner(*this);
        animation->Init(GetTransform());
        engine::Ref<PlayerController> me(this);
        animation->ConnectAniActionState([me](AnimationAction action) {
            if (PlayerController* hero = me.GetIfAlive()) hero->AniActionCallBack(action);
        });
    }
    if (SkillController* skills = m_skillController.GetIfAlive()) {
        skills->SetActor(this);
        skills->Init();
    }

    // Keeps the template's x and z as the place ResetPlayer returns to.
    m_originPos = GetTransform().Position();
    m_originPos.y = kHomeY;
    GetTransform().SetPosition(m_originPos);

    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    m_maxHP = m_currentHP = player->GetOutPutHP();
    // The flat stat and its percentage share one handler, which ignores the value it is passed and
    // reads the combined result again.
    for (StatType type : {StatType::MoveSpeed, StatType::MoveSpeedPer})
        player->AddStatRefrashEvent(type, *this, [this](double value) { RefreshMoveSpeed(value); });
    for (StatType type : {StatType::HP, StatType::HPPer})
        player->AddStatRefrashEvent(type, *this, [this](double value) { RefreshHP(value); });
    m_addSortingRenderer = kHeroSorting;

    engine::Ref<EquipDataManager> equipment = EquipDataManager::Instance();
    equipment->ChangeWeapon.Add(this, &PlayerController::ChangeWeaponSword);
    // The event reports changes, so a sword equipped before this point is applied by hand; with
    // none equipped nothing happens.
    if (const EquipData* sword = equipment->GetCurrentEquipData(EquipTypeName::Sword)) ChangeWeaponSword(*sword);
}

void PlayerController::ChangeWeaponSword(const EquipData& sword) { ChangeWeaponParticle(sword); }

// Cooldowns stand still while the hero is idle, for instance after StopPlayer, and run again once
// StartHunting sets Run.
bool PlayerController::CanCoolTime() const {
    return m_characterState != CharacterState::None && m_characterState != CharacterState::Idle &&
           m_characterState != CharacterState::Dead;
}

void PlayerController::StartHunting() {
    // Running at 0 HP, where no hit reaches it, would make the hero untouchable: a fallen hero waits
    // for its reset.
    if (IsDead()) {
        base::Warn("PlayerController: a fallen hero is not sent hunting before it is reset");
        return;
    }
    // Clears a leftover directed run, which would otherwise make FixedUpdate use its speed in
    // place of the player's own.
    m_isDirectionRun = false;
    m_characterReservationState = CharacterState::None;
    ChangeState(CharacterState::Run);
}

void PlayerController::StopPlayer() {
    m_characterReservationState = CharacterState::None;
    ChangeState(CharacterState::Idle);
}

// The maximum is read again before HP is set, so the hero is filled to the present maximum and not
// to an earlier one.
void PlayerController::ResetPlayer() {
    GetTransform().SetPosition(m_originPos);
    m_characterReservationState = CharacterState::None;
    ChangeState(CharacterState::Idle);
    m_maxHP = PlayerDataManager::Instance()->GetOutPutHP();
    SetHP(m_maxHP);
}

// A frame walked by key skips the rest, or the automatic choice of state and facing could override
// the held key. The facing is read here, before the distance tracker forgets this frame's reports
// in its late step.
void PlayerController::Updated() {
    if (DevelopWalk()) return;
    SelectState();
    if (m_characterState == CharacterState::Run)
        ChangeCharacterLookAtDirection(MonsterDistanceManager::Instance()->GetNearestDirection());
}

// Returns true only when a key moved the hero; a dead hero, another build or no UI system leaves
// the frame to the normal path.
bool PlayerController::DevelopWalk() {
    if (IsDead() || !SceneManager::isAlive() || SceneManager::Instance()->BuildElement != BuildEnvironmentEnum::Develop)
        return false;
    engine::UISystem* ui = engine::UISystem::Of(App());
    if (!ui) return false;
    const engine::Input& input = ui->GetInput();
    // Left wins when both keys are held.
    const bool left = input.KeyHeld(engine::Key::Left);
    if (!left && !input.KeyHeld(engine::Key::Right)) return false;
    ChangeState(CharacterState::Run);
    ChangeCharacterLookAtDirection(left ? StageGenerateDirections::Left : StageGenerateDirections::Right);
    const float step = GetPlayerMoveSpeed() * static_cast<float>(App().GetTime().deltaTime);
    glm::vec3 position = GetTransform().Position();
    position.x += left ? -step : step;
    GetTransform().SetPosition(position);
    return true;
}

float PlayerController::GetPlayerMoveSpeed() const { return PlayerDataManager::Instance()->GetOutputMoveSpeed(); }

// Moves the hero only in the Run state. The test speed replaces the directed run's speed, which
// replaces the player's own; crowd control is applied to whichever was chosen.
void PlayerController::FixedUpdate() {
    if (m_characterState != CharacterState::Run) return;
    float speed = GetPlayerMoveSpeed();
    if (m_isDirectionRun) speed = m_directionRunMoveSpeed;
    if (testmode) speed = testspeed;
    // Snare goes before Slow, which is not looked at while the hero is snared. The state stays
    // Run, so movement resumes by itself once the snare is over.
    if (Applied(CCType::Snare)) {
        // Idle plays at normal pace here; the running speed left from an earlier step would
        // distort it.
        m_aniControllerSpeed = 1;
        // Standing in place: the Idle animation starts once and plays on, not again every step.
        if (!m_snareShown) PlayAnimation(CharacterState::Idle);
        m_snareShown = true;
        speed = 0;
    } else {
        if (Applied(CCType::Slow)) speed = Slowed(speed);
        // The animation follows the speed actually moved, slowing included, so the steps match the
        // ground covered.
        m_aniControllerSpeed = speed;
    }
    // Speed 5 with a fixed step of 0.02 gives 0.1, so a hero at x 2 facing Right goes to 2.1. A
    // facing other than Right moves left.
    const float step = speed * static_cast<float>(App().GetTime().fixedDeltaTime);
    glm::vec3 position = GetTransform().Position();
    position.x += m_lookDirection == StageGenerateDirections::Right ? step : -step;
    // An active body is moved through physics, in x and y; without one the transform is set
    // directly and keeps its z.
    if (engine::Body* body = m_rigidbody2D.GetIfAlive(); body && body->IsActiveAndEnabled())
        body->MovePosition({position.x, position.y});
    else
        GetTransform().SetPosition(position);
}

// In other states nothing is needed, as FixedUpdate sets the animation speed again when running
// starts.
void PlayerController::RefreshMoveSpeed(double) {
    if (m_characterState == CharacterState::Run) m_aniControllerSpeed = GetPlayerMoveSpeed();
}

// Keeps the share of HP when the maximum changes: 50 of 200 becomes 75 of 300. A hero at 0 stays
// at 0, so a stat change does not revive it.
void PlayerController::RefreshHP(double) {
    // The old maximum has to be saved before the next line overwrites it, as the share is worked
    // out from it.
    const double before = m_maxHP;
    m_maxHP = PlayerDataManager::Instance()->GetOutPutHP();
    // A hero with no maximum yet keeps no fraction to carry over: it is full.
    SetHP(before > 0 ? m_currentHP / before * m_maxHP : m_maxHP);
}

double PlayerController::Now() const { return App().GetTime().time; }

}  // namespace Varnholt
