#pragma once
// Small builders for the developer scenes' screens: theme pieces placed by a rect text, plain fills and
// literal labels. The scenes' texts are developer texts, shown as they stand.

#include <string_view>

#include <glm/vec4.hpp>

#include "engine/templates/template_loader.h"

namespace engine {
class Application;
class Button;
class GameObject;
class Image;
class InputField;
class Label;
}  // namespace engine

namespace Varnholt::Tool {

inline constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";

/// Loads the UI theme for the developer scenes and points label looks at it; false when it is missing.
bool UseTheme(engine::Application& app);

/// A theme piece ("BlueButton", "InputField", ...) under `parent` at `rect`; its labels show their text
/// literally. Null, logged, when the piece cannot be built.
engine::GameObject* Piece(engine::GameObject& parent, std::string_view piece, std::string_view name,
                          std::string_view rect, const engine::TemplateParams& params = {});
/// A button piece with a caption; null when it cannot be built.
engine::Button* MakeButton(engine::GameObject& parent, std::string_view piece, std::string_view name,
                           std::string_view rect, std::string_view caption);
engine::InputField* MakeInput(engine::GameObject& parent, std::string_view name, std::string_view rect,
                              std::string_view hint);
/// A plain or sliced theme sprite (none: a flat colour) at `rect`.
engine::Image& MakeImage(engine::GameObject& parent, std::string_view name, std::string_view rect,
                         std::string_view sprite, glm::vec4 colour = glm::vec4(1.0f));
/// Gives an object a plain or sliced theme sprite as its own background, so that its labels count as
/// shown on it.
engine::Image& AddBackdrop(engine::GameObject& object, std::string_view sprite, glm::vec4 colour = glm::vec4(1.0f));
/// A literal label in a theme style at `rect`.
engine::Label& MakeLabel(engine::GameObject& parent, std::string_view name, std::string_view rect,
                         std::string_view style, std::string_view text, float size = 0);
/// Places an object by the short rect form; logs a malformed one.
void Place(engine::GameObject& object, std::string_view rect);

}  // namespace Varnholt::Tool
