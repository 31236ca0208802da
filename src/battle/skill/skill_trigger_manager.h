#pragma once
// Places pooled hit boxes and resolves them in the physics step: a box placed in a frame has its contacts
// collected in the next physics step and its hit delivered, through the targeting rule, in the step
// after. Skills that target every enemy skip the box and reach all monsters.

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "app/singletons/mono_singleton.h"
#include "data/charts/skill_rows.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"
#include "player/damage_data.h"

namespace base {
class Random;
}

namespace Varnholt {

class CharacterControllerBase;
class SkillHitReceiver;
class SkillTriggerElement;

using SendTargetCallback = std::function<void(const std::vector<SkillHitReceiver*>&)>;

/// One pending box.
struct SkillTriggeData {
    engine::Ref<SkillTriggerElement> element;
    const SkillData* skilldata = nullptr;
    DamageData damage;
    engine::Ref<CharacterControllerBase> actortrans;
    ActorType actortype = ActorType::None;
    /// One physics step has passed since the box was placed.
    bool lastFrame = false;
    /// Collect the targets only and hand them to the callback; deliver no damage.
    bool JustSendTarget = false;
    SendTargetCallback SendTargetFunc;
    /// Counts placements, so a holder can tell its record from a later use of the same pooled one.
    unsigned serial = 0;
};

class SkillTriggerManager : public MonoSingleton<SkillTriggerManager> {
public:
    static constexpr int kStepOrder = -100;  // before actors move in the same step

    /// Makes one box into the pool (from the template, or the same shape built in code without it).
    void CreateSkillElement();

    /// Places a box at the attacker for the skill's hit; an Enemy-target skill goes to every spawned
    /// monster instead and places nothing.
    void RecvDamageDate(const SkillData& skilldata, const DamageData& damage, CharacterControllerBase& actortrans,
                        ActorType actortype);
    /// The same, with the box centred on `pos`.
    void RecvDamageDate_SetPos(const SkillData& skilldata, const DamageData& damage,
                               CharacterControllerBase& actortrans, glm::vec3 pos, ActorType actortype);
    /// Places a box that only collects its receivers and hands them to `action`; the record stays valid
    /// until it is resolved, and its callback may be pointed elsewhere meanwhile.
    SkillTriggeData* JustRecvTargetData(const SkillData& skilldata, CharacterControllerBase& actortrans,
                                        ActorType actortype, SendTargetCallback action);

    /// True while the record is pending for the placement that gave it `serial`.
    bool IsPending(const SkillTriggeData* record, unsigned serial) const;

    void PushHitReceiver(SkillTriggerElement& element, SkillHitReceiver& receiver);
    void ReleaseSkillTriggerElement(SkillTriggerElement& element);

    /// The source of Range targeting's random picks; the shared one unless a test sets another.
    void SetRandom(base::Random* random) { m_random = random; }

    std::size_t PendingCount() const { return m_usedSkill_LinkedList.size(); }
    std::size_t IdleBoxCount() const { return m_skillTriggerPool.size(); }
    std::size_t BoxCount() const { return m_hittedObj_Dic.size(); }

    void FixedUpdate() override;

protected:
    void Init() override;

private:
    SkillTriggeData* PlaceBox(const SkillData& skilldata, CharacterControllerBase& actortrans, ActorType actortype,
                              const glm::vec3* pos);
    void Resolve(SkillTriggeData& record);

    engine::ObjectTemplate m_skillTriggerObj;
    std::deque<engine::Ref<SkillTriggerElement>> m_skillTriggerPool;
    std::list<std::unique_ptr<SkillTriggeData>> m_usedSkill_LinkedList;
    std::map<const SkillTriggerElement*, std::vector<engine::Ref<SkillHitReceiver>>> m_hittedObj_Dic;
    std::deque<std::unique_ptr<SkillTriggeData>> m_skillTriggerDataPool;
    std::vector<SkillHitReceiver*> m_scratch;
    base::Random* m_random = nullptr;
    unsigned m_serial = 0;
};

}  // namespace Varnholt
