// The fade image shared by the screen and the dungeon fade.

#include "ui/global/global_fade_base.h"

#include "engine/motion/tween_runner.h"
#include "engine/ui/image.h"

namespace Varnholt {

void GlobalFadeBase::Fade(bool visible, float duration) {
    engine::Image* image = m_fade.GetIfAlive();
    if (!image) return;
    m_tween.Kill();  // unfinished: a reveal that stops here does not hide the image
    image->Owner().SetActive(true);
    engine::Ref<engine::Image> fade(image);
    auto setAlpha = [fade](float alpha) {
        if (engine::Image* target = fade.GetIfAlive()) {
            glm::vec4 colour = target->colour;
            colour.a = alpha;
            target->SetColour(colour);
        }
    };
    setAlpha(visible ? 1.0f : 0.0f);
    engine::TweenRunner& tweens = engine::TweenRunner::Of(App());
    if (visible) {
        m_tween = tweens.FromTo<float>(setAlpha, 1.0f, 0.0f, duration).SetOwner(image->Owner()).OnComplete([fade] {
            if (engine::Image* target = fade.GetIfAlive()) target->Owner().SetActive(false);
        });
    } else {
        m_tween = tweens.FromTo<float>(setAlpha, 0.0f, 1.0f, duration).SetOwner(image->Owner());
    }
}

}  // namespace Varnholt
