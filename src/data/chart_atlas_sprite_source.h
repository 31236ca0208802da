#pragma once
// The client's pictures for chart rows: a chart's atlas is read from its package through the package
// registry, with the further parts a large atlas is split into, and its sprites go to the rows as chart
// sprites that carry the engine sprite to draw.
//
//   const engine::Sprite* icon = ChartAtlasSpriteSource::EngineSprite(item->ItemSprite);

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/charts/chart_sprites.h"
#include "engine/render/sprite.h"

namespace engine {
class Application;
}

namespace Varnholt {

class ChartAtlasSpriteSource : public ChartSpriteSource {
public:
    /// Made as a service of the application, whose package registry it reads.
    explicit ChartAtlasSpriteSource(engine::Application& /*app*/) {}

    /// The application's source, made on first use; null when no asset store is installed or its content
    /// folder holds no packages at all (the charts alone, as on the server), since there are then no
    /// pictures to read.
    static ChartAtlasSpriteSource* Of(engine::Application& app);

    /// The atlas `atlas` of the package with its parts `<atlas>_2`, `<atlas>_3` ..., kept for later loads;
    /// null, with a warning naming both, when the package or the atlas does not load.
    std::shared_ptr<const ChartAtlas> LoadAtlas(std::string_view package, std::string_view atlas) override;

    /// The engine sprite of a chart sprite that such a source made; null for null or another kind.
    static const engine::Sprite* EngineSprite(const ChartSpritePtr& sprite);

private:
    std::map<std::string, std::shared_ptr<const ChartAtlas>, std::less<>> m_loaded;
};

}  // namespace Varnholt
