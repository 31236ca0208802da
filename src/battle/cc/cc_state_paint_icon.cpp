/*
 * Runs the frame loop of one crowd-control icon as a routine. A pass draws the Body sprite of the
 * current frame, steps the index and waits kFrameTime; the loop ends when the icon is hidden or
 * has no animation.
 */
#include "battle/cc/cc_state_paint_icon.h"

#include "battle/cc/cc_paint_manager.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(CCState_PaintIcon);

engine::SpriteRenderer* CCState_PaintIcon::Renderer() const {
    if (engine::SpriteRenderer* bound = m_cCSpriteIcon.GetIfAlive()) return bound;
    return GetComponent<engine::SpriteRenderer>();
}

void CCState_PaintIcon::PlayCCIconAni() {
    // The old routine is stopped first, or two loops would advance the same frame index.
    m_routine.Stop();
    m_routine = StartRoutine(PlayCCAnimation());
}

engine::Routine CCState_PaintIcon::PlayCCAnimation() {
    m_frame = 0;
    while (m_visible && m_spriteAnimation) {
        const auto& frames = m_spriteAnimation->ActionDatas;
        if (frames.empty()) co_return;
        // Wraps before drawing: with 3 frames the index runs 0, 1, 2 and then 3, which becomes 0
        // here. The check also covers a shorter animation set while the loop runs.
        if (static_cast<std::size_t>(m_frame) >= frames.size()) m_frame = 0;
        for (const AnimationFrameData& entry : frames[static_cast<std::size_t>(m_frame)].FrameDatas) {
            if (entry.PartID != AnimationPart::Body) continue;
            // A name the library lacks leaves the icon blank rather than showing the last frame's picture.
            if (engine::SpriteRenderer* renderer = Renderer(); renderer && CCPaintManager::isAlive())
                renderer->SetSprite(
                    CCPaintManager::Instance()->GetCCSprite(entry.SpriteName).value_or(engine::Sprite{}));
            // One sprite per frame is drawn, so the first Body entry wins.
            break;
        }
        ++m_frame;
        co_await engine::Seconds(kFrameTime);
    }
}

}  // namespace Varnholt
