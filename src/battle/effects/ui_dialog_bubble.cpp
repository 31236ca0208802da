/*
 * Shows a line of speech by making the background and label opaque again and then fading both to
 * zero over the same duration. The end of the label's fade hands the bubble to
 * DialogBubbleManager, while Update keeps it on its target in between. Both fades are owned by the
 * graphics' own game objects, and ResetVariance uses those owners to cancel them.
 */
#include "battle/effects/ui_dialog_bubble.h"

#include "battle/effects/dialog_bubble_manager.h"
#include "engine/core/game_object.h"
#include "engine/motion/tween_runner.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIDialogBubble);

namespace {

// The look must be alive when this is called, since its owner is read at once. Later steps check
// the reference again, because the graphic may be gone before the tween is.
template <class Look>
void FadeOut(engine::Ref<Look> look, float duration, std::function<void()> done) {
    engine::Tween tween = engine::Tweens()
                              .To<float>([look] { return look ? look->AnimatedColour().a : 0.0f; },
                                         [look](float a) {
                                             if (!look) return;
                                             glm::vec4 c = look->AnimatedColour();
                                             c.a = a;
                                             look->SetAnimatedColour(c);
                                         },
                                         0.0f, duration)
                              .SetOwner(look->Owner());
    // An empty function means nobody waits for the end, as with the background; the label's fade
    // alone returns the bubble.
    if (done) tween.OnComplete(std::move(done));
}

// Undoes the last fade: a reused graphic still has alpha 0, and fading from 0 to 0 would show
// nothing.
template <class Look>
void Opaque(Look& look) {
    glm::vec4 c = look.AnimatedColour();
    c.a = 1;
    look.SetAnimatedColour(c);
    look.Owner().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace

void UIDialogBubble::ShowDialogBubble(const std::string& text, float duration,
                                      engine::Ref<engine::GameObject> flowtransform) {
    if (engine::Image* background = m_dialogBG.GetIfAlive()) {
        background->Owner().SetActive(true);
        Opaque(*background);
        FadeOut(m_dialogBG, duration, {});
    }
    if (engine::Label* label = m_dialogText.GetIfAlive()) {
        label->SetText(text);
        Opaque(*label);
        engine::Ref<UIDialogBubble> self = *this;
        FadeOut(m_dialogText, duration, [self] {
            if (self && DialogBubbleManager::isAlive()) DialogBubbleManager::Instance()->PoolDialogBubbleText(*self);
        });
    }
    // Fitted after SetText, so the sizes follow the new text and not the previous one.
    if (engine::ContentSizeFitter* fitter = m_dialogTextSizeFitter.GetIfAlive()) fitter->Fit();
    if (engine::ContentSizeFitter* fitter = m_dialogBGSizeFitter.GetIfAlive()) fitter->Fit();
    m_flowTarget = flowtransform;
}

// Once the target is gone the bubble stays at its last place and finishes fading there.
void UIDialogBubble::Update() {
    if (engine::GameObject* target = m_flowTarget.GetIfAlive())
        GetTransform().SetPosition(target->GetTransform().Position());
}

void UIDialogBubble::ResetVariance() {
    if (engine::Image* background = m_dialogBG.GetIfAlive()) {
        background->Owner().SetActive(false);
        engine::Tweens().Kill(background->Owner());
    }
    if (engine::Label* label = m_dialogText.GetIfAlive()) engine::Tweens().Kill(label->Owner());
}

}  // namespace Varnholt
