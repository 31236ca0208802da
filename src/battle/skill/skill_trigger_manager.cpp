/*
 * Runs each hit box through a cycle. PlaceBox takes an idle box and a record from their pools, the
 * box reports receivers through PushHitReceiver, and FixedUpdate lets one step pass before Resolve
 * picks the targets, delivers the hit and returns the box. The record goes back to its own pool
 * separately, in FixedUpdate. m_hittedObj_Dic holds one receiver list per box, emptied both on
 * placing and on release. Hits and callbacks may place new boxes while a step is running, and the
 * order of work in FixedUpdate and Resolve allows for that.
 */
#include "battle/skill/skill_trigger_manager.h"

#include <iterator>

#include "app/assets/asset_bundle_manager.h"
#include "app/sound/sound_manager.h"
#include "app/util/list_extension.h"
#include "base/log.h"
#include "battle/actor/character_controller_base.h"
#include "battle/skill/battle_layers.h"
#include "battle/skill/combat_links.h"
#include "battle/skill/skill_hit_burst.h"
#include "battle/skill/skill_hit_receiver.h"
#include "battle/skill/skill_targeting.h"
#include "battle/skill/skill_trigger_element.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_trigger.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {
namespace {

constexpr std::string_view kPackage = "ContentResources/InGameContent";
// The box's unscaled shape when no template gives it: one unit wide (the skill's range scales it), tall
// enough to reach every lane and the figures standing in it.
constexpr glm::vec2 kBoxSize{1.0f, 1.6f};
constexpr glm::vec2 kBoxOffset{0.0f, 0.4f};

}  // namespace

void SkillTriggerManager::Init() {
    BattleLayers::Name(App());
    if (auto found = AssetBundleManager::GetAsset<engine::ObjectTemplate>(kPackage, "SkillElement"))
        m_skillTriggerObj = *found;
    // Two boxes are made ahead; PlaceBox makes another whenever the pool is empty, so the number
    // grows with the most boxes in use at once.
    CreateSkillElement();
    CreateSkillElement();
}

void SkillTriggerManager::CreateSkillElement() {
    SkillTriggerElement* element = nullptr;
    if (m_skillTriggerObj) {
        if (engine::TemplateLoader* loader = engine::TemplateLoader::Of(App()))
            element = loader->InstantiateAs<SkillTriggerElement>(m_skillTriggerObj, &Owner());
    } else {
        engine::GameObject& object = Owner().CreateChild("SkillElement");
        auto& box = object.AddComponent<engine::BoxTrigger>();
        box.SetSize(kBoxSize);
        box.SetOffset(kBoxOffset);
        element = &object.AddComponent<SkillTriggerElement>();
        element->AddCollider(TriggerModel::Box, box);
    }
    if (!element) {
        base::Error("SkillTriggerManager: no hit box could be made");
        return;
    }
    // Init has to come before the box enters the pool, because SetElement finds colliders only
    // through the index it builds.
    element->Init();
    m_skillTriggerPool.emplace_back(element);
    // The index operator creates the box's entry here. PushHitReceiver ignores boxes without one,
    // and BoxCount counts these entries, idle boxes included.
    m_hittedObj_Dic[element].clear();
    element->Owner().SetActive(false);
}

// An Enemy-target skill is delivered inside this call, without the two-step wait, targeting or
// splash, and is dropped if no handler is set. Otherwise the damage can be filled in after
// PlaceBox returns, since the record is read no earlier than a later FixedUpdate.
void SkillTriggerManager::RecvDamageDate(const SkillData& skilldata, const DamageData& damage,
                                         CharacterControllerBase& actortrans, ActorType actortype) {
    if (skilldata.SkillTargetEnum == SkillTarget::Enemy) {
        if (const auto& attack = CombatLinks::Of(App()).OnGlobalMonsterAttack) attack(damage);
        return;
    }
    if (SkillTriggeData* record = PlaceBox(skilldata, actortrans, actortype, nullptr)) record->damage = damage;
}

