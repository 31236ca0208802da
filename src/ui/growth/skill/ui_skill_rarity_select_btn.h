#pragma once
// One rarity button of the skill rarity-up tab: its letter, white while it is the chosen rarity and in its
// disabled colours otherwise; a press reports its rarity.

#include <functional>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/chart_enums.h"
#include "engine/core/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt {

class UISkillRaritySelectBtn : public engine::Component {
public:
    engine::Ref<engine::Button> m_raritySelectBtn;
    glm::vec4 m_btnDisableColor{0.56f, 0.64f, 0.78f, 1.0f};
    engine::Ref<engine::Label> m_rarityText;
    glm::vec4 m_textDisableColor{0.7f, 0.74f, 0.85f, 1.0f};

    void Init(std::function<void(RarityType)> action);
    void SetSkillRarityBtn(RarityType rarity);
    void SetEnable(bool enable);
    void OnClick_RaritySelectBtn();
    RarityType MySkillRarityType() const { return m_mySkillRarityType; }

private:
    RarityType m_mySkillRarityType = RarityType::None;
    std::function<void(RarityType)> m_clickAction;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UISkillRaritySelectBtn, (),
                         (m_raritySelectBtn, m_btnDisableColor, m_rarityText, m_textDisableColor), (), ())
};

}  // namespace Varnholt
