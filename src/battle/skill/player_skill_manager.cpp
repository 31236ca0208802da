/*
 * Lends out reusable skill objects from one queue per skill type. PlaySkill takes an idle object
 * or has one made, loads it with shooter, skill and damage, then starts it; the object stays out
 * of the queue until its EndSkill hands it back through PoolPlayerSkill. The queues hold
 * references, while the objects themselves are created under this manager's owner.
 */
#include "battle/skill/player_skill_manager.h"

#include "app/assets/asset_bundle_manager.h"
#include "base/log.h"
#include "battle/skill/battle_layers.h"
#include "battle/skill/player_skill_projectile.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_trigger.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {
namespace {

// The projectile's hit collider when no template gives one.
constexpr glm::vec2 kColliderSize{0.4f, 0.4f};
constexpr glm::vec2 kColliderOffset{0.0f, 0.4f};

}  // namespace

void PlayerSkillManager::Init() {
    BattleLayers::Name(App());
    if (auto found = AssetBundleManager::GetAsset<engine::ObjectTemplate>("ContentResources/InGameContent",
                                                                          "PlayerSkill_Projectile"))
        m_playerSkill_Projectile_Obj = *found;
}

void PlayerSkillManager::PlaySkill(CharacterControllerBase& characterControllerBase, const SkillData& skillData,
                                   const DamageData& damageData) {
    PlayerSkill_Base* skill = GetPlayerSkill(skillData.SkillTypeEnum);
    if (!skill) return;
    skill->SetPlayerSKill(characterControllerBase, skillData, damageData);
    skill->PlaySkill();
}

PlayerSkill_Base* PlayerSkillManager::GetPlayerSkill(SkillType type) {
    // The reference stays good while CreateSkill runs, since that adds to this same queue and a
    // map doesn't move its elements.
    auto& queue = m_monsterSkillPool[type];
    if (queue.empty()) CreateSkill(type);
    // Objects destroyed while they waited are dropped here.
    while (!queue.empty()) {
        PlayerSkill_Base* skill = queue.front().GetIfAlive();
        queue.pop_front();
        if (skill) return skill;
    }
    return nullptr;
}

void PlayerSkillManager::CreateSkill(SkillType type) {
    if (type != SkillType::DamageProjectile) return;
    PlayerSkill_Base* skill = nullptr;
    if (m_playerSkill_Projectile_Obj) {
        if (engine::TemplateLoader* loader = engine::TemplateLoader::Of(App()))
            skill = loader->InstantiateAs<PlayerSkill_Base>(m_playerSkill_Projectile_Obj, &Owner());
    } else {
        // Without a template the object gets a collider but no sprite parts, so it can hit yet
        // draws nothing.
        engine::GameObject& object = Owner().CreateChild("PlayerSkill_Projectile");
        auto& collider = object.AddComponent<engine::BoxTrigger>();
        collider.SetSize(kColliderSize);
        collider.SetOffset(kColliderOffset);
        auto& projectile = object.AddComponent<PlayerSkill_Projectile>();
        projectile.SetCollider(collider);
        skill = &projectile;
    }
    if (!skill) {
        base::Error("PlayerSkillManager: no projectile could be made");
        return;
    }
    skill->Init();
    // PoolPlayerSkill files an object under this type, so it must be set before the first flight
    // ends.
    skill->MyAttackType = type;
    m_monsterSkillPool[type].emplace_back(skill);
    skill->Owner().SetActive(false);
}

// Call once for each object taken out; the queue isn't checked for duplicates.
void PlayerSkillManager::PoolPlayerSkill(PlayerSkill_Base& playerSkill) {
    m_monsterSkillPool[playerSkill.MyAttackType].emplace_back(&playerSkill);
}

std::size_t PlayerSkillManager::IdleCount(SkillType type) const {
    auto found = m_monsterSkillPool.find(type);
    return found == m_monsterSkillPool.end() ? 0 : found->second.size();
}

}  // namespace Varnholt
