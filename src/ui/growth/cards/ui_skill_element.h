#pragma once
// The skill card of the collection grids and detail panels: a tile in the rarity's colour with its letter,
// the skill's icon, the owned level, a gauge of the copies held against those the next enhancement needs,
// the marks for sitting in the current deck page and for being selected, and a cover while not owned. A
// tap reports the card's skill and the player's record of it.

#include <functional>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/skill_rows.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "player/skill/skill_data_container.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

class UISkillElement : public engine::Component {
public:
    using CallBack = std::function<void(const SkillData*, const PlayerSkillInfo*)>;

    engine::Ref<engine::Button> m_elementbtn;
    engine::Ref<engine::Image> m_gradeColorBG;
    engine::Ref<engine::Label> m_skillRarityText;
    engine::Ref<engine::Image> m_skillIcon;
    engine::Ref<engine::Label> m_skillLevelText;
    engine::Ref<engine::GameObject> m_equipMark;
    engine::Ref<engine::GameObject> m_selectMark;
    engine::Ref<engine::GameObject> m_amountGaugeGroup;
    engine::Ref<engine::UIRect> m_amountCountFilled;
    engine::Ref<engine::Image> m_amountCountImage;
    glm::vec4 m_completeAmountCountFilledColor{0.36f, 0.76f, 0.35f, 1.0f};
    glm::vec4 m_inCompleteAmountCountFilledColor{0.24f, 0.56f, 0.94f, 1.0f};
    float m_amountFilledMaxWidth = 82;
    engine::Ref<engine::Label> m_amountCountText;
    engine::Ref<engine::GameObject> m_disableImage;
    CallBack m_callBack;

    void Awake() override;
    void SetCallBack(CallBack callback) { m_callBack = std::move(callback); }
    /// Fills the card; nothing happens without a skill row. `info` is null for a skill not owned.
    void SetSkillElement(const SkillData* skillData, const PlayerSkillInfo* info);
    void SetEquipElement(bool visible);
    void SetSelect(bool visible);
    void VisibleAmountGaugeGroup(bool visible);
    void OnClick_ElementBtn();
    /// Makes the card's button step 3 of the guide's the install mission, its press moving the marker on.
    void SetSkillInstallGuideBtn();
    /// Makes the card's button step 3 of the guide's the enhance mission, its press moving the marker on.
    void SetSkillEnhanceGuideBtn();

    const SkillData* CurrentSkill() const { return m_currentSkillData; }
    const PlayerSkillInfo* CurrentInfo() const { return m_currentSkillInfo; }

private:
    const SkillData* m_currentSkillData = nullptr;
    const PlayerSkillInfo* m_currentSkillInfo = nullptr;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UISkillElement, (),
                         (m_elementbtn, m_gradeColorBG, m_skillRarityText, m_skillIcon, m_skillLevelText, m_equipMark,
                          m_selectMark, m_amountGaugeGroup, m_amountCountFilled, m_amountCountImage,
                          m_completeAmountCountFilledColor, m_inCompleteAmountCountFilledColor, m_amountFilledMaxWidth,
                          m_amountCountText, m_disableImage),
                         (), ())
};

}  // namespace Varnholt
