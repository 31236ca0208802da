/*
 * Runs two tweens side by side on one label, one raising its height and one taking its alpha to
 * zero, with the same delay and duration. When the fade completes, the number is handed to
 * HPMPVarianceManager. Both tweens belong to the label's game object, so ResetVariance can stop
 * them together.
 */
#include "battle/effects/ui_hp_mp_variance_text.h"

#include "battle/effects/hpmp_variance_manager.h"
#include "engine/core/game_object.h"
#include "engine/motion/tween_runner.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIHpMpVarianceText);

namespace {

// A UIRect, where there is one, holds the position; otherwise the local transform does, with z set
// to 0. LabelHeight has to choose in the same way, or the rise would start from a height that this
// function does not write.
void SetLabelHeight(engine::GameObject& object, float y) {
    if (auto* rect = object.GetComponent<engine::UIRect>())
        rect->SetPosition({rect->Position().x, y});
    else
        object.GetTransform().SetLocalPosition({object.GetTransform().LocalPosition().x, y, 0.0f});
}

float LabelHeight(const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::UIRect>()) return rect->Position().y;
    return object.GetTransform().LocalPosition().y;
}

}  // namespace

// The rise ends at height upposvalue. With upposvalue 50, duration 1 and delay 0.2, a label on a
// child object goes from 0 to 50 between 0.2 and 1.2, and its alpha reaches 0 at the same moment.
// A label on this component's own object keeps its present height as the start.
void UIHpMpVarianceText::ShowVarianceText(const std::string& text, glm::vec4 color, float upposvalue, float duration,
                                          float delay) {
    engine::Label* label = m_varianceText.GetIfAlive();
    if (!label) return;
    label->SetText(text);
    label->SetColour(color);
    engine::GameObject& labelObject = label->Owner();
    // A reused number starts from the bottom again; otherwise it would no longer rise.
    if (&labelObject != &Owner()) SetLabelHeight(labelObject, 0.0f);

    engine::TweenRunner& tweens = engine::Tweens();
    engine::Ref<engine::Label> held = *label;
    tweens
        .To<float>([&labelObject] { return LabelHeight(labelObject); },
                   [&labelObject](float y) { SetLabelHeight(labelObject, y); }, upposvalue, duration)
        .SetDelay(delay)
        .SetOwner(labelObject);
    engine::Ref<UIHpMpVarianceText> self = *this;
    tweens
        .To<float>([held] { return held ? held->AnimatedColour().a : 0.0f; },
                   [held](float a) {
                       if (!held) return;
                       glm::vec4 c = held->AnimatedColour();
                       c.a = a;
                       held->SetColour(c);
                   },
                   0.0f, duration)
        .SetDelay(delay)
        .SetOwner(labelObject)
        .OnComplete([self] {
            // Checked at the end of the fade, since the number or the manager may be gone by then.
            if (self && HPMPVarianceManager::isAlive()) HPMPVarianceManager::Instance()->PoolVarianceText(*self);
        });
}

void UIHpMpVarianceText::ResetVariance() {
    if (engine::Label* label = m_varianceText.GetIfAlive()) engine::Tweens().Kill(label->Owner());
}

}  // namespace Varnholt
