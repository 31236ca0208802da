/*
 * Prepares the main loop's screens and fills the equipment manager straight from the chart.
 * OwnEveryEquipment builds two lists in the server's record form, the owned pieces and one worn
 * piece for each kind, and hands over the owned list first. Without the chart it changes nothing,
 * so the tables must be loaded beforehand.
 */
#include "growth_dialogs.h"

#include <vector>

#include "data/charts/equip_local_chart.h"
#include "data/table_manager.h"
#include "farm_field.h"
#include "net/records/server_data.h"
#include "player/equipment/equip_data_manager.h"

namespace Varnholt::Bench {

bool LoadGrowthDialogs(FarmField& field, std::string& error) { return field.LoadDialogs(kGrowthDialogs, false, error); }

void OwnEveryEquipment() {
    const EquipLocalChart* chart = TableManager::Instance()->GetTableClass<EquipLocalChart>();
    if (!chart) return;
    std::vector<EquipDataInfo_ServerData> owned;
    std::vector<KnightEquipInfo_ServerData> worn;
    for (int kind = 0; kind < static_cast<int>(EquipTypeName::Max); ++kind) {
        const std::vector<const EquipData*>* rows = chart->GetEquipDataList(static_cast<EquipTypeName>(kind));
        // A kind without rows gets no slot, which keeps the front() call below valid.
        if (!rows || rows->empty()) continue;
        for (const EquipData* row : *rows) {
            EquipDataInfo_ServerData piece;
            piece.equip_id = row->EquipID;
            piece.equip_grade = row->EquipGrade;
            piece.equip_count = 1;
            piece.equip_level = 1;
            owned.push_back(piece);
        }
        KnightEquipInfo_ServerData slot;
        slot.equip_type = kind;
        slot.equip_id = rows->front()->EquipID;
        worn.push_back(slot);
    }
    EquipDataManager& equipment = *EquipDataManager::Instance();
    equipment.RefreshEquipInfo(owned);
    equipment.RefreshEquipIdList(worn);
}

}  // namespace Varnholt::Bench
