#pragma once
// The body that the skill deck and the ally deck share in battle: the slots of the current page with
// their states, placing and moving entries, the set and unset requests that mirror a change to the
// server, page changes, opening and buying slots, taps, auto mode and the auto indicator.
//
// `Derived` supplies what differs between the two: the storage of its pages, its rows, cooldowns,
// queues and bonuses, its requests and its messages (see SkillSlotManager and AllySlotManager).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/singletons/mono_singleton.h"
#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "data/local_string_manager.h"
#include "engine/core/application.h"
#include "player/decks/deck_links.h"
#include "player/decks/deck_pages.h"
#include "player/decks/deck_slot.h"
#include "player/decks/deck_unset_queue.h"
#include "ui/global/global_content.h"

namespace Varnholt {

/// What buying a slot costs, from the deck's slot chart.
struct DeckSlotOffer {
    int UnlockCharLv = 0;
    int CostItemSortTypeNameEnum = 0;  // the wallet kind, for the icon and the amount text
    int CostItemSortTypeEnum = 0;      // the item id that pays
    double CostItemCount = 0;
};

template <class Derived, class Slot, class Row>
class DeckRuntime : public MonoSingleton<Derived> {
public:
    DeckLinks links;
    /// The developer key's cut, in whole cooldowns.
    float TestCoolDecrease = 30;

    bool IsAutoMode() const { return m_isAutoSkillMode; }
    /// The slots in chart order.
    const std::vector<Slot*>& Slots() const { return m_slotCoolTimeData; }
    Slot* FindSlot(int slotid) const {
        auto found = m_playerSkillSlotData.find(slotid);
        return found == m_playerSkillSlotData.end() ? nullptr : found->second;
    }
    /// True when the entry sits in the deck of the current page.
    bool IsEquipState(const Row* row) const { return row && m_skillSlotID.contains(row); }
    /// The slot whose purchase is under way, or -1.
    int AddSlotID() const { return m_addSlotID; }
    /// Registers the battle slot bar's auto indicator.
    void SetAutoSlotView(engine::Ref<DeckSlotView> element) { m_autoSlot = element; }

    /// A tap on a slot, from the battle slot bar (true) or the deck dialog (false).
    void OnClickSlot(int slotid, bool isSlotDialog) {
        Slot* slot = FindSlot(slotid);
        if (!slot) return;
        if (slot->CurrSlotState == SlotState::OpenSlot)
            Self().OnTapOpenSlot(*slot, isSlotDialog);
        else if (slot->CurrSlotState == SlotState::AddSlot)
            OfferSlot(*slot);
    }
    void OnClick_AutoTrigger() {
        m_isAutoSkillMode = !m_isAutoSkillMode;
        Self().SetNextActiveSkill();
        Self().SendAutoModeMsg(m_isAutoSkillMode);
    }

protected:
    Derived& Self() { return static_cast<Derived&>(*this); }
    static double Now() { return engine::Application::Current().GetTime().time; }
    static std::string L(std::string_view key) { return LocalStringManager::Instance()->GetLocalString(key); }

    /// Builds one slot per chart slot id from the current page and fills it.
    void BuildDeck(const std::vector<int>& chartSlotIds) {
        ForgetEntries();
        m_applyAutoSlotData = nullptr;
        m_playerSkillSlotData.clear();
        m_slotCoolTimeData.clear();
        m_slots.clear();
        m_current = Self().Pages().GetCurrent();
        const std::size_t filled = m_current ? m_current->size() : 0;
        for (std::size_t i = 0; i < chartSlotIds.size(); ++i) {
            auto slot = std::make_unique<Slot>();
            slot->SlotID = chartSlotIds[i];
            if (m_current && m_current->contains(slot->SlotID))
                slot->CurrSlotState = SlotState::OpenSlot;
            else if (i == filled)
                slot->CurrSlotState = SlotState::AddSlot;
            if (!m_playerSkillSlotData.try_emplace(slot->SlotID, slot.get()).second) {
                base::Warn("{}: slot {} is listed twice in the slot chart; the second is left out", Self().Name(),
                           slot->SlotID);
                continue;
            }
            m_slotCoolTimeData.push_back(slot.get());
            m_slots.push_back(std::move(slot));
        }
        Self().SendInitializeMsg(m_playerSkillSlotData);
        FillFromPage();
        Self().SendEquipSlotMsg();
        Self().SetAutoSlot();
        Self().SendPageMsg(Self().Pages().CurrentPage);
    }

