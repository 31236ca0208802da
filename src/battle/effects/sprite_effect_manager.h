#pragma once
// Plays frame animations once at a point of the world from a pool of effect objects that grows by five.

#include <deque>
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "app/singletons/mono_singleton.h"
#include "battle/effects/sprite_effect_pool_element.h"
#include "data/animation/animation_table_asset.h"
#include "engine/templates/object_template.h"

namespace Varnholt {

class SpriteEffectManager : public MonoSingleton<SpriteEffectManager> {
public:
    static constexpr std::string_view kPackage = "ContentResources/GlobalContent";
    static constexpr std::string_view kTemplate = "SpriteEffectPoolElement";

    void PlaySpriteEffect(std::string_view anikey, int varnum, std::string_view SpriteAnimationName,
                          glm::vec3 effectpos, StageGenerateDirections lookdirection);
    void PlaySpriteEffect(const SpriteAnimation& spriteAnimation,
                          std::shared_ptr<AnimationSpriteLibraryAsset> animationSpriteLibraryAsset, glm::vec3 effectpos,
                          StageGenerateDirections lookdirection);
    void AddSpriteEffectPool();
    void PoolSpriteEffect(SpriteEffectPoolElement& spriteEffectPoolElement);

    /// Sets the effect template and the table, as waking would (tests).
    void Provide(engine::ObjectTemplate description, std::shared_ptr<const AnimationTableAsset> table);
    std::size_t IdleCount() const { return spriteEffectPoolElements.size(); }

protected:
    void Init() override;

private:
    void LoadTemplate();

    engine::ObjectTemplate effectPoolElement;
    bool m_templateTried = false;
    std::shared_ptr<const AnimationTableAsset> m_animationTableAsset;
    std::deque<engine::Ref<SpriteEffectPoolElement>> spriteEffectPoolElements;
};

}  // namespace Varnholt
