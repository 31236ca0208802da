#pragma once
// One row of the equipment set page: the set's name and level, its stat, the member pieces with their
// levels against the level the next step needs, and the level-up button with the step's reward.

#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/item_rows.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/templates/object_template.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

class UIEquipmentElement;

class UIEquipmentSetSlotElement : public engine::Component {
public:
    engine::Ref<engine::Label> m_setTitle;
    engine::Ref<engine::Label> m_setStatTitle;
    engine::Ref<engine::GameObject> m_equipmentElementRoot;
    /// The member card, made once per member under the root.
    engine::ObjectTemplate m_equipmentElement;
    engine::Ref<engine::GameObject> m_completeObj;
    engine::Ref<engine::Button> m_levelUpBtn;
    engine::Ref<engine::Label> m_levelUpText;
    glm::vec4 m_levelUpDisableTextColor{0.6f, 0.62f, 0.7f, 1.0f};
    engine::Ref<engine::GameObject> m_rewardGroup;
    engine::Ref<engine::Label> m_levelUpRewardText;
    engine::Ref<engine::Image> m_levelUpRewardIcon;

    void Init();
    void RefreshLocalize();
    void SetEquipmentSetSlotElement(const EquipSetData* equipmentSetData);
    void OnClick_LevelUpBtn();

    const EquipSetData* CurrentData() const { return m_currentEquipmentSetData; }
    const std::vector<engine::Ref<UIEquipmentElement>>& Members() const { return m_createdEquipmentElement_List; }

    void OnDestroy() override;

private:
    void MakeMembers(std::size_t count);

    std::vector<engine::Ref<UIEquipmentElement>> m_createdEquipmentElement_List;
    const EquipSetData* m_currentEquipmentSetData = nullptr;
    bool m_bound = false;
    bool m_subscribed = false;

    BOOST_DESCRIBE_CLASS(UIEquipmentSetSlotElement, (),
                         (m_setTitle, m_setStatTitle, m_equipmentElementRoot, m_equipmentElement, m_completeObj,
                          m_levelUpBtn, m_levelUpText, m_levelUpDisableTextColor, m_rewardGroup, m_levelUpRewardText,
                          m_levelUpRewardIcon),
                         (), ())
};

}  // namespace Varnholt
