// How the Phantom boss strikes, takes hits and crowd control, and rises again after a fall.

#include <array>
#include <cmath>
#include <string_view>

#include "app/settings/game_setting_manager.h"
#include "app/sound/sound_manager.h"
#include "app/util/list_extension.h"
#include "base/log.h"
#include "base/random.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/boss/phantom_controller.h"
#include "battle/cc/cc_stater.h"
#include "battle/effects/hpmp_variance_manager.h"
#include "battle/effects/particle_manager.h"
#include "battle/skill/skill_trigger_manager.h"
#include "data/charts/dungeon_rows.h"
#include "data/charts/skill_rows.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "player/player_data_manager.h"
#include "player/rules/growth_math.h"

namespace Varnholt {

namespace {
constexpr std::array<std::string_view, 4> kHitSounds = {"Bone_Break18", "se_mace_light", "BoneBreak_Arm_Tear01",
                                                        "Bone_Break19"};

// A generator registered with the application takes precedence over the shared one, so it then
// decides the rolls and the hit sounds in this file.
base::Random& SharedRandom(engine::Application& app) {
    base::Random* shared = app.FindService<base::Random>();
    return shared ? *shared : ListExtension::SharedRandom();
}
}  // namespace

// Starts at 0.01 and not 0, so that a rate of 0 fails a test of rate >= roll every time, while a
// rate of 100 passes every time.
float PhantomController::RollPercent() { return SharedRandom(App()).Range(0.01f, 100.0f); }

// Builds the hit from the row: attack, critical, the share for basic or skill damage, then the
// skill's own strength. Crowd control comes from the skill and is only described here; the
// receiver applies it.
DamageData PhantomController::GetPhantomDamageData(const SkillData& skill) {
    DamageData hit;
    // Both rolls are made up front, so each call uses up two numbers whichever branch is taken.
    const float r1 = RollPercent();
    const float r2 = RollPercent();
    const DungeonPhantomData* row = m_dungeonPhantomData;
    if (!row) {
        base::Error("the phantom struck with no chart row; the hit is 0");
        hit.CCApplyData.AttackerPos = WorldPosition();
        return hit;
    }
    double attack = row->ATK;
    DamageType type = DamageType::CriticalRate;
    // The super critical is tried first, on its own roll, and replaces the ordinary one; the two
    // never multiply. An attack of 200 with a CriticalDamage of 150 becomes 300.
    if (row->SuperCriticalRate >= r2)
        attack *= row->SuperCriticalDamage * kPercentFactor;
    else if (row->CriticalRate >= r1)
        attack *= row->CriticalDamage * kPercentFactor;
    else
        type = DamageType::NomalDamage;
    const double share = skill.SkillTriggerEnum == SkillTrigger::Basic ? row->BasicDamage : row->SkillDamage;
    // An attack of 300 with a share of 120, a skill value of 100 plus 10 a level, and level 5
    // gives 300 * 1.2 * 1.5 = 540.
    hit.DamageValue =
        attack * (share * kPercentFactor) *
        ((skill.SkillDefValue + skill.SkillAddValue * static_cast<double>(row->SkillLv)) * kPercentFactor);
    hit.DamageType = static_cast<int>(type);
    hit.DamageElement = skill.ElementEnum;
    hit.CCApplyData.CCTypeEnum = skill.CCTypeEnum;
    hit.CCApplyData.CCTime = skill.CCDefTime;
    hit.CCApplyData.CCValue = skill.CCValue;
    hit.CCApplyData.AttackerPos = WorldPosition();
    return hit;
}

DamageData PhantomController::GetCharacterDamageData(const SkillData& skillData) {
    return GetPhantomDamageData(skillData);
}

void PhantomController::SendDamage(const SkillData& skillData) {
    DamageData hit = GetPhantomDamageData(skillData);
    // Once the delay is over, a basic hit carries a push in place of the skill's own crowd
    // control. With a delay of 6, after a push at second 10 the next needs a hit later than 16.
    if (skillData.SkillTriggerEnum == SkillTrigger::Basic && Now() > m_lastKnockBackTime + m_knockBackDelay) {
        hit.CCApplyData.CCTypeEnum = CCType::Knockback;
        hit.CCApplyData.CCTime = m_knockBackTime;
        hit.CCApplyData.CCValue = m_knockBackValue;
        m_lastKnockBackTime = Now();
    }
    if (engine::Ref<SkillTriggerManager> triggers = SkillTriggerManager::Instance())
        triggers->RecvDamageDate(skillData, hit, *this, m_myActorType);
}

double PhantomController::GetSkillOptionValue(const SkillData& skillData) {
    // Without a row the level is 0, which leaves the skill's base value alone.
    const int level = m_dungeonPhantomData ? m_dungeonPhantomData->SkillLv : 0;
    return skillData.SkillDefValue + skillData.SkillAddValue * static_cast<double>(level);
}

void PhantomController::DoCooltimeRecharge(const SkillData& skillData) {
    if (!m_mySkillData) return;
    // Moves the start of the cooldown back in time instead of shortening the cooldown: an option
    // value of 20 on a cooldown of 10 makes the skill ready 2 seconds sooner.
    m_skillStartCoolTime -=
        m_mySkillData->Cooltime * static_cast<float>(GetSkillOptionValue(skillData) * kPercentFactor);
}

void PhantomController::ShowNumber(int type, double value) {
    engine::GameObject* anchor = m_varianceTransform.GetIfAlive();
    // Numbers appear at the anchor, or at the boss itself when it has none.
    const glm::vec3 where = anchor ? anchor->GetTransform().Position() : WorldPosition();
    if (engine::Ref<HPMPVarianceManager> numbers = HPMPVarianceManager::Instance())
        numbers->ShowVarianceText(static_cast<HpMpVarianceType>(type), value, where);
}

// Takes one hit: works out the damage, shows and subtracts it, reports the HP, and then either
// falls or takes the crowd control. A dead or invincible boss ignores the whole hit.
void PhantomController::OnDamage(DamageData damage) {
    if (IsDead() || Applied(CCType::Invincible)) return;
    // 100 percent leaves the damage as it is when there is no player data.
    double bossDamage = 100;
    if (engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance())
        bossDamage = player->GetOutPutStatValue(StatType::BossDamage);
    const double reduction = m_dungeonPhantomData ? m_dungeonPhantomData->ReceiveDamage : 0.0;
    // Boss damage scales the hit first, then the row's reduction takes its share: 1000 at 150
    // percent is 1500, and a ReceiveDamage of 20 leaves 1200.
    double value = damage.DamageValue * 1.0 * (bossDamage * kPercentFactor);
    value = RoundHalfEven(value - 0.01 * (value * reduction));
    // A NaN would pass through the clamp into the HP, and since it never compares as <= 0, the
    // boss could not fall any more.
    if (std::isnan(value)) {
        base::Error("the phantom was hit by a value that is no number; the hit counts as 0");
        value = 0;
    }
    // Set after the reduction, so twice the maximum arrives in full and empties the bar.
    if (GameSettingManager::isAlive() && GameSettingManager::Instance()->Cheat_OnPunch()) value = m_maxHP * 2;

    // A hit of type NoneDamage shows no number and costs no HP, but still sounds, reports the HP
    // and may bring crowd control.
    if (damage.DamageType != static_cast<int>(DamageType::NoneDamage)) {
        ShowNumber(damage.DamageType, value);
        SetHP(TestNoneDamage ? m_currentHP : m_currentHP - value);
    }
    base::Random& random = SharedRandom(App());
    const std::string_view sound = kHitSounds[static_cast<std::size_t>(random.Range(0, int(kHitSounds.size())))];
    if (engine::Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySound(sound, false, false);
    m_sendHP.Invoke(m_currentHP, m_maxHP);
    // Comes before the crowd control, so a killing hit applies none and Hit cannot replace Dead.
    if (m_currentHP <= 0) {
        ChangeState(CharacterState::Dead);
        return;
    }
    const CCApplyData& cc = damage.CCApplyData;
    if (cc.CCTypeEnum == CCType::None || cc.CCTypeEnum == CCType::Invincible || cc.CCTypeEnum == CCType::Cleansing ||
        cc.CCTypeEnum == CCType::HOT)
        return;
    const double resist = m_dungeonPhantomData ? m_dungeonPhantomData->Resist : 0.0;
    // A Resist of 30 stops rolls up to 30; a Resist of 0 stops nothing, as the lowest roll is
    // 0.01.
    if (resist >= RollPercent()) return;
    if (CCStater* stater = m_cCStater.GetIfAlive()) stater->PlayApplyCC(cc);
    if (cc.CCTypeEnum == CCType::Knockback || cc.CCTypeEnum == CCType::Stun) {
        ChangeState(CharacterState::Hit);
        // Has to follow ChangeState, which fills in the monsters' recovery time on entering Hit.
        m_hitRecoveryTime = cc.CCTime;
    }
}

void PhantomController::HPRecoverPer(double ratio) {
    if (IsDead()) return;
    // The ratio is a fraction of the maximum: 0.1 of 5000 heals 500. The number shown is the whole
    // heal, even when SetHP cuts it off at the maximum.
    const double heal = RoundHalfEven(m_maxHP * ratio);
    ShowNumber(static_cast<int>(DamageType::RecoveryHP), heal);
    SetHP(m_currentHP + heal);
}

void PhantomController::CCHOT(double value) { HPRecoverPer(value); }

void PhantomController::HPDeCreasePer_CurrentHP(double ratio) {
    if (IsDead()) return;
    // Taken from the HP left, so equal ratios cost less each time: 0.25 of 400 is 100, then 0.25
    // of 300 is 75.
    const double loss = RoundHalfEven(m_currentHP * ratio);
    ShowNumber(static_cast<int>(DamageType::NomalDamage), loss);
    SetHP(m_currentHP - loss);
    if (m_currentHP <= 0) ChangeState(CharacterState::Dead);
}

void PhantomController::CCDOT(double value) {
    if (IsDead()) return;
    // Taken from the maximum, so each call with the same value costs the same: 0.05 of 1000 is 50
    // however little is left. Neither boss damage nor the row's reduction applies.
    const double loss = RoundHalfEven(m_maxHP * value);
    ShowNumber(static_cast<int>(DamageType::NomalDamage), loss);
    SetHP(m_currentHP - loss);
    if (m_currentHP <= 0) ChangeState(CharacterState::Dead);
}

void PhantomController::PlaySelfCC(const SkillData& skillData) {
    // Only the crowd control part of the hit is used. It goes straight to the stater, without the
    // Resist roll of OnDamage.
    if (CCStater* stater = m_cCStater.GetIfAlive()) stater->PlayApplyCC(GetPhantomDamageData(skillData).CCApplyData);
}

void PhantomController::PlayCC(CCApplyData cCType) {
    if (CCStater* stater = m_cCStater.GetIfAlive()) stater->PlayApplyCC(cCType);
}

void PhantomController::EndCC(CCType cCType) {
    // Undoes the idle animation that Updated plays during a Snare. In other states the current
    // animation is left to run.
    if (cCType == CCType::Snare && m_characterState == CharacterState::Run) PlayAnimation(CharacterState::Run);
}

// The scene after a fall: hide, move behind the hero, rise, wait. The state stays Dead throughout,
// so SelectState starts nothing. With the default times it lasts 0.5 + 0.8 + 0.4 = 1.7 seconds.
engine::Routine PhantomController::DeathRoutine() {
    co_await engine::Seconds(m_resurReWaitHideTime);
    SetPartsAlpha(0.0f);
    if (CharacterControllerBase* hero = Hero()) {
        const glm::vec3 at = hero->WorldPosition();
        // Behind is opposite to where the hero looks: facing right at x 10 with an offset of 3,
        // the boss rises at 7. Without a hero it rises where it fell.
        const float behind = hero->LookDirection() == StageGenerateDirections::Left ? 1.0f : -1.0f;
        const glm::vec3 place{at.x + m_resurCharReXPos * behind, at.y, at.z};
        GetTransform().SetPosition(place);
        ChangeCharacterLookAtDirection(hero->LookDirection());
        if (engine::Ref<ParticleManager> particles = ParticleManager::Instance())
            if (ParticlePoolElement* rise = particles->GetParticle("FX_Resources", "FX_RedKnightResur")) {
                engine::GameObject& object = rise->Owner();
                object.SetParent(nullptr);
                object.GetTransform().SetPosition({place.x, at.y + m_resurReYPos, at.z});
                object.SetActive(true);
                rise->PlayParticle();
            }
    }
    co_await engine::Seconds(m_resurReWaitEnableTime);
    // Played directly and not through ChangeState, which would leave Dead and lose the release
    // call.
    PlayAnimation(CharacterState::Idle);
    EnablePhantomRenderer();
    co_await engine::Seconds(m_resurReLastWaitTime);
    m_deathRoutine = {};
    // Replaces the infinite time with one whose wait is already over, so Updated raises the
    // release as soon as the clock moves on.
    m_monsterDeadTime = Now() - m_releaseWaitTime;
}

}  // namespace Varnholt
