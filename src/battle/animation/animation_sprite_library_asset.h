#pragma once
// The sprites of one figure variation (or of the swords): every sprite of the atlases of one package,
// found by name. A library may also name the images its figure's skills fire (a shooter's bullet).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {
class Atlas;
}

namespace Varnholt {

/// The sprite names of a figure's skill images; empty names mean none.
struct SkillSpriteData {
    std::string ProjectileAnimationID;
    std::string ProjectileHitAnimationID;
    std::string QuakeAnimationID;
};

class AnimationSpriteLibraryAsset {
public:
    AnimationSpriteLibraryAsset(std::string name, std::vector<std::shared_ptr<const engine::Atlas>> atlases);

    const std::string& Name() const { return m_name; }
    /// The sprite of that name; an empty sprite when the library has none.
    engine::Sprite GetSprite(std::string_view spriteName) const;
    /// The swords' library reads its sprites the same way.
    engine::Sprite GetWeaponSprite(std::string_view spriteName) const { return GetSprite(spriteName); }
    const SkillSpriteData& MySkillSpriteData() const { return m_skillSpriteData; }
    void SetSkillSpriteData(SkillSpriteData data) { m_skillSpriteData = std::move(data); }

private:
    std::string m_name;
    std::vector<std::shared_ptr<const engine::Atlas>> m_atlases;
    SkillSpriteData m_skillSpriteData;
    /// Looked-up sprites, misses included, so a frame costs one map search a part.
    mutable std::map<std::string, engine::Sprite, std::less<>> m_cache;
};

}  // namespace Varnholt
