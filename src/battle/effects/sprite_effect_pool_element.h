/*
 * Keeps what one playing effect needs from frame to frame: the sprite parts, the animation and its
 * library, the frame index, the end time and the handle of a frame routine. PlaySpriteEffect
 * receives the animation together with its library, place and facing, and EndSpriteEffect is the
 * matching way out.
 */
#pragma once
// A one-shot frame animation at a point of the world (an ally's skill flash), back in its pool when
// the animation is over.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/animation/animation_sprite_library_asset.h"
#include "battle/animation/sprite_ani_part.h"
#include "data/animation/animation_records.h"
#include "data/charts/chart_enums.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Varnholt {

class SpriteEffectPoolElement : public engine::Component {
public:
    void Init();
    void PlaySpriteEffect(const SpriteAnimation& spriteAnimation,
                          std::shared_ptr<AnimationSpriteLibraryAsset> animationSpriteLibraryAsset, glm::vec3 effectpos,
                          StageGenerateDirections lookdirection);
    void EndSpriteEffect();

    std::int32_t CurrentAnimationIdx = 0;
    double EndTime = 0;
    float AnimationFrameTime = 0.1f;

    std::vector<engine::Ref<SpriteAniPart>> m_charAniPart;
    std::int32_t m_addSortingRenderer = 0;

private:
    engine::Routine FrameRoutine();
    void SetAnimationData(const SpriteAnimation& anidata, std::size_t idx);

    // Holds at most one part for each AnimationPart key.
    std::map<AnimationPart, engine::Ref<SpriteAniPart>> m_charAniPart_Dic;
    std::list<engine::Ref<SpriteAniPart>> m_changedAniPart_List;
    // Owns nothing, unlike the shared library below: the animation it points to must outlive its
    // use here.
    const SpriteAnimation* m_currentSpriteAnimation = nullptr;
    std::shared_ptr<AnimationSpriteLibraryAsset> m_animationSpriteLibraryAsset;
    engine::RoutineHandle m_routine;

    // Only these three members are described for reflection; CurrentAnimationIdx and EndTime,
    // though public, are left out.
    BOOST_DESCRIBE_CLASS(SpriteEffectPoolElement, (), (m_charAniPart, m_addSortingRenderer, AnimationFrameTime), (), ())
};

}  // namespace Varnholt
