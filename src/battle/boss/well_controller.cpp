// The Well's guardian: its place, its pushes, and the hits it counts without ever falling.

#include "battle/boss/well_controller.h"

#include <array>
#include <cmath>

#include "app/define.h"
#include "app/sound/sound_manager.h"
#include "app/util/list_extension.h"
#include "base/log.h"
#include "base/random.h"
#include "battle/actor/in_game_util.h"
#include "battle/animation/ani_call_back_recv.h"
#include "battle/cc/cc_stater.h"
#include "battle/effects/hpmp_variance_manager.h"
#include "battle/effects/ui_character_state.h"
#include "battle/hero/monster_distance_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "battle/skill/skill_hit_receiver.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"
#include "player/player_data_manager.h"
#include "player/rules/growth_math.h"

namespace Varnholt {

VARNHOLT_COMPONENT(WellController);

namespace {
constexpr std::array<std::string_view, 4> kHitSounds = {"Bone_Break18", "se_mace_light", "BoneBreak_Arm_Tear01",
                                                        "Bone_Break19"};
}  // namespace

// Sets up the base actor's state first, then the clip event hook, the hero reference and the hit
// points. The sprite key set here is the player's; SetWellData replaces it, so that call has to
// come after this one.
void WellController::Init() {
    m_aniResourceKey = std::string(Define::PlayerSpriteResourceName);
    m_aniVariationNum = Define::PlayerSpriteVariationNumber;
    m_myActorType = ActorType::Monster;
    m_characterState = CharacterState::Idle;
    engine::GameObject& self = Owner();
    FindCombatParts();
    if (!m_skeletonAnimation) m_skeletonAnimation = FindPart<engine::ClipPlayer>(self);
    // With no animator bound, both references name the same clip player, so PlayState drives the
    // rig whose events are hooked below.
    if (!m_wellAnimator) m_wellAnimator = m_skeletonAnimation;
    // The rig's named events come to this actor through the relay that sits beside it.
    if (engine::ClipPlayer* clips = m_skeletonAnimation.GetIfAlive()) {
        engine::Ref<WellController> me(this);
        // The handler holds a Ref instead of a bare pointer, so an event that arrives after the
        // guardian is gone finds nothing and returns.
        clips->onEvent.Add(self, [me](std::string_view name) {
            WellController* well = me.GetIfAlive();
            if (!well) return;
            if (auto* relay = well->Owner().GetComponent<Varnholt::AniCallBackRecv>())
                relay->AniBack(std::string(name));
            else
                well->AniCallBackRecv(std::string(name));
        });
    }
    if (PlayerManager::isAlive())
        m_playerController =
            engine::Ref<CharacterControllerBase>(PlayerManager::Instance()->GetPlayerController().GetIfAlive());
    // The maximum must be set before SetHP, which clamps to it and divides by it for the bar.
    m_maxHP = kMaxHP;
    SetHP(kMaxHP);
}

void WellController::SetWellData(const DungeonWellData*) {
    m_aniResourceKey = "Golem";
    m_aniVariationNum = 3;
    const glm::vec3 position = GetTransform().Position();
    // Only x and y are fixed; z is kept from wherever the object already stood.
    GetTransform().SetPosition({kPlaceX, kPlaceY, position.z});
    PlayState("IDLE");
}

void WellController::PlayWell() {
    PlayState("IDLE");
    // The clock starts at the call, so the first slam waits a full delay: started at 10 with a
    // delay of 6, it begins on the first update past 16.
    m_lastKnockBackTime = Now();
    m_isPlay = true;
}

// A clip other than IDLE gets IDLE queued behind it, so the rig returns to idling without another
// call.
void WellController::PlayState(std::string_view name) {
    engine::ClipPlayer* clips = m_wellAnimator.GetIfAlive();
    if (!clips) return;
    const bool idle = name == "IDLE";
    clips->Play(name, idle);
    if (!idle) clips->Queue("IDLE");
}

void WellController::Updated() {
    if (engine::Ref<MonsterDistanceManager> distances = MonsterDistanceManager::Instance())
        distances->CheckMonsterDistance(*this);
    // This starts the slam clip but pushes nobody. The push happens when the clip's own "ATK"
    // event reaches AniCallBackRecv. The delay is counted from the start of one slam to the start
    // of the next.
    if (m_isPlay && Now() > m_lastKnockBackTime + m_knockBackDelay) {
        PlayState("ATK");
        m_lastKnockBackTime = Now();
    }
}

void WellController::AniCallBackRecv(const std::string& anicallback) {
    // The flag is tested again here because StopWell may come between the start of the clip and
    // its event; that slam then plays out without a push.
    if (!m_isPlay || anicallback != "ATK") return;
    CharacterControllerBase* hero = Hero();
    if (!hero) return;
    // The push travels as an ordinary hit with zero damage and type NoneDamage, so the hero's own
    // OnDamage decides what the knockback does to him.
    DamageData push;
    push.DamageValue = 0;
    push.DamageType = static_cast<int>(DamageType::NoneDamage);
    push.DamageElement = ElementType::None;
    push.CCApplyData.CCTypeEnum = CCType::Knockback;
    push.CCApplyData.CCTime = m_knockBackTime;
    push.CCApplyData.CCValue = m_knockBackValue;
    // From the hero's right, so that it drives him left.
    push.CCApplyData.AttackerPos = hero->WorldPosition() + glm::vec3(1.0f, 0.0f, 0.0f);
    hero->OnDamage(push);
}

// The type is cast straight to HpMpVarianceType, while the callers pass DamageType numbers, so the
// two enums must agree on the values used here. Without an anchor the number appears at the
// actor's own position.
void WellController::ShowNumber(int type, double value) {
    engine::GameObject* anchor = m_varianceTransform.GetIfAlive();
    const glm::vec3 where = anchor ? anchor->GetTransform().Position() : WorldPosition();
    if (engine::Ref<HPMPVarianceManager> numbers = HPMPVarianceManager::Instance())
        numbers->ShowVarianceText(static_cast<HpMpVarianceType>(type), value, where);
}

// Turns a hit into a reported amount and leaves m_currentHP as it was. The amount goes out through
// m_sendDamage, and the crowd control it carries is filtered before the stater sees it.
void WellController::OnDamage(DamageData damage) {
    const CCStater* stater = m_cCStater.GetIfAlive();
    if (IsDead() || (stater && stater->IsAppliedCC(CCType::Invincible))) return;
    // The percentage stays at 100 when there is no player data to read the stat from.
    double bossDamage = 100;
    if (engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance())
        bossDamage = player->GetOutPutStatValue(StatType::BossDamage);
    double value =
        RoundHalfEven(damage.DamageValue * InGameUtil::ElementCountDamageRatio(m_myelement, damage.DamageElement) *
                      (bossDamage * kPercentFactor));
    // NaN compares false with everything, so the test for a negative value would let it through;
    // isfinite stops it, and infinities too.
    if (!std::isfinite(value) || value < 0) {
        // The score is a sum the server checks; a broken number must not poison it.
        base::Error("the Well's guardian was hit by {}, which counts as 0", value);
        value = 0;
    }
    // A NoneDamage hit shows no number and raises no event, but it still makes a sound and may
    // still apply crowd control.
    if (damage.DamageType != static_cast<int>(DamageType::NoneDamage)) {
        ShowNumber(damage.DamageType, value);
        m_sendDamage.Invoke(value);
    }
    base::Random* shared = App().FindService<base::Random>();
    base::Random& random = shared ? *shared : ListExtension::SharedRandom();
    const std::string_view sound = kHitSounds[static_cast<std::size_t>(random.Range(0, int(kHitSounds.size())))];
    if (engine::Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySound(sound, false, false);
    const CCType type = damage.CCApplyData.CCTypeEnum;
    // Knockback and Fling would move the golem from its place, Cleansing would strip the effects
    // already on it, and Invincible would make later hits return at the top. These and HOT end
    // here; the remaining types go to the stater.
    if (type == CCType::None || type == CCType::Invincible || type == CCType::Cleansing || type == CCType::Knockback ||
        type == CCType::Fling || type == CCType::HOT)
        return;
    if (CCStater* cc = m_cCStater.GetIfAlive()) cc->PlayApplyCC(damage.CCApplyData);
}

// The loss is reported and not subtracted, so repeated calls give the same amount: at 100 HP a
// ratio of 0.25 reports 25 each time.
void WellController::HPDeCreasePer_CurrentHP(double ratio) {
    if (IsDead()) return;
    const double value = RoundHalfEven(m_currentHP * ratio);
    ShowNumber(static_cast<int>(DamageType::NomalDamage), value);
    m_sendDamage.Invoke(value);
}

// The value is already a fraction, since CCStater multiplies CCValue by 0.01: a CCValue of 30
// arrives as 0.3 and reports 30. It does not pass through OnDamage, so neither the element ratio
// nor the boss damage stat applies.
void WellController::CCDOT(double value) {
    if (IsDead()) return;
    const double amount = RoundHalfEven(kMaxHP * value);
    ShowNumber(static_cast<int>(DamageType::NomalDamage), amount);
    m_sendDamage.Invoke(amount);
}

void WellController::HPRecoverPer(double ratio) {
    if (IsDead()) return;
    const double heal = RoundHalfEven(m_maxHP * ratio);
    ShowNumber(static_cast<int>(DamageType::RecoveryHP), heal);
    SetHP(m_currentHP + heal);
}

void WellController::CCHOT(double value) { HPRecoverPer(value); }

// Keeps HP between 0 and m_maxHP, so the bar receives a fraction from 0 to 1: 150 of 100 is stored
// as 100 and shown as 1. m_maxHP must be above zero.
void WellController::SetHP(double hp) {
    m_currentHP = std::clamp(hp, 0.0, m_maxHP);
    if (UICharacterState* bar = m_uiCharacterState.GetIfAlive()) bar->SetHPBar(m_currentHP / m_maxHP);
}

// Unlike OnDamage, this passes the type on unfiltered, so a caller can give the golem Invincible
// or HOT this way.
void WellController::PlayCC(CCApplyData cCType) {
    if (CCStater* cc = m_cCStater.GetIfAlive()) cc->PlayApplyCC(cCType);
}

// Init may run before the player manager or its controller exists, so an empty reference is looked
// up again here. The result is null while there is no hero, and callers must check it.
CharacterControllerBase* WellController::Hero() {
    if (!m_playerController && PlayerManager::isAlive())
        m_playerController =
            engine::Ref<CharacterControllerBase>(PlayerManager::Instance()->GetPlayerController().GetIfAlive());
    return m_playerController.GetIfAlive();
}

double WellController::Now() const { return App().GetTime().time; }

}  // namespace Varnholt
