/*
 * Declares the singleton that keeps hidden bubbles in a queue and lends them to speaking figures.
 */
#pragma once
// The speech bubbles of speaking figures (the phantom boss), shown 0.1 s a character.

#include <deque>
#include <string>

#include "app/singletons/mono_singleton.h"
#include "battle/effects/ui_dialog_bubble.h"
#include "engine/templates/object_template.h"

namespace Varnholt {

class DialogBubbleManager : public MonoSingleton<DialogBubbleManager> {
public:
    static constexpr std::string_view kPackage = "ContentResources/InGameContent";
    static constexpr std::string_view kTemplate = "UIDialogBubble";

    // Must have finished loading before the first text is shown; until then there is no template
    // to make bubbles from.
    void InitDialogBubble();
    void InitDialogBubble(engine::ObjectTemplate description);
    void ShowDialogBubbleText(const std::string& text, engine::Ref<engine::GameObject> target);
    void PoolDialogBubbleText(UIDialogBubble& dialogbubble);

    float m_dialobBubbleDirectionDuration = 0.1f;

private:
    void CreateDialogBubbleText();

    // Holds idle bubbles only. An entry may die while it waits, so check it before use.
    std::deque<engine::Ref<UIDialogBubble>> m_dialogBubblePool;
    engine::ObjectTemplate m_dialogBubbleObj;
};

}  // namespace Varnholt
