#pragma once
// Small steps the equipment widgets and the equipment dialog share: showing an optional part, texts
// from the string table filled with a value, and an item's icon.

#include <string>
#include <string_view>

#include "data/charts/chart_sprites.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt::EquipmentViewParts {

template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* found = part.GetIfAlive()) found->Owner().SetActive(shown);
}
inline void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* found = part.GetIfAlive()) found->SetActive(shown);
}

/// The text of a key in the current language; the key itself without the string table.
std::string Local(std::string_view key);
/// The localised pattern of `key` filled with one value ("Common_UI_Lv" with 12 gives "Lv.12").
std::string LocalFormat(std::string_view key, double value);
std::string LocalFormat(std::string_view key, std::string_view value);
/// Sets a label's text and colour when the label exists.
void SetText(const engine::Ref<engine::Label>& label, std::string_view text);
/// The pattern `key` with `value` in it, written again whenever the language changes.
void SetLocalFormat(const engine::Ref<engine::Label>& label, std::string key, std::string value);
/// Puts a chart sprite on an image; a missing one leaves the image as it is.
void SetSprite(const engine::Ref<engine::Image>& image, const ChartSpritePtr& sprite);

}  // namespace Varnholt::EquipmentViewParts
