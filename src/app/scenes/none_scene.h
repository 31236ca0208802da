#pragma once
// A scene with nothing of its own: it loads and enters what its template lists.

#include <boost/describe.hpp>

#include "app/scenes/i_scene.h"

namespace Varnholt {

class NoneScene : public IScene {
    BOOST_DESCRIBE_CLASS(NoneScene, (IScene), (), (), ())
};

}  // namespace Varnholt
