#pragma once
// Searches, resets and ground distances over the object tree, and the layer and tag helpers that go
// with them.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"

namespace engine {
class UIRect;
}

namespace Varnholt {

namespace TransformExtensions {

/// The component T of the child found by name or path, or null when there is no such child.
template <class T>
T* FindChildComponent(const engine::Transform& transform, std::string_view name) {
    engine::GameObject* child = transform.Owner().Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}

/// The components T of the object itself and then of each child's subtree in child order, depth
/// first, hidden objects included.
template <class T>
std::vector<T*> GetComponentsInAllChildren(const engine::Transform& transform) {
    std::vector<T*> found = transform.Owner().GetComponents<T>();
    for (const auto& child : transform.Owner().Children()) {
        std::vector<T*> below = GetComponentsInAllChildren<T>(child->GetTransform());
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

float DistanceOnGround(const engine::Transform& transform, const engine::Transform& target);
float DistanceOnGround(const engine::Transform& transform, const glm::vec3& target);
float SqrDistanceOnGround(const engine::Transform& transform, const engine::Transform& target);
float SqrDistanceOnGround(const engine::Transform& transform, const glm::vec3& target);
float DistanceToLine(const engine::Transform& transform, const glm::vec3& linePoint, const glm::vec3& lineDirection);
float SqrDistanceToLine(const engine::Transform& transform, const glm::vec3& linePoint, const glm::vec3& lineDirection);
glm::vec3 DirectionOnGround(const engine::Transform& transform, const engine::Transform& target);
glm::vec3 DirectionOnGround(const engine::Transform& transform, const glm::vec3& target);

/// Detaches every child and destroys it at the end of the frame.
void DestroyChildren(engine::Transform& transform);

/// The direct children whose name equals childName (or contains it, with containsWord), in child order.
std::vector<engine::GameObject*> FindChildAll(const engine::Transform& root, std::string_view childName,
                                              bool containsWord);
/// A direct child first (the first whose name contains the word, or the one found by name or path);
/// failing that, the first hit in each child's subtree in child order; null when nothing matches.
engine::GameObject* FindChildRecursive(const engine::Transform& root, std::string_view childName, bool containsWord);

/// Local position zero, no local rotation, local scale one.
void ResetLocal(engine::Transform& transform);
/// World position zero, no world rotation, local scale one.
void ResetWorld(engine::Transform& transform);
/// Copies world position, world rotation and local scale.
void CopyValue(engine::Transform& transform, const engine::Transform& from);
/// Positions and local scales within the tolerance, rotations within it in degrees.
bool AlmostEqual(const engine::Transform& origin, const engine::Transform& target, float tolerance);

/// The object's UI rectangle, or null when it has none.
engine::UIRect* RectTransform(const engine::Component& component);

void SetLayerInChildren(engine::Transform& transform, int layer);
void SetLocalRotationToEulerAngles(engine::Transform& transform, const glm::vec3& angles);

}  // namespace TransformExtensions

namespace SceneObjectExtensions {

/// Sets the layer of the object and of all its descendants.
void SetLayerInChildren(engine::GameObject& object, int layer);
/// The object itself when it bears the tag, else the first descendant that does, depth first.
engine::GameObject* FindChildObjectWithTag(engine::GameObject& object, std::string_view tag);

}  // namespace SceneObjectExtensions

namespace LayerMaskExtensions {

/// The mask includes the layer's bit; the layer counts modulo 32, as a shift of a 32-bit mask does.
inline bool Contains(std::uint32_t mask, int layer) {
    std::uint32_t bit = std::uint32_t{1} << (static_cast<unsigned>(layer) & 31u);
    return (mask | bit) == mask;
}

}  // namespace LayerMaskExtensions

namespace Util {

/// The object's component T, added first when it has none.
template <class T>
T& CheckAndAddOneComponent(engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

/// Shows or hides every object of the list; null entries are skipped.
void SetActiveObjects(std::span<engine::GameObject* const> objects, bool active);

}  // namespace Util

}  // namespace Varnholt
