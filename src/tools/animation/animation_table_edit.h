#pragma once
// Edits of an animation table's lists that the editor's list panel makes: finding groups and animations
// by name and merging two animations into a new one.

#include <string_view>

#include "data/animation/animation_table_asset.h"

namespace Varnholt::Tool {

/// The first group of the key; null when there is none.
SpriteAniGroupData* FindGroup(AnimationTableAsset& table, std::string_view key);
/// The first animation of the id in the group; null when there is none.
SpriteAnimation* FindAnimation(SpriteAniGroupData& group, std::string_view id);

/// A new animation: the first one's state, the frames of the first then of the second, and their summed
/// length; not looping. Particles are not carried into the copies.
SpriteAnimation MergeAnimations(const SpriteAnimation& first, const SpriteAnimation& second, std::string id);

}  // namespace Varnholt::Tool
