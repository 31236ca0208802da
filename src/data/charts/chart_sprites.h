#pragma once
// What the charts know of pictures: an opaque sprite that the client makes, and the atlases it comes from.
// The server passes no sprite source, and its rows simply carry no sprites.

#include <memory>
#include <string_view>

namespace Varnholt {

/// A picture of the client's; the charts only hold it for the rows that show it.
class ChartSprite {
public:
    virtual ~ChartSprite() = default;
};
using ChartSpritePtr = std::shared_ptr<const ChartSprite>;

class ChartAtlas {
public:
    virtual ~ChartAtlas() = default;
    /// The sprite of that name, or null when the atlas has none.
    virtual ChartSpritePtr FindSprite(std::string_view name) const = 0;
};

class ChartSpriteSource {
public:
    virtual ~ChartSpriteSource() = default;
    /// The atlas asset of a package, or null when it does not load.
    virtual std::shared_ptr<const ChartAtlas> LoadAtlas(std::string_view package, std::string_view atlas) = 0;
};

}  // namespace Varnholt
