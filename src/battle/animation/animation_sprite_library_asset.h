#pragma once
// The sprites of one figure variation (or of the swords): every sprite of the atlases of one package,
// found by name. Frames name a figure's sprites with the variation written as "{0}", so one animation
// serves every colour; the library fills in its own variation. The swords' library is read by full name.
// A library also carries the images its figure's skill fires (a shooter's bullet and its impact).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {
class Atlas;
}

namespace Varnholt {

/// The images of a figure's skill projectile: its flight and its impact, as pictures shown in turn or as
/// animations of the figure's group.
struct SkillSpriteData {
    std::vector<engine::Sprite> LoopImage;
    bool UseLoopAnimation = false;
    std::string LoopAnimationName;
    std::vector<engine::Sprite> HitImage;
    bool UseHitAnimation = false;
    std::string HitAnimationName;
    /// Kept with the data; nothing reads it.
    std::string EffectAniName;
};

class AnimationSpriteLibraryAsset {
public:
    /// `variation` 0 reads names as they stand (the swords' library).
    AnimationSpriteLibraryAsset(std::string name, int variation,
                                std::vector<std::shared_ptr<const engine::Atlas>> atlases);

    const std::string& Name() const { return m_name; }
    int Variation() const { return m_variation; }
    /// The sprite of a variation-neutral name ("Slime_{0}_Idle_00"); an empty sprite when there is none.
    engine::Sprite GetSprite(std::string_view spriteName) const;
    /// A sword by its full name.
    engine::Sprite GetWeaponSprite(std::string_view spriteName) const { return Find(spriteName); }
    /// Every sprite whose full name starts with the prefix, by name.
    std::vector<engine::Sprite> SpritesStartingWith(std::string_view prefix) const;

    const SkillSpriteData& MySkillSpriteData() const { return m_skillSpriteData; }
    void SetSkillSpriteData(SkillSpriteData data) { m_skillSpriteData = std::move(data); }

    /// The neutral name with the variation written in.
    static std::string WithVariation(std::string_view spriteName, int variation);

private:
    engine::Sprite Find(std::string_view fullName) const;

    std::string m_name;
    int m_variation = 0;
    std::vector<std::shared_ptr<const engine::Atlas>> m_atlases;
    SkillSpriteData m_skillSpriteData;
    /// Looked-up sprites by full name, misses included, so a frame costs one map search a part.
    mutable std::map<std::string, engine::Sprite, std::less<>> m_cache;
};

}  // namespace Varnholt
