// The steps both slot bars share.

#include "ui/growth/slots/slot_bar_parts.h"

#include <cmath>

namespace Varnholt::SlotBarParts {

void ShowMode(bool automatic, const std::vector<engine::Ref<engine::GameObject>>& autoContent,
              const std::vector<engine::Ref<engine::GameObject>>& manualContent) {
    for (const engine::Ref<engine::GameObject>& object : autoContent)
        if (engine::GameObject* found = object.GetIfAlive()) found->SetActive(automatic);
    for (const engine::Ref<engine::GameObject>& object : manualContent)
        if (engine::GameObject* found = object.GetIfAlive()) found->SetActive(!automatic);
}

void Spin(const engine::Ref<engine::UIRect>& indicator, double deltaTime, float degreesPerSecond) {
    engine::UIRect* rect = indicator.GetIfAlive();
    if (!rect) return;
    engine::Transform& transform = rect->Owner().GetTransform();
    glm::vec3 angles = transform.LocalEulerAngles();
    // Kept within a turn: the bar spins for days, and a float angle that only grew would lose the small
    // step of a frame and stall.
    angles.z = std::fmod(angles.z + static_cast<float>(deltaTime) * degreesPerSecond, 360.0f);
    transform.SetLocalEulerAngles(angles);
}

}  // namespace Varnholt::SlotBarParts
