#pragma once
// Bridges named events of the engine's own keyframe clips to a figure (the well target's "ATK"), and
// plays a named clip once on a keyframe-driven figure.

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/motion/clip_player.h"

namespace Varnholt {

class CharacterControllerBase;

class AniCallBackRecv : public engine::Component {
public:
    void AniBack(const std::string& str);
    engine::Ref<CharacterControllerBase> m_controller;

    BOOST_DESCRIBE_CLASS(AniCallBackRecv, (), (m_controller), (), ())
};

class DirectionSpineController : public engine::Component {
public:
    /// Back to the first pose, then the named clip once.
    void PlayAnimation(std::string_view aniname);
    engine::Ref<engine::ClipPlayer> m_skeletonAnimation;

    BOOST_DESCRIBE_CLASS(DirectionSpineController, (), (m_skeletonAnimation), (), ())
};

}  // namespace Varnholt