void SkillTriggerManager::RecvDamageDate_SetPos(const SkillData& skilldata, const DamageData& damage,
                                                CharacterControllerBase& actortrans, glm::vec3 pos,
                                                ActorType actortype) {
    if (skilldata.SkillTargetEnum == SkillTarget::Enemy) {
        if (const auto& attack = CombatLinks::Of(App()).OnGlobalMonsterAttack) attack(damage);
        return;
    }
    if (SkillTriggeData* record = PlaceBox(skilldata, actortrans, actortype, &pos)) record->damage = damage;
}

// Has no shortcut for Enemy-target skills: they get a box here like any other. Returns null when
// no box could be had, and the callback is then never called.
SkillTriggeData* SkillTriggerManager::JustRecvTargetData(const SkillData& skilldata,
                                                         CharacterControllerBase& actortrans, ActorType actortype,
                                                         SendTargetCallback action) {
    SkillTriggeData* record = PlaceBox(skilldata, actortrans, actortype, nullptr);
    if (!record) return nullptr;
    record->JustSendTarget = true;
    record->SendTargetFunc = std::move(action);
    return record;
}

SkillTriggeData* SkillTriggerManager::PlaceBox(const SkillData& skilldata, CharacterControllerBase& actortrans,
                                               ActorType actortype, const glm::vec3* pos) {
    if (m_skillTriggerPool.empty()) CreateSkillElement();
    SkillTriggerElement* element = nullptr;
    // Boxes destroyed while idle leave dead references in the pool; these are discarded until a
    // live one turns up.
    while (!m_skillTriggerPool.empty() && !element) {
        element = m_skillTriggerPool.front().GetIfAlive();
        m_skillTriggerPool.pop_front();
    }
    if (!element) {
        base::Error("SkillTriggerManager: no hit box for skill {}", skilldata.SkillID);
        return nullptr;
    }
    std::unique_ptr<SkillTriggeData> record;
    if (m_skillTriggerDataPool.empty()) {
        record = std::make_unique<SkillTriggeData>();
    } else {
        record = std::move(m_skillTriggerDataPool.front());
        m_skillTriggerDataPool.pop_front();
    }
    *record = SkillTriggeData{};
    record->element = engine::Ref<SkillTriggerElement>(element);
    // Only the address is kept, so the skill data must outlive the record's wait until it is
    // resolved.
    record->skilldata = &skilldata;
    record->actortrans = engine::Ref<CharacterControllerBase>(&actortrans);
    record->actortype = actortype;
    // Records are reused at the same address, so the serial is what tells one placement from the
    // next. It is set after the reset above, which would clear it.
    record->serial = ++m_serial;

    // Emptied before the collider is enabled, so contacts from an earlier use cannot be hit by
    // this skill.
    m_hittedObj_Dic[element].clear();
    element->SetElement(actortype, TriggerModel::Box);
    engine::Transform& box = element->GetTransform();
    glm::vec3 scale = box.LocalScale();
    scale.x = skilldata.TargetRange;
    box.SetLocalScale(scale);
    glm::vec3 where = pos ? *pos : actortrans.WorldPosition();
    // A Line skill reaches forward from the attacker, so the centre moves by half the range: at x
    // = 10 with a range of 4, facing left, it lies at 8, and a box one unit wide before scaling
    // covers 6 to 10. Other directions stay centred on the attacker, and an explicit position is
    // used as given.
    if (!pos && skilldata.TargetDirectionEnum == TargetDirection::Line) {
        float half = skilldata.TargetRange / 2;
        where.x += actortrans.LookDirection() == StageGenerateDirections::Left ? -half : half;
    }
    box.SetPosition(where);
    // Activated last, when kind, scale and position are set, so the box does not become active at
    // the place of its previous use.
    element->Owner().SetActive(true);
    m_usedSkill_LinkedList.push_back(std::move(record));
    return m_usedSkill_LinkedList.back().get();
}

// Compares addresses first and reads the serial only once the record is found in the list, so a
// stale pointer is never dereferenced. A recycled record matches by address but fails on the
// serial.
bool SkillTriggerManager::IsPending(const SkillTriggeData* record, unsigned serial) const {
    if (!record) return false;
    for (const auto& pending : m_usedSkill_LinkedList)
        if (pending.get() == record) return record->serial == serial;
    return false;
}

