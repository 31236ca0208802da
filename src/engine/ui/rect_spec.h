#pragma once
// The short form of an anchored rectangle that templates write in a `rect` attribute:
//   "fill [left bottom right top]"            stretched over the parent, with insets
//   "top-left 24 -80 200 32"                  one of nine points (top-left, top, top-right, left, centre,
//                                             right, bottom-left, bottom, bottom-right) as anchor and
//                                             pivot, then x y offset and width height
//   "top-stretch y height [left right]"       a strip along the top, middle or bottom edge
//   "left-stretch x width [bottom top]"       a strip along the left, centre or right edge

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class UIRect;

/// Sets the rectangle from the short form; false with `error` naming the fault when it is malformed.
bool ApplyRectSpec(UIRect& rect, std::string_view text, std::string& error);

/// The same on an object, adding its UIRect when it has none: the `rect` attribute's handler.
bool ApplyRectAttribute(GameObject& object, std::string_view text, std::string& error);

}  // namespace engine