    /// Puts an entry into a slot (null empties it); see the twins for what placing and leaving do.
    void SetSlotSkill(int slotid, const Row* row) {
        Slot* slot = FindSlot(slotid);
        if (!slot || slot->CurrSlotState != SlotState::OpenSlot) return;
        if (!row) {
            if (const Row* present = slot->Entry()) {
                Self().ReleaseOnClear(*present);
                m_skillSlotID.erase(present);
            }
            slot->Clear();
            Self().RefreshSlot(*slot);
            return;
        }
        if (slot->Entry() == row) return;
        if (const Row* present = slot->Entry()) {
            // An occupant is not swapped into the slot the newcomer left: it leaves the deck.
            m_skillSlotID.erase(present);
            Self().LeaveDeck(*present);
        }
        auto before = m_skillSlotID.find(row);
        Slot* old = before == m_skillSlotID.end() ? nullptr : FindSlot(before->second);
        if (old && old != slot) {
            slot->CapyData(*old);
            slot->SetEntry(row);
            Self().RefreshSlot(*slot);
            old->Clear();
            Self().RefreshSlot(*old);
        } else {
            slot->SetEntry(row);
            Self().StartFresh(*slot);
            Self().RefreshSlot(*slot);
        }
        m_skillSlotID[row] = slotid;
        Self().AfterPlaced(*slot);
    }

    /// The deck dialog's change of one slot: applied at once, then mirrored to the server.
    void ChangeSlot(int slotid, const Row* row) {
        if (!row || !Self().Owns(*row)) return;
        SetSlotSkill(slotid, row);
        if (!m_current) return;
        const int page = Self().Pages().CurrentPage;
        std::optional<int> toSet;
        std::vector<int> unsets;
        for (Slot* slot : m_slotCoolTimeData) {
            auto stored = m_current->find(slot->SlotID);
            if (stored == m_current->end()) continue;
            const int id = slot->Entry() ? Self().IdOf(*slot->Entry()) : 0;
            if (id == stored->second) continue;
            if (id != 0 || stored->second == 0)
                toSet = slot->SlotID;
            else
                unsets.push_back(slot->SlotID);
            stored->second = id;
        }
        Self().SendEquipSlotMsg();
        Self().SetAutoSlot();
        Self().AfterDeckChange();
        if (toSet) {
            m_unsets.Cancel({page, *toSet});
            const std::uint64_t set = m_unsets.NextSet();
            for (int slot : unsets) m_unsets.Wait(set, {page, slot});
            Self().SendSet(page, *toSet, (*m_current)[*toSet], set, Self().Pages().Generation());
        } else {
            for (int slot : unsets) Self().SendUnset(page, slot);
        }
    }

    /// A set reply: the unsets it held go out on success only, each for the page it was made on.
    void OnSetReply(int errorCode, const std::string& errorMessage, std::uint64_t set, int generation,
                    int guideMission) {
        const bool ok = errorCode == 0;
        if (!ok) base::Error("{}", errorMessage);
        const bool fresh = generation == Self().Pages().Generation();
        for (DeckSlotRef unset : m_unsets.Reply(set, ok && fresh)) Self().SendUnset(unset.page, unset.slot);
        if (ok && links.DoGuideMission) links.DoGuideMission(guideMission);
    }

    /// Makes another stored page current and fills the slots from it; every entry starts afresh.
    void ChangePage(int page) {
        if (!Self().StoragePageChange(page)) return;
        Self().InitSkill(false);
        ForgetEntries();
        // Every slot is emptied first: an entry in the same slot of both pages would otherwise count
        // as already placed and keep neither its bonus nor its place in the queues.
        for (Slot* slot : m_slotCoolTimeData) {
            slot->Clear();
            Self().RefreshSlot(*slot);
        }
        m_current = Self().Pages().GetCurrent();
        FillFromPage();
        Self().SendEquipSlotMsg();
        Self().SetNextActiveSkill();
        Self().SendPageMsg(page);
        Self().SetAutoSlot();
    }

    /// The server opened slots up to `openCount`: each newly open slot opens, on every page too.
    void OpenNewSlots(int openCount) {
        DeckPages& pages = Self().Pages();
        if (openCount <= pages.CurrentOpenSlotCount) return;
        GlobalContent::ShowGlobalNotice(L("Skill_Message_Open_Slot"));
        const int from = pages.CurrentOpenSlotCount + 1;
        pages.CurrentOpenSlotCount = openCount;
        for (int id = from; id <= openCount; ++id) {
            pages.OpenSlot(id);
            if (Slot* slot = FindSlot(id); slot && slot->CurrSlotState != SlotState::OpenSlot) OpenAddSlot(*slot);
        }
    }
    void OpenAddSlot(Slot& slot) {
        std::vector<Slot*> changed{&slot};
        slot.CurrSlotState = SlotState::OpenSlot;
        Self().Pages().OpenSlot(slot.SlotID);
        if (Slot* next = FindSlot(slot.SlotID + 1); next && next->CurrSlotState == SlotState::LockSlot) {
            next->CurrSlotState = SlotState::AddSlot;
            changed.push_back(next);
        }
        Self().SendSlotStateMsg(changed);
    }

