// A busy sign that turns.

#include "ui/global/busy_spinner.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(BusySpinner);

void BusySpinner::Update() {
    engine::Transform& transform = Owner().GetTransform();
    glm::vec3 angles = transform.LocalEulerAngles();
    // The remainder keeps the angle within one turn and keeps its sign: at -300 a second, a 0.1 s
    // frame takes -350 to -380, which becomes -20.
    angles.z = static_cast<float>(std::fmod(angles.z + degreesPerSecond * App().GetTime().unscaledDeltaTime, 360.0));
    transform.SetLocalEulerAngles(angles);
}

}  // namespace Varnholt
