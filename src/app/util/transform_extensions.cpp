/*
 * Applies the vector and rotation helpers to transforms, and walks the object tree to find, reset
 * or change objects. Distances and directions are measured between world positions, so the parents
 * of the two objects don't matter. Tree walks go through the owning game object, parents before
 * their children. The object pointers they return are non-owning and come from the tree itself.
 */
#include "app/util/transform_extensions.h"

#include "app/util/rotation_extensions.h"
#include "app/util/vector_extensions.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt {

float TransformExtensions::DistanceOnGround(const engine::Transform& transform, const engine::Transform& target) {
    return Vector3Extensions::DistanceOnGround(transform.Position(), target.Position());
}

float TransformExtensions::DistanceOnGround(const engine::Transform& transform, const glm::vec3& target) {
    return Vector3Extensions::DistanceOnGround(transform.Position(), target);
}

// Leaves out the square root, so compare the result with a squared range: an offset of (3, 9, 4)
// gives 25, to be tested against 5 * 5 for a range of 5.
float TransformExtensions::SqrDistanceOnGround(const engine::Transform& transform, const engine::Transform& target) {
    return Vector3Extensions::SqrDistanceOnGround(transform.Position(), target.Position());
}

float TransformExtensions::SqrDistanceOnGround(const engine::Transform& transform, const glm::vec3& target) {
    return Vector3Extensions::SqrDistanceOnGround(transform.Position(), target);
}

// Unlike the ground distances this one counts height too. The direction is passed on as given, so
// the caller must supply it at unit length.
float TransformExtensions::DistanceToLine(const engine::Transform& transform, const glm::vec3& linePoint,
                                          const glm::vec3& lineDirection) {
    return Vector3Extensions::DistanceToLine(transform.Position(), linePoint, lineDirection);
}

float TransformExtensions::SqrDistanceToLine(const engine::Transform& transform, const glm::vec3& linePoint,
                                             const glm::vec3& lineDirection) {
    return Vector3Extensions::SqrDistanceToLine(transform.Position(), linePoint, lineDirection);
}

glm::vec3 TransformExtensions::DirectionOnGround(const engine::Transform& transform, const engine::Transform& target) {
    return Vector3Extensions::DirectionOnGround(transform.Position(), target.Position());
}

glm::vec3 TransformExtensions::DirectionOnGround(const engine::Transform& transform, const glm::vec3& target) {
    return Vector3Extensions::DirectionOnGround(transform.Position(), target);
}

void TransformExtensions::DestroyChildren(engine::Transform& transform) {
    engine::GameObject& owner = transform.Owner();
    // Detaching is what ends this loop: destruction waits until the end of the frame, so a child
    // that was only destroyed would still be counted. As each child leaves, the next one moves to
    // index 0.
    while (owner.ChildCount() > 0) {
        engine::GameObject& child = owner.Child(0);
        child.SetParent(nullptr);
        child.Destroy();
    }
}

// Grandchildren are not searched. With containsWord an empty childName matches every child, since
// an empty string is found in any name.
std::vector<engine::GameObject*> TransformExtensions::FindChildAll(const engine::Transform& root,
                                                                   std::string_view childName, bool containsWord) {
    std::vector<engine::GameObject*> found;
    for (const auto& child : root.Owner().Children()) {
        const std::string& name = child->Name();
        if (containsWord ? name.find(childName) != std::string::npos : name == childName) found.push_back(child.get());
    }
    return found;
}

// The root's own name is never tested. Each call checks all direct children before it descends,
// but the descent finishes one child's subtree before starting the next. With children A and B, a
// match at A/x/Hit therefore wins over the shallower B/Hit.
engine::GameObject* TransformExtensions::FindChildRecursive(const engine::Transform& root, std::string_view childName,
                                                            bool containsWord) {
    const engine::GameObject& owner = root.Owner();
    if (containsWord) {
        for (const auto& child : owner.Children())
            if (child->Name().find(childName) != std::string::npos) return child.get();
    } else if (engine::GameObject* direct = owner.Find(childName)) {
        return direct;
    }
    for (const auto& child : owner.Children())
        if (engine::GameObject* hit = FindChildRecursive(child->GetTransform(), childName, containsWord)) return hit;
    return nullptr;
}

void TransformExtensions::ResetLocal(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalEulerAngles(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

// The scale is set locally, so an object under a scaled parent still appears scaled by that
// parent.
void TransformExtensions::ResetWorld(engine::Transform& transform) {
    transform.SetPosition(glm::vec3(0.0f));
    transform.SetEulerAngles(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

// Position and rotation match in world space, but the scale is copied as a local value; under
// parents of different scale the two objects can differ in visible size.
void TransformExtensions::CopyValue(engine::Transform& transform, const engine::Transform& from) {
    transform.SetPosition(from.Position());
    transform.SetEulerAngles(from.EulerAngles());
    transform.SetLocalScale(from.LocalScale());
}

// Rotations are compared as quaternions because different Euler angles can mean the same turn: yaw
// 350 and yaw 10 are 20 degrees apart, not 340. One tolerance serves three units, so 0.5 allows
// half a unit of position per axis, half a degree of rotation and 0.5 of scale per axis.
bool TransformExtensions::AlmostEqual(const engine::Transform& origin, const engine::Transform& target,
                                      float tolerance) {
    return Vector3Extensions::AlmostEqual(origin.Position(), target.Position(), tolerance) &&
           QuaternionExtensions::AlmostEqual(QuaternionExtensions::FromEulerAngles(origin.EulerAngles()),
                                             QuaternionExtensions::FromEulerAngles(target.EulerAngles()), tolerance) &&
           Vector3Extensions::AlmostEqual(origin.LocalScale(), target.LocalScale(), tolerance);
}

// Any component of the object will do as the starting point, because the lookup goes through its
// owner.
engine::UIRect* TransformExtensions::RectTransform(const engine::Component& component) {
    return component.Owner().GetComponent<engine::UIRect>();
}

void TransformExtensions::SetLayerInChildren(engine::Transform& transform, int layer) {
    SceneObjectExtensions::SetLayerInChildren(transform.Owner(), layer);
}

void TransformExtensions::SetLocalRotationToEulerAngles(engine::Transform& transform, const glm::vec3& angles) {
    transform.SetLocalEulerAngles(angles);
}

// Overwrites the layer of every descendant, including those that had been given a different one.
void SceneObjectExtensions::SetLayerInChildren(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerInChildren(*child, layer);
}

// Tests an object before its children and finishes one child's subtree before the next, so a deep
// match under an earlier child comes before a later sibling.
engine::GameObject* SceneObjectExtensions::FindChildObjectWithTag(engine::GameObject& object, std::string_view tag) {
    if (object.Tag() == tag) return &object;
    for (const auto& child : object.Children())
        if (engine::GameObject* hit = FindChildObjectWithTag(*child, tag)) return hit;
    return nullptr;
}

void Util::SetActiveObjects(std::span<engine::GameObject* const> objects, bool active) {
    for (engine::GameObject* object : objects)
        if (object) object->SetActive(active);
}

}  // namespace Varnholt
