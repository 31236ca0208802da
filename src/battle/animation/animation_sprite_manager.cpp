/*
 * Loads sprite libraries from asset packages on first request and keeps them by package path. The
 * public getters build a path and go through CachedAnimationSpriteLibrary, which gathers the
 * atlases, builds the library and adds its projectile sprites. Provide puts a ready-made library
 * under a path, and later requests for that path then load nothing.
 */
#include "battle/animation/animation_sprite_manager.h"

#include <algorithm>
#include <cctype>

#include "app/assets/asset_bundle_loader.h"
#include "base/format_pattern.h"
#include "data/animation/animation_table_asset.h"
#include "data/table_manager.h"
#include "engine/assets/asset_package.h"

namespace Varnholt {

// The result is both the package to load and the cache key, so a library given to Provide must use
// this same path to be found.
std::string AnimationSpriteManager::GetBundlePath(std::string_view AniResourceKey, int varia) {
    return base::FormatPattern(LibraryDefaultPath, std::string(AniResourceKey), varia);
}

std::string AnimationSpriteManager::GetWeaponBundlePath(std::string_view AniResourceKey) {
    return base::FormatPattern(LibraryWeaponPath, std::string(AniResourceKey));
}

// Replaces any library already held under the path; holders of the old one keep it alive through
// their shared pointer.
void AnimationSpriteManager::Provide(std::string path, std::shared_ptr<AnimationSpriteLibraryAsset> library) {
    m_aniSpriteLibrary_Dic[std::move(path)] = std::move(library);
}

namespace {

/// A shooter's bullet and its impact, as pictures and as the animations of its group when it has them.
SkillSpriteData ReadSkillSprites(const AnimationSpriteLibraryAsset& library, std::string_view key) {
    SkillSpriteData data;
    // For key "Slime" and variation 2 the flight pictures start with "Slime_2_Bullet_". The
    // underscore after "Bullet" keeps the "BulletHit_" pictures out of that list.
    const std::string prefix = std::string(key) + "_" + std::to_string(library.Variation()) + "_";
    data.LoopImage = library.SpritesStartingWith(prefix + "Bullet_");
    data.HitImage = library.SpritesStartingWith(prefix + "BulletHit_");
    const auto table = TableManager::isAlive() ? TableManager::Instance()->Shared<AnimationTableAsset>() : nullptr;
    // The flags are set separately, so a figure may have an animated flight and a pictured impact,
    // or the reverse. Without the table both stay false and only the pictures are given.
    if (table && table->GetAniData(key, "Projectile")) {
        data.UseLoopAnimation = true;
        data.LoopAnimationName = "Projectile";
    }
    if (table && table->GetAniData(key, "ProjectileHit")) {
        data.UseHitAnimation = true;
        data.HitAnimationName = "ProjectileHit";
    }
    return data;
}

}  // namespace

std::shared_ptr<AnimationSpriteLibraryAsset> AnimationSpriteManager::CachedAnimationSpriteLibrary(
    const std::string& package, std::string_view assetName, int variation) {
    if (auto found = m_aniSpriteLibrary_Dic.find(package); found != m_aniSpriteLibrary_Dic.end()) return found->second;
    std::vector<std::shared_ptr<const engine::Atlas>> atlases;
    // The atlases are read straight after this call, so the callback has to have run by the time
    // Load returns.
    AssetBundleLoader::Instance()->Load<AtlasAsset>(package, assetName,
                                                    [&](const AtlasAsset& atlas) { atlases.push_back(atlas); });
    // A failure isn't cached, so the next request tries the package again.
    if (atlases.empty()) return nullptr;
    // A figure whose sprites did not fit one texture has its further atlases beside the first.
    std::string lower = package;
    // The unsigned char matters: tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (engine::AssetPackage* open = AssetBundleManager::LoadAssetBundle(lower)) {
        // The underscore keeps the first atlas from being added twice: for "Slime", "Slime_1"
        // matches but "Slime" itself doesn't.
        const std::string prefix = std::string(assetName) + "_";
        std::string error;
        for (const std::string& name : open->AtlasNames())
            if (name.starts_with(prefix))
                if (auto more = open->GetAtlas(name, error)) atlases.push_back(more);
    }
    auto library = std::make_shared<AnimationSpriteLibraryAsset>(std::string(assetName), variation, std::move(atlases));
    // ReadSkillSprites searches the library itself, so all atlases must be in place by now.
    // Variation 0, used for the swords, has no projectile sprites to read.
    if (variation != 0) library->SetSkillSpriteData(ReadSkillSprites(*library, assetName));
    m_aniSpriteLibrary_Dic.emplace(package, library);
    return library;
}

std::shared_ptr<AnimationSpriteLibraryAsset> AnimationSpriteManager::GetAnimationSpriteLibraryAsset(
    std::string_view AniResourceKey, int varia) {
    return CachedAnimationSpriteLibrary(GetBundlePath(AniResourceKey, varia), AniResourceKey, varia);
}

engine::Sprite AnimationSpriteManager::GetSprite(std::string_view AniResourceKey, int varia,
                                                 std::string_view spriteName) {
    auto library = GetAnimationSpriteLibraryAsset(AniResourceKey, varia);
    // A library that can't be loaded gives an empty sprite, the same answer as an unknown name.
    return library ? library->GetSprite(spriteName) : engine::Sprite{};
}

// Returns a copy, so the caller may keep or change it without touching the cached library.
SkillSpriteData AnimationSpriteManager::GetSkillSpriteData(std::string_view AniResourceKey, int varia) {
    auto library = GetAnimationSpriteLibraryAsset(AniResourceKey, varia);
    return library ? library->MySkillSpriteData() : SkillSpriteData{};
}

engine::Sprite AnimationSpriteManager::GetWeaponSprite(std::string_view AniResourceKey, std::string_view spriteName) {
    // Variation 0 makes the library take sword names literally.
    auto library = CachedAnimationSpriteLibrary(std::string(LibraryPlayerWeaponPath), AniResourceKey, 0);
    return library ? library->GetWeaponSprite(spriteName) : engine::Sprite{};
}

}  // namespace Varnholt
