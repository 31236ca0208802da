#pragma once
// One pooled hit box. Placed for an attacker's kind, it collects the receivers of the opposite side
// whose colliders enter it, until hit resolution releases it.

#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "data/charts/chart_enums.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/trigger_listener.h"

namespace Varnholt {

/// The shapes a box may have; only Box is used.
enum class TriggerModel { None = 0, Box = 1, Circle = 2, Triangle = 3 };
BOOST_DESCRIBE_ENUM(TriggerModel, None, Box, Circle, Triangle)

struct ColliderData {
    TriggerModel MyTriggerModel = TriggerModel::Box;
    engine::Ref<engine::BoxTrigger> MyCollider;
};
BOOST_DESCRIBE_STRUCT(ColliderData, (), (MyTriggerModel, MyCollider))

class SkillTriggerElement : public engine::Component, public engine::TriggerListener {
public:
    /// Disables every collider and indexes them by model.
    void Init();
    /// Remembers the attacker's kind and enables the collider of the model.
    void SetElement(ActorType actorType, TriggerModel model);
    /// Disables the collider in use and forgets the kind.
    void ReleaseTriggerElement();

    ActorType AttackerType() const { return m_actorType; }
    void AddCollider(TriggerModel model, engine::BoxTrigger& collider);

    void OnTriggerEnter(engine::BoxTrigger& other) override;

private:
    std::vector<ColliderData> m_triggers;
    std::map<TriggerModel, engine::Ref<engine::BoxTrigger>> m_triggers_Dic;
    engine::Ref<engine::BoxTrigger> m_lastUseCollider;
    ActorType m_actorType = ActorType::None;

    BOOST_DESCRIBE_CLASS(SkillTriggerElement, (), (), (), (m_triggers))
};

}  // namespace Varnholt
