// The equipment screen's views: the worn-piece slots, the grid of the kind on show and the set rows,
// and how each follows the managers' messages.

#include <fmt/format.h>

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/templates/template_loader.h"
#include "player/equipment/equip_data_manager.h"
#include "ui/growth/equipment/equip_dialog.h"
#include "ui/growth/equipment/ui_equipment_element.h"
#include "ui/growth/equipment/ui_equipment_set_slot_element.h"
#include "ui/growth/equipment/ui_equipment_view_slot_element.h"

namespace Varnholt {

namespace {

// Fills the worn slots, the card grid and the set rows, and redraws single widgets as messages
// arrive. Grid cards form a pool: m_equipmentElement_List keeps the cards made so far in order,
// while m_equipmentElement_Dic indexes by piece ID only those filled for the kind on show.
// m_currentEquipSlotData leads from a chart row to the slot wearing it. Handlers look widgets up
// through these maps, so both must be updated whenever a card or slot takes another piece. Without
// a manager, pieces are drawn with no player record.
EquipDataManager* Manager() {
    return EquipDataManager::isAlive() ? EquipDataManager::Instance().GetIfAlive() : nullptr;
}

// Null means no manager or no record from it. PlaceEnhanceGuide takes a non-null result as owned,
// and the drawing calls receive null as it is.
const PlayerEquipInfo* Owned(const EquipData& row) {
    EquipDataManager* manager = Manager();
    return manager ? manager->GetPlayerEquipmentInfo(&row) : nullptr;
}

}  // namespace

// Null is an ordinary answer: the map covers only the kind on show, so callers must test the
// result before using it.
UIEquipmentViewSlotElement* EquipDialog::CardOf(int equipId) const {
    auto found = m_equipmentElement_Dic.find(equipId);
    return found == m_equipmentElement_Dic.end() ? nullptr : found->second.GetIfAlive();
}

UIEquipmentSetSlotElement* EquipDialog::SetRowOf(int setId) const {
    auto found = m_equipmentSetSlotElement_Dic.find(setId);
    return found == m_equipmentSetSlotElement_Dic.end() ? nullptr : found->second.GetIfAlive();
}

void EquipDialog::FillSlots() {
    EquipDataManager* manager = Manager();
    for (EquipShowSlot& slot : m_equipShowSlot_List) {
        const EquipData* row = manager ? manager->GetCurrentEquipData(slot.EquipSlot) : nullptr;
        UIEquipmentElement* element = slot.MyEquipElement.GetIfAlive();
        // An empty slot hides its widget and gets no map entry. ChangeEquipElement turns the
        // widget on again once a piece is put on.
        if (!row) {
            if (element) element->Owner().SetActive(false);
            continue;
        }
        if (element) {
            element->Owner().SetActive(true);
            element->SetEquipmentElement(row, Owned(*row));
        }
        slot.MyEquipData = row;
        // Stores the address of a vector element, so m_equipShowSlot_List must keep its size and
        // order from here on.
        m_currentEquipSlotData[row] = &slot;
    }
}

// Runs once, from OnLoad. If the chart, loader, root or template is missing, no row is made, and
// later set messages find nothing to refill.
void EquipDialog::MakeSetRows() {
    const EquipSetLocalChart* chart = m_equipmentSetLocalChart.get();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_equipmentSetRoot.GetIfAlive();
    if (!chart || !templates || !root || m_uIEquipmentSetSlotElement.Empty()) return;
    for (const EquipSetData* set : chart->GetEquipmentSetDataList()) {
        UIEquipmentSetSlotElement* row =
            templates->InstantiateAs<UIEquipmentSetSlotElement>(m_uIEquipmentSetSlotElement, root);
        if (!row) return;
        row->Init();
        row->SetEquipmentSetSlotElement(set);
        m_equipmentSetSlotElement_Dic.emplace(set->EquipSetID, row);
    }
}

UIEquipmentViewSlotElement* EquipDialog::CreateEquipmentElement() {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_equipmentRoot.GetIfAlive();
    if (!templates || !root || m_equipmentElement.Empty()) return nullptr;
    UIEquipmentViewSlotElement* card = templates->InstantiateAs<UIEquipmentViewSlotElement>(m_equipmentElement, root);
    if (!card) return nullptr;
    card->Init();
    // The card joins the list before it is named, so the size is already its one-based place: the
    // first card is GridCard_1, the seventh GridCard_7.
    m_equipmentElement_List.emplace_back(card);
    // Numbered by place, as the draw dialog's cards are, so that the guide and a played test can tell them apart.
    card->Owner().SetName(fmt::format("GridCard_{}", m_equipmentElement_List.size()));
    return card;
}

// Refills pooled cards from the front and makes new ones only when they run out. After 12 swords,
// 9 rings reuse cards 0 to 8 and hide 9 to 11; going back to swords shows all 12 without making
// any. With no row list the grid stays as it was.
void EquipDialog::SetEquipmentViewElements(EquipTypeName type) {
    const EquipLocalChart* chart = m_equipmentLocalChart.get();
    const std::vector<const EquipData*>* rows = chart ? chart->GetEquipDataList(type) : nullptr;
    if (!rows) return;
    // The cards are about to show other pieces, so old IDs left here would lead a later message to
    // the wrong card.
    m_equipmentElement_Dic.clear();
    EquipDataManager* manager = Manager();
    std::size_t shown = 0;
    for (const EquipData* row : *rows) {
        // When shown equals the list's size, the new card is appended at that very index, so list
        // position and row order stay in step.
        UIEquipmentViewSlotElement* card = shown < m_equipmentElement_List.size()
                                               ? m_equipmentElement_List[shown].GetIfAlive()
                                               : CreateEquipmentElement();
        // Without a card template the grid stays empty; the rows are still counted for the hiding below.
        if (!card) break;
        ++shown;
        card->SetEquipmentViewSlotElement(
            row, manager ? manager->GetPlayerEquipmentInfo(row->EquipTypeNameEnum, row->EquipID) : nullptr);
        // Set to true or false for each card, since a reused one may still carry the worn mark of
        // its previous piece.
        card->SetEquipViewSlotElement(manager && manager->GetCurrentEquip(row->EquipTypeNameEnum) == row->EquipID);
        card->Owner().SetActive(true);
        m_equipmentElement_Dic[row->EquipID] = card;
    }
    for (std::size_t i = shown; i < m_equipmentElement_List.size(); ++i)
        if (UIEquipmentViewSlotElement* card = m_equipmentElement_List[i].GetIfAlive()) card->Owner().SetActive(false);
}

void EquipDialog::PlaceEnhanceGuide() {
    // The first owned sword whose card is on show; with another kind on show, the next entry tries again.
    const EquipLocalChart* chart = m_equipmentLocalChart.get();
    const std::vector<const EquipData*>* swords = chart ? chart->GetEquipDataList(EquipTypeName::Sword) : nullptr;
    if (!swords) return;
    for (const EquipData* row : *swords) {
        // An owned sword counts only if its ID is in the card map, which is rebuilt for each kind
        // put on show.
        UIEquipmentViewSlotElement* card = row && Owned(*row) ? CardOf(row->EquipID) : nullptr;
        if (!card) continue;
        card->SetEquipEnhnaceGuideBtn();
        addCompleteEquipEnhanceGuide = true;
        return;
    }
}

// Moves the worn mark between grid cards, then refills the slot of the new piece's kind. An
// AfterEquipmentID the chart does not know ends the method after the marks.
void EquipDialog::ChangeEquipElement(const Event::ChangeEquipElementMsg& msg) {
    // Taking the mark off first matters when both IDs are the same: the card then ends up marked.
    if (UIEquipmentViewSlotElement* before = CardOf(msg.BeforeEquipmentID)) before->SetEquipViewSlotElement(false);
    if (UIEquipmentViewSlotElement* after = CardOf(msg.AfterEquipmentID)) after->SetEquipViewSlotElement(true);
    const EquipLocalChart* chart = m_equipmentLocalChart.get();
    const EquipData* row = chart ? chart->GetEquipData(msg.AfterEquipmentID) : nullptr;
    if (!row) return;
    auto slot = std::find_if(m_equipShowSlot_List.begin(), m_equipShowSlot_List.end(),
                             [row](const EquipShowSlot& s) { return s.EquipSlot == row->EquipTypeNameEnum; });
    if (slot == m_equipShowSlot_List.end()) return;
    // Drops the old row's entry; otherwise news about the piece taken off would be drawn over the
    // one now worn.
    if (slot->MyEquipData) m_currentEquipSlotData.erase(slot->MyEquipData);
    if (UIEquipmentElement* element = slot->MyEquipElement.GetIfAlive()) {
        element->Owner().SetActive(true);
        element->SetEquipmentElement(row, Owned(*row));
        element->PlayDierction_Equip();
    }
    slot->MyEquipData = row;
    m_currentEquipSlotData[row] = &*slot;
    if (engine::ParticleSystem* particle = slot->EquipParticle.GetIfAlive()) {
        // Clearing before Play restarts the effect from nothing when a second change comes while
        // the first is still running.
        particle->Stop(engine::StopBehaviour::StopEmittingAndClear);
        particle->Play();
    }
}

void EquipDialog::RefreshEquipmentInfoList(const Event::RefreshEquipmentInfoListMsg& msg) {
    refrashSetList.clear();
    EquipDataManager* manager = Manager();
    for (const EquipData* row : msg.datas) {
        if (!row) continue;
        const PlayerEquipInfo* info = Owned(*row);
        if (row->EquipTypeNameEnum == m_currentEquipmentType)
            if (UIEquipmentViewSlotElement* card = CardOf(row->EquipID)) card->SetEquipmentViewSlotElement(row, info);
        // The lookup compares row addresses, not IDs, so the message must carry the same chart
        // rows that FillSlots and ChangeEquipElement stored.
        if (auto slot = m_currentEquipSlotData.find(row); slot != m_currentEquipSlotData.end())
            if (UIEquipmentElement* element = slot->second->MyEquipElement.GetIfAlive())
                element->SetEquipmentElement(row, info);
        if (const std::vector<int>* sets = manager ? manager->GetContainEquipmentSetIDs(row->EquipID) : nullptr)
            refrashSetList.insert(refrashSetList.end(), sets->begin(), sets->end());
    }
    // Sets are refilled after the pieces are done. Two changed pieces of one set list its ID
    // twice, and the second refill merely repeats the first.
    for (int id : refrashSetList) RefillSet(id);
    refrashSetList.clear();
}

void EquipDialog::RefreshEquipmentSetInfoList(const Event::RefreshEquipmentSetInfoListMsg& msg) {
    for (int id : msg.ids) RefillSet(id);
}

// An ID without a chart entry or without a row is passed over, so messages may name sets that were
// not built.
void EquipDialog::RefillSet(int setId) {
    const EquipSetLocalChart* chart = m_equipmentSetLocalChart.get();
    const EquipSetData* set = chart ? chart->GetEquipmentSetData(setId) : nullptr;
    UIEquipmentSetSlotElement* row = SetRowOf(setId);
    if (set && row) row->SetEquipmentSetSlotElement(set);
}

}  // namespace Varnholt
