/*
 * Holds the parts of a training row and the binding to its stat. The public references and colours
 * are described for the template system, while the row pointer and listener id are runtime state
 * and left out of the description. Init has to run before the other methods, since they find their
 * data by the stat type or row it stores. The refresh methods can then be called in any order and
 * as often as needed.
 */
#pragma once
// One training row of the hero's growth dialog: the stat's icon, name, level and values, the gold price
// of the next level, the upgrade button that works by tap and by hold, and the lock that a promotion
// step or another training's maximum puts on the row.

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/character_rows.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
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

class UITrainingElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_upGradeIcon;
    engine::Ref<engine::Label> m_upGradeTitle;
    // The number of the highest level, not to be confused with m_maxLevelText, the object shown in
    // the button's place at the maximum.
    engine::Ref<engine::Label> m_upGradeMaxLevel;
    engine::Ref<engine::Label> m_upGradeCurrentLevel;
    engine::Ref<engine::Label> m_upGradeState;
    engine::Ref<engine::Label> m_upGradeNextState;
    engine::Ref<engine::Image> m_priceImage;
    engine::Ref<engine::Label> m_upGradePrice;
    glm::vec4 m_upGradePrice_EnableColor{1};
    glm::vec4 m_upGradePrice_DisableColor{1};
    engine::Ref<engine::GameObject> m_maxLevelText;
    engine::Ref<engine::Image> m_buttonImage;
    glm::vec4 m_button_EnableColor{1};
    glm::vec4 m_button_DisableColor{1};
    engine::Ref<UIPushBtn> uIPushBtn;
    engine::Ref<engine::ParticleSystem> m_enhanceParticle;
    // Its owner object is switched on and off with the lock.
    engine::Ref<engine::Image> m_lockState;
    engine::Ref<engine::Label> m_lockState_Training;
    engine::Ref<engine::Label> m_lockState_Promo;
    glm::vec4 m_isLockTraining{1};
    glm::vec4 m_isUnLockTraining{1};
    // Max stands until Init stores the row's stat.
    StatType m_isStatUpGradeType = StatType::Max;

    void Init(const CharTrainingData& TrainingData, const engine::Sprite* icon, int maxlevel);
    void SetCurrentLevel();
    void SetUpGradeState();
    void SetUpGradePrice();
    void RefreshTrainingUI();
    void RefreshLocalize();
    void CheckUpGradeGold(double gold);
    void UpGrade_Click();
    void UpGrade_Push();
    void UpGrade_PushEnd();

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UITrainingElement, (),
                         (m_upGradeIcon, m_upGradeTitle, m_upGradeMaxLevel, m_upGradeCurrentLevel, m_upGradeState,
                          m_upGradeNextState, m_priceImage, m_upGradePrice, m_upGradePrice_EnableColor,
                          m_upGradePrice_DisableColor, m_maxLevelText, m_buttonImage, m_button_EnableColor,
                          m_button_DisableColor, uIPushBtn, m_enhanceParticle, m_lockState, m_lockState_Training,
                          m_lockState_Promo, m_isLockTraining, m_isUnLockTraining),
                         (), ())

private:
    UpgradeRowParts::View View() const;

    // Points to the row given to Init and is not owned, so that row must outlive this element.
    // Null before Init, which makes RefreshLocalize return early.
    const CharTrainingData* m_row = nullptr;
    // Zero while no language listener is registered.
    engine::ListenerId m_languageListener = 0;
};

}  // namespace Varnholt
