/*
 * Finds sprites by name across a figure's atlases and remembers each answer. GetSprite fills in
 * the variation where the name asks for one, and all lookups end in Find, which searches the
 * atlases in order and caches by full name. The atlas list is fixed at construction, so cached
 * answers needn't be renewed.
 */
#include "battle/animation/animation_sprite_library_asset.h"

#include <algorithm>

#include "engine/render/atlas.h"

namespace Varnholt {

AnimationSpriteLibraryAsset::AnimationSpriteLibraryAsset(std::string name, int variation,
                                                         std::vector<std::shared_ptr<const engine::Atlas>> atlases)
    : m_name(std::move(name)), m_variation(variation), m_atlases(std::move(atlases)) {}

std::string AnimationSpriteLibraryAsset::WithVariation(std::string_view spriteName, int variation) {
    std::string out(spriteName);
    const std::string number = std::to_string(variation);
    // With variation 2, "Slime_{0}_Idle_00" becomes "Slime_2_Idle_00". The search resumes behind
    // the number just written.
    for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + number.size()))
        out.replace(at, 3, number);
    return out;
}

engine::Sprite AnimationSpriteLibraryAsset::GetSprite(std::string_view spriteName) const {
    if (m_variation == 0 || spriteName.find("{0}") == std::string_view::npos) return Find(spriteName);
    return Find(WithVariation(spriteName, m_variation));
}

engine::Sprite AnimationSpriteLibraryAsset::Find(std::string_view fullName) const {
    if (auto cached = m_cache.find(fullName); cached != m_cache.end()) return cached->second;
    engine::Sprite found;
    // The first atlas that has the name wins; null atlases are passed over.
    for (const auto& atlas : m_atlases)
        if (const engine::Sprite* sprite = atlas ? atlas->Find(fullName) : nullptr) {
            found = *sprite;
            break;
        }
    // A miss is stored as an empty sprite, so it isn't searched for again.
    m_cache.emplace(std::string(fullName), found);
    return found;
}

std::vector<engine::Sprite> AnimationSpriteLibraryAsset::SpritesStartingWith(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& atlas : m_atlases)
        if (atlas)
            for (const std::string& name : atlas->SpriteNames())
                if (name.starts_with(prefix)) names.push_back(name);
    // This is text order: "Bullet_10" sorts before "Bullet_2", so picture numbers need leading
    // zeros to play in turn.
    std::sort(names.begin(), names.end());
    std::vector<engine::Sprite> sprites;
    for (const std::string& name : names) sprites.push_back(Find(name));
    return sprites;
}

}  // namespace Varnholt
