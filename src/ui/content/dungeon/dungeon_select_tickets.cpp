// The dungeon select screen's entry and its tickets: the start and sweep buttons with the tickets owned,
// the free Bounty start, and the sweep popup that chooses how many tickets to spend.

#include <string>

#include "app/messages/wallet_messages.h"
#include "base/format_pattern.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/dungeon_manager.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/local_string_manager.h"
#include "player/item_manager.h"
#include "ui/content/dungeon/dungeon_select_dialog.h"
#include "ui/global/global_content.h"

namespace Varnholt {
namespace {

// Draws the ticket row from the counts the dungeon records hold, and passes the player's choice on
// as a battle change or a sweep request. The chosen tab decides which dungeon the click handlers
// act on, and the sweep popup keeps one count that its buttons change and its play button sends.
// Nothing here deducts a ticket: a ticket message for the open tab redraws the row, and the sweep
// reward message closes the popup and shows the items.
std::string L(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

engine::Ref<DungeonDataManager> Records() { return DungeonDataManager::Instance(); }

/// The ticket kind of a dungeon; none for Bounty, which is free.
ItemSortTypeName TicketKind(DungeonType type) {
    switch (type) {
        case DungeonType::Phantom: return ItemSortTypeName::TicketPhantom;
        case DungeonType::Savage: return ItemSortTypeName::TicketSavage;
        case DungeonType::Well: return ItemSortTypeName::TicketWell;
        default: return ItemSortTypeName::None;
    }
}

// Null for a dungeon without a ticket kind, or while no item manager lives; SetIcon turns that
// into an empty picture.
const engine::Sprite* TicketSprite(DungeonType type) {
    const ItemSortTypeName kind = TicketKind(type);
    if (kind == ItemSortTypeName::None || !ItemManager::isAlive()) return nullptr;
    return ChartAtlasSpriteSource::EngineSprite(ItemManager::Instance()->GetItemSprite(kind));
}

void SetIcon(const engine::Ref<engine::Image>& image, const engine::Sprite* sprite) {
    // A null sprite still overwrites the image, so the ticket of the tab shown before does not
    // linger.
    if (engine::Image* live = image.GetIfAlive()) live->SetSprite(sprite ? *sprite : engine::Sprite{});
}

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* live = part.GetIfAlive()) live->SetActive(shown);
}

}  // namespace

// Start and sweep share one amount text, colour and icon, so both are filled from the same reading
// of the records. With 3 tickets owned and an entry cost of 1 both labels read "3 / 1" in white;
// with none owned they read "0 / 1" in m_lackAmountColor, both buttons stop reacting and both
// blocks show.
void DungeonSelectDialog::SetStartAndSweepBtn(DungeonType type) {
    engine::Ref<DungeonDataManager> records = Records();
    const int owned = records->GetCurrentDungeonTicketCount(type);
    const bool shortOfTickets = owned <= 0;
    const std::string amount = base::FormatPattern("{0} / {1}", owned, records->GetDungeonEnterTicketCount(type));
    const glm::vec4 colour = shortOfTickets ? m_lackAmountColor : glm::vec4(1.0f);
    for (const engine::Ref<engine::Label>& label :
         {m_startAndSweep_StartTicketAmount, m_startAndSweep_SweepTicketAmount})
        if (engine::Label* live = label.GetIfAlive()) {
            live->SetText(amount);
            live->SetColour(colour);
        }
    const engine::Sprite* ticket = TicketSprite(type);
    SetIcon(m_startAndSweep_StartTicketIcon, ticket);
    SetIcon(m_startAndSweep_SweepTicketIcon, ticket);
    if (engine::Button* start = m_startAndSweep_StartBtn.GetIfAlive()) start->SetInteractable(!shortOfTickets);
    if (engine::Button* sweep = m_startAndSweep_SweepBtn.GetIfAlive()) {
        // Two separate states: the records decide whether the sweep button appears at all, the
        // tickets only whether it reacts.
        sweep->Owner().SetActive(records->IsCanSweep(type));
        sweep->SetInteractable(!shortOfTickets);
    }
    Show(m_startAndSweep_StartBlock, shortOfTickets);
    Show(m_startAndSweep_SweepBlock, shortOfTickets);
}

bool DungeonSelectDialog::OnClick_EnterDungeon(DungeonType type) {
    engine::Ref<DungeonDataManager> records = Records();
    // Bounty skips the count, so its entry does not depend on tickets. For the others the whole
    // cost must be there: 1 owned against a cost of 2 returns false before the battle is asked,
    // and the start button then leaves the dialog open.
    if (type != DungeonType::Bounty &&
        records->GetCurrentDungeonTicketCount(type) < records->GetDungeonEnterTicketCount(type))
        return false;
    // The battle spends no ticket here either: the server accounts for it when the run ends.
    if (DungeonManager::isAlive()) DungeonManager::Instance()->ChangeDungeon(type, false);
    return true;
}

