#pragma once
// Access to the animation tables for code that plays animations without a figure (monster skills).

#include <memory>
#include <string_view>

#include "app/singletons/mono_singleton.h"
#include "data/animation/animation_table_asset.h"
#include "data/animation/attack_animation_table_asset.h"

namespace Varnholt {

class AnimationDataManager : public MonoSingleton<AnimationDataManager> {
public:
    const SpriteAnimation* GetAniData(std::string_view AniResourceKey, std::string_view aniid) const;

protected:
    void Init() override;

private:
    std::shared_ptr<AnimationTableAsset> m_aniTableAsset;
    std::shared_ptr<AttackAnimationTableAsset> m_attackAniTableAsset;
};

}  // namespace Varnholt
