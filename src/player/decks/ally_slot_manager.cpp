// The ally deck in battle: its cooldowns, the ready queue, the late-step play and its requests.

#include "player/decks/ally_slot_manager.h"

#include <algorithm>

#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/skill_rows.h"
#include "net/orv_server_manager.h"
#include "player/decks/deck_storage.h"

namespace Varnholt {

namespace {
// Runs the ally deck's battle loop on top of the shared deck runtime. Update ends cooldowns and
// appends the allies to a ready queue; LateUpdate offers the chosen ally to the play link, and an
// accepted play goes through UseAlly, which restarts its cooldown and picks the next. In auto mode
// the choice is the queue's front, in manual mode it comes from a tap. Slot requests go to the
// server with a reference that drops replies arriving after the manager is gone. Time is kept as a
// start time per slot, so shortening a cooldown means moving that start back.
SkillTrigger TriggerOf(const AllyData& ally) {
    return ally.SkillData ? ally.SkillData->SkillTriggerEnum : SkillTrigger::Basic;
}
}  // namespace

void AllySlotManager::InitializeAllySlot() {
    std::vector<int> ids;
    // Without the chart the id list stays empty and the deck is built from no slots.
    if (const AllySlotLocalChart* chart = m_allySlotLocalChart.get())
        for (const AllySlotLocalData& row : chart->AllySlotLocalDatas_List()) ids.push_back(row.AllySlotID);
    BuildDeck(ids);
}

DeckPages& AllySlotManager::Pages() { return DeckStorage::Current().AllyDeck(); }
bool AllySlotManager::StoragePageChange(int page) { return DeckStorage::Current().ChangeAllyPage(page); }
bool AllySlotManager::Owns(const AllyData& ally) const {
    return links.GetPlayerAllyInfo && links.GetPlayerAllyInfo(ally);
}
const AllyData* AllySlotManager::RowOf(int id) const {
    // Id 0 marks an empty slot, so it returns before the warning meant for ids the chart lacks.
    if (id == 0) return nullptr;
    const AllyLocalChart* chart = m_allyLocalChart.get();
    const AllyData* row = chart ? chart->GetAllyData(id) : nullptr;
    if (!row) base::Warn("AllySlotManager: ally {} of the deck has no chart row; its slot stays empty", id);
    return row;
}

AllySlotData* AllySlotManager::SlotOf(const AllyData* ally) const {
    auto found = m_skillSlotID.find(ally);
    return found == m_skillSlotID.end() ? nullptr : FindSlot(found->second);
}

bool AllySlotManager::Counting(const AllySlotData& slot) const {
    const AllyData* ally = slot.AllyData;
    // True while a cooldown is running: IsUsed is set when the ally is played or freshly placed,
    // and cleared when the cooldown ends.
    return ally && ally->SkillData && TriggerOf(*ally) != SkillTrigger::Passive && slot.IsUsed;
}

double AllySlotManager::EffectiveCoolTime(const AllySlotData& slot) const {
    const AllyData* ally = slot.AllyData;
    if (!ally || !ally->SkillData) return 0;
    const float cut = links.GetCurrentAllyCoolDownRatio ? links.GetCurrentAllyCoolDownRatio(*ally) : 0.0f;
    const float cool = ally->SkillData->Cooltime;
    // The ratio is the share cut off: a cooldown of 10 with a ratio of 0.2 gives 8. An unset link
    // cuts nothing.
    return static_cast<double>(cool - cool * cut);
}

void AllySlotManager::Update() {
    // An unset link counts as a stop, so no cooldown ends and no ally is played until it is set.
    if (!links.CanCoolTime || !links.CanCoolTime()) return;
    const double now = Now();
    for (AllySlotData* slot : m_slotCoolTimeData) {
        const AllyData* ally = slot->AllyData;
        if (!ally || !ally->SkillData) continue;
        const double elapsed = now - slot->StartTime;
        if (Counting(*slot)) {
            const double cool = EffectiveCoolTime(*slot);
            if (elapsed >= cool) {
                slot->ForEachElement([](DeckSlotView& view) { view.EndCoolTime(); });
                // Added at the back, so in auto mode allies act in the order they became ready.
                // This must come before the pick below, which reads the queue's front.
                m_readyActiveSkillData.push_back(ally);
                // Picks only when nothing is chosen yet, so an ally already waiting to act is not
                // replaced.
                if (!m_nextAllySlot && m_isAutoSkillMode) SetNextActiveSkill();
                // Ends the counting; otherwise the next update would queue the same ally again.
                slot->IsUsed = false;
                slot->IsReadySkill = true;
            } else {
                slot->ForEachElement([&](DeckSlotView& view) { view.SetCoolTime(elapsed, cool); });
            }
        }
        // Watched while waiting ready too: a buff that outlasts its cooldown must still wear off when
        // the ally is not played again at once.
        if (slot->IsReadySkill && TriggerOf(*ally) == SkillTrigger::Buff && elapsed >= ally->SkillData->SkillTime)
            ReleaseBuff(*ally);
    }
}

void AllySlotManager::LateUpdate() {
    if (!links.CanCoolTime || !links.CanCoolTime()) return;
    PlayAlly();
}

void AllySlotManager::PlayAlly() {
    if (!m_nextAllySlot) {
        // This late step only chooses; the play is tried in the next one.
        SetNextActiveSkill();
        return;
    }
    // An unset link counts as a refusal. In auto mode a refused ally stays chosen and is offered
    // again in the next late step.
    if (links.PlayAlly && links.PlayAlly(*m_nextAllySlot))
        UseAlly(m_nextAllySlot);
    else if (!m_isAutoSkillMode)
        m_nextAllySlot = nullptr;  // a refused tap is dropped; the ally stays ready in the queue
}

const AllyData* AllySlotManager::GetReadySkill() const {
    return m_readyActiveSkillData.empty() ? nullptr : m_readyActiveSkillData.front();
}

void AllySlotManager::SetNextActiveSkill() {
    if (m_isAutoSkillMode) {
        m_nextAllySlot = GetReadySkill();
        SetAutoSlot();
    } else {
        // In manual mode nothing is chosen until a tap; the ready allies stay in the queue.
        m_nextAllySlot = nullptr;
    }
}

void AllySlotManager::SetNextAutoSkill() {
    if (m_isAutoSkillMode) SetNextActiveSkill();
}

void AllySlotManager::UseAlly(const AllyData* ally) {
    if (!ally) {
        SetNextActiveSkill();
        return;
    }
    // Removed before the next pick, or auto mode could choose the same ally again. Erasing by
    // value also covers a tapped ally that is not at the front.
    std::erase(m_readyActiveSkillData, ally);
    if (AllySlotData* slot = SlotOf(ally)) {
        slot->StartTime = Now();
        slot->AttackCount = 0;
        slot->IsUsed = true;
    }
    SetNextActiveSkill();
    // In manual mode the pick above leaves the auto indicator alone, so it is placed here for both
    // modes.
    SetAutoSlot();
}

// Update calls this on every pass while a buff's time is over and the slot is marked ready, so the
// linked removal has to stand repeated calls.
void AllySlotManager::ReleaseBuff(const AllyData& ally) {
    if (ally.SkillData && links.RemoveStatElementValue) links.RemoveStatElementValue(*ally.SkillData);
}

void AllySlotManager::StartFresh(AllySlotData& slot) {
    // A newly placed ally serves a full cooldown first. Clearing this also keeps Update from
    // releasing a buff before that first cooldown has ended.
    slot.IsReadySkill = false;
    slot.IsUsed = true;
    slot.StartTime = Now();
    slot.AttackCount = 0;
}

void AllySlotManager::LeaveDeck(const AllyData& ally) {
    const SkillTrigger trigger = TriggerOf(ally);
    if (ally.SkillData && (trigger == SkillTrigger::Passive || trigger == SkillTrigger::Buff)) ReleaseBuff(ally);
    std::erase(m_readyActiveSkillData, &ally);
    // Done after the queue is cleaned, so the replacement cannot be the ally that is leaving.
    if (m_nextAllySlot == &ally) SetNextActiveSkill();
}

void AllySlotManager::AfterDeckChange() {
    // The party recount is the storage's, which a page change runs too.
    if (DeckStorage::Current().RefreshPartyActivationStat) DeckStorage::Current().RefreshPartyActivationStat();
}

void AllySlotManager::OnTapOpenSlot(AllySlotData& slot, bool isSlotDialog) {
    if (!isSlotDialog) return;
    const AllyData* ally = slot.AllyData;
    // A tap on an ally still cooling down is ignored.
    if (!ally || !ally->SkillData || slot.IsUsed) return;
    const SkillTrigger trigger = TriggerOf(*ally);
    // Only marks the ally as next, in auto mode too, replacing an earlier choice. The queue
    // changes once the play is accepted in UseAlly.
    if (trigger == SkillTrigger::Buff || trigger == SkillTrigger::Active) m_nextAllySlot = ally;
}

void AllySlotManager::InitSkill(bool useInitCoolTime) {
    for (AllySlotData* slot : m_slotCoolTimeData) {
        // Only buff slots are reset here, whatever the argument. A start of 0 makes the elapsed
        // time equal to the clock itself.
        if (!slot->AllyData || TriggerOf(*slot->AllyData) != SkillTrigger::Buff) continue;
        slot->StartTime = 0;
        slot->IsReadySkill = true;
        SetElement(*slot);
    }
    // A ratio of 1 takes off the whole cooldown, so the next update that may count finds those
    // allies ready.
    if (useInitCoolTime) DecreaseRemainCoolTime(1);
}

void AllySlotManager::DecreaseRemainCoolTime(float ratio) {
    for (AllySlotData* slot : m_slotCoolTimeData) {
        const AllyData* ally = slot->AllyData;
        if (!ally || !ally->SkillData || TriggerOf(*ally) == SkillTrigger::Passive || !slot->IsUsed) continue;
        // With a cooldown of 8 and a ratio of 0.5, the start moves back by 4. Nothing is queued
        // here; Update notices the finished cooldown on its next pass.
        slot->StartTime -= EffectiveCoolTime(*slot) * static_cast<double>(ratio);
    }
}

void AllySlotManager::SetElement(AllySlotData& slot) {
    const AllyData* ally = slot.AllyData;
    // Called for an empty slot too, so its views receive null and drop the former ally.
    slot.ForEachElement([&](DeckSlotView& view) { view.SetAlly(ally); });
    if (!ally || !ally->SkillData) return;
    const double elapsed = Now() - slot.StartTime;
    const double cool = EffectiveCoolTime(slot);
    if (elapsed < cool) slot.ForEachElement([&](DeckSlotView& view) { view.SetCoolTime(elapsed, cool); });
}

void AllySlotManager::OpenNewAllySlot(const KnightInfo_ServerData* knight) {
    if (knight) OpenNewSlots(knight->open_ally_slot_id);
}

std::optional<DeckSlotOffer> AllySlotManager::SlotOffer(int slotid) const {
    const AllySlotLocalChart* chart = m_allySlotLocalChart.get();
    const AllySlotLocalData* row = chart ? chart->GetAllySlotData_SlotId(slotid) : nullptr;
    if (!row) return std::nullopt;
    return DeckSlotOffer{row->UnlockCharLv, static_cast<int>(row->CostItemSortTypeNameEnum), row->CostItemSortTypeEnum,
                         static_cast<double>(row->CostItemCount)};
}

// The set number and generation are captured by value and come back with the reply, because the
// deck may have changed while the request was out.
void AllySlotManager::SendSet(int page, int slot, int id, std::uint64_t set, int generation) {
    engine::Ref<AllySlotManager> me(this);
    OrvServerManager::Instance()->API_Knight_Ally_Slot_SetRequest(
        page, slot, id, [me, set, generation](KnightAllySlotSetResponse reply) {
            if (AllySlotManager* self = me.GetIfAlive()) self->API_Knight_Ally_Slot_SetResponse(reply, set, generation);
        });
}
void AllySlotManager::SendUnset(int page, int slot) {
    engine::Ref<AllySlotManager> me(this);
    OrvServerManager::Instance()->API_Knight_Ally_Slot_UnSetRequest(
        page, slot, [me](KnightAllySlotUnSetResponse reply) {
            if (AllySlotManager* self = me.GetIfAlive()) self->API_Knight_Ally_Slot_UnSetResponse(reply);
        });
}
void AllySlotManager::SendOpen(int slot) {
    engine::Ref<AllySlotManager> me(this);
    OrvServerManager::Instance()->API_Knight_Ally_Slot_OpenRequest(slot, [me](KnightAllySlotOpenResponse reply) {
        if (AllySlotManager* self = me.GetIfAlive()) self->API_Knight_Ally_Slot_OpenResponse(reply);
    });
}

void AllySlotManager::API_Knight_Ally_Slot_SetResponse(const KnightAllySlotSetResponse& reply, std::uint64_t set,
                                                       int generation) {
    OnSetReply(reply.error_code, reply.error_message, set, generation, kGuideAllyInstall);
}
void AllySlotManager::API_Knight_Ally_Slot_UnSetResponse(const KnightAllySlotUnSetResponse& reply) {
    // The reply changes nothing in the deck; a refusal is only logged.
    if (reply.error_code != 0) base::Error("{}", reply.error_message);
}
void AllySlotManager::API_Knight_Ally_Slot_OpenResponse(const KnightAllySlotOpenResponse& reply) {
    // On failure the pending slot id, the currencies and the slots all stay as they were.
    if (reply.error_code != 0) {
        base::Error("{}", reply.error_message);
        return;
    }
    m_addSlotID = -1;
    if (links.SetCurrencyDatas) links.SetCurrencyDatas(reply.currency_list);
    // The knight is optional in the reply; when it is absent null is passed and no slot is opened.
    OpenNewAllySlot(reply.knight ? &*reply.knight : nullptr);
}

void AllySlotManager::SendInitializeMsg(std::map<int, AllySlotData*>& slots) {
    // The message points at the caller's map instead of copying it, so a receiver must not keep
    // the pointer beyond that map's life.
    m_initializeAllySlotMsg.AllySlot = &slots;
    App().GetBus().Send(m_initializeAllySlotMsg);
}
void AllySlotManager::SendEquipSlotMsg() {
    // Rebuilt from the current page for each send, with the ids as stored. Without a current page
    // the message goes out with an empty list.
    m_changeEquipSkillMsg.EquipAllyList.clear();
    if (m_current)
        for (const auto& [slot, id] : *m_current) m_changeEquipSkillMsg.EquipAllyList.push_back(id);
    App().GetBus().Send(m_changeEquipSkillMsg);
}
void AllySlotManager::SendPageMsg(int page) {
    m_changeSkillSlotPageMsg.AllyPageID = page;
    App().GetBus().Send(m_changeSkillSlotPageMsg);
}
void AllySlotManager::SendAutoModeMsg(bool on) {
    m_setAutoAllyModeMsg.AutoAllyMode = on;
    App().GetBus().Send(m_setAutoAllyModeMsg);
}
void AllySlotManager::SendSlotStateMsg(const std::vector<AllySlotData*>& slots) {
    m_changeSlotStateMsg.AllySlotData = slots;
    App().GetBus().Send(m_changeSlotStateMsg);
}

}  // namespace Varnholt
