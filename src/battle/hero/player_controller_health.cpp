// The hero's hit points: hits taken, percentage heals and losses, damage and healing over time, and the
// crowd control it is under.

#include <algorithm>
#include <cmath>

#include "app/settings/game_setting_manager.h"
#include "app/sound/sound_manager.h"
#include "base/log.h"
#include "battle/actor/in_game_util.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/cc/cc_stater.h"
#include "battle/effects/hpmp_variance_manager.h"
#include "battle/effects/ui_character_state.h"
#include "battle/hero/player_controller.h"
#include "engine/core/transform.h"
#include "player/player_data_manager.h"
#include "player/rules/growth_math.h"

namespace Varnholt {

namespace {
// These types cost the hero HP but nothing more: OnDamage returns after the HP change, so neither
// the stater nor the Hit state is touched.
bool CarriesNoHitEffect(CCType type) {
    return type == CCType::None || type == CCType::Invincible || type == CCType::Cleansing || type == CCType::HOT;
}
}  // namespace

// A hit is scaled, rounded, shown and subtracted, in that order, and a killing hit returns before
// its crowd control is applied.
void PlayerController::OnDamage(DamageData damage) {
    if (IsDead() || m_currentHP <= 0 || Applied(CCType::Invincible)) return;
    const double receive = PlayerDataManager::Instance()->GetOutPutStatValue(StatType::ReceiveDamage) * kPercentFactor;
    const double value =
        damage.DamageValue * InGameUtil::ElementCountDamageRatio(m_myelement, damage.DamageElement) * receive;
    // The hero rounds the hits it takes in single precision.
    const float taken = static_cast<float>(RoundHalfEven(ToFloat(value)));
    // SetHP would refuse a NaN too, but the hit's crowd control would still follow; returning here
    // drops the hit as a whole.
    if (std::isnan(taken)) {
        base::Warn("PlayerController: a hit of no number ({}) was ignored", damage.DamageValue);
        return;
    }
    // A hit of 0.4 rounds to 0: it shows no number, yet its crowd control still applies.
    if (taken > 0) ShowNumber(static_cast<int>(HpMpVarianceType::Hit), taken);
    // Asked after the number is shown, so under the cheat hits still display but take no HP and
    // apply no crowd control.
    if (GameSettingManager::isAlive() && GameSettingManager::Instance()->Cheat_NoDamage()) return;

    SetHP(m_currentHP - taken);
    if (m_currentHP <= 0) {
        ChangeState(CharacterState::Dead);
        return;
    }
    const CCApplyData& cc = damage.CCApplyData;
    if (CarriesNoHitEffect(cc.CCTypeEnum)) return;
    // Applied before the state change, because entering Hit asks the stater about Knockback to
    // pick its animation.
    if (CCStater* stater = m_cCStater.GetIfAlive()) stater->PlayApplyCC(cc);
    if (cc.CCTypeEnum == CCType::Knockback || cc.CCTypeEnum == CCType::Stun) {
        // Already in Hit the state stays, so the first hit's start holds and only the length changes.
        ChangeState(CharacterState::Hit);
        // Must follow ChangeState, which on entering Hit writes the monster manager's recovery
        // time into the same field.
        m_hitRecoveryTime = cc.CCTime;
    }
}

// The ratio is a fraction of maximum HP: 0.25 of 1000 heals 250. The number shown is the full 250
// even at 900 HP, where SetHP stops at 1000.
void PlayerController::HPRecoverPer(double ratio) {
    if (IsDead()) return;
    const double heal = RoundHalfEven(m_maxHP * ratio);
    ShowNumber(static_cast<int>(HpMpVarianceType::RecoveryHP), heal);
    InCreaseHP(heal);
}

void PlayerController::CCHOT(double value) { HPRecoverPer(value); }

// Takes a fraction of what is left, so 0.5 at 300 HP costs 150. Invincible and the ReceiveDamage
// stat play no part here.
void PlayerController::HPDeCreasePer_CurrentHP(double ratio) {
    if (IsDead()) return;
    const double loss = RoundHalfEven(m_currentHP * ratio);
    ShowNumber(static_cast<int>(HpMpVarianceType::NomalDamage), loss);
    SetHP(m_currentHP - loss);
    if (m_currentHP <= 0) ChangeState(CharacterState::Dead);
}

// Takes a fraction of the maximum, whatever is left: 0.05 of 1000 costs 50, so a hero at 30 HP
// drops to 0 and dies.
void PlayerController::CCDOT(double value) {
    if (IsDead()) return;
    const double loss = RoundHalfEven(m_maxHP * value);
    ShowNumber(static_cast<int>(HpMpVarianceType::NomalDamage), loss);
    SetHP(m_currentHP - loss);
    if (m_currentHP <= 0) ChangeState(CharacterState::Dead);
}

// Never changes the state: a caller that lowers HP must test for zero and enter Dead itself.
void PlayerController::SetHP(double hp) {
    if (std::isnan(hp)) {
        base::Warn("PlayerController: HP of no number was ignored");
        return;
    }
    m_currentHP = std::min(std::max(hp, 0.0), m_maxHP);
    if (UICharacterState* bar = m_uiCharacterState.GetIfAlive()) bar->SetHPBar(m_maxHP > 0 ? m_currentHP / m_maxHP : 0);
}

// The heal sound plays even when HP was already full.
void PlayerController::InCreaseHP(double hp) {
    SetHP(m_currentHP + hp);
    SoundManager::Instance()->PlaySound("se_heal", false, false);
}

// The kind is an HpMpVarianceType carried as an int. Without a living anchor the number appears at
// the hero's own position.
void PlayerController::ShowNumber(int kind, double value) const {
    const engine::GameObject* anchor = m_varianceTransform.GetIfAlive();
    const glm::vec3 at = anchor ? anchor->GetTransform().Position() : GetTransform().Position();
    HPMPVarianceManager::Instance()->ShowVarianceText(static_cast<HpMpVarianceType>(kind), value, at);
}

// Only the crowd-control record of the computed attack is used; its damage value is dropped.
void PlayerController::PlaySelfCC(const SkillData& skillData) {
    if (CCStater* stater = m_cCStater.GetIfAlive())
        stater->PlayApplyCC(PlayerDataManager::Instance()->GetAttackDamage(skillData).CCApplyData);
}

void PlayerController::PlayCC(CCApplyData cCType) {
    if (CCStater* stater = m_cCStater.GetIfAlive()) stater->PlayApplyCC(cCType);
}

// Only a snare that ends during Run needs work here; in other states the pose belongs to that
// state, and ChangeState has already cleared the flag.
void PlayerController::EndCC(CCType cCType) {
    if (cCType != CCType::Snare || m_characterState != CharacterState::Run) return;
    m_snareShown = false;
    PlayAnimation(CharacterState::Run);
}

bool PlayerController::Applied(CCType type) const {
    const CCStater* stater = m_cCStater.GetIfAlive();
    return stater && stater->IsAppliedCC(type);
}

double PlayerController::AppliedValue(CCType type) const {
    const CCStater* stater = m_cCStater.GetIfAlive();
    return stater ? stater->GetCCValue(type) : 0.0;
}

// Slow takes its value, scaled by kPercentFactor, off the rate, so a Slow of 0 leaves it as it
// was.
float PlayerController::Slowed(float rate) const {
    if (!Applied(CCType::Slow)) return rate;
    return static_cast<float>(static_cast<double>(rate) * (1.0 - AppliedValue(CCType::Slow) * kPercentFactor));
}

}  // namespace Varnholt
