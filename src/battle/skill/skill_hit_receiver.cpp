/*
 * Links the colliders of an actor to the actor itself: Find leads from a touched object to its
 * receiver, and RecvHitData leads from there to the actor. Actor and colliders are held as Refs
 * and checked on each use, so either may be gone before the receiver is.
 */
#include "battle/skill/skill_hit_receiver.h"

#include "battle/actor/character_controller_base.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(SkillHitReceiver);

// A hit that arrives after the actor is gone is dropped silently.
void SkillHitReceiver::RecvHitData(DamageData damage) {
    if (CharacterControllerBase* actor = m_characterController.GetIfAlive()) actor->OnDamage(damage);
}

void SkillHitReceiver::EnableColliders(bool enable) {
    for (const engine::Ref<engine::BoxTrigger>& collider : colliders)
        if (engine::BoxTrigger* box = collider.GetIfAlive()) box->SetEnabled(enable);
}

CharacterControllerBase* SkillHitReceiver::CharacterController() const { return m_characterController.GetIfAlive(); }

void SkillHitReceiver::SetCharacterController(CharacterControllerBase* actor) {
    m_characterController = engine::Ref<CharacterControllerBase>(actor);
}

SkillHitReceiver* SkillHitReceiver::Find(engine::GameObject& object) {
    return object.GetComponentInParent<SkillHitReceiver>();
}

}  // namespace Varnholt
