/*
 * Gives fighting figures their shared behaviour: facing, the particles their animation starts, the
 * weapon's effect and the links to their companion parts. FindCombatParts fills the references
 * that are still unset; the other methods reach those parts through GetIfAlive and skip one that
 * is gone. A particle enters the list in AddPlayParticle, which also subscribes to its stop event,
 * and leaves through EndParticle or, with all the others, through ReleaseParticle. List and
 * subscription must change together, or a stop event would reach an actor that no longer holds the
 * particle.
 */
#include "battle/actor/character_controller_base.h"

#include <algorithm>

#include "battle/actor/weapon_particle_sorting_order.h"
#include "battle/cc/cc_stater.h"
#include "battle/effects/particle_pool_element.h"
#include "battle/effects/ui_character_state.h"
#include "battle/skill/skill_hit_receiver.h"
#include "engine/core/transform.h"
#include "engine/templates/template_loader.h"
#include "player/equipment/equip_data_manager.h"

namespace Varnholt {

DamageData CharacterControllerBase::GetCharacterDamageData(const SkillData& /*skillData*/) {
    DamageData damage;
    damage.DamageValue = 0;
    damage.DamageType = static_cast<int>(DamageType::None);
    damage.DamageElement = ElementType::None;
    damage.CCApplyData = CCApplyData{};
    // Must follow the reset of CCApplyData, which would wipe the position again.
    damage.CCApplyData.AttackerPos = WorldPosition();
    return damage;
}

glm::vec3 CharacterControllerBase::WorldPosition() const { return GetTransform().Position(); }

void CharacterControllerBase::ChangeCharacterLookAtDirection(StageGenerateDirections direction) {
    m_lookDirection = direction;
    const float yaw = direction == StageGenerateDirections::Left ? 180.0f : 0.0f;
    engine::Transform& transform = GetTransform();
    // Read, changed and written back whole, so that the other two angles keep their values.
    glm::vec3 angles = transform.EulerAngles();
    angles.y = yaw;
    transform.SetEulerAngles(angles);
    if (CCStater* cc = m_cCStater.GetIfAlive()) cc->SetPainterRotation(yaw);
    if (UICharacterState* bar = m_uiCharacterState.GetIfAlive()) {
        // The bar turns back by the same half turn, so its text and fill never read mirrored.
        engine::Transform& barTransform = bar->GetTransform();
        glm::vec3 local = barTransform.LocalEulerAngles();
        // On a bar parented to the figure the two yaws add up: 180 + 180 is a full turn for Left,
        // 0 + 0 for Right.
        local.y = yaw;
        barTransform.SetLocalEulerAngles(local);
    }
}

void CharacterControllerBase::AddPlayParticle(ParticlePoolElement* particlePoolElement) {
    if (!particlePoolElement) return;
    auto same = [&](const engine::Ref<ParticlePoolElement>& held) { return held.GetIfAlive() == particlePoolElement; };
    // A particle already held is not added again, which would also subscribe EndParticle twice.
    if (std::any_of(m_aliveParticle.begin(), m_aliveParticle.end(), same)) return;
    particlePoolElement->SetSimulationSpeed(AniControllerSpeed());
    m_aliveParticle.emplace_back(*particlePoolElement);
    particlePoolElement->ParticleStop.Add(this, &CharacterControllerBase::EndParticle);
}

void CharacterControllerBase::EndParticle(ParticlePoolElement& particlePoolElement) {
    auto same = [&](const engine::Ref<ParticlePoolElement>& held) { return held.GetIfAlive() == &particlePoolElement; };
    auto found = std::find_if(m_aliveParticle.begin(), m_aliveParticle.end(), same);
    // A particle that is not in the list, such as one ReleaseParticle has already taken out, is
    // ignored.
    if (found == m_aliveParticle.end()) return;
    m_aliveParticle.erase(found);
    particlePoolElement.ParticleStop.Remove(this, &CharacterControllerBase::EndParticle);
}

void CharacterControllerBase::ReleaseParticle() {
    // Taken out first: stopping raises the stop event, which must not edit the list being walked.
    std::vector<engine::Ref<ParticlePoolElement>> alive = std::move(m_aliveParticle);
    // A moved-from vector is valid but its content is unspecified; this makes it certainly empty.
    m_aliveParticle.clear();
    for (const engine::Ref<ParticlePoolElement>& held : alive)
        if (ParticlePoolElement* particle = held.GetIfAlive()) {
            // Unsubscribed before it is stopped, so that this stop does not call EndParticle.
            particle->ParticleStop.Remove(this, &CharacterControllerBase::EndParticle);
            particle->StopParticle();
        }
}

void CharacterControllerBase::ChangeWeaponParticle(const EquipData& equipData) {
    CharacterAniController* player = m_charAnicontroller.GetIfAlive();
    if (!player) return;
    player->ShowWornWeapon();
    if (WeaponParticleSortingOrder* old = player->WeaponEffect().GetIfAlive()) old->Owner().Destroy();
    // The old effect goes before the new one is looked up, so each early return below leaves the
    // weapon without an effect rather than with the previous sword's.
    player->SetWeaponEffect(nullptr);

    std::shared_ptr<const engine::ObjectTemplate> effect =
        EquipDataManager::isAlive() ? EquipDataManager::Instance()->GetWeaponParticle(&equipData) : nullptr;
    if (!effect) return;
    auto part = player->CharAniPart_Dic().find(AnimationPart::Weapon);
    // A missing weapon entry and one whose part is gone both end as null here, and are caught
    // together with a missing renderer below.
    SpriteAniPart* weapon = part == player->CharAniPart_Dic().end() ? nullptr : part->second.GetIfAlive();
    engine::SpriteRenderer* renderer = weapon ? weapon->Renderer.GetIfAlive() : nullptr;
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    if (!renderer || !loader) return;
    engine::GameObject* made = loader->Instantiate(*effect, &renderer->Owner());
    if (!made) return;
    // The local reset drops any offset, turn or scale from the template, so the effect sits at its
    // parent's origin.
    made->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    made->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto& sorting = made->AddComponent<WeaponParticleSortingOrder>();
    // Collects the particle systems below the new object, so it has to run after Instantiate;
    // until then SetOrderInLayer has nothing to act on.
    sorting.Init(*renderer);
    player->SetWeaponEffect(sorting);
}

void CharacterControllerBase::FindCombatParts() {
    engine::GameObject& self = Owner();
    if (!m_charAnicontroller) m_charAnicontroller = FindPart<CharacterAniController>(self);
    if (!m_uiCharacterState) m_uiCharacterState = FindPart<UICharacterState>(self);
    if (!m_skillHitReceiver) m_skillHitReceiver = FindPart<SkillHitReceiver>(self);
    if (!m_cCStater) m_cCStater = FindPart<CCStater>(self);
    if (!m_varianceTransform) m_varianceTransform = &self;
    // These three calls also run for parts that the template had set, not just for those found
    // above.
    if (UICharacterState* bar = m_uiCharacterState.GetIfAlive()) bar->Init();
    if (SkillHitReceiver* receiver = m_skillHitReceiver.GetIfAlive()) receiver->SetCharacterController(this);
    if (CCStater* cc = m_cCStater.GetIfAlive()) cc->SetActor(this);
}

}  // namespace Varnholt
