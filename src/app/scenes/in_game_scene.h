#pragma once
// The in-game scene: the battle's scene, shown in front of the main scene once its contents are in.

#include <boost/describe.hpp>

#include "app/scenes/i_scene.h"

namespace Varnholt {

class InGameScene : public IScene {
protected:
    /// The battle starts: the heartbeat and the farming stage.
    void OnLoadComplete() override;

    BOOST_DESCRIBE_CLASS(InGameScene, (IScene), (), (), ())
};

}  // namespace Varnholt
