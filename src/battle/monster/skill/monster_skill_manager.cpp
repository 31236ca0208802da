/*
 * Runs monster attacks from pools of reusable skill objects, one queue per attack type.
 * PlayMonsyerSkill takes an idle object, or makes one from the type's template, prepares it and
 * starts it. The object leaves its queue while in use and comes back through PoolMonsterSkill when
 * it ends. Init or SetTemplate must have supplied a template before a new object can be made.
 */
#include "battle/monster/skill/monster_skill_manager.h"

#include "app/assets/asset_bundle_loader.h"
#include "battle/skill/battle_layers.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

VARNHOLT_COMPONENT(MonsterSkillManager);

void MonsterSkillManager::Init() {
    BattleLayers::Name(App());  // shots look for the hero's layer by its name
    engine::Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance();
    if (!loader) return;
    auto keep = [&](const char* name, engine::ObjectTemplate& into) {
        // The callback writes straight into the member passed as `into`, so this manager must
        // still exist when it runs.
        loader->Load<engine::ObjectTemplate>(kPackage, name,
                                             [&into](const engine::ObjectTemplate& found) { into = found; });
    };
    // A template that is already set, for example through SetTemplate, is kept and not loaded
    // again.
    if (!MosnterSkill_Action_Obj) keep("MonsterSkill_Action", MosnterSkill_Action_Obj);
    if (!MosnterSkill_Projectile_Obj) keep("MonsterSkill_Projectile", MosnterSkill_Projectile_Obj);
    if (!MonsterSkill_Sunken_Obj) keep("MonsterSkill_Sunken", MonsterSkill_Sunken_Obj);
}

void MonsterSkillManager::SetTemplate(MonsterAttackType type, engine::ObjectTemplate description) {
    switch (type) {
        case MonsterAttackType::Sunken: MonsterSkill_Sunken_Obj = std::move(description); break;
        case MonsterAttackType::Projectile: MosnterSkill_Projectile_Obj = std::move(description); break;
        default: MosnterSkill_Action_Obj = std::move(description); break;
    }
}

const engine::ObjectTemplate& MonsterSkillManager::TemplateFor(MonsterAttackType type) const {
    switch (type) {
        case MonsterAttackType::Sunken: return MonsterSkill_Sunken_Obj;
        case MonsterAttackType::Projectile: return MosnterSkill_Projectile_Obj;
        default: return MosnterSkill_Action_Obj;  // None and any stray value strike in melee
    }
}

void MonsterSkillManager::PlayMonsyerSkill(const MonsterData& monsterData, glm::vec2 startPos,
                                           const DamageData& damageData, StageGenerateDirections direction) {
    MonsterSkill_Base* skill = GetMonsterSkill(monsterData.ATKTypeEnum);
    if (!skill) return;
    skill->SetMonsterSkill(monsterData, startPos, damageData, direction);
    // A melee skill ends inside this call and is already back in its queue on return, so `skill`
    // must not be used afterwards.
    skill->PlayMonsterSkill();
}

MonsterSkill_Base* MonsterSkillManager::GetMonsterSkill(MonsterAttackType type) {
    std::deque<engine::Ref<MonsterSkill_Base>>& queue = m_monsterSkillPool[type];
    // The first pass discards references to destroyed objects until a living one turns up. If none
    // does, CreateSkill appends to this same queue and the second pass picks the new object up;
    // when creation fails the queue stays empty and the result is null.
    for (int attempt = 0; attempt < 2; ++attempt) {
        while (!queue.empty()) {
            MonsterSkill_Base* skill = queue.front().GetIfAlive();
            queue.pop_front();
            if (skill) return skill;
        }
        if (attempt == 0) CreateSkill(type);
    }
    return nullptr;
}

void MonsterSkillManager::CreateSkill(MonsterAttackType type) {
    const engine::ObjectTemplate& description = TemplateFor(type);
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!description || !templates) return;  // the failed load was logged by the loader
    auto* skill = templates->InstantiateAs<MonsterSkill_Base>(description, &Owner());
    if (!skill) return;
    ++m_madeCount;
    skill->Init();
    // PoolMonsterSkill chooses the queue by this field, so it must be set before the skill can
    // first end.
    skill->MyAttackType = type;
    m_monsterSkillPool[type].emplace_back(skill);
    skill->Owner().SetActive(false);
}

void MonsterSkillManager::PoolMonsterSkill(MonsterSkill_Base& skill) {
    std::deque<engine::Ref<MonsterSkill_Base>>& queue = m_monsterSkillPool[skill.MyAttackType];
    for (const engine::Ref<MonsterSkill_Base>& idle : queue)
        if (idle.Address() == &skill) return;  // an attack that ends twice is queued once
    queue.emplace_back(&skill);
}

// Uses find so that asking about an unused type adds no queue. The count may include destroyed
// objects, which are dropped only when GetMonsterSkill reaches them.
std::size_t MonsterSkillManager::IdleCount(MonsterAttackType type) const {
    auto found = m_monsterSkillPool.find(type);
    return found == m_monsterSkillPool.end() ? 0 : found->second.size();
}

}  // namespace Varnholt
