#pragma once
// Small drawing steps that the growth rows share: a stat's or an item's picture on an image, and a
// stat's localised name bound to a label so that it follows the language.

#include "data/charts/chart_sprites.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt::StatRowLooks {

/// The stat row's picture, or null when the stat or its picture is missing.
const engine::Sprite* StatSprite(int statId);
/// Puts the picture on the image; a missing picture or image changes nothing.
void SetSprite(const engine::Ref<engine::Image>& image, const engine::Sprite* sprite);
void SetSprite(const engine::Ref<engine::Image>& image, const ChartSpritePtr& sprite);
void SetItemSprite(const engine::Ref<engine::Image>& image, int itemId);
void BindStatName(const engine::Ref<engine::Label>& label, int statId);

}  // namespace Varnholt::StatRowLooks
