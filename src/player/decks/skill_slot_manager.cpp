// The skill deck in battle: cooldowns, ready queues, the next skill, buff shares and its requests.

#include "player/decks/skill_slot_manager.h"

#include <algorithm>

#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "net/orv_server_manager.h"
#include "player/decks/deck_storage.h"

namespace Varnholt {

namespace {
// Turns whole percent into a fraction: a ConditionCostHP of 5 is passed on as 0.05.
constexpr double kPerStatRecoverValue = 0.01;

// Passive and buff skills add stat bonuses that have to be taken back when they leave a slot;
// active skills have none.
bool HasBonus(const SkillData& skill) {
    return skill.SkillTriggerEnum == SkillTrigger::Passive || skill.SkillTriggerEnum == SkillTrigger::Buff;
}
void Erase(std::deque<const SkillData*>& queue, const SkillData* skill) { std::erase(queue, skill); }
}  // namespace

bool IsAccumBuff(const SkillData& skill) {
    return skill.SkillTypeEnum == SkillType::ATKUpAccum || skill.SkillTypeEnum == SkillType::MoveSpeedUpAccum ||
           skill.SkillTypeEnum == SkillType::ATKSpeedUpAccum;
}

void SkillSlotManager::Init() {
    m_isAutoSkillMode = true;
    m_builtInDefaultSkill.SkillDefValue = 1;
    m_builtInDefaultSkill.TargetCount = 1;
    m_builtInDefaultSkill.TargetRange = 1;
    PickDefaultSkill();
    // The next skill is never left null after this, so the hero can attack before any deck is
    // built.
    m_nextActiveSkill = m_defaultSkill;
    RefreshCoolTimeRatio(0);
}

void SkillSlotManager::PickDefaultSkill() {
    const SkillLocalChart* chart = m_skillLocalChart.get();
    const SkillData* base = chart ? chart->BaseSkill() : nullptr;
    // The old default is remembered because callers recognise the basic attack by comparing
    // pointers. If the next skill still pointed at the old default after a switch, it would be
    // taken for a deck skill.
    const SkillData* before = m_defaultSkill;
    m_defaultSkill = base ? base : &m_builtInDefaultSkill;
    if (m_nextActiveSkill == before) m_nextActiveSkill = m_defaultSkill;
}

void SkillSlotManager::RefreshCoolTimeRatio(double) {
    // The argument is unused: the ratio comes from the link, or is 1 while the link is unset.
    m_coolTimeRatio = links.GetOutPutCoolTimeRatio ? links.GetOutPutCoolTimeRatio() : 1.0f;
}

void SkillSlotManager::InitializeSkillSlot() {
    // Repeats what Init did, so that a chart row or ratio link that became available since then is
    // used for the new deck.
    PickDefaultSkill();
    RefreshCoolTimeRatio(0);
    std::vector<int> ids;
    if (const SkillSlotLocalChart* chart = m_skillSlotLocalChart.get())
        for (const SkillSlotLocalData& row : chart->SkillSlotLocalDatas_List()) ids.push_back(row.SkillSlotID);
    BuildDeck(ids);
}

DeckPages& SkillSlotManager::Pages() { return DeckStorage::Current().SkillDeck(); }
bool SkillSlotManager::StoragePageChange(int page) { return DeckStorage::Current().ChangeSkillSlotPage(page); }
bool SkillSlotManager::Owns(const SkillData& skill) const {
    // While the link is unset, no skill counts as owned.
    return links.GetPlayerSkillInfo && links.GetPlayerSkillInfo(skill);
}
const SkillData* SkillSlotManager::RowOf(int id) const {
    // Id 0 stands for an empty slot and gives null without a warning; the warning is for ids the
    // chart does not know.
    if (id == 0) return nullptr;
    const SkillLocalChart* chart = m_skillLocalChart.get();
    const SkillData* row = chart ? chart->GetSkillData(id) : nullptr;
    if (!row) base::Warn("SkillSlotManager: skill {} of the deck has no chart row; its slot stays empty", id);
    return row;
}

// Null for a skill that is not in the current deck, the basic attack included, so callers have to
// check the result.
SkillSlotData* SkillSlotManager::SlotOf(const SkillData* skill) const {
    auto found = m_skillSlotID.find(skill);
    return found == m_skillSlotID.end() ? nullptr : FindSlot(found->second);
}

bool SkillSlotManager::Counting(const SkillSlotData& slot) const {
    const SkillData* skill = slot.SkillData;
    if (!skill || !slot.IsUsed || skill->SkillTriggerEnum == SkillTrigger::Passive) return false;
    // A buff with AccumCount 3 stops counting at its third stack. IsUsed stays true, so it does
    // not come back to the ready queue until its stacks are reset.
    return !(skill->SkillTriggerEnum == SkillTrigger::Buff && IsAccumBuff(*skill) &&
             slot.ApplyAccumCount >= skill->AccumCount);
}

double SkillSlotManager::EffectiveCoolTime(const SkillSlotData& slot) const {
    return slot.SkillData ? static_cast<double>(slot.SkillData->Cooltime * m_coolTimeRatio) : 0.0;
}

void SkillSlotManager::Update() {
    // The gate holds back the whole pass, buff expiry included. Elapsed time is measured from
    // StartTime rather than summed per frame, so any game time that passes meanwhile counts at the
    // next open pass.
    if (!links.CanCoolTime || !links.CanCoolTime()) return;
    const double now = Now();
    for (SkillSlotData* slot : m_slotCoolTimeData) {
        const SkillData* skill = slot->SkillData;
        if (!skill) continue;
        const double elapsed = now - slot->StartTime;
        if (Counting(*slot)) {
            // Computed anew on each pass, so a changed ratio affects cooldowns already running: 8
            // seconds at ratio 0.75 end after 6.
            const double cool = EffectiveCoolTime(*slot);
            if (elapsed >= cool) {
                slot->ForEachElement([](DeckSlotView& view) { view.EndCoolTime(); });
                if (skill->SkillTriggerEnum == SkillTrigger::Buff) {
                    m_readyBuffSkillData.push_back(skill);
                    // A ready buff goes ahead of active skills, so the choice is made again even
                    // if an active skill was already picked.
                    if (m_isAutoSkillMode) SetNextActiveSkill();
                } else if (skill->SkillTriggerEnum == SkillTrigger::Active) {
                    m_readyActiveSkillData.push_back(skill);
                    // An active skill only takes the place of the basic attack; a skill already
                    // chosen keeps its turn and this one waits in the queue.
                    if (m_nextActiveSkill == m_defaultSkill && m_isAutoSkillMode) SetNextActiveSkill();
                }
                // Ends the counting. Without it the skill would be queued again on every later
                // pass.
                slot->IsUsed = false;
                slot->IsReadySkill = true;
            } else {
                slot->ForEachElement([&](DeckSlotView& view) { view.SetCoolTime(elapsed, cool); });
            }
        }
        // A running buff is watched whether or not its cooldown is over: a buff that lasts longer
        // than its cooldown must still wear off.
        if (slot->BuffApplied) {
            // With a SkillTime of 15 and an effective cooldown of 10, the buff is queued again at
            // 10 and loses its bonus at 15, unless a new use restarts StartTime before that.
            if (elapsed >= skill->SkillTime) {
                slot->ForEachElement([](DeckSlotView& view) { view.EndBuffApplyTime(); });
                ReleaseBuff(*skill);
            } else {
                slot->ForEachElement([&](DeckSlotView& view) { view.SetBuffApplyTime(elapsed, skill->SkillTime); });
            }
        }
    }
}

// Looks without removing: buffs first, then active skills, both in the order they became ready.
// UseSkill takes the skill out of its queue.
const SkillData* SkillSlotManager::GetReadySkill() const {
    if (!m_readyBuffSkillData.empty()) return m_readyBuffSkillData.front();
    if (!m_readyActiveSkillData.empty()) return m_readyActiveSkillData.front();
    return m_defaultSkill;
}

void SkillSlotManager::SetNextActiveSkill() {
    if (m_isAutoSkillMode) {
        m_nextActiveSkill = GetReadySkill();
        SetAutoSlot();
    } else {
        // In manual mode a tapped skill therefore lasts for one use, after which the hero returns
        // to the basic attack.
        m_nextActiveSkill = m_defaultSkill;
    }
}

void SkillSlotManager::SetNextAutoSkill() {
    // Unlike SetNextActiveSkill, this leaves a skill chosen by tap in manual mode untouched.
    if (m_isAutoSkillMode) SetNextActiveSkill();
}

void SkillSlotManager::UseSkill(const SkillData* skill) {
    if (!skill) return;
    // The basic attack has no slot, queue or cooldown, so choosing the next skill is all there is
    // to do.
    if (skill == m_defaultSkill) {
        SetNextActiveSkill();
        return;
    }
    SkillSlotData* slot = SlotOf(skill);
    if (skill->SkillTriggerEnum == SkillTrigger::Buff) {
        // Leaves the queue before the next choice is made; otherwise the skill just used could
        // still be at the front and be picked again.
        Erase(m_readyBuffSkillData, skill);
        if (IsAccumBuff(*skill) && slot) {
            // Counted before ApplyBuff, which passes on the new total. With AccumCount 3 the count
            // goes 2, 3, 3; a negative AccumCount is treated as 0.
            slot->ApplyAccumCount = std::min(slot->ApplyAccumCount + 1, std::max(skill->AccumCount, 0));
            SetAccumState(*slot);
        }
        ApplyBuff(*skill);
        SetNextActiveSkill();
    } else if (skill->SkillTriggerEnum == SkillTrigger::Active) {
        Erase(m_readyActiveSkillData, skill);
        SetNextActiveSkill();
    }
    if (skill->ConditionCostHP > 0 && links.PlayerHPDeCreasePer_CurrentHP)
        links.PlayerHPDeCreasePer_CurrentHP(static_cast<double>(skill->ConditionCostHP) * kPerStatRecoverValue);
    // A skill without a slot still takes effect, but there is no cooldown to start.
    if (slot) {
        slot->StartTime = Now();
        slot->IsUsed = true;
    }
    SetAutoSlot();
}

void SkillSlotManager::ApplyBuff(const SkillData& skill) {
    SkillSlotData* slot = SlotOf(&skill);
    const bool accum = IsAccumBuff(skill);
    // An accumulating buff passes its total stacks, not the one just gained; other bonuses pass 1.
    const int stacks = accum ? (slot ? slot->ApplyAccumCount : 0) : 1;
    if (links.ApplySkillBuff) links.ApplySkillBuff(skill, stacks);
    // Only buffs that wear off are flagged. Passive bonuses and stacks stay unflagged, so Update
    // does not time them out.
    if (slot && skill.SkillTriggerEnum == SkillTrigger::Buff && !accum) slot->BuffApplied = true;
}

void SkillSlotManager::ReleaseBuff(const SkillData& skill) {
    if (links.RemoveStatElementValue) links.RemoveStatElementValue(skill);
    if (SkillSlotData* slot = SlotOf(&skill)) slot->BuffApplied = false;
}

// A newly placed skill begins with a full cooldown instead of being ready. Only the slot's flags
// are reset here; no stat bonus is taken back.
void SkillSlotManager::StartFresh(SkillSlotData& slot) {
    slot.AccumStartTime = slot.StartTime = Now();
    slot.ApplyAccumCount = 0;
    slot.IsReadySkill = false;
    slot.IsUsed = true;
    slot.BuffApplied = false;
}

void SkillSlotManager::AfterPlaced(SkillSlotData& slot) {
    // Passives work from the moment they are placed, while buffs wait for UseSkill.
    if (slot.SkillData && slot.SkillData->SkillTriggerEnum == SkillTrigger::Passive) ApplyBuff(*slot.SkillData);
}

void SkillSlotManager::ReleaseOnClear(const SkillData& skill) {
    if (HasBonus(skill)) ReleaseBuff(skill);
}

void SkillSlotManager::LeaveDeck(const SkillData& skill) {
    if (HasBonus(skill) && links.RemoveStatElementValue) links.RemoveStatElementValue(skill);
    // Both queues are cleaned before the next choice, or GetReadySkill could return the skill that
    // is leaving.
    Erase(m_readyBuffSkillData, &skill);
    Erase(m_readyActiveSkillData, &skill);
    if (m_nextActiveSkill == &skill) SetNextActiveSkill();
}

void SkillSlotManager::ClearQueues() {
    m_readyActiveSkillData.clear();
    m_readyBuffSkillData.clear();
}

void SkillSlotManager::OnTapOpenSlot(SkillSlotData& slot, bool isSlotDialog) {
    if (!isSlotDialog || m_isAutoSkillMode) return;
    const SkillData* skill = slot.SkillData;
    // A skill still on cooldown cannot be chosen, nor can a fully stacked buff, whose IsUsed stays
    // true. Passives are ignored below.
    if (!skill || slot.IsUsed) return;
    if (skill->SkillTriggerEnum == SkillTrigger::Buff || skill->SkillTriggerEnum == SkillTrigger::Active)
        m_nextActiveSkill = skill;
}

void SkillSlotManager::InitSkill(bool useInitCoolTime) {
    for (SkillSlotData* slot : m_slotCoolTimeData) {
        const SkillData* skill = slot->SkillData;
        if (!skill || skill->SkillTriggerEnum != SkillTrigger::Buff) continue;
        // IsUsed is left as it is. A buff that was counting now measures from time 0, so Update
        // queues it once game time has passed its cooldown; one already in the queue is not added
        // twice.
        slot->StartTime = slot->AccumStartTime = 0;
        slot->ApplyAccumCount = 0;
        slot->IsReadySkill = true;
        SetElement(*slot);
        ReleaseBuff(*skill);
    }
    // Moves the start times back by 100 effective cooldowns, far more than any running one has
    // left, so the next pass of Update completes them.
    if (useInitCoolTime) DecreaseRemainCoolTime(100);
}

void SkillSlotManager::DecreaseRemainCoolTime(float ratio) {
    for (SkillSlotData* slot : m_slotCoolTimeData) {
        const SkillData* skill = slot->SkillData;
        if (!skill || skill->SkillTriggerEnum == SkillTrigger::Passive || !slot->IsUsed) continue;
        // With a cooldown of 10, a stat ratio of 0.5 and `ratio` 0.5, the start moves back 2.5
        // seconds. A running buff is timed from the same StartTime, so its remaining time shrinks
        // equally.
        slot->StartTime -= static_cast<double>(skill->Cooltime * m_coolTimeRatio * ratio);
    }
}

void SkillSlotManager::SetElement(SkillSlotData& slot) {
    const SkillData* skill = slot.SkillData;
    slot.ForEachElement([&](DeckSlotView& view) { view.SetSkill(skill); });
    if (skill) {
        const double elapsed = Now() - slot.StartTime;
        const double cool = EffectiveCoolTime(slot);
        if (elapsed < cool) {
            slot.ForEachElement([&](DeckSlotView& view) { view.SetCoolTime(elapsed, cool); });
            if (slot.BuffApplied && elapsed < skill->SkillTime)
                slot.ForEachElement([&](DeckSlotView& view) { view.SetBuffApplyTime(elapsed, skill->SkillTime); });
        }
    }
    // Has to come last: for a full stack it ends the cooldown display that the lines above may
    // just have started.
    SetAccumState(slot);
}

void SkillSlotManager::SetAccumState(SkillSlotData& slot) {
    const SkillData* skill = slot.SkillData;
    // The check for AccumCount above 0 keeps ordinary skills out, since 0 stacks of 0 would
    // otherwise count as full.
    const bool full = skill && skill->AccumCount > 0 && slot.ApplyAccumCount >= skill->AccumCount;
    slot.ForEachElement([&](DeckSlotView& view) {
        view.ShowAccumMax(full);
        if (full) view.EndCoolTime();
    });
}

void SkillSlotManager::OpenNewSkillSlot(const KnightInfo_ServerData* knight) {
    if (knight) OpenNewSlots(knight->open_skill_slot_id);
}

std::optional<DeckSlotOffer> SkillSlotManager::SlotOffer(int slotid) const {
    const SkillSlotLocalChart* chart = m_skillSlotLocalChart.get();
    const SkillSlotLocalData* row = chart ? chart->GetSkillSlotLocalData_SlotID(slotid) : nullptr;
    // A slot id without a chart row has no offer, which the empty optional tells the caller.
    if (!row) return std::nullopt;
    return DeckSlotOffer{row->UnlockCharLv, static_cast<int>(row->CostItemSortTypeNameEnum), row->CostItemSortTypeEnum,
                         row->CostItemCount};
}

void SkillSlotManager::SendSet(int page, int slot, int id, std::uint64_t set, int generation) {
    // The reply may arrive after the manager is gone, so the callback checks the reference first.
    // It also carries `set` and `generation`, which tie the reply to its own request even if
    // others were sent since.
    engine::Ref<SkillSlotManager> me(this);
    OrvServerManager::Instance()->API_Knight_Skill_Slot_SetRequest(
        page, slot, id, [me, set, generation](KnightSkillSlotSetResponse reply) {
            if (SkillSlotManager* self = me.GetIfAlive())
                self->API_Knight_Skill_Slot_SetResponse(reply, set, generation);
        });
}
void SkillSlotManager::SendUnset(int page, int slot) {
    engine::Ref<SkillSlotManager> me(this);
    OrvServerManager::Instance()->API_Knight_Skill_Slot_UnSetRequest(
        page, slot, [me](KnightSkillSlotUnSetResponse reply) {
            if (SkillSlotManager* self = me.GetIfAlive()) self->API_Knight_Skill_Slot_UnSetResponse(reply);
        });
}
void SkillSlotManager::SendOpen(int slot) {
    engine::Ref<SkillSlotManager> me(this);
    OrvServerManager::Instance()->API_Knight_Skill_Slot_OpenRequest(slot, [me](KnightSkillSlotOpenResponse reply) {
        if (SkillSlotManager* self = me.GetIfAlive()) self->API_Knight_Skill_Slot_OpenResponse(reply);
    });
}

void SkillSlotManager::API_Knight_Skill_Slot_SetResponse(const KnightSkillSlotSetResponse& reply, std::uint64_t set,
                                                         int generation) {
    OnSetReply(reply.error_code, reply.error_message, set, generation, kGuideSkillInstall);
}
void SkillSlotManager::API_Knight_Skill_Slot_UnSetResponse(const KnightSkillSlotUnSetResponse& reply) {
    // A failed unset is logged and nothing more: the local deck is not changed and the request is
    // not repeated.
    if (reply.error_code != 0) base::Error("{}", reply.error_message);
}
void SkillSlotManager::API_Knight_Skill_Slot_OpenResponse(const KnightSkillSlotOpenResponse& reply) {
    // Reset before the error check, so that a failed purchase clears the pending slot as well.
    m_addSlotID = -1;
    if (reply.error_code != 0) {
        base::Error("{}", reply.error_message);
        return;
    }
    if (links.SetCurrencyDatas) links.SetCurrencyDatas(reply.currency_list);
    // A reply without a knight record still updates the currencies but opens no slot.
    OpenNewSkillSlot(reply.knight ? &*reply.knight : nullptr);
}

void SkillSlotManager::SendInitializeMsg(std::map<int, SkillSlotData*>& slots) {
    // The message carries a pointer to the live map, not a copy, so receivers work on the battle
    // slots themselves.
    m_initializeSkillSlotMsg.SkillSlot = &slots;
    App().GetBus().Send(m_initializeSkillSlotMsg);
}
void SkillSlotManager::SendEquipSlotMsg() {
    // The message object is reused, so ids from the previous send must go first. Without a current
    // page an empty list is sent.
    m_changeEquipSkillMsg.EquipSkillList.clear();
    if (m_current)
        for (const auto& [slot, id] : *m_current) m_changeEquipSkillMsg.EquipSkillList.push_back(id);
    App().GetBus().Send(m_changeEquipSkillMsg);
}
void SkillSlotManager::SendPageMsg(int page) {
    m_changeSkillSlotPageMsg.SkillPageID = page;
    App().GetBus().Send(m_changeSkillSlotPageMsg);
}
void SkillSlotManager::SendAutoModeMsg(bool on) {
    m_setAutoSkillModeMsg.AutoSkillMode = on;
    App().GetBus().Send(m_setAutoSkillModeMsg);
}
void SkillSlotManager::SendSlotStateMsg(const std::vector<SkillSlotData*>& slots) {
    m_changeSlotStateMsg.SkillSlotData = slots;
    App().GetBus().Send(m_changeSlotStateMsg);
}

}  // namespace Varnholt
