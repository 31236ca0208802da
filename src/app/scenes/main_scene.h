#pragma once
// The main scene: once its contents are in, it asks for the in-game scene, unloading the shown ones.

#include <boost/describe.hpp>

#include "app/scenes/i_scene.h"

namespace Varnholt {

class MainScene : public IScene {
protected:
    void OnLoadComplete() override;
    BOOST_DESCRIBE_CLASS(MainScene, (IScene), (), (), ())
};

}  // namespace Varnholt
