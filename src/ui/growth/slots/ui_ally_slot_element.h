#pragma once
// One slot of the ally deck, on the battle bar or in the ally dialog: the ally's icon (with its level
// where the layout asks for it), its cooldown, a ready mark and the faces of a slot to buy or locked.

#include <functional>

#include <boost/describe.hpp>

#include "player/decks/deck_slot_view.h"
#include "ui/growth/slots/slot_element_parts.h"

namespace Varnholt {

class UIAllySlotElement : public DeckSlotView {
public:
    bool m_setAllyDetailInfo = false;
    engine::Ref<engine::Label> m_allyLv;
    engine::Ref<engine::GameObject> m_allyViewGroup;
    engine::Ref<engine::Image> m_allyIcon;
    engine::Ref<engine::Image> m_allySlotState_Add;
    engine::Ref<engine::Image> m_allySlotState_Lock;
    engine::Ref<engine::Image> m_allyRemainCoolTimeFilled;
    engine::Ref<engine::Label> m_allyRemainCoolTimeText;
    engine::Ref<engine::GameObject> m_allyAlReadyGroup;
    engine::Ref<engine::Button> m_slotBtn;
    engine::Ref<engine::ParticleSystem> m_unLockParticle;

    std::function<void(int)> m_callBack;
    int m_slotID = -1;
    SlotState m_mySlotState = SlotState::None;

    void Init(std::function<void(int)> callback);
    void SetSlotID(int id) { m_slotID = id; }
    void SetState(SlotState state);
    void OnClick_SlotBtn();

    void SetSlotState(SlotState state) override { SetState(state); }
    void SetAlly(const AllyData* ally) override;
    void SetCoolTime(double current, double total) override;
    void EndCoolTime() override;

private:
    SlotElementParts::Faces Faces() const;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIAllySlotElement, (),
                         (m_setAllyDetailInfo, m_allyLv, m_allyViewGroup, m_allyIcon, m_allySlotState_Add,
                          m_allySlotState_Lock, m_allyRemainCoolTimeFilled, m_allyRemainCoolTimeText,
                          m_allyAlReadyGroup, m_slotBtn, m_unLockParticle),
                         (), ())
};

}  // namespace Varnholt
