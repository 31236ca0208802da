#pragma once
// The skill deck bar of the battle screen: the current page's slots, an auto slot that mirrors the skill
// to be used next, the two auto-mode buttons and the indicator that spins while auto mode is on. It
// owns no deck state: the skill deck drives its widgets.

#include <map>
#include <vector>

#include <boost/describe.hpp>

#include "app/messages/deck_messages.h"
#include "player/decks/deck_slot_messages.h"
#include "ui/framework/i_dialog.h"
#include "ui/growth/slots/ui_skill_slot_element.h"

namespace engine {
class UIRect;
}

namespace Varnholt {

class SkillSlotDialog : public IDialog {
public:
    std::vector<engine::Ref<engine::GameObject>> m_menualContent;
    std::vector<engine::Ref<engine::GameObject>> m_autoContent;
    engine::Ref<engine::Button> m_autoControl_MenualBtn;
    engine::Ref<engine::Button> m_autoControl_AutoBtn;
    engine::Ref<engine::UIRect> m_autoSkillInteractionImage;
    std::vector<engine::Ref<UISkillSlotElement>> m_instancedUISlot;
    engine::Ref<UISkillSlotElement> m_autoSlot;
    /// Degrees a second.
    float m_autoSkillRotationDirectionSpeed = 1;

    void InitializeSkillSlot(const Event::InitializeSkillSlotMsg& msg);
    void SetAutoSkillMode(const Event::SetAutoSkillModeMsg& msg);
    void ChangeSlotState(const Event::ChangeSkillSlotStateMsg& msg);
    void OnClick_SlotBtn(int slotid);
    void OnClick_AutoTrigger();

    bool PlayAutoDirection() const { return m_playAutoSkillDirection; }
    const std::map<int, engine::Ref<UISkillSlotElement>>& BoundSlots() const { return m_uICreatedSkillSlot_Dic; }

    void Update() override;

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    std::map<int, engine::Ref<UISkillSlotElement>> m_uICreatedSkillSlot_Dic;
    bool m_playAutoSkillDirection = true;
    bool m_listening = false;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(SkillSlotDialog, (IDialog),
                         (m_menualContent, m_autoContent, m_autoControl_MenualBtn, m_autoControl_AutoBtn,
                          m_autoSkillInteractionImage, m_instancedUISlot, m_autoSlot,
                          m_autoSkillRotationDirectionSpeed),
                         (), ())
};

}  // namespace Varnholt
