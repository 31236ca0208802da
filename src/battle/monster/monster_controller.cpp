/*
 * Carries one monster body through its spawns: Init finds its parts and remembers their original
 * look, SetMonster gives it the stats, size and element of a spawn, and PlayMonster stands it up
 * and opens its hit colliders. From then on ChangeState governs it: EnterState does the work of
 * the new state, and the animation follows. Hit and Dead share one borrowed colour material, which
 * must go back, with the renderer on its original material again, before the body is reused.
 * ReleaseMonster gives back what was borrowed and passes the body to the monster manager.
 */
#include "battle/monster/monster_controller.h"

#include <cmath>

#include "base/log.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/animation/character_material_manager.h"
#include "battle/cc/cc_stater.h"
#include "battle/effects/particle_manager.h"
#include "battle/effects/particle_pool_element.h"
#include "battle/effects/ui_character_state.h"
#include "battle/monster/monster_hero_links.h"
#include "battle/monster/monster_manager.h"
#include "battle/skill/skill_hit_receiver.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"
#include "player/player_data_manager.h"
#include "player/rules/growth_math.h"

namespace Varnholt {

VARNHOLT_COMPONENT(MonsterController);

namespace {
// A link the template has set is kept. When nothing is found the link stays empty, and later users
// skip that part.
template <class T>
void FindBelow(engine::GameObject& root, engine::Ref<T>& link) {
    if (!link)
        if (T* found = root.GetComponentInChildren<T>(true)) link = engine::Ref<T>(found);
}
}  // namespace

double MonsterController::Now() const { return App().GetTime().time; }

// Null once the manager is gone, so callers bring their own fallback values.
MonsterManager* MonsterController::Manager() const {
    return MonsterManager::isAlive() ? MonsterManager::Instance().GetIfAlive() : nullptr;
}

engine::SpriteRenderer* MonsterController::Renderer() const { return m_monsterRenderer.GetIfAlive(); }

// Looked up on first need and then kept; while no hero exists the result is empty and the next
// call asks again.
engine::Ref<CharacterControllerBase> MonsterController::PlayerController() {
    if (!m_playerController) m_playerController = MonsterHeroLinks::Of(App()).PlayerController();
    return m_playerController;
}

// Runs before the first spawn. The original material and colours must be read here, before a hit
// or a death can put a borrowed material on the renderer.
void MonsterController::Init() {
    if (m_myActorType == ActorType::None) m_myActorType = ActorType::Monster;
    // The template may leave the links to the parts it holds; each is found below the monster then.
    engine::GameObject& root = Owner();
    FindBelow(root, m_charAnicontroller);
    FindBelow(root, m_uiCharacterState);
    FindBelow(root, m_skillHitReceiver);
    FindBelow(root, m_cCStater);
    FindBelow(root, m_rigidbody2D);
    FindBelow(root, boxCollider);
    if (CharacterAniController* animator = m_charAnicontroller.GetIfAlive()) {
        animator->SetOwner(*this);
        animator->Init(GetTransform());
        animator->ConnectAniActionState([this](AnimationAction action) { AniActionCallBack(action); });
        // The template's renderer wins over the animator's. This has to be settled before the
        // sprite root and the original colour are taken from it below.
        if (!m_monsterRenderer) m_monsterRenderer = animator->GetBodySpriteRenderer();
        m_originMaterial = animator->GetMaterial();
    }
    if (!m_characterSpriteRoot && m_monsterRenderer) m_characterSpriteRoot = &m_monsterRenderer->Owner();
    if (engine::SpriteRenderer* renderer = Renderer()) {
        m_originColor = renderer->Colour();
        // Reached when there is no animator or it has no material to give.
        if (!m_originMaterial) m_originMaterial = renderer->SharedMaterial();
    }
    if (m_shadowSprite) m_shadowColor = m_shadowSprite->Colour();
    if (UICharacterState* bar = m_uiCharacterState.GetIfAlive()) bar->Init();
}

// Refits the body for a new spawn and is followed by PlayMonster, which makes it visible and
// hittable. The data row is kept by address, so it must outlive the spawn.
void MonsterController::SetMonster(const MonsterData& data, double atk, double hp, const std::string& spawnid,
                                   float attackRange, int addsortinglayer, bool isboss, int localid) {
    m_myMonsterData = &data;
    m_monsterAttackRange = attackRange;
    m_myelement = data.ElementEnum;
    m_aniResourceKey = data.MonsterResource;
    m_aniVariationNum = data.MonsterResourceVariNum;
    m_spawnID = spawnid;

    // Both are percentages; 100 leaves the given HP and attack unchanged when there is no player
    // data.
    double enemyHp = 100, enemyAtk = 100;
    if (engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance()) {
        enemyHp = player->GetOutPutStatValue(StatType::EnemyHP);
        enemyAtk = player->GetOutPutStatValue(StatType::EnemyATK);
    }
    m_maxHP = hp * (enemyHp * kPercentFactor);
    m_currentHP = m_maxHP;
    m_myDamage = atk * (enemyAtk * kPercentFactor);
    m_monsterMoveSpeed = data.MoveSpeed;
    // Comes after m_maxHP is set, since that bounds the value, and also fills the bar for the new
    // spawn.
    SetHP(m_maxHP);

    m_addSortingRenderer = addsortinglayer;
    m_isBossMonster = isboss;
    m_localID = localid;

    // Ordinary monsters are set to 1 explicitly, because the same body may have served as a boss
    // before and would keep its scale.
    const float size = isboss ? data.BossSize : 1.0f;
    for (const engine::Ref<engine::GameObject>& part : m_sizecontrollList)
        if (engine::GameObject* object = part.GetIfAlive()) object->GetTransform().SetLocalScale({size, size, size});

    // Must precede WearElementAura, which overwrites the link; an old aura would otherwise play on
    // with nothing left to stop it.
    TakeOffElementAura();
    if (data.ElementEnum != ElementType::None) {
        if (m_shadowSprite) m_shadowSprite->Owner().SetActive(false);
        WearElementAura(data.ElementEnum);
    } else if (m_shadowSprite) {
        m_shadowSprite->Owner().SetActive(true);
    }
    if (m_shadowSprite) m_shadowSprite->SetColour(m_shadowColor);

    if (CharacterAniController* animator = m_charAnicontroller.GetIfAlive()) animator->SetAnimationSpriteLibrary();
    // The bar has been filled by SetHP but stays hidden at the start of a spawn.
    if (UICharacterState* bar = m_uiCharacterState.GetIfAlive()) bar->Owner().SetActive(false);
}

void MonsterController::WearElementAura(ElementType element) {
    engine::Ref<ParticleManager> particles = ParticleManager::Instance();
    ParticlePoolElement* aura = particles ? particles->GetBossElementParticle(element) : nullptr;
    if (!aura) return;  // the pool logged what it could not load
    engine::GameObject* anchor = m_shadowSprite ? &m_shadowSprite->Owner() : &Owner();
    aura->Owner().SetParent(anchor);
    engine::Transform& transform = aura->GetTransform();
    // Set after the parent, so these values are relative to the new anchor and replace whatever
    // pose the pooled aura had before.
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalEulerAngles({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    aura->Owner().SetActive(true);
    aura->PlayParticle();
    m_bossParticle = engine::Ref<ParticlePoolElement>(aura);
}

// Does nothing when no aura is worn, so SetMonster and ReleaseMonster call it without asking.
void MonsterController::TakeOffElementAura() {
    if (ParticlePoolElement* aura = m_bossParticle.GetIfAlive()) aura->StopParticle();
    m_bossParticle.Reset();
}

// Only the value and the bar change; entering Hit or Dead is left to the caller. A NaN is refused
// because it would pass through the clamp unchanged.
void MonsterController::SetHP(double hp) {
    if (std::isnan(hp)) {
        base::Error("monster {} was given an HP that is no number; it keeps {}", m_spawnID, m_currentHP);
        return;
    }
    // The inner maximum keeps the upper bound from falling below 0, as std::clamp is undefined
    // when its bounds are reversed.
    m_currentHP = std::clamp(hp, 0.0, std::max(m_maxHP, 0.0));
    if (UICharacterState* bar = m_uiCharacterState.GetIfAlive()) bar->SetHPBar(m_maxHP > 0 ? m_currentHP / m_maxHP : 0);
}

// Undoes what the last death may have left on the renderer, namely a faded alpha, another material
// or a tilt, before the body is shown again.
void MonsterController::PlayMonster() {
    if (engine::SpriteRenderer* renderer = Renderer()) {
        glm::vec4 colour = renderer->Colour();
        colour.a = 1;
        renderer->SetColour(colour);
        if (renderer->SharedMaterial() != m_originMaterial) renderer->SetSharedMaterial(m_originMaterial);
        renderer->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    // A body that was released as Dead changes state here, so its Idle animation starts anew. It
    // has to come before the measuring below, which reads the sprite being drawn.
    ChangeState(CharacterState::Idle);
    if (engine::SpriteRenderer* renderer = Renderer()) {
        // The frames already stand the body on the monster's feet, so the root stays where it is and
        // only the body box is fitted to the drawn sprite, from the feet up.
        const glm::vec2 size = renderer->DrawnSize();
        if (engine::BoxTrigger* box = boxCollider.GetIfAlive()) {
            // A sprite 2 wide and 3 high gets a box of that size with its centre at 1.5, so it
            // spans 0 to 3 above the feet.
            box->SetSize(size);
            box->SetOffset({0, size.y * 0.5f});
        }
    }
    EnableHitColliders(true);
}

void MonsterController::EnableHitColliders(bool enable) {
    if (SkillHitReceiver* receiver = m_skillHitReceiver.GetIfAlive()) receiver->EnableColliders(enable);
}

// A monster without a stater counts as free of every crowd control.
bool MonsterController::IsUnder(CCType type) const {
    CCStater* stater = m_cCStater.GetIfAlive();
    return stater && stater->IsAppliedCC(type);
}

double MonsterController::CCValueOf(CCType type) const {
    CCStater* stater = m_cCStater.GetIfAlive();
    return stater ? stater->GetCCValue(type) : 0.0;
}

// Being hit again while in Hit changes nothing, since the same state is ignored: the recovery time
// runs on from the first hit.
void MonsterController::ChangeState(CharacterState state) {
    if (state == m_characterState) return;
    // Going from Hit to Dead, the material is returned here and EnterState borrows one again, with
    // the hit's tint already reset.
    if (m_characterState == CharacterState::Hit) ReleaseHitDirection();
    m_aniControllerSpeed = 1;
    if (state == CharacterState::None) return;
    // Runs before the new state is stored, so whatever it calls still reads the old one; the death
    // events depend on this.
    EnterState(state);
    m_characterState = state;
    m_snaredPose = false;
    PlayAnimation(state);
}

void MonsterController::EnterState(CharacterState state) {
    const double now = Now();
    switch (state) {
        case CharacterState::Attack: {
            if (IsUnder(CCType::Slow))
                m_aniControllerSpeed = 1.0f - static_cast<float>(CCValueOf(CCType::Slow) * kPercentFactor);
            engine::Ref<CharacterControllerBase> hero = PlayerController();
            if (hero) {
                // A hero at x 2 and a monster at 5 give -3, so it turns left. At equal x it faces
                // right.
                const float toHero = hero->WorldPosition().x - WorldPosition().x;
                ChangeCharacterLookAtDirection(toHero < 0 ? StageGenerateDirections::Left
                                                          : StageGenerateDirections::Right);
            }
            break;
        }
        case CharacterState::Hit: {
            m_hitRecoveryStartTime = now;
            // Without a manager the recovery falls back to 0.4 seconds.
            m_hitRecoveryTime = Manager() ? Manager()->HitRecoveryTime : 0.4;
            RestartParticles(m_damageParticle);
            const glm::vec3 position = GetTransform().Position();
            m_hitOriginPos = {position.x, position.y};
            BorrowColorMaterial();
            break;
        }
        case CharacterState::Dead: {
            // The events run first, while the monster still reads as alive.
            if (MonsterManager* manager = Manager()) manager->DeadMonster(m_spawnID, m_isBossMonster);
            m_monsterDeadTime = now;
            // These lengths are copied at the moment of death, so a later change in the manager
            // does not affect a monster already dying.
            m_releaseWaitTime = Manager() ? Manager()->DeadTime : 0.5;
            m_deadDirectionTime = Manager() ? Manager()->DeadDirectionTime : 0.3;
            RestartParticles(m_deadParticle);
            // A dying body must take no more hits while it waits for its release.
            EnableHitColliders(false);
            BorrowColorMaterial();
            if (CCStater* stater = m_cCStater.GetIfAlive()) stater->ReleaseAllCC();
            ReleaseParticle();
            // An empty bar would stay on the ground while the body fades; the next spawn hides it anyway.
            if (UICharacterState* bar = m_uiCharacterState.GetIfAlive()) bar->Owner().SetActive(false);
            break;
        }
        default: break;
    }
}

void MonsterController::PlayAnimation(CharacterState state) {
    if (CharacterAniController* animator = m_charAnicontroller.GetIfAlive()) animator->PlayAnimation(state);
}

void MonsterController::RestartParticles(const std::vector<engine::Ref<engine::ParticleSystem>>& list) {
    for (const engine::Ref<engine::ParticleSystem>& held : list)
        if (engine::ParticleSystem* particles = held.GetIfAlive()) {
            // Stopped first, because the burst of an earlier hit may still be playing.
            particles->Stop();
            particles->Restart();
        }
}

// At most one material is held at a time: a second loan would overwrite the link and the first
// could never be returned. If none is to be had, the renderer keeps its own.
void MonsterController::BorrowColorMaterial() {
    if (m_charAniMaterial) return;
    m_charAniMaterial = CharacterMaterialManager::Instance()->GetColorMaterial();
    if (engine::SpriteRenderer* renderer = Renderer(); renderer && m_charAniMaterial)
        renderer->SetSharedMaterial(m_charAniMaterial);
}

// The values are put back to neutral because the next borrower may be another monster. The
// renderer is not touched, so the caller must set the original material itself or the body would
// go on drawing with one that is no longer its own.
void MonsterController::GiveBackColorMaterial() {
    if (!m_charAniMaterial) return;
    m_charAniMaterial->SetColour(engine::material::kColour, glm::vec4(1.0f));
    m_charAniMaterial->SetFloat("_GlowRange", 0);
    m_charAniMaterial->SetFloat("_GlowPower", 0);
    m_charAniMaterial->SetFloat(engine::material::kSliceRange, 0);
    // With the material manager gone there is no pool to return to, and the material is merely let
    // go.
    if (CharacterMaterialManager::isAlive())
        CharacterMaterialManager::Instance()->ColorMaterial_Pool(m_charAniMaterial);
    m_charAniMaterial.reset();
}

// The colour is restored as well, since without the shader the hit tint was put on the renderer
// itself.
void MonsterController::ReleaseHitDirection() {
    GiveBackColorMaterial();
    if (engine::SpriteRenderer* renderer = Renderer()) {
        renderer->SetSharedMaterial(m_originMaterial);
        renderer->SetColour(m_originColor);
    }
}

// With the shader the tint goes on the borrowed material, where white means none, and nothing
// happens while none is held. Otherwise the renderer is tinted, and its resting colour is the one
// Init saved.
void MonsterController::EnableHitEffect(bool enable, const glm::vec4& colour) {
    const bool useShader = Manager() ? Manager()->HitUseShader : true;
    if (useShader) {
        if (m_charAniMaterial)
            m_charAniMaterial->SetColour(engine::material::kColour, enable ? colour : glm::vec4(1.0f));
    } else if (engine::SpriteRenderer* renderer = Renderer()) {
        renderer->SetColour(enable ? colour : m_originColor);
    }
}

// Everything borrowed goes back before the manager gets the body, so it holds neither material nor
// aura while it waits. Without a manager it is just hidden.
void MonsterController::ReleaseMonster() {
    GiveBackColorMaterial();
    if (engine::SpriteRenderer* renderer = Renderer()) renderer->SetSharedMaterial(m_originMaterial);
    TakeOffElementAura();
    if (MonsterManager* manager = Manager()) {
        manager->ReleaseMonster(*this);
    } else {
        Owner().SetActive(false);
    }
}

// Writes the state directly instead of using ChangeState, so no death event is raised and no death
// animation or particle plays. The colliders must therefore be closed here by hand.
void MonsterController::ForceReleaseMonster() {
    m_monsterDeadTime = 0;
    m_releaseWaitTime = 0;  // released at the next frame step, whatever the clock reads
    m_characterState = CharacterState::Dead;
    EnableHitColliders(false);
}

}  // namespace Varnholt
