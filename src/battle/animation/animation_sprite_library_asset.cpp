#include "battle/animation/animation_sprite_library_asset.h"

#include "engine/render/atlas.h"

namespace Varnholt {

AnimationSpriteLibraryAsset::AnimationSpriteLibraryAsset(std::string name,
                                                         std::vector<std::shared_ptr<const engine::Atlas>> atlases)
    : m_name(std::move(name)), m_atlases(std::move(atlases)) {}

engine::Sprite AnimationSpriteLibraryAsset::GetSprite(std::string_view spriteName) const {
    if (auto cached = m_cache.find(spriteName); cached != m_cache.end()) return cached->second;
    engine::Sprite found;
    for (const auto& atlas : m_atlases)
        if (const engine::Sprite* sprite = atlas ? atlas->Find(spriteName) : nullptr) {
            found = *sprite;
            break;
        }
    m_cache.emplace(std::string(spriteName), found);
    return found;
}

}  // namespace Varnholt
