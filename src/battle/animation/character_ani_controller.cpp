/*
 * Turns animation frame records into sprites, positions and particles on a battle figure. Init
 * indexes the parts and creates the selector, so the parts have to be set before it. Update steps
 * the selector, which calls back into SetAnimationActionData when a frame is due; the frame's code
 * then comes up through AniActionCallBack to the one connected function. Ordinary figures draw
 * from the library held here, heroes from the shared sprite manager.
 */
#include "battle/animation/character_ani_controller.h"

#include <algorithm>

#include "app/define.h"
#include "battle/actor/character_controller_base.h"
#include "battle/actor/weapon_particle_sorting_order.h"
#include "battle/animation/animation_sprite_manager.h"
#include "battle/effects/particle_manager.h"
#include "engine/templates/component_registry.h"
#include "player/equipment/equip_data_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(CharacterAniController);

namespace {

bool IsHero(const CharacterControllerBase& owner) {
    return owner.MyActorType() == ActorType::Knight || owner.MyActorType() == ActorType::PhantomKnight;
}

}  // namespace

void CharacterAniController::SetOwner(CharacterControllerBase& owner) { m_characterControllerBase = owner; }

// Builds a new selector, so calling it again drops the playing state. Parts that are already gone
// are skipped, and of two parts with the same PartID the later one is kept.
void CharacterAniController::Init(engine::Transform& charroottrans) {
    m_frameSeleter = std::make_unique<CharacterAniFrameSelector>();
    m_frameSeleter->Init(*this);
    // The lambda goes through AniActionCallBack, which reads m_aniAction at call time, so
    // ConnectAniActionState may come before or after Init.
    m_frameSeleter->m_aniAction = [this](AnimationAction action) { AniActionCallBack(action); };
    m_charTransform = charroottrans.Owner();
    for (const engine::Ref<SpriteAniPart>& held : m_charAniPart) {
        SpriteAniPart* part = held.GetIfAlive();
        if (!part) continue;
        m_charAniPart_Dic[part->PartID] = held;
        if (part->PartID == AnimationPart::Body)
            if (engine::SpriteRenderer* body = part->Renderer.GetIfAlive()) {
                m_bodyRenderer = *body;
                m_myMaterial = body->SharedMaterial();
            }
    }
}

// Needs the owner, whose key and variation name the library. Only the non-hero path of PartSprite
// reads the result; while it is null those figures get empty sprites.
void CharacterAniController::SetAnimationSpriteLibrary() {
    CharacterControllerBase* owner = m_characterControllerBase.GetIfAlive();
    if (!owner) return;
    m_animationSpriteLibraryAsset = AnimationSpriteManager::Instance()->GetAnimationSpriteLibraryAsset(
        owner->AniResourceKey(), owner->AniVariationNum());
}

void CharacterAniController::PlayAnimation(CharacterState aniplaytype, std::string_view aniId) {
    if (m_frameSeleter) m_frameSeleter->PlayStateAnimation(aniplaytype, aniId);
}

void CharacterAniController::AniActionCallBack(AnimationAction aniaction) {
    if (m_aniAction) m_aniAction(aniaction);
}

void CharacterAniController::ConnectAniActionState(std::function<void(AnimationAction)> action) {
    m_aniAction = std::move(action);
}

// Copies nothing unless both sides have been through Init. Only the selector's state is taken
// over; sprites and part transforms here change when the next frame is shown.
void CharacterAniController::CapyCharacterAniController(const CharacterAniController& other) {
    if (!other.m_frameSeleter || !m_frameSeleter) return;
    m_frameSeleter->CopyPlayState(*other.m_frameSeleter);
}

void CharacterAniController::Update() {
    if (m_frameSeleter) m_frameSeleter->PlayNextAniFrame();
}

void CharacterAniController::SetAnimationActionData(const AnimationActionData& actiondata) {
    // The root moves first because a world particle started by SetAniFrameData takes its part's
    // world position, which has to include this frame's step.
    MoveToCharRoot(actiondata);
    const std::optional<bool> showedWeapon = SetAniFrameData(actiondata);
    if (!showedWeapon) return;
    if (WeaponParticleSortingOrder* effect = m_weaponEffect.GetIfAlive()) effect->Owner().SetActive(*showedWeapon);
}

// The step is applied once per shown frame, not scaled by time. Its x counts as forward: with the
// root at x 3 and a step of 0.5, a figure looking right goes to 3.5, one looking left to 2.5.
// Without an owner the figure counts as looking right.
void CharacterAniController::MoveToCharRoot(const AnimationActionData& actiondata) {
    engine::GameObject* root = m_charTransform.GetIfAlive();
    if (!root) return;
    CharacterControllerBase* owner = m_characterControllerBase.GetIfAlive();
    const AniVector3& step = actiondata.CharWorldPosition;
    if (step.x == 0 && step.y == 0 && step.z == 0) return;
    const bool left = owner && owner->LookDirection() == StageGenerateDirections::Left;
    engine::Transform& transform = root->GetTransform();
    transform.SetPosition(transform.Position() + glm::vec3(left ? -step.x : step.x, step.y, step.z));
}

