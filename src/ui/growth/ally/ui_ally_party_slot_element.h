#pragma once
// One ally party row: its name and level, its stat bonus at that level, a card per member with the
// member's level against the level the next party level asks for, and either the level-up button with
// the reward it brings or, at the highest level, the completion mark. The row looks lit while all its
// members sit in the current ally deck page.

#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/ally_rows.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/templates/object_template.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

class UIAllyElement;

class UIAllyPartySlotElement : public engine::Component {
public:
    engine::Ref<engine::Label> m_setTitle;
    engine::Ref<engine::Label> m_setStatTitle;
    engine::Ref<engine::GameObject> m_equipmentElementRoot;
    engine::ObjectTemplate m_equipmentElement;
    engine::Ref<engine::GameObject> m_completeObj;
    engine::Ref<engine::Button> m_levelUpBtn;
    glm::vec4 m_activeLevelUpBtnColor{1.0f};
    glm::vec4 m_inActiveLevelUpBtnColor{0.5f, 0.55f, 0.65f, 1.0f};
    engine::Ref<engine::Label> m_levelUpText;
    glm::vec4 m_activeLevelUpTextColor{1.0f};
    glm::vec4 m_inActiveLevelUpTextColor{0.7f, 0.74f, 0.85f, 1.0f};
    engine::Ref<engine::GameObject> m_rewardGroup;
    engine::Ref<engine::Label> m_levelUpRewardText;
    engine::Ref<engine::Image> m_levelUpRewardIcon;
    engine::Ref<engine::Image> m_elementBG;
    glm::vec4 m_activeElementBG{1.0f};
    glm::vec4 m_inActiveElementBG{0.6f, 0.64f, 0.74f, 1.0f};
    engine::Ref<engine::Image> m_statTitleBG;
    glm::vec4 m_activeStatTitleBG{1.0f};
    glm::vec4 m_inActiveStatTitleBG{0.6f, 0.64f, 0.74f, 1.0f};

    void Init();
    void SetAllyPartySlotElement(const AllyPartyListData* party);
    void RefreshActiveAllyParty();
    void RefreshLocalize();
    void OnClick_LevelUpBtn();
    void OnDestroy() override;

    const AllyPartyListData* Party() const { return m_currentEquipmentSetData; }
    const std::vector<engine::Ref<UIAllyElement>>& Members() const { return m_createdEquipmentElement_List; }
    bool CanLevelUp() const { return m_canLevelUp; }

private:
    void WriteTitles();

    std::vector<engine::Ref<UIAllyElement>> m_createdEquipmentElement_List;
    const AllyPartyListData* m_currentEquipmentSetData = nullptr;
    bool m_canLevelUp = false;
    bool m_bound = false;
    engine::ListenerId m_languageListener = 0;

    BOOST_DESCRIBE_CLASS(UIAllyPartySlotElement, (),
                         (m_setTitle, m_setStatTitle, m_equipmentElementRoot, m_equipmentElement, m_completeObj,
                          m_levelUpBtn, m_activeLevelUpBtnColor, m_inActiveLevelUpBtnColor, m_levelUpText,
                          m_activeLevelUpTextColor, m_inActiveLevelUpTextColor, m_rewardGroup, m_levelUpRewardText,
                          m_levelUpRewardIcon, m_elementBG, m_activeElementBG, m_inActiveElementBG, m_statTitleBG,
                          m_activeStatTitleBG, m_inActiveStatTitleBG),
                         (), ())
};

}  // namespace Varnholt
