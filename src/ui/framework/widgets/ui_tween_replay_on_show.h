#pragma once
// Replays a list of tween animations from their start each time its object shows.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/motion/tween_animation.h"

namespace Varnholt {

class UITweenReplayOnShow : public engine::Component {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> m_tweens;

    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(UITweenReplayOnShow, (), (m_tweens), (), ())
};

}  // namespace Varnholt
