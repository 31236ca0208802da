#pragma once
// The rows of the draw dialog's two lists: one level reward of the draw-level list (with the draws that
// reach it), and one card of the drop-rate list with its chance.

#include <string>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {

class UIGachaLvRewardListElement : public engine::Component {
public:
    engine::Ref<engine::Label> m_levelText;
    engine::Ref<engine::Image> m_rewardFrame;
    engine::Ref<engine::Image> m_rewardIcon;
    engine::Ref<engine::Label> m_rewardGrade;
    engine::Ref<engine::Label> m_rewardAmount;
    engine::Ref<engine::Label> m_rewardMission;

    void Init();
    void RefreshLocalize();
    void SetGachaLvRewardElement(const engine::Sprite& iconsprite, glm::vec4 gradeColor, const std::string& gradeString,
                                 int rewardAmount, int gachalv, int gachaAccumCount);
    void OnDestroy() override;

private:
    int m_gachaAccumCount = 0;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIGachaLvRewardListElement, (),
                         (m_levelText, m_rewardFrame, m_rewardIcon, m_rewardGrade, m_rewardAmount, m_rewardMission), (),
                         ())
};

class UIGachaRewardListElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_rewardFrame;
    engine::Ref<engine::Image> m_rewardIcon;
    engine::Ref<engine::Label> m_rewardGrade;
    engine::Ref<engine::Label> m_rewardPercent;

    /// The chance is written with four decimals and a percent sign.
    void SetGachaRewardListElement(const engine::Sprite& rewardIcon, glm::vec4 gradeColor,
                                   const std::string& gradeString, float percent);

    BOOST_DESCRIBE_CLASS(UIGachaRewardListElement, (), (m_rewardFrame, m_rewardIcon, m_rewardGrade, m_rewardPercent),
                         (), ())
};

}  // namespace Varnholt
