#pragma once
// Keeps the crowd-control icon animations (resource key "Status Effects", one animation named after each
// type) and the pool of icon objects that every actor's painter draws from.

#include <deque>
#include <map>
#include <optional>
#include <string_view>

#include "app/singletons/mono_singleton.h"
#include "data/charts/chart_enums.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/templates/object_template.h"

namespace Varnholt {

class AnimationTableAsset;
class CCState_PaintIcon;
struct SpriteAnimation;

class CCPaintManager : public MonoSingleton<CCPaintManager> {
public:
    static constexpr std::string_view kResourceKey = "Status Effects";
    static constexpr int kVariation = 1;

    /// Takes the icon animations of the table; the first wake does it with the registry's table.
    void LoadAnimations(const AnimationTableAsset* table);
    const SpriteAnimation* GetCCSpriteAnimation(CCType type) const;
    /// An idle icon, made when none waits.
    CCState_PaintIcon* GetCCState_Painter();
    void PoolCCState_Painter(CCState_PaintIcon& icon);
    std::optional<engine::Sprite> GetCCSprite(std::string_view spriteName) const;

    std::size_t IdleCount() const { return m_cCState_PaintIconPool.size(); }

protected:
    void Init() override;

private:
    std::map<CCType, const SpriteAnimation*> m_ccAniData;
    std::deque<engine::Ref<CCState_PaintIcon>> m_cCState_PaintIconPool;
    engine::ObjectTemplate m_cCState_PaintIconObj;
};

}  // namespace Varnholt
