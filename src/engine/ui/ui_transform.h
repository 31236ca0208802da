#pragma once
// How an object's Transform moves what the UI draws and hits. The UIRect places the rectangle (that is
// what layout sees); on top of it the Transform's local position (x, y, in layout units) shifts it, and
// its rotation and scale turn and size it about the rectangle's pivot, inherited by every child. The
// projection is the world's: a half turn about Y mirrors.

#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/rect.h"

namespace engine {

class GameObject;

/// The object's own transform as a matrix on layout points (its parent's space to where it is drawn);
/// the identity when its Transform is untouched or it has no UIRect, and for a canvas.
glm::mat3 UILocalMatrix(GameObject& object);
/// From the object's layout space to its canvas's, through every transform above and on it.
glm::mat3 UIToCanvasMatrix(GameObject& object);
/// A canvas layout point in the object's own layout space; nothing when a scale of 0 squashes it.
std::optional<glm::vec2> UIPointToLocal(GameObject& object, glm::vec2 canvasPoint);
/// The axis-aligned box that a rectangle covers through a matrix.
Rect TransformedBounds(const glm::mat3& matrix, const Rect& rect);
/// True when the matrix leaves every point where it is.
bool IsIdentity(const glm::mat3& matrix);

}  // namespace engine
