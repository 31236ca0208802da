/*
 * Finds a frame animation by name and plays it on an idle effect object. The named
 * PlaySpriteEffect looks up the sprite library and the animation, then passes both to the overload
 * that takes an element from the queue. An empty queue is refilled by AddSpriteEffectPool, which
 * loads the template on first need. Elements come back through PoolSpriteEffect when their
 * animation ends.
 */
#include "battle/effects/sprite_effect_manager.h"

#include "app/assets/asset_bundle_loader.h"
#include "battle/animation/animation_sprite_manager.h"
#include "data/table_manager.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

void SpriteEffectManager::Init() {
    // Without a TableManager at this point the table stays null, and effects played by name only
    // log a warning until Provide sets one.
    if (TableManager::isAlive()) m_animationTableAsset = TableManager::Instance()->Shared<AnimationTableAsset>();
}

void SpriteEffectManager::LoadTemplate() {
    // Loaded with the first effect rather than on waking, so a manager made early costs no package.
    if (effectPoolElement || m_templateTried) return;
    // Set before loading, so a load that brings no template is not repeated with each effect.
    m_templateTried = true;
    AssetBundleLoader::Instance()->Load<engine::ObjectTemplate>(
        kPackage, kTemplate, [this](const engine::ObjectTemplate& description) { effectPoolElement = description; });
}

void SpriteEffectManager::Provide(engine::ObjectTemplate description,
                                  std::shared_ptr<const AnimationTableAsset> table) {
    // With a template in place LoadTemplate returns at once and no package is loaded.
    effectPoolElement = std::move(description);
    m_animationTableAsset = std::move(table);
}

void SpriteEffectManager::PlaySpriteEffect(std::string_view anikey, int varnum, std::string_view SpriteAnimationName,
                                           glm::vec3 effectpos, StageGenerateDirections lookdirection) {
    auto library = AnimationSpriteManager::Instance()->GetAnimationSpriteLibraryAsset(anikey, varnum);
    // The result points into the table, and the element keeps that pointer while it plays, so the
    // table must outlive the effect.
    const SpriteAnimation* animation =
        m_animationTableAsset ? m_animationTableAsset->GetAniData(anikey, SpriteAnimationName) : nullptr;
    if (!animation) {
        base::Warn("No effect animation {} of {}", SpriteAnimationName, anikey);
        return;
    }
    PlaySpriteEffect(*animation, std::move(library), effectpos, lookdirection);
}

void SpriteEffectManager::PlaySpriteEffect(const SpriteAnimation& spriteAnimation,
                                           std::shared_ptr<AnimationSpriteLibraryAsset> animationSpriteLibraryAsset,
                                           glm::vec3 effectpos, StageGenerateDirections lookdirection) {
    while (!spriteEffectPoolElements.empty() && !spriteEffectPoolElements.front()) spriteEffectPoolElements.pop_front();
    if (spriteEffectPoolElements.empty()) AddSpriteEffectPool();
    // Still empty means there is no template or loader, or creation failed; the effect is then
    // left out without a warning.
    if (spriteEffectPoolElements.empty()) return;
    SpriteEffectPoolElement* effect = spriteEffectPoolElements.front().GetIfAlive();
    spriteEffectPoolElements.pop_front();
    if (effect)
        effect->PlaySpriteEffect(spriteAnimation, std::move(animationSpriteLibraryAsset), effectpos, lookdirection);
}

void SpriteEffectManager::AddSpriteEffectPool() {
    LoadTemplate();
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    if (!loader || !effectPoolElement) return;
    for (int i = 0; i < 5; ++i) {
        auto* effect = loader->InstantiateAs<SpriteEffectPoolElement>(effectPoolElement, &Owner());
        // Elements made before a failure stay in the pool.
        if (!effect) return;
        // Init builds the element's part lookup, without which its frames would find no parts to
        // draw on.
        effect->Init();
        effect->Owner().SetActive(false);
        spriteEffectPoolElements.emplace_back(*effect);
    }
}

void SpriteEffectManager::PoolSpriteEffect(SpriteEffectPoolElement& spriteEffectPoolElement) {
    spriteEffectPoolElement.Owner().SetActive(false);
    // A second return must not add a second entry, or two effects would play on one object.
    for (const auto& held : spriteEffectPoolElements)
        if (held.GetIfAlive() == &spriteEffectPoolElement) return;
    spriteEffectPoolElements.emplace_back(spriteEffectPoolElement);
}

}  // namespace Varnholt
