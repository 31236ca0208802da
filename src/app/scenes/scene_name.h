#pragma once
// The scenes of the game. A member's name is also the name of its package ("Scenes/Main") and of the
// template in it.

#include <boost/describe/enum.hpp>

namespace Varnholt {

enum class SceneName { None = 0, Main = 1, InGame = 2 };
BOOST_DESCRIBE_ENUM(SceneName, None, Main, InGame)

}  // namespace Varnholt
