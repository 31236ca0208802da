#pragma once
// The part of an actor that hit boxes and projectiles touch: it owns the actor's hit colliders and
// passes every hit it receives to the actor.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/box_trigger.h"
#include "player/damage_data.h"

namespace Varnholt {

class CharacterControllerBase;

class SkillHitReceiver : public engine::Component {
public:
    /// Hands the hit to the actor's OnDamage; nothing without an actor.
    void RecvHitData(DamageData damage);
    /// Switches every hit collider; monsters and the Phantom boss do so with their life.
    void EnableColliders(bool enable);

    CharacterControllerBase* CharacterController() const;
    void SetCharacterController(CharacterControllerBase* actor);
    void AddCollider(engine::BoxTrigger& collider) { colliders.emplace_back(&collider); }

    /// The receiver of the object a collider sits on, or of its nearest parent that has one.
    static SkillHitReceiver* Find(engine::GameObject& object);

private:
    engine::Ref<CharacterControllerBase> m_characterController;
    std::vector<engine::Ref<engine::BoxTrigger>> colliders;

    BOOST_DESCRIBE_CLASS(SkillHitReceiver, (), (), (), (m_characterController, colliders))
};

}  // namespace Varnholt
