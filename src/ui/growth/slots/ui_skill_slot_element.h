#pragma once
// One slot of the skill deck, on the battle bar or in the skill dialog: the skill's icon (with rarity
// and level where the layout asks for them), its cooldown as a shrinking fill with the seconds left, a
// ready mark, the faces of a slot still to buy or locked, and the full-stack marker of a stacking buff.

#include <functional>

#include <boost/describe.hpp>

#include "player/decks/deck_slot_view.h"
#include "ui/growth/slots/slot_element_parts.h"

namespace Varnholt {

class UISkillSlotElement : public DeckSlotView {
public:
    bool m_setSkillDetailInfo = false;
    engine::Ref<engine::Image> m_colorChangeBG;
    engine::Ref<engine::Label> m_skillRarity;
    engine::Ref<engine::Label> m_skillLv;
    engine::Ref<engine::GameObject> m_skillViewGroup;
    engine::Ref<engine::Image> m_skillIcon;
    engine::Ref<engine::Image> m_skillSlotState_Add;
    engine::Ref<engine::Image> m_skillSlotState_Lock;
    engine::Ref<engine::Image> m_skillRemainCoolTimeFilled;
    engine::Ref<engine::Label> m_skillRemainCoolTimeText;
    engine::Ref<engine::GameObject> m_skillAccumMax;
    engine::Ref<engine::GameObject> m_skillAlReadyGroup;
    engine::Ref<engine::Button> m_slotBtn;
    engine::Ref<engine::ParticleSystem> m_unLockParticle;

    std::function<void(int)> m_callBack;
    int m_slotID = -1;
    SlotState m_mySlotState = SlotState::None;

    void Init(std::function<void(int)> callback);
    void SetSlotID(int id) { m_slotID = id; }
    void SetState(SlotState state);
    void OnClick_SlotBtn();
    void SetCoolTimeCount(int current, int total);

    void SetSlotState(SlotState state) override { SetState(state); }
    void SetSkill(const SkillData* skill) override;
    void SetCoolTime(double current, double total) override;
    void EndCoolTime() override;
    // A buff's running time shows nothing on the slot.
    void SetBuffApplyTime(double, double) override {}
    void EndBuffApplyTime() override {}
    void ShowAccumMax(bool visible) override;

private:
    SlotElementParts::Faces Faces() const;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UISkillSlotElement, (),
                         (m_setSkillDetailInfo, m_colorChangeBG, m_skillRarity, m_skillLv, m_skillViewGroup,
                          m_skillIcon, m_skillSlotState_Add, m_skillSlotState_Lock, m_skillRemainCoolTimeFilled,
                          m_skillRemainCoolTimeText, m_skillAccumMax, m_skillAlReadyGroup, m_slotBtn, m_unLockParticle),
                         (), ())
};

/// The remaining seconds as a slot shows them: one decimal after a space (" 3.5").
std::string SlotRemainText(float current, float total);

}  // namespace Varnholt
