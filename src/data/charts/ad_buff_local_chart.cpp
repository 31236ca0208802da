/*
 * Loads the ad-buff rows and gives each its two pictures from one shared atlas.
 */
#include "data/charts/ad_buff_local_chart.h"

#include "data/charts/typed_chart.h"

namespace Varnholt {

void AdBuffLocalChart::InitData(const ChartSource& source) {
    std::shared_ptr<const ChartAtlas> atlas = source.Atlas(kFile, "TableResources/Textures/AdBuff", "AdBuffAtlas");
    m_adBuffDataList = chart::ReadWrappedList(source, kFile, "DataList", &AdBuffDataList::DataList);
    for (std::size_t i = 0; i < m_adBuffDataList.DataList.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        AdBuffData& row = m_adBuffDataList.DataList[i];
        row.ResSprite = FindSprite(atlas, row.ResIcon);
        // The second picture's name is derived, not stored: an icon "gold" also looks up "gold_s".
        row.ResSprite_s = FindSprite(atlas, row.ResIcon + "_s");
    }
}

}  // namespace Varnholt
