/*
 * Holds the animation, the visibility flag and the frame index that the icon's routine reads on
 * each pass. The owner sets the animation and activates the object before calling PlayCCIconAni.
 */
#pragma once
// One crowd-control icon: plays its type's icon animation, a frame every 0.1 s, while it is shown.

#include <boost/describe/class.hpp>

#include "data/animation/animation_records.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

class CCState_PaintIcon : public engine::Component {
public:
    static constexpr float kFrameTime = 0.1f;

    // The pointer is borrowed and must outlive its use here. A running routine picks up the new
    // animation on its next pass, without going back to frame 0.
    void SetAniData(const SpriteAnimation* spriteAnimation) { m_spriteAnimation = spriteAnimation; }
    /// (Re)starts the icon routine.
    void PlayCCIconAni();
    const SpriteAnimation* Animation() const { return m_spriteAnimation; }
    int FrameIndex() const { return m_frame; }
    engine::SpriteRenderer* Renderer() const;

    // The routine ends as soon as it finds this flag false, so showing the icon again needs a new
    // PlayCCIconAni.
    void OnEnable() override { m_visible = true; }
    void OnDisable() override { m_visible = false; }

private:
    engine::Routine PlayCCAnimation();

    const SpriteAnimation* m_spriteAnimation = nullptr;
    engine::RoutineHandle m_routine;
    engine::Ref<engine::SpriteRenderer> m_cCSpriteIcon;
    bool m_visible = false;
    // Stepped right after drawing, so between passes it names the next frame and may equal the
    // frame count.
    int m_frame = 0;

    BOOST_DESCRIBE_CLASS(CCState_PaintIcon, (), (), (), (m_cCSpriteIcon))
};

}  // namespace Varnholt
