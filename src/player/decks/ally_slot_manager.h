#pragma once
// The ally deck in battle: the slots of the current page, each ally's cooldown, the queue of ready
// allies, and, in the late step of each frame, the call that has the next ally act. The twin of the
// skill deck; it differs in its cooldown (cut by friendship), in its one queue without a default, in
// accepting taps in auto mode, and in recounting the ally parties.

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "app/messages/deck_messages.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_rows.h"
#include "data/charts/ally_slot_local_chart.h"
#include "player/chart_handle.h"
#include "player/decks/ally_slot_data.h"
#include "player/decks/deck_runtime.h"
#include "player/decks/deck_slot_messages.h"

namespace Varnholt {

struct KnightInfo_ServerData;
struct KnightAllySlotSetResponse;
struct KnightAllySlotUnSetResponse;
struct KnightAllySlotOpenResponse;

class AllySlotManager : public DeckRuntime<AllySlotManager, AllySlotData, AllyData> {
public:
    /// Builds the slots of the current page; called right after the skill deck's twin.
    void InitializeAllySlot();
    void ChangeSlotAlly(int slotid, const AllyData* ally) { ChangeSlot(slotid, ally); }
    void ChangeAllySlotPage(int slotpage) { ChangePage(slotpage); }
    void OnClick_AllySlot(int slotid, bool isSlotDialog) { OnClickSlot(slotid, isSlotDialog); }
    void SetAutoAllySlot(engine::Ref<DeckSlotView> element) { SetAutoSlotView(element); }

    /// The ally to play next, or null.
    const AllyData* NextAllySlot() const { return m_nextAllySlot; }
    void UseAlly(const AllyData* ally);
    /// Asks the ally actors to play the next ally; runs in the late step.
    void PlayAlly();
    void SetNextActiveSkill();
    void SetNextAutoSkill();
    const AllyData* GetReadySkill() const;
    void DecreaseRemainCoolTime(float ratio);
    /// A battle mode starts: with `useInitCoolTime` every ally is ready.
    void InitSkill(bool useInitCoolTime);
    void OpenNewAllySlot(const KnightInfo_ServerData* knight);

    void API_Knight_Ally_Slot_SetResponse(const KnightAllySlotSetResponse& reply, std::uint64_t set, int generation);
    void API_Knight_Ally_Slot_UnSetResponse(const KnightAllySlotUnSetResponse& reply);
    void API_Knight_Ally_Slot_OpenResponse(const KnightAllySlotOpenResponse& reply);

    const std::deque<const AllyData*>& ReadyAllies() const { return m_readyActiveSkillData; }
    AllySlotData* SlotOf(const AllyData* ally) const;

    static constexpr int kGuideAllyInstall = 23;

    void Update() override;
    void LateUpdate() override;

protected:
    void Init() override { m_nextAllySlot = nullptr; }

private:
    friend class DeckRuntime<AllySlotManager, AllySlotData, AllyData>;

    static std::string_view Name() { return "AllySlotManager"; }
    static std::string_view PurchaseTextKey() { return "Ally_UI_PurchaseSlot"; }
    DeckPages& Pages();
    bool StoragePageChange(int page);
    bool Owns(const AllyData& ally) const;
    static int IdOf(const AllyData& ally) { return ally.AllyID; }
    const AllyData* RowOf(int id) const;
    bool HasEntry(const AllySlotData& slot) const { return slot.AllyData && slot.AllyData->SkillData; }
    bool Counting(const AllySlotData& slot) const;
    double EffectiveCoolTime(const AllySlotData& slot) const;
    void StartFresh(AllySlotData& slot);
    void AfterPlaced(AllySlotData&) {}
    void ReleaseOnClear(const AllyData&) {}
    void LeaveDeck(const AllyData& ally);
    void ReleaseEntry(const AllyData& ally) { ReleaseBuff(ally); }
    void ClearQueues() { m_readyActiveSkillData.clear(); }
    void AfterDeckChange();
    void OnTapOpenSlot(AllySlotData& slot, bool isSlotDialog);
    void ShowEmpty(DeckSlotView& view) { view.SetAlly(nullptr); }
    void RefreshSlot(AllySlotData& slot) { SetElement(slot); }
    void SetAutoSlot() { PlaceAutoIndicator(m_nextAllySlot); }
    std::optional<DeckSlotOffer> SlotOffer(int slotid) const;
    void SendSet(int page, int slot, int id, std::uint64_t set, int generation);
    void SendUnset(int page, int slot);
    void SendOpen(int slot);
    void SendInitializeMsg(std::map<int, AllySlotData*>& slots);
    void SendEquipSlotMsg();
    void SendPageMsg(int page);
    void SendAutoModeMsg(bool on);
    void SendSlotStateMsg(const std::vector<AllySlotData*>& slots);

    void SetElement(AllySlotData& slot);
    /// Takes the stat contribution of the ally's skill back; the ally deck never applies one.
    void ReleaseBuff(const AllyData& ally);

    std::deque<const AllyData*> m_readyActiveSkillData;
    const AllyData* m_nextAllySlot = nullptr;
    ChartHandle<AllyLocalChart> m_allyLocalChart;
    ChartHandle<AllySlotLocalChart> m_allySlotLocalChart;

    Event::ChangeAllySlotPageMsg m_changeSkillSlotPageMsg;
    Event::ChangeEquipAllyMsg m_changeEquipSkillMsg;
    Event::SetAutoAllyModeMsg m_setAutoAllyModeMsg;
    Event::ChangeAllySlotStateMsg m_changeSlotStateMsg;
    Event::InitializeAllySlotMsg m_initializeAllySlotMsg;
};

}  // namespace Varnholt
