/*
 * Declares the component for one enhance row, joining widgets and colours set in the layout to a
 * stat type given at run time. Init must come first, as it sets the stat type that the refresh and
 * button methods use. The widgets are held by Ref and looked up again at each use, so a missing
 * one is skipped.
 */
#pragma once
// One enhance row of the hero's growth dialog: the stat's icon, name, level and values, the flat price
// in enhance points and the upgrade button that works by tap and by hold.

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/character_rows.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "ui/growth/stats/upgrade_row_parts.h"

namespace engine {
class GameObject;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace Varnholt {

class UIPushBtn;

class UIEnhanceElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_intensionIcon;
    engine::Ref<engine::Label> m_intensionTitle;
    engine::Ref<engine::Label> m_intensionMaxLevel;
    engine::Ref<engine::Label> m_intensionCurrentLevel;
    engine::Ref<engine::Label> m_intensionState;
    engine::Ref<engine::Label> m_intensionNextState;
    engine::Ref<engine::Image> m_priceImage;
    engine::Ref<engine::Label> m_intensionPrice;
    // A single 1 fills all four components, so a colour not set by the layout is opaque white.
    glm::vec4 m_intensionPrice_EnableColor{1};
    glm::vec4 m_intensionPrice_DisableColor{1};
    engine::Ref<engine::GameObject> m_maxLevelText;
    engine::Ref<engine::Image> m_buttonImage;
    glm::vec4 m_button_EnableColor{1};
    glm::vec4 m_button_DisableColor{1};
    engine::Ref<UIPushBtn> uIPushBtn;
    engine::Ref<engine::ParticleSystem> m_enhanceParticle;
    // Holds StatType::Max until Init assigns the row's real stat.
    StatType m_isStatintensionType = StatType::Max;

    void Init(const CharEnhanceData& IntensionData, const engine::Sprite* icon, int maxlevel);
    void SetCurrentLevel();
    void SetintensionState();
    void SetintensionPrice();
    void RefreshTrainingUI();
    // Expects the current balance of enhance points, which the row does not fetch itself.
    void CheckUpGradeLP(int lp);
    void Intension_Click();
    void Intension_Push();
    void Intension_PushEnd();

    // Lists the members open to reflection. The stat type is left out because Init supplies it.
    BOOST_DESCRIBE_CLASS(UIEnhanceElement, (),
                         (m_intensionIcon, m_intensionTitle, m_intensionMaxLevel, m_intensionCurrentLevel,
                          m_intensionState, m_intensionNextState, m_priceImage, m_intensionPrice,
                          m_intensionPrice_EnableColor, m_intensionPrice_DisableColor, m_maxLevelText, m_buttonImage,
                          m_button_EnableColor, m_button_DisableColor, uIPushBtn, m_enhanceParticle),
                         (), ())

private:
    UpgradeRowParts::View View() const;
};

}  // namespace Varnholt