    /// Asks whether to buy the slot; OK sends the purchase when the wallet holds the price.
    void OfferSlot(Slot& slot) {
        m_addSlotID = slot.SlotID;
        std::optional<DeckSlotOffer> offer = Self().SlotOffer(slot.SlotID);
        if (!offer) {
            base::Warn("{}: slot {} has no row in the slot chart and can't be bought", Self().Name(), slot.SlotID);
            m_addSlotID = -1;
            return;
        }
        std::string text =
            base::FormatPattern("{0}\n{1}", L(Self().PurchaseTextKey()),
                                base::FormatPattern(L("Skill_Message_Unlock_Skill"), offer->UnlockCharLv));
        engine::Sprite icon =
            links.GetItemSprite ? links.GetItemSprite(offer->CostItemSortTypeNameEnum) : engine::Sprite{};
        engine::Ref<Derived> me(&Self());
        GlobalContent::ShowPopup_CustomOkCancel(
            "", text, L("Skill_UI_PurchaseSlotButton"), icon,
            Util::GetIconAmountText(offer->CostItemSortTypeNameEnum, offer->CostItemCount),
            [me, offer = *offer] {
                if (Derived* self = me.GetIfAlive()) self->OnPurchaseOk(offer);
            },
            [me] {
                if (Derived* self = me.GetIfAlive()) self->m_addSlotID = -1;
            });
    }
    void OnPurchaseOk(const DeckSlotOffer& offer) {
        const double owned = links.GetGoodsAmount ? links.GetGoodsAmount(offer.CostItemSortTypeEnum) : 0;
        if (owned < offer.CostItemCount) {
            GlobalContent::ShowGlobalNotice(L("Common_Message_Lack_Cash"));
            return;
        }
        Self().SendOpen(m_addSlotID);
    }

    /// Moves the auto indicator to the slot of `next`, or, with none, to the slot closest to ready.
    void PlaceAutoIndicator(const Row* next) {
        DeckSlotView* view = m_autoSlot.GetIfAlive();
        if (!view) return;
        if (m_applyAutoSlotData) m_applyAutoSlotData->ReleaseAutoSlotElement();
        m_applyAutoSlotData = nullptr;
        Self().ShowEmpty(*view);
        Slot* chosen = nullptr;
        if (next) {
            auto found = m_skillSlotID.find(next);
            if (found != m_skillSlotID.end()) chosen = FindSlot(found->second);
        } else {
            Slot* fallback = nullptr;
            Slot* soonest = nullptr;
            double best = 9999999;
            const double now = Now();
            for (Slot* slot : m_slotCoolTimeData) {
                if (!fallback && Self().HasEntry(*slot)) fallback = slot;
                if (!Self().Counting(*slot)) continue;
                const double cool = Self().EffectiveCoolTime(*slot);
                const double elapsed = now - slot->StartTime;
                if (elapsed < cool && cool - elapsed < best) {
                    best = cool - elapsed;
                    soonest = slot;
                }
            }
            chosen = soonest ? soonest : fallback;
        }
        if (!chosen) return;
        chosen->SetAutoSlotElement(m_autoSlot);
        m_applyAutoSlotData = chosen;
        Self().RefreshSlot(*chosen);
    }

    DeckPages::SlotMap* m_current = nullptr;
    std::map<int, Slot*> m_playerSkillSlotData;
    std::map<const Row*, int> m_skillSlotID;
    std::vector<Slot*> m_slotCoolTimeData;
    Slot* m_applyAutoSlotData = nullptr;
    engine::Ref<DeckSlotView> m_autoSlot;
    bool m_isAutoSkillMode = true;
    int m_addSlotID = -1;
    DeckUnsetQueue m_unsets;

private:
    void FillFromPage() {
        if (!m_current) return;
        for (const auto& [slot, id] : *m_current) SetSlotSkill(slot, Self().RowOf(id));
    }
    /// Takes every entry's bonus back and empties the lookup and the queues.
    void ForgetEntries() {
        for (const auto& [row, slot] : m_skillSlotID) Self().ReleaseEntry(*row);
        m_skillSlotID.clear();
        Self().ClearQueues();
    }

    std::vector<std::unique_ptr<Slot>> m_slots;
};

}  // namespace Varnholt
