/*
 * Holds the promotion rows once and gives two views of them, by id and in id order. InitData has
 * to run before either view has content.
 */
#pragma once
// The promotion chart: each promotion step's price and grade badge.

#include "data/charts/character_rows.h"
#include "data/charts/chart_source.h"

#include <map>
#include <vector>

namespace Varnholt {

class CharPromoLocalChart {
public:
    static constexpr const char* kFile = "CharPromo.json";

    CharPromoLocalChart() = default;
    // A copied map and list would still point into the source object's rows, so copying is ruled
    // out.
    CharPromoLocalChart(const CharPromoLocalChart&) = delete;
    CharPromoLocalChart& operator=(const CharPromoLocalChart&) = delete;

    void InitData(const ChartSource& source);

    /// The rows by CharPromoID.
    const std::vector<const CharPromoData*>& GetPromoDataList() const { return m_CharPromoData_List; }
    const CharPromoData* GetPromoData(int key) const;

private:
    // Owns what both members below point to; it must not be resized once they are filled.
    std::vector<CharPromoData> m_rows;
    std::vector<const CharPromoData*> m_CharPromoData_List;
    std::map<int, const CharPromoData*> m_CharPromoData_Dic;
};

}  // namespace Varnholt
