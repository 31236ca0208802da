/*
 * Acts as the sensor of a hit box. Init must run after the colliders are added and before
 * SetElement, which looks the collider up in the index Init builds. From SetElement to
 * ReleaseTriggerElement the box reports the receivers of the opposing side to SkillTriggerManager,
 * which keeps the list; the element itself stores no contacts.
 */
#include "battle/skill/skill_trigger_element.h"

#include "battle/skill/battle_layers.h"
#include "battle/skill/skill_hit_receiver.h"
#include "battle/skill/skill_trigger_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(SkillTriggerElement);

void SkillTriggerElement::Init() {
    m_triggers_Dic.clear();
    for (const ColliderData& data : m_triggers) {
        engine::BoxTrigger* collider = data.MyCollider.GetIfAlive();
        if (!collider) continue;
        collider->SetEnabled(false);
        // emplace keeps the first collider of a model; a second one of the same model stays
        // disabled and is not reachable through SetElement.
        m_triggers_Dic.emplace(data.MyTriggerModel, data.MyCollider);
    }
}

void SkillTriggerElement::AddCollider(TriggerModel model, engine::BoxTrigger& collider) {
    m_triggers.push_back({model, engine::Ref<engine::BoxTrigger>(&collider)});
}

void SkillTriggerElement::SetElement(ActorType actorType, TriggerModel model) {
    m_actorType = actorType;
    auto found = m_triggers_Dic.find(model);
    if (found == m_triggers_Dic.end()) return;
    // Remembered so that ReleaseTriggerElement can switch off the same collider without knowing
    // the model.
    m_lastUseCollider = found->second;
    if (engine::BoxTrigger* collider = m_lastUseCollider.GetIfAlive()) collider->SetEnabled(true);
}

void SkillTriggerElement::ReleaseTriggerElement() {
    if (engine::BoxTrigger* collider = m_lastUseCollider.GetIfAlive()) collider->SetEnabled(false);
    // With the kind back at None, OnTriggerEnter ignores any contact that still comes in.
    m_actorType = ActorType::None;
}

void SkillTriggerElement::OnTriggerEnter(engine::BoxTrigger& other) {
    const char* wanted = nullptr;
    switch (m_actorType) {
        case ActorType::Knight:
        case ActorType::Ally: wanted = BattleLayers::kMonsterName; break;
        case ActorType::Monster:
        case ActorType::PhantomKnight: wanted = BattleLayers::kPlayerName; break;
        default: return;
    }
    engine::GameObject& object = other.Owner();
    // The layer is tested on the object that carries the collider, while the receiver may sit on a
    // parent, so the collider's own object must be on the right layer.
    if (engine::PhysicsWorld::Of(App()).LayerName(object.Layer()) != wanted) return;
    if (SkillHitReceiver* receiver = SkillHitReceiver::Find(object); receiver && SkillTriggerManager::isAlive())
        SkillTriggerManager::Instance()->PushHitReceiver(*this, *receiver);
}

}  // namespace Varnholt