engine::Sprite CharacterAniController::PartSprite(const CharacterControllerBase& owner,
                                                  const AnimationFrameData& entry) const {
    if (!IsHero(owner)) {
        if (!m_animationSpriteLibraryAsset) return {};
        return m_animationSpriteLibraryAsset->GetSprite(entry.SpriteName);
    }
    AnimationSpriteManager& sprites = *AnimationSpriteManager::Instance();
    // The sword's name comes from the equipment, or from a fixed key for a phantom, and
    // entry.SpriteName is ignored. ShowWornWeapon relies on this when it passes an entry with only
    // PartID set.
    if (entry.PartID == AnimationPart::Weapon) {
        std::string weapon = owner.MyActorType() == ActorType::PhantomKnight
                                 ? std::string(Define::PhantomWeaponNameKey)
                                 : (EquipDataManager::isAlive() ? EquipDataManager::Instance()->CurrentEquipWeaponName()
                                                                : std::string());
        return sprites.GetWeaponSprite(Define::WeaponAniResourceKey, weapon);
    }
    return sprites.GetSprite(owner.AniResourceKey(), owner.AniVariationNum(), entry.SpriteName);
}

void CharacterAniController::ShowWornWeapon() {
    CharacterControllerBase* owner = m_characterControllerBase.GetIfAlive();
    if (!owner || !IsHero(*owner)) return;
    auto found = m_charAniPart_Dic.find(AnimationPart::Weapon);
    SpriteAniPart* part = found == m_charAniPart_Dic.end() ? nullptr : found->second.GetIfAlive();
    engine::SpriteRenderer* renderer = part ? part->Renderer.GetIfAlive() : nullptr;
    // A frame without the sword keeps showing none.
    if (!renderer || !renderer->GetSprite()) return;
    AnimationFrameData weapon;
    weapon.PartID = AnimationPart::Weapon;
    renderer->SetSprite(PartSprite(*owner, weapon));
}

std::optional<bool> CharacterAniController::SetAniFrameData(const AnimationActionData& actiondata) {
    // Parts the last frame set are blanked first, since a frame lists only what it shows. If the
    // last one set body and weapon and this one names only the body, the weapon disappears.
    for (const engine::Ref<SpriteAniPart>& held : m_changedAniPart_List)
        if (SpriteAniPart* part = held.GetIfAlive())
            if (engine::SpriteRenderer* renderer = part->Renderer.GetIfAlive()) renderer->SetSprite({});
    m_changedAniPart_List.clear();

    CharacterControllerBase* owner = m_characterControllerBase.GetIfAlive();
    if (!owner) return false;
    bool showedWeapon = false;
    for (const AnimationFrameData& entry : actiondata.FrameDatas) {
        auto found = m_charAniPart_Dic.find(entry.PartID);
        if (found == m_charAniPart_Dic.end()) continue;
        SpriteAniPart* part = found->second.GetIfAlive();
        // A part whose object is gone means the figure is being torn down: leave the rest of the frame,
        // the sword effect included, alone.
        if (!part) return std::nullopt;
        // The figure's offset lifts its parts together: entry order 3 with an offset of 20 gives
        // 23, so they keep their order among themselves. The sword effect gets the same number as
        // the sword.
        const int order = entry.OrderInLayer + owner->AddSortingRenderer();
        engine::SpriteRenderer* renderer = part->Renderer.GetIfAlive();
        if (renderer) renderer->SetSprite(PartSprite(*owner, entry));
        if (IsHero(*owner) && entry.PartID == AnimationPart::Weapon) {
            if (WeaponParticleSortingOrder* effect = m_weaponEffect.GetIfAlive()) effect->SetOrderInLayer(order);
            showedWeapon = true;
        }
        if (renderer) renderer->SetSortingOrder(order);
        engine::Transform& transform = part->GetTransform();
        transform.SetLocalPosition({entry.LocalPosition.x, entry.LocalPosition.y, entry.LocalPosition.z});
        transform.SetLocalEulerAngles({entry.LocalRotation.x, entry.LocalRotation.y, entry.LocalRotation.z});
        transform.SetLocalScale({entry.LocalScale.x, entry.LocalScale.y, entry.LocalScale.z});
        if (!entry.ParticleName.empty()) StartParticle(entry, *part);
        m_changedAniPart_List.push_back(found->second);
    }
    return showedWeapon;
}

// A world particle is detached and stays where the part was, turned by 180 degrees about y when
// the figure looks left; any other one hangs on the part at its origin and follows it. The part's
// transform has to be set before this call.
void CharacterAniController::StartParticle(const AnimationFrameData& entry, SpriteAniPart& part) {
    ParticlePoolElement* particle =
        ParticleManager::Instance()->GetParticle(entry.ParticleBundleTag, entry.ParticleName);
    if (!particle) return;
    CharacterControllerBase* owner = m_characterControllerBase.GetIfAlive();
    engine::GameObject& object = particle->Owner();
    if (entry.ParticleWorldView) {
        object.SetParent(nullptr, true);
        object.GetTransform().SetPosition(part.GetTransform().Position());
        const bool left = owner && owner->LookDirection() == StageGenerateDirections::Left;
        object.GetTransform().SetLocalEulerAngles({0.0f, left ? 180.0f : 0.0f, 0.0f});
    } else {
        object.SetParent(&part.Owner());
        object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    object.SetActive(true);
    particle->PlayParticle();
    // An element with no particle system went straight back to its pool.
    if (owner && object.ActiveSelf()) owner->AddPlayParticle(particle);
}

}  // namespace Varnholt
