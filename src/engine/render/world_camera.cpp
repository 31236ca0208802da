// The component that places the world's camera on its object's world position.
#include "engine/render/world_camera.h"

#include "engine/core/transform.h"
#include "engine/render/world_draw_list.h"
#include "engine/templates/component_registry.h"

namespace engine {

// Makes an object's world position the centre of the world view. The transform is read anew on
// each call, so the conversions follow a moving object. Enabling enters the component in its
// application's WorldDrawList, and disabling takes it out.
VARNHOLT_COMPONENT(WorldCamera);

Camera WorldCamera::View() const {
    // The z coordinate is dropped; only x and y place the view.
    glm::vec3 p = GetTransform().Position();
    return Camera{{p.x, p.y}};
}

glm::vec2 WorldCamera::WorldToCanvas(const Viewport& viewport, glm::vec2 world) const {
    return View().WorldToCanvas(viewport, world);
}

glm::vec2 WorldCamera::CanvasToWorld(const Viewport& viewport, glm::vec2 canvas) const {
    return View().CanvasToWorld(viewport, canvas);
}

void WorldCamera::OnEnable() { WorldDrawList::Of(App()).AddCamera(*this); }

void WorldCamera::OnDisable() { WorldDrawList::Of(App()).RemoveCamera(*this); }

}  // namespace engine
