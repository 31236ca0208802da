// UI transforms: a pivot-centred local matrix per object, composed down the tree.

#include "engine/ui/ui_transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Turns each object's Transform into a flat 3x3 matrix about its rectangle's pivot, and chains
// these matrices up to the canvas. Drawing positions come from applying the chain forwards,
// pointer positions from inverting it. Untouched objects yield an exact identity, which the later
// steps test for to skip their arithmetic.
glm::mat3 UILocalMatrix(GameObject& object) {
    const Transform& transform = object.GetTransform();
    const glm::vec3& position = transform.LocalPosition();
    const glm::vec3& euler = transform.LocalEulerAngles();
    const glm::vec3& scale = transform.LocalScale();
    // Position z and scale z are not tested because neither reaches the result. Testing first
    // spares untouched objects the component lookups.
    if (position.x == 0 && position.y == 0 && euler == glm::vec3(0.0f) && scale.x == 1 && scale.y == 1)
        return glm::mat3(1.0f);
    auto* rect = object.GetComponent<UIRect>();
    if (!rect || object.GetComponent<Canvas>()) return glm::mat3(1.0f);
    const Rect& r = rect->CanvasRect();
    // A rectangle at (100, 50) of size 200 by 40 with pivot (0.5, 0.5) turns about (200, 70).
    glm::vec3 pivot(r.Min() + rect->Pivot() * r.Size(), 0.0f);
    // The same order as the world's transform: rotation about Y, X, then Z, then scale.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pivot + glm::vec3(position.x, position.y, 0.0f));
    m = glm::rotate(m, glm::radians(euler.y), glm::vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(euler.x), glm::vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(euler.z), glm::vec3(0, 0, 1));
    m = glm::scale(m, glm::vec3(scale.x, scale.y, 1.0f));
    m = glm::translate(m, -pivot);
    // Layout points have z = 0, so the third column is never needed, and dropping the z row
    // projects without perspective. A half turn about Y leaves m[0].x at -1, the mirror image.
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f), glm::vec3(m[3].x, m[3].y, 1.0f));
}

glm::mat3 UIToCanvasMatrix(GameObject& object) {
    glm::mat3 matrix(1.0f);
    // Each parent multiplies from the left, so the object's own transform applies first. The walk
    // ends below the nearest canvas, or at the root if there is none.
    for (GameObject* at = &object; at && !at->GetComponent<Canvas>(); at = at->Parent())
        matrix = UILocalMatrix(*at) * matrix;
    return matrix;
}

std::optional<glm::vec2> UIPointToLocal(GameObject& object, glm::vec2 canvasPoint) {
    glm::mat3 matrix = UIToCanvasMatrix(object);
    if (IsIdentity(matrix)) return canvasPoint;
    float determinant = glm::determinant(matrix);
    // A zero scale anywhere in the chain gives determinant 0 and has no inverse. Small but usable
    // scales pass: 0.001 on both axes gives 1e-6.
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) return std::nullopt;
    return glm::vec2(glm::inverse(matrix) * glm::vec3(canvasPoint, 1.0f));
}

Rect TransformedBounds(const glm::mat3& matrix, const Rect& rect) {
    if (IsIdentity(matrix)) return rect;
    // After a turn any corner may be the extreme one, so all four are mapped.
    glm::vec2 corners[4] = {rect.Min(), {rect.Right(), rect.y}, {rect.Right(), rect.Top()}, {rect.x, rect.Top()}};
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (glm::vec2 corner : corners) {
        glm::vec2 p(matrix * glm::vec3(corner, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Exact comparison is enough, since products of exact identities stay exact.
bool IsIdentity(const glm::mat3& matrix) { return matrix == glm::mat3(1.0f); }

}  // namespace engine
