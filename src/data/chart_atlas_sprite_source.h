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
    /// Made as a service of the application, whose packages it reads.
    explicit ChartAtlasSpriteSource(engine::Application& app) : m_app(app) {}

    /// The application's source, made on first use; null when no asset store is installed.
    static ChartAtlasSpriteSource* Of(engine::Application& app);

    /// The atlas `atlas` of the package with its parts `<atlas>_2`, `<atlas>_3` ..., kept for later loads.
    /// A content folder without the package (one made for a test, or a build without pictures) gives an
    /// atlas with no sprites and one warning, so its rows show none, as the table assets are left out; a
    /// package that is there but whose atlas is missing or does not decode gives null, with a warning
    /// naming both, and so fails the chart.
    std::shared_ptr<const ChartAtlas> LoadAtlas(std::string_view package, std::string_view atlas) override;

    /// The engine sprite of a chart sprite that such a source made; null for null or another kind.
    static const engine::Sprite* EngineSprite(const ChartSpritePtr& sprite);

private:
    engine::Application& m_app;
    std::map<std::string, std::shared_ptr<const ChartAtlas>, std::less<>> m_loaded;
};

}  // namespace Varnholt
