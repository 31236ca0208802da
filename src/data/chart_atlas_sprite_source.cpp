// The client's pictures for chart rows.

#include "data/chart_atlas_sprite_source.h"

#include <fmt/format.h>

#include <filesystem>
#include <vector>

#include "app/assets/asset_bundle_manager.h"
#include "base/log.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"

namespace Varnholt {
namespace {

// Carries an engine sprite through the chart code, which sees only ChartSprite; EngineSprite takes
// it out again. It holds the sprite by value.
class AtlasSprite : public ChartSprite {
public:
    explicit AtlasSprite(engine::Sprite sprite) : m_sprite(std::move(sprite)) {}
    const engine::Sprite& Sprite() const { return m_sprite; }

private:
    engine::Sprite m_sprite;
};

/// One atlas as the charts see it, over all of its parts. Each sprite is wrapped once, so rows that name
/// the same picture share it.
class PartedAtlas : public ChartAtlas {
public:
    explicit PartedAtlas(std::vector<std::shared_ptr<const engine::Atlas>> parts) : m_parts(std::move(parts)) {}

    // Parts are searched in load order, so the first one wins if two hold the same name. A miss is
    // not remembered and searches all parts again next time.
    ChartSpritePtr FindSprite(std::string_view name) const override {
        if (auto cached = m_wrapped.find(name); cached != m_wrapped.end()) return cached->second;
        for (const auto& part : m_parts) {
            if (const engine::Sprite* sprite = part->Find(name)) {
                auto wrapped = std::make_shared<const AtlasSprite>(*sprite);
                m_wrapped.emplace(std::string(name), wrapped);
                return wrapped;
            }
        }
        return nullptr;
    }

private:
    // Shared ownership keeps the engine atlases alive as long as this object.
    std::vector<std::shared_ptr<const engine::Atlas>> m_parts;
    // Mutable because the const FindSprite fills it. There is no lock, so concurrent lookups need
    // one outside.
    mutable std::map<std::string, ChartSpritePtr, std::less<>> m_wrapped;
};

}  // namespace

ChartAtlasSpriteSource* ChartAtlasSpriteSource::Of(engine::Application& app) {
    // Tested first so that the source is not created in an application without a store.
    if (!app.FindService<engine::AssetStore>()) return nullptr;
    return &app.Service<ChartAtlasSpriteSource>();
}

std::shared_ptr<const ChartAtlas> ChartAtlasSpriteSource::LoadAtlas(std::string_view package, std::string_view atlas) {
    std::string key = fmt::format("{}/{}", engine::AssetStore::PackageKey(package), atlas);
    if (auto loaded = m_loaded.find(key); loaded != m_loaded.end()) return loaded->second;

    engine::AssetStore* store = m_app.FindService<engine::AssetStore>();
    if (!store) return nullptr;
    std::error_code ec;
    // With the error code overload a failed check does not throw; it returns false and is treated
    // as an absent package.
    if (!std::filesystem::exists(store->PackageFile(package), ec)) {
        base::Warn("the content has no package {}: rows that take pictures from its atlas {} show none", package,
                   atlas);
        auto none = std::make_shared<const PartedAtlas>(std::vector<std::shared_ptr<const engine::Atlas>>{});
        // Keeping the empty atlas is what limits the warning to one per atlas.
        m_loaded.emplace(std::move(key), none);
        return none;
    }
    engine::AssetPackage* open = AssetBundleManager::LoadAssetBundle(engine::AssetStore::PackageKey(package));
    if (!open) return nullptr;  // the registry has said why
    std::vector<std::shared_ptr<const engine::Atlas>> parts;
    std::string error;
    // Part 1 has the bare name and is read unconditionally, so its absence is an error. Later
    // parts end at the first gap: with Hero, Hero_2 and Hero_4, only the first two are read.
    for (int part = 1;; ++part) {
        std::string name = part == 1 ? std::string(atlas) : fmt::format("{}_{}", atlas, part);
        if (part > 1 && !open->Contains(name)) break;
        std::shared_ptr<const engine::Atlas> read = open->GetAtlas(name, error);
        if (!read) {
            base::Warn("the chart atlas {} of {}: {}", name, package, error);
            // One bad part discards the whole atlas, and nothing is stored, so a later call tries
            // again.
            return nullptr;
        }
        parts.push_back(std::move(read));
    }
    auto made = std::make_shared<const PartedAtlas>(std::move(parts));
    m_loaded.emplace(std::move(key), made);
    return made;
}

const engine::Sprite* ChartAtlasSpriteSource::EngineSprite(const ChartSpritePtr& sprite) {
    // A dynamic_cast of null gives null, so an empty pointer needs no test of its own. The
    // returned pointer lives only as long as the chart sprite.
    const auto* atlasSprite = dynamic_cast<const AtlasSprite*>(sprite.get());
    return atlasSprite ? &atlasSprite->Sprite() : nullptr;
}

}  // namespace Varnholt
