// The hero's growth dialog: the worn equipment cards of its header.

#include <algorithm>

#include "player/equipment/equip_data_manager.h"
#include "ui/growth/equipment/ui_equipment_element.h"
#include "ui/growth/stats/player_stat_dialog.h"

namespace Varnholt {

namespace {

EquipDataManager* Equipment() {
    return EquipDataManager::isAlive() ? EquipDataManager::Instance().GetIfAlive() : nullptr;
}

/// Shows the card with the piece, or hides it when nothing is worn there.
void ShowPiece(EquipShowSlot& slot, const EquipData* row) {
    UIEquipmentElement* card = slot.MyEquipElement.GetIfAlive();
    EquipDataManager* manager = Equipment();
    slot.MyEquipData = row;
    if (!card) return;
    card->Owner().SetActive(row != nullptr);
    if (row) card->SetEquipmentElement(row, manager ? manager->GetPlayerEquipmentInfo(row) : nullptr);
}

}  // namespace

// Run at load and on every entry: pieces may have been changed, enhanced or combined while the dialog
// was closed, and no message reached it then.
void PlayerStatDialog::FillEquipSlots() {
    EquipDataManager* manager = Equipment();
    for (EquipShowSlot& slot : m_equipShowSlot_List)
        ShowPiece(slot, manager ? manager->GetCurrentEquipData(slot.EquipSlot) : nullptr);
}

void PlayerStatDialog::ChangeEquipElement(const Event::ChangeEquipElementMsg& msg) {
    EquipDataManager* manager = Equipment();
    const EquipData* row = manager ? manager->GetEquipmentData(msg.AfterEquipmentID) : nullptr;
    if (!row) return;
    auto slot = std::find_if(m_equipShowSlot_List.begin(), m_equipShowSlot_List.end(),
                             [row](const EquipShowSlot& s) { return s.EquipSlot == row->EquipTypeNameEnum; });
    if (slot != m_equipShowSlot_List.end()) ShowPiece(*slot, row);
}

}  // namespace Varnholt
