// How a monster takes hits and crowd control, and how it strikes.

#include <array>
#include <string_view>

#include "app/settings/game_setting_manager.h"
#include "app/sound/sound_manager.h"
#include "app/util/list_extension.h"
#include "base/log.h"
#include "base/random.h"
#include "battle/actor/in_game_util.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/cc/cc_stater.h"
#include "battle/effects/hpmp_variance_manager.h"
#include "battle/effects/ui_character_state.h"
#include "battle/monster/monster_controller.h"
#include "battle/monster/monster_manager.h"
#include "battle/monster/skill/monster_skill_manager.h"
#include "data/charts/skill_rows.h"
#include "engine/core/application.h"
#include "player/decks/skill_slot_manager.h"
#include "player/player_data_manager.h"
#include "player/rules/growth_math.h"

namespace Varnholt {

namespace {
// OnDamage draws the index from this array's size, so a sound can be added or removed by changing
// the list and its length here.
constexpr std::array<std::string_view, 4> kHitSounds = {"Bone_Break18", "se_mace_light", "BoneBreak_Arm_Tear01",
                                                        "Bone_Break19"};

/// Crowd control that harms: everything but none, invincibility, cleansing and healing over time.
bool IsHostile(CCType type) {
    return type != CCType::None && type != CCType::Invincible && type != CCType::Cleansing && type != CCType::HOT;
}
}  // namespace

// The type is a DamageType number cast straight to HpMpVarianceType, so the two enums must agree
// on the values passed here. The number appears at m_varianceTransform, or at the monster's own
// position once that anchor is gone.
void MonsterController::ShowNumber(int type, double value) {
    engine::GameObject* anchor = m_varianceTransform.GetIfAlive();
    const glm::vec3 where = anchor ? anchor->GetTransform().Position() : WorldPosition();
    if (engine::Ref<HPMPVarianceManager> numbers = HPMPVarianceManager::Instance())
        numbers->ShowVarianceText(static_cast<HpMpVarianceType>(type), value, where);
}

// Scales the hit, takes it off the HP, then picks the next state from what is left. A dead or
// invincible monster leaves at once, so one death cannot be entered twice from here and an
// invincible one takes no crowd control either.
void MonsterController::OnDamage(DamageData damage) {
    if (IsDead() || IsUnder(CCType::Invincible)) return;
    if (UICharacterState* bar = m_uiCharacterState.GetIfAlive()) bar->Owner().SetActive(true);

    double value = damage.DamageValue * InGameUtil::ElementCountDamageRatio(m_myelement, damage.DamageElement);
    if (m_isBossMonster) {
        // Used when there is no player data to ask, so the boss still takes a hit on the same
        // percent scale.
        double bossDamage = 100;
        if (engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance())
            bossDamage = player->GetOutPutStatValue(StatType::BossDamage);
        value *= bossDamage * kPercentFactor;
    }
    // Rounded once, after both ratios, so the number shown is exactly the amount subtracted.
    value = RoundHalfEven(value);
    // NaN compares false with everything: if it reached the HP, the test for `m_currentHP <= 0`
    // below could not see a death.
    if (std::isnan(value)) {
        base::Error("monster {} was hit by a value that is no number; the hit counts as 0", m_spawnID);
        value = 0;
    }
    // Replaces the scaled value instead of multiplying it; twice the maximum outweighs a full bar
    // whatever the element or boss ratio.
    if (GameSettingManager::isAlive() && GameSettingManager::Instance()->Cheat_OnPunch()) value = m_maxHP * 2;

    // A NoneDamage hit shows no number and costs no HP, but still plays a sound, causes the flinch
    // and applies its crowd control.
    if (damage.DamageType != static_cast<int>(DamageType::NoneDamage)) {
        ShowNumber(damage.DamageType, value);
        SetHP(m_currentHP - value);
    }
    base::Random* shared = App().FindService<base::Random>();
    base::Random& random = shared ? *shared : ListExtension::SharedRandom();
    // Range has to leave out its upper bound here: four sounds give the indices 0 to 3.
    const std::string_view sound = kHitSounds[static_cast<std::size_t>(random.Range(0, int(kHitSounds.size())))];
    if (engine::Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySound(sound, false, false);

    if (m_currentHP <= 0) {
        ChangeState(CharacterState::Dead);
    } else {
        if (!m_isBossMonster) ChangeState(CharacterState::Hit);
        const CCApplyData& cc = damage.CCApplyData;
        if (IsHostile(cc.CCTypeEnum)) {
            // A boss flinches only under crowd control.
            if (m_isBossMonster) ChangeState(CharacterState::Hit);
            if (CCStater* stater = m_cCStater.GetIfAlive()) stater->PlayApplyCC(cc);
            // StepHit stays in Hit until this time has passed, so a CCTime of 2 holds the monster
            // for two seconds. It is written after the change to Hit, so nothing done on entering
            // that state can replace it.
            if (cc.CCTypeEnum == CCType::Stun) m_hitRecoveryTime = cc.CCTime;
        }
    }
    // Sent after the state change, for a killing hit and for one without damage as well.
    if (m_isBossMonster)
        if (MonsterManager* manager = Manager()) manager->RecvBossMonsterHP(m_currentHP, m_maxHP);
}

// The value is a fraction of the maximum HP, not of what is left: 0.05 of 200 takes 10 on each
// call. The monster doesn't flinch, since the only state change is to Dead.
void MonsterController::CCDOT(double value) {
    if (IsDead()) return;
    const double amount = RoundHalfEven(m_maxHP * value);
    ShowNumber(static_cast<int>(DamageType::NomalDamage), amount);
    DeCreaseHP(amount);
    if (m_currentHP <= 0) ChangeState(CharacterState::Dead);
}

// Uses the same fraction of the maximum HP as CCDOT, with the number shown in the recovery type.
void MonsterController::CCHOT(double value) {
    if (IsDead()) return;
    const double amount = RoundHalfEven(m_maxHP * value);
    ShowNumber(static_cast<int>(DamageType::RecoveryHP), amount);
    InCreaseHP(amount);
}

// FixedUpdate shows the idle pose while a snare holds a running monster, so the run animation has
// to be brought back. Clearing the flag first keeps FixedUpdate from starting the run a second
// time.
void MonsterController::EndCC(CCType cCType) {
    if (cCType == CCType::Snare && m_characterState == CharacterState::Run) {
        m_snaredPose = false;
        PlayAnimation(CharacterState::Run);
    }
}

void MonsterController::SaveGlobalDamage(const DamageData& damage) {
    m_saveDamage = damage;
    m_applySaveDamage = true;
}

void MonsterController::AniActionCallBack(AnimationAction action) {
    // A swing cut short by a hit or by death must not strike, so late animation events are dropped
    // outside Attack.
    if (m_characterState != CharacterState::Attack) return;
    switch (action) {
        case AnimationAction::AniStartAndAction:
        case AnimationAction::AniAction: {
            const SkillData* skill = nullptr;
            if (engine::Ref<SkillSlotManager> deck = SkillSlotManager::Instance()) skill = deck->DefaultSkill();
            if (!skill) {
                base::Error("monster {} has no default skill row to strike with", m_spawnID);
                return;
            }
            UseSkill(*skill);
            break;
        }
        // The next frame step attacks again while the hero is still in range, replaying the swing.
        case AnimationAction::AniEnd: ChangeState(CharacterState::Run); break;
        default: break;
    }
}

// The strength comes from m_myDamage; the skill row supplies only the crowd control. Without a
// chart row there is no attack to look up, so nothing is struck.
void MonsterController::UseSkill(const SkillData& skillData) {
    if (!m_myMonsterData) return;
    DamageData damage;
    damage.DamageValue = m_myDamage;
    damage.DamageType = static_cast<int>(DamageType::NomalDamage);
    damage.DamageElement = ElementType::None;
    damage.CCApplyData.CCTypeEnum = skillData.CCTypeEnum;
    damage.CCApplyData.CCTime = skillData.CCDefTime;
    damage.CCApplyData.CCValue = skillData.CCValue;
    damage.CCApplyData.AttackerPos = WorldPosition();
    engine::GameObject* root = m_characterSpriteRoot.GetIfAlive();
    // The strike starts at the sprite root when there is one, while AttackerPos above keeps the
    // actor's own position.
    const glm::vec3 from = root ? root->GetTransform().Position() : WorldPosition();
    if (engine::Ref<MonsterSkillManager> skills = MonsterSkillManager::Instance())
        skills->PlayMonsyerSkill(*m_myMonsterData, glm::vec2(from.x, from.y), damage, m_lookDirection);
}

}  // namespace Varnholt
