#pragma once
// Everything a chart loader reads from outside: the chart texts by file name and, on the client, the
// sprite atlases. It holds references only, for the length of one load.

#include "data/charts/chart_sprites.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Varnholt {

using ChartTexts = std::map<std::string, std::string, std::less<>>;

class ChartSource {
public:
    explicit ChartSource(const ChartTexts& texts, ChartSpriteSource* sprites = nullptr)
        : m_texts(texts), m_sprites(sprites) {}

    /// The text of a chart file; a file that is missing or empty is a ChartError.
    const std::string& Text(std::string_view file) const;

    /// The atlas, or null when there is no sprite source (the server). A sprite source that lacks the
    /// atlas is a ChartError naming `file`, the chart that needs it.
    std::shared_ptr<const ChartAtlas> Atlas(std::string_view file, std::string_view package,
                                            std::string_view atlas) const;

private:
    const ChartTexts& m_texts;
    ChartSpriteSource* m_sprites;
};

/// The sprite of that name in the atlas; null without an atlas or when it has no such sprite.
ChartSpritePtr FindSprite(const std::shared_ptr<const ChartAtlas>& atlas, std::string_view name);

}  // namespace Varnholt
