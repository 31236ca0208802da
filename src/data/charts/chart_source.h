#pragma once
// Everything a chart loader reads from outside: the chart texts by file name and, on the client, the
// sprite atlases. It holds references only, for the length of one load.

#include "data/charts/chart_sprites.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Varnholt {

using ChartTexts = std::map<std::string, std::string, std::less<>>;

/// Where a load stands: the file being read and, while a loader works on one, the row (from 0).
struct ChartPlace {
    std::string file;
    std::optional<int> row;
};

class ChartSource {
public:
    /// Marks a row as the one being worked on for as long as it lives. An exception that passes through
    /// it leaves the mark in place, so that whoever catches the exception can name the row.
    class RowMark {
    public:
        RowMark(const ChartSource& source, std::string_view file, int row);
        ~RowMark();
        RowMark(const RowMark&) = delete;
        RowMark& operator=(const RowMark&) = delete;

    private:
        const ChartSource& m_source;
        int m_uncaught;
    };

    explicit ChartSource(const ChartTexts& texts, ChartSpriteSource* sprites = nullptr)
        : m_texts(texts), m_sprites(sprites) {}

    /// The text of a chart file, which becomes the file being read; a file that is missing or empty is
    /// a ChartError.
    const std::string& Text(std::string_view file) const;

    /// Makes `file` the one being read, with no row.
    void Reading(std::string_view file) const;
    /// Marks row `row` of `file` until the mark ends: `auto mark = source.AtRow(kFile, i);`.
    RowMark AtRow(std::string_view file, int row) const { return RowMark(*this, file, row); }
    /// The file and row the load was at last.
    const ChartPlace& Place() const { return m_place; }

    /// The atlas, or null when there is no sprite source (the server). A sprite source that lacks the
    /// atlas is a ChartError naming `file`, the chart that needs it.
    std::shared_ptr<const ChartAtlas> Atlas(std::string_view file, std::string_view package,
                                            std::string_view atlas) const;

private:
    const ChartTexts& m_texts;
    ChartSpriteSource* m_sprites;
    // Bookkeeping of a read, not part of what is read, so a const source still keeps it.
    mutable ChartPlace m_place;
};

/// The sprite of that name in the atlas; null without an atlas or when it has no such sprite.
ChartSpritePtr FindSprite(const std::shared_ptr<const ChartAtlas>& atlas, std::string_view name);

}  // namespace Varnholt
