#pragma once
// The cache of figure sprite libraries by package path, filled on first use and never emptied.
//
//   engine::Sprite body = AnimationSpriteManager::Instance()->GetSprite("Slime", 1, "Slime_1_Idle_00");

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/singletons/mono_singleton.h"
#include "battle/animation/animation_sprite_library_asset.h"

namespace Varnholt {

class AnimationSpriteManager : public MonoSingleton<AnimationSpriteManager> {
public:
    static constexpr std::string_view LibraryDefaultPath = "CharAnimationResources/{0}/{1}";
    static constexpr std::string_view LibraryWeaponPath = "CharAnimationResources/{0}";
    static constexpr std::string_view LibraryPlayerWeaponPath = "CharAnimationResources/Morvaine_Weapon";

    static std::string GetBundlePath(std::string_view AniResourceKey, int varia);
    static std::string GetWeaponBundlePath(std::string_view AniResourceKey);

    /// The library of the key and variation, loaded on a miss; null when it cannot be loaded (then
    /// nothing is cached and a later call tries again).
    std::shared_ptr<AnimationSpriteLibraryAsset> GetAnimationSpriteLibraryAsset(std::string_view AniResourceKey,
                                                                                int varia);
    engine::Sprite GetSprite(std::string_view AniResourceKey, int varia, std::string_view spriteName);
    /// The skill images of the key's library; empty when there is no library.
    SkillSpriteData GetSkillSpriteData(std::string_view AniResourceKey, int varia);
    /// A sword sprite from the swords' library.
    engine::Sprite GetWeaponSprite(std::string_view AniResourceKey, std::string_view spriteName);

    /// Puts a library in the cache under a path, as a load would (tools and tests).
    void Provide(std::string path, std::shared_ptr<AnimationSpriteLibraryAsset> library);

private:
    std::shared_ptr<AnimationSpriteLibraryAsset> CachedAnimationSpriteLibrary(const std::string& package,
                                                                              std::string_view assetName,
                                                                              int variation);

    std::map<std::string, std::shared_ptr<AnimationSpriteLibraryAsset>, std::less<>> m_aniSpriteLibrary_Dic;
};

}  // namespace Varnholt
