#pragma once
// The hook through which the game builds its first scene once the program's window is open.

#include <functional>

#include "app/launch_options.h"

namespace engine {
class Host;
}

namespace Varnholt {

using FirstSceneBuilder = std::function<void(engine::Host& host, const LaunchOptions& options)>;

/// Sets the builder that `varnholt` runs on its freshly opened host, before the first frame.
void SetFirstScene(FirstSceneBuilder builder);
/// The builder set, or an empty function: the program then runs an empty scene.
const FirstSceneBuilder& FirstScene();

}  // namespace Varnholt
