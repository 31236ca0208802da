#pragma once
// One entry of the skill rarity-up tab: a copy chosen as an ingredient, the preview of what the choice
// gives (a question mark with the count of new skills), or a skill the rarity-up gave, which lights up
// with a highlight once it has shown.

#include <functional>

#include <boost/describe.hpp>

#include "data/charts/skill_rows.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

class UISkillRarityUpElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_newPromoBG;
    engine::Ref<engine::GameObject> m_newPromoParticle;
    engine::Ref<engine::GameObject> m_skillInfoGroup;
    engine::Ref<engine::Image> m_gradeColorBG;
    engine::Ref<engine::Label> m_skillRarityText;
    engine::Ref<engine::Image> m_skillIcon;
    engine::Ref<engine::Label> m_rarityUpAmountPromo;
    engine::Ref<engine::Image> m_question_Mark;
    engine::Ref<engine::Button> m_rarityUpElementBtn;
    std::function<void(const SkillData*)> m_callBack;

    void Init();
    void SetCallBack(std::function<void(const SkillData*)> callback) { m_callBack = std::move(callback); }
    void SetElement(const SkillData* skill);
    void SetAmount(int amount);
    void SetQuestionMode();
    void SetNewSkill(bool isNew);
    void OnClick_RarityUpElementBtn();
    const SkillData* MySkillData() const { return m_mySkillData; }

private:
    const SkillData* m_mySkillData = nullptr;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UISkillRarityUpElement, (),
                         (m_newPromoBG, m_newPromoParticle, m_skillInfoGroup, m_gradeColorBG, m_skillRarityText,
                          m_skillIcon, m_rarityUpAmountPromo, m_question_Mark, m_rarityUpElementBtn),
                         (), ())
};

/// The component the rarity-up tab's layout carries with no behaviour of its own.
class UISkillCombineElement : public engine::Component {
    BOOST_DESCRIBE_CLASS(UISkillCombineElement, (), (), (), ())
};

}  // namespace Varnholt
