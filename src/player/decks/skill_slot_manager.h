#pragma once
// The hero's skill deck in battle: the slots of the current page, their cooldowns, the queues of ready
// buffs and active skills, which skill the hero uses next (by itself in auto mode, or by a tap), the
// bonuses of passive and buff skills, and the requests that mirror the deck to the server.
//
//   SkillSlotManager::Instance()->InitializeSkillSlot();     // when the battle HUD has loaded
//   const SkillData* next = SkillSlotManager::Instance()->NextActiveSkill();
//   SkillSlotManager::Instance()->UseSkill(next);             // when the hero starts it

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "app/messages/deck_messages.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_rows.h"
#include "data/charts/skill_slot_local_chart.h"
#include "player/chart_handle.h"
#include "player/decks/deck_runtime.h"
#include "player/decks/deck_slot_messages.h"
#include "player/decks/skill_slot_data.h"

namespace Varnholt {

struct KnightInfo_ServerData;
struct KnightSkillSlotSetResponse;
struct KnightSkillSlotUnSetResponse;
struct KnightSkillSlotOpenResponse;

class SkillSlotManager : public DeckRuntime<SkillSlotManager, SkillSlotData, SkillData> {
public:
    /// Builds the slots of the current page; called when the battle HUD has loaded.
    void InitializeSkillSlot();
    /// The skill dialog puts an owned skill into a slot.
    void ChangeSlotSkill(int slotid, const SkillData* skill) { ChangeSlot(slotid, skill); }
    void ChangeSkillSlotPage(int slotpage) { ChangePage(slotpage); }
    void OnClick_SkillSlot(int slotid, bool isSlotDialog) { OnClickSlot(slotid, isSlotDialog); }
    void SetAutoSkillSlot(engine::Ref<DeckSlotView> element) { SetAutoSlotView(element); }

    /// The skill the hero uses next; the basic attack when nothing else is chosen.
    const SkillData* NextActiveSkill() const { return m_nextActiveSkill; }
    const SkillData* DefaultSkill() const { return m_defaultSkill; }
    /// The hero started `skill` (the basic attack included).
    void UseSkill(const SkillData* skill);
    /// Chooses the next skill again: the ready queues' head in auto mode, the basic attack otherwise.
    void SetNextActiveSkill();
    void SetNextAutoSkill();
    const SkillData* GetReadySkill() const;
    /// Shortens every running cooldown by `ratio` whole effective cooldowns.
    void DecreaseRemainCoolTime(float ratio);
    /// A battle mode starts: buffs lose their stacks and bonus, and with `useInitCoolTime` every skill
    /// is ready.
    void InitSkill(bool useInitCoolTime);
    /// A knight record that opens more slots opens each of them.
    void OpenNewSkillSlot(const KnightInfo_ServerData* knight);
    /// The hero's cooldown stat changed; the ratio is read again.
    void RefreshCoolTimeRatio(double value);

    void API_Knight_Skill_Slot_SetResponse(const KnightSkillSlotSetResponse& reply, std::uint64_t set, int generation);
    void API_Knight_Skill_Slot_UnSetResponse(const KnightSkillSlotUnSetResponse& reply);
    void API_Knight_Skill_Slot_OpenResponse(const KnightSkillSlotOpenResponse& reply);

    const std::deque<const SkillData*>& ReadyBuffSkills() const { return m_readyBuffSkillData; }
    const std::deque<const SkillData*>& ReadyActiveSkills() const { return m_readyActiveSkillData; }
    SkillSlotData* SlotOf(const SkillData* skill) const;
    float CoolTimeRatio() const { return m_coolTimeRatio; }

    static constexpr int kGuideSkillInstall = 22;

    void Update() override;

protected:
    void Init() override;

private:
    friend class DeckRuntime<SkillSlotManager, SkillSlotData, SkillData>;

    // What the shared deck body asks of this deck.
    static std::string_view Name() { return "SkillSlotManager"; }
    static std::string_view PurchaseTextKey() { return "Skill_UI_PurchaseSlot"; }
    DeckPages& Pages();
    bool StoragePageChange(int page);
    bool Owns(const SkillData& skill) const;
    static int IdOf(const SkillData& skill) { return skill.SkillID; }
    const SkillData* RowOf(int id) const;
    bool HasEntry(const SkillSlotData& slot) const { return slot.SkillData != nullptr; }
    bool Counting(const SkillSlotData& slot) const;
    double EffectiveCoolTime(const SkillSlotData& slot) const;
    void StartFresh(SkillSlotData& slot);
    void AfterPlaced(SkillSlotData& slot);
    void ReleaseOnClear(const SkillData& skill);
    void LeaveDeck(const SkillData& skill);
    void ReleaseEntry(const SkillData& skill) { ReleaseOnClear(skill); }
    void ClearQueues();
    void AfterDeckChange() {}
    void OnTapOpenSlot(SkillSlotData& slot, bool isSlotDialog);
    void ShowEmpty(DeckSlotView& view) { view.SetSkill(nullptr); }
    void RefreshSlot(SkillSlotData& slot) { SetElement(slot); }
    void SetAutoSlot() { PlaceAutoIndicator(m_nextActiveSkill == m_defaultSkill ? nullptr : m_nextActiveSkill); }
    std::optional<DeckSlotOffer> SlotOffer(int slotid) const;
    void SendSet(int page, int slot, int id, std::uint64_t set, int generation);
    void SendUnset(int page, int slot);
    void SendOpen(int slot);
    void SendInitializeMsg(std::map<int, SkillSlotData*>& slots);
    void SendEquipSlotMsg();
    void SendPageMsg(int page);
    void SendAutoModeMsg(bool on);
    void SendSlotStateMsg(const std::vector<SkillSlotData*>& slots);

    void SetElement(SkillSlotData& slot);
    void SetAccumState(SkillSlotData& slot);
    void ApplyBuff(const SkillData& skill);
    void ReleaseBuff(const SkillData& skill);
    void PickDefaultSkill();

    std::deque<const SkillData*> m_readyActiveSkillData;
    std::deque<const SkillData*> m_readyBuffSkillData;
    const SkillData* m_defaultSkill = nullptr;
    const SkillData* m_nextActiveSkill = nullptr;
    SkillData m_builtInDefaultSkill;  // the basic attack when the chart has none
    float m_coolTimeRatio = 1;
    ChartHandle<SkillLocalChart> m_skillLocalChart;
    ChartHandle<SkillSlotLocalChart> m_skillSlotLocalChart;

    Event::ChangeSkillSlotPageMsg m_changeSkillSlotPageMsg;
    Event::ChangeEquipSkillMsg m_changeEquipSkillMsg;
    Event::SetAutoSkillModeMsg m_setAutoSkillModeMsg;
    Event::ChangeSkillSlotStateMsg m_changeSlotStateMsg;
    Event::InitializeSkillSlotMsg m_initializeSkillSlotMsg;
};

/// An accumulating buff gains a stack a use, up to its AccumCount, and does not wear off.
bool IsAccumBuff(const SkillData& skill);

}  // namespace Varnholt
