#pragma once
// What the skill card and the ally card share: the count gauge (a bar sized by width against the copies the
// next enhancement needs, tinted once enough are held), the marks, and the parts that may be absent.

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt::CardParts {

template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* found = part.GetIfAlive()) found->Owner().SetActive(shown);
}
inline void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* found = part.GetIfAlive()) found->SetActive(shown);
}

/// The gauge's parts as a card's layout names them.
struct Gauge {
    const engine::Ref<engine::UIRect>& filled;
    const engine::Ref<engine::Image>& image;
    glm::vec4 complete;
    glm::vec4 incomplete;
    float maxWidth;
};

/// The bar of `held` against `needed`: hidden when nothing more is needed (0 or less), else shown at
/// held / needed of the full width, capped at full and tinted complete once reached.
void SetBar(const Gauge& gauge, int held, int needed);

/// The text of a key in the current language, filled with one value; the key without the string table.
std::string LocalFormat(std::string_view key, int value);
std::string Local(std::string_view key);
void SetText(const engine::Ref<engine::Label>& label, std::string_view text);
/// The pattern `key` with `value` in it, written again whenever the language changes.
void SetLocalFormat(const engine::Ref<engine::Label>& label, std::string key, std::string value);

}  // namespace Varnholt::CardParts