// Neither start touches the back-key stack: the close action the menu pushed stays behind.
void DungeonSelectDialog::OnClick_StartAndSweep_StartBtn() {
    if (OnClick_EnterDungeon(m_currentChangeTabBtnType)) Close();
}

void DungeonSelectDialog::OnClick_JustStart_Btn() {
    OnClick_EnterDungeon(m_currentChangeTabBtnType);
    Close();
}

void DungeonSelectDialog::OnClick_StartAndSweep_SweepBtn() {
    Show(m_sweepPoupGroup, true);
    SetSweepPoup(m_currentChangeTabBtnType);
}

void DungeonSelectDialog::SetSweepPoup(DungeonType type) {
    // The count outlives the popup, so each opening starts again from 1 instead of the number left
    // from the last tab or sweep.
    m_currentSweepTicketCount = 1;
    SetSweepTitle(type);
    SetIcon(m_sweepTicketIcon, TicketSprite(type));
    ShowSweepCount();
}

void DungeonSelectDialog::SetSweepTitle(DungeonType type) {
    std::string name;
    switch (type) {
        case DungeonType::Phantom: name = L("Dungeon_Phantom"); break;
        case DungeonType::Savage: name = L("Dungeon_Savage"); break;
        case DungeonType::Well: name = L("Dungeon_Well"); break;
        // Types without a sweep leave the name empty; the title is still written, with nothing in
        // the name's place.
        default: break;
    }
    if (engine::Label* title = m_sweepTitleText.GetIfAlive())
        title->SetText(base::FormatPattern(L("Dungeon_Common_SweepDungeon"), name));
}

void DungeonSelectDialog::ShowSweepCount() {
    if (engine::Label* count = m_useTicketCount.GetIfAlive())
        count->SetText(base::FormatPattern("{0}", m_currentSweepTicketCount));
}

void DungeonSelectDialog::OnClick_DeCreaseTicket() {
    // Also holds at 0, which the max button can set when no ticket is owned.
    if (m_currentSweepTicketCount <= 1) return;
    --m_currentSweepTicketCount;
    ShowSweepCount();
}

void DungeonSelectDialog::OnClick_InCreaseTicket() {
    // The owned count is read again on each click, so the ceiling follows the records while the
    // popup is open. With 3 owned the count goes 1, 2, 3 and then stays.
    if (m_currentSweepTicketCount >= Records()->GetCurrentDungeonTicketCount(m_currentChangeTabBtnType)) return;
    ++m_currentSweepTicketCount;
    ShowSweepCount();
}

void DungeonSelectDialog::OnClick_MinTicket() {
    m_currentSweepTicketCount = 1;
    ShowSweepCount();
}

void DungeonSelectDialog::OnClick_MaxTicket() {
    // Takes the owned count as it is, so with none owned the popup shows 0, which
    // OnClick_PlaySweep refuses to send.
    m_currentSweepTicketCount = Records()->GetCurrentDungeonTicketCount(m_currentChangeTabBtnType);
    ShowSweepCount();
}

void DungeonSelectDialog::OnClick_CancelSweep() { Show(m_sweepPoupGroup, false); }

// Sends the chosen count to the request of the open tab's dungeon; Bounty has none. The popup
// stays up after the request and is hidden in ShowDungeonSweepReward.
void DungeonSelectDialog::OnClick_PlaySweep() {
    if (m_currentSweepTicketCount <= 0) return;
    engine::Ref<DungeonDataManager> records = Records();
    switch (m_currentChangeTabBtnType) {
        case DungeonType::Phantom: records->API_Dungeon_Phantom_Battle_SweepRequest(m_currentSweepTicketCount); break;
        case DungeonType::Savage: records->API_Dungeon_Savage_Battle_SweepRequest(m_currentSweepTicketCount); break;
        case DungeonType::Well: records->API_Dungeon_Well_Battle_SweepRequest(m_currentSweepTicketCount); break;
        default: break;
    }
}

void DungeonSelectDialog::RefreshSavageTicket(const Event::RefreshSavageTicketMsg&) {
    // The tabs share one set of buttons and labels, so a message about another dungeon's tickets
    // must not draw its numbers over the open page.
    if (m_currentChangeTabBtnType == DungeonType::Savage) SetStartAndSweepBtn(DungeonType::Savage);
}

void DungeonSelectDialog::RefreshPhantomTicket(const Event::RefreshPhantomTicketMsg&) {
    if (m_currentChangeTabBtnType == DungeonType::Phantom) SetStartAndSweepBtn(DungeonType::Phantom);
}

void DungeonSelectDialog::RefreshWellTicket(const Event::RefreshWellTicketMsg&) {
    if (m_currentChangeTabBtnType == DungeonType::Well) SetStartAndSweepBtn(DungeonType::Well);
}

void DungeonSelectDialog::ShowDungeonSweepReward(const Event::ShowDungeonSweepRewardMsg& msg) {
    Show(m_sweepPoupGroup, false);
    GlobalContent::ShowGlobalReward(msg.pick_item_list, L("Dungeon_Common_SweepReward"));
}

}  // namespace Varnholt
