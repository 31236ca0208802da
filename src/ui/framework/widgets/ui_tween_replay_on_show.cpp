/*
 * Replays its tweens from OnEnable through the click component's static Replay, so both treat the
 * list alike.
 */
#include "ui/framework/widgets/ui_tween_replay_on_show.h"

#include "engine/templates/component_registry.h"
#include "ui/framework/widgets/ui_tween_replay_on_click.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UITweenReplayOnShow);

void UITweenReplayOnShow::OnEnable() { UITweenReplayOnClick::Replay("UITweenReplayOnShow", Owner(), m_tweens); }

}  // namespace Varnholt
