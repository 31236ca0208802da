#pragma once
// What the scenario driver asks of the UI: find a visible object by the end of its name path,
// whether a point on it would reach it, and a listing of what is visible.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/rect.h"

namespace engine {

class Application;
class GameObject;

/// One visible UI object.
struct UIObjectInfo {
    std::string path;        ///< names from the root, separated by '/'
    Rect rect;               ///< in renderer canvas units
    std::string text;        ///< a label's shown text, or an input field's text; empty otherwise
    bool overflows = false;  ///< a label whose text does not fit
    bool hasText = false;
};

/// True when `path` ends in `suffix` at a name boundary ("Dialog/Close" ends in "Close").
bool PathEndsWith(std::string_view path, std::string_view suffix);

/// Shown: active in the tree, inside the canvas and every mask, and not fully transparent.
bool IsShown(const GameObject& object);
/// Shown, and not covered: the pointer at its visible centre reaches it, a child or a parent.
bool IsVisible(const GameObject& object);
/// The object's rectangle in renderer canvas units, clipped to its masks and the canvas.
std::optional<Rect> VisibleRect(const GameObject& object);

/// The topmost visible UI object whose path ends in `path`, or null.
GameObject* FindVisible(Application& app, std::string_view path);
/// Every visible UI object whose path ends in `path`, bottom first.
std::vector<GameObject*> FindAllVisible(Application& app, std::string_view path);

/// True when the pointer at `canvasPoint` would reach the object: the topmost raycast target there is
/// the object or lies inside it. Hidden or covered gives false.
bool Reaches(const GameObject& object, glm::vec2 canvasPoint);
/// A canvas point at which the pointer reaches the object (its centre, else another sample), if any.
std::optional<glm::vec2> ReachablePoint(const GameObject& object);

/// Every visible UI object in drawing order.
std::vector<UIObjectInfo> ListVisible(Application& app);
/// The paths of visible labels whose text overflows.
std::vector<std::string> OverflowingLabels(Application& app);
/// ListVisible as text, one object a line: path, rectangle, and text in quotes.
std::string DumpVisible(Application& app);

}  // namespace engine