void SkillTriggerManager::PushHitReceiver(SkillTriggerElement& element, SkillHitReceiver& receiver) {
    auto found = m_hittedObj_Dic.find(&element);
    if (found != m_hittedObj_Dic.end()) found->second.emplace_back(&receiver);
}

// Returns a box for reuse. The collider is switched off and the kind reset before the box enters
// the pool, and its receiver list is emptied but its entry kept.
void SkillTriggerManager::ReleaseSkillTriggerElement(SkillTriggerElement& element) {
    element.ReleaseTriggerElement();
    element.Owner().SetActive(false);
    m_skillTriggerPool.emplace_back(&element);
    m_hittedObj_Dic[&element].clear();
}

void SkillTriggerManager::FixedUpdate() {
    // Only the records pending when the step began: a box placed by a hit delivered now waits its own
    // two steps.
    std::size_t count = m_usedSkill_LinkedList.size();
    // The count falls on every pass, for marked and resolved records alike. With A due and B new,
    // a box C placed by A's hit is appended after B, and the loop ends after two passes without
    // touching C.
    for (auto it = m_usedSkill_LinkedList.begin(); count > 0 && it != m_usedSkill_LinkedList.end(); --count) {
        SkillTriggeData& record = **it;
        if (!record.lastFrame) {
            record.lastFrame = true;
            ++it;
            continue;
        }
        // Taken out of the list before it is resolved, so IsPending is already false for it during
        // its own hits and callback. It joins the idle records only afterwards, so a box placed
        // meanwhile cannot overwrite it.
        std::unique_ptr<SkillTriggeData> done = std::move(*it);
        it = m_usedSkill_LinkedList.erase(it);
        Resolve(*done);
        *done = SkillTriggeData{};
        m_skillTriggerDataPool.push_back(std::move(done));
    }
}

void SkillTriggerManager::Resolve(SkillTriggeData& record) {
    SkillTriggerElement* element = record.element.GetIfAlive();
    m_scratch.clear();
    if (element)
        for (const engine::Ref<SkillHitReceiver>& receiver : m_hittedObj_Dic[element])
            if (SkillHitReceiver* live = receiver.GetIfAlive()) m_scratch.push_back(live);
    CharacterControllerBase* attacker = record.actortrans.GetIfAlive();
    // If the attacker has died since placing the box, distances are measured from the position
    // stored with the damage, and the hit still lands.
    glm::vec3 from = attacker ? attacker->WorldPosition() : record.damage.CCApplyData.AttackerPos;
    if (record.skilldata) {
        base::Random& random = m_random ? *m_random : ListExtension::SharedRandom();
        SetHitTarget(*record.skilldata, from, m_scratch, random);
    }
    // The list is handed on as a copy: a callback or a hit may place boxes, which reuses the scratch.
    std::vector<SkillHitReceiver*> targets = m_scratch;
    if (record.JustSendTarget) {
        if (record.SendTargetFunc) record.SendTargetFunc(targets);
    } else if (record.skilldata) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // Each target starts from a fresh copy of the full damage, so the splash for index i
            // is applied once and does not build on the previous target's reduced value.
            DamageData hit = record.damage;
            hit.DamageValue = SplashDamage(hit.DamageValue, record.skilldata->SplashValue, static_cast<int>(i));
            // The burst comes before the hit, so it is placed where the target stood before
            // OnDamage could move or remove it.
            if (const CharacterControllerBase* struck = targets[i]->CharacterController())
                PlaySkillBurst(App(), *record.skilldata, record.actortype, *struck);
            targets[i]->RecvHitData(hit);
        }
    }
    // Sound and shake do not depend on the targets: they also come when the box touched nothing or
    // only collected receivers for a callback. The shake needs an active skill, the sound does
    // not.
    if (record.actortype == ActorType::Knight) {
        if (record.skilldata && record.skilldata->SkillTriggerEnum == SkillTrigger::Active)
            if (const auto& shake = CombatLinks::Of(App()).DoShake) shake();
        if (SoundManager::isAlive()) SoundManager::Instance()->PlaySound("Sword Slash A", false, false);
    }
    // Released only after all hits and callbacks, so a box placed by one of them takes a different
    // element and leaves this one's state alone.
    if (element) ReleaseSkillTriggerElement(*element);
}

}  // namespace Varnholt
