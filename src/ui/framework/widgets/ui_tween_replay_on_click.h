#pragma once
// Replays a list of tween animations from their start each time the button on its object is clicked.

#include <boost/describe/class.hpp>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/motion/tween_animation.h"

namespace Varnholt {

class UITweenReplayOnClick : public engine::Component {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> m_tweens;

    void Awake() override;
    void OnClick();

    /// Rewinds and restarts each animation in list order; an empty entry is logged and skipped.
    /// Shared with the replay on showing.
    static void Replay(std::string_view component, const engine::GameObject& owner,
                       const std::vector<engine::Ref<engine::TweenAnimation>>& tweens);

    BOOST_DESCRIBE_CLASS(UITweenReplayOnClick, (), (m_tweens), (), ())
};

}  // namespace Varnholt
