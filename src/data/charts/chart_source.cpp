/*
 * Hands chart texts and atlases to the loaders and keeps track of the file and row being worked
 * on. Text and RowMark update that place as a load proceeds, and the handler in LoadCharts reads
 * it after a fault.
 */
#include "data/charts/chart_source.h"

#include "data/charts/chart_error.h"

#include <fmt/format.h>

#include <exception>

namespace Varnholt {

// The count is compared later, not tested for 0, so a mark made during another unwinding still
// clears its row. Marks do not nest: an inner one's end leaves no row.
ChartSource::RowMark::RowMark(const ChartSource& source, std::string_view file, int row)
    : m_source(source), m_uncaught(std::uncaught_exceptions()) {
    m_source.m_place.file = file;
    m_source.m_place.row = row;
}

ChartSource::RowMark::~RowMark() {
    // Unwinding past the mark keeps it, for the handler that reports the fault.
    if (std::uncaught_exceptions() == m_uncaught) m_source.m_place.row.reset();
}

void ChartSource::Reading(std::string_view file) const {
    m_place.file = file;
    m_place.row.reset();
}

const std::string& ChartSource::Text(std::string_view file) const {
    // Set before the lookup, so the place names even a missing file.
    Reading(file);
    auto found = m_texts.find(file);
    if (found == m_texts.end() || found->second.empty())
        throw ChartError(std::string(file), std::nullopt, "the chart is missing");
    return found->second;
}

std::shared_ptr<const ChartAtlas> ChartSource::Atlas(std::string_view file, std::string_view package,
                                                     std::string_view atlas) const {
    if (!m_sprites) return nullptr;
    std::shared_ptr<const ChartAtlas> loaded = m_sprites->LoadAtlas(package, atlas);
    if (!loaded)
        throw ChartError(std::string(file), std::nullopt,
                         fmt::format("the atlas {} of {} does not load", atlas, package));
    return loaded;
}

ChartSpritePtr FindSprite(const std::shared_ptr<const ChartAtlas>& atlas, std::string_view name) {
    return atlas ? atlas->FindSprite(name) : nullptr;
}

}  // namespace Varnholt
