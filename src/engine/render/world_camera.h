#pragma once
// The component that places the world's camera: the view is centred on its object's world position.
// The newest shown one is in charge; with none the world draw list's own camera is used.

#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace engine {

class WorldCamera : public Component {
public:
    /// The camera as it stands now.
    Camera View() const;
    /// A world point in canvas units of `viewport`, and back (damage numbers, taps on the world).
    glm::vec2 WorldToCanvas(const Viewport& viewport, glm::vec2 world) const;
    glm::vec2 CanvasToWorld(const Viewport& viewport, glm::vec2 canvas) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
