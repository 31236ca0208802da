// The hero's copy that finishes a basic attack the hero broke off.

#include "battle/hero/dummy_skill_player.h"

#include "battle/animation/character_ani_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "battle/skill/skill_controller.h"
#include "battle/skill/skill_trigger_manager.h"
#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"
#include "player/player_data_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(DummySkillPlayer);

// Links that are already set are kept; the rest are looked up among the children.
void DummySkillPlayer::Init() {
    engine::GameObject& self = Owner();
    if (!m_charAnicontroller) m_charAnicontroller = self.GetComponentInChildren<CharacterAniController>(true);
    if (!m_skillController) m_skillController = self.GetComponentInChildren<SkillController>(true);
    if (CharacterAniController* animation = m_charAnicontroller.GetIfAlive()) {
        animation->SetOwner(*this);
        animation->Init(GetTransform());
        // The callback holds a reference and looks it up at each call, so an action that arrives
        // after the copy is gone is dropped.
        engine::Ref<DummySkillPlayer> me(this);
        animation->ConnectAniActionState([me](AnimationAction action) {
            if (DummySkillPlayer* copy = me.GetIfAlive()) copy->AniActionCallBack(action);
        });
    }
    if (SkillController* skills = m_skillController.GetIfAlive()) {
        skills->SetActor(this);
        skills->SetDummyController(true);
        skills->Init();
    }
}

// Copies the hero's values once. Later changes to the hero's speed, facing or place do not reach
// the copy, which stays where the swing was broken off.
void DummySkillPlayer::SetPlayer(const PlayerController& hero) {
    m_aniResourceKey = hero.AniResourceKey();
    m_aniVariationNum = hero.AniVariationNum();
    m_aniControllerSpeed = hero.AniControllerSpeed();
    m_myActorType = hero.MyActorType();
    ChangeCharacterLookAtDirection(hero.LookDirection());
    GetTransform().SetPosition(hero.WorldPosition());
    // A hero drawn at 1000 gives a copy at 900.
    m_addSortingRenderer = hero.AddSortingRenderer() - kBehindHero;
}

void DummySkillPlayer::SetSkillController(SkillController* heroSkills) {
    if (SkillController* skills = m_skillController.GetIfAlive()) skills->SetDummySkillController(heroSkills);
}

// Without a hero animation, the copy's own is left as it is.
void DummySkillPlayer::SetCharAniController(const CharacterAniController* heroAnimation) {
    CharacterAniController* animation = m_charAnicontroller.GetIfAlive();
    if (animation && heroAnimation) animation->CapyCharacterAniController(*heroAnimation);
}

// The copy is made active before its skill controller continues; a dash must have been handed over
// through SetSkillController by then.
void DummySkillPlayer::PlayDummySkillPlayer() {
    Owner().SetActive(true);
    if (SkillController* skills = m_skillController.GetIfAlive()) skills->PlayDummyController();
}

void DummySkillPlayer::AniActionCallBack(AnimationAction aniaction) {
    if (SkillController* skills = m_skillController.GetIfAlive()) skills->AniActionCallBack(aniaction);
}

// The check keeps a skill that ends during shutdown from asking for a manager that is gone.
void DummySkillPlayer::ReleaseSkill() {
    if (PlayerManager::isAlive()) PlayerManager::Instance()->PoolDummySkillPlayer(*this);
}

// Damage is worked out when the hit lands, from the player's data at that moment. The actor passed
// on is the copy, but the kind is the hero's, so SetPlayer has to run before the first hit.
void DummySkillPlayer::SendDamage(const SkillData& skillData) {
    SkillTriggerManager::Instance()->RecvDamageDate(
        skillData, PlayerDataManager::Instance()->GetAttackDamage(skillData), *this, m_myActorType);
}

}  // namespace Varnholt
