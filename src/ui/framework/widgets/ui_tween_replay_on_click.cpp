/*
 * Restarts a list of tweens when the button on the same object is clicked. Awake hooks the button,
 * and OnClick hands the component's own list to the static Replay, which takes the component name
 * and owner as arguments so that its warning names whichever component called it.
 */
#include "ui/framework/widgets/ui_tween_replay_on_click.h"

#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UITweenReplayOnClick);

void UITweenReplayOnClick::Awake() {
    // On an object without a button nothing is hooked, and no warning is logged.
    if (engine::Button* button = Owner().GetComponent<engine::Button>())
        button->onClick.Add(this, &UITweenReplayOnClick::OnClick);
}

void UITweenReplayOnClick::OnClick() { Replay("UITweenReplayOnClick", Owner(), m_tweens); }

void UITweenReplayOnClick::Replay(std::string_view component, const engine::GameObject& owner,
                                  const std::vector<engine::Ref<engine::TweenAnimation>>& tweens) {
    for (const engine::Ref<engine::TweenAnimation>& tween : tweens) {
        engine::TweenAnimation* animation = tween.GetIfAlive();
        if (!animation) {
            base::Warn("{} on {}: an entry of its tween list is empty; check the list", component, owner.Path());
            continue;
        }
        animation->Rewind();
        animation->Restart();
    }
}

}  // namespace Varnholt
