#pragma once
// The icon of one reward in a reward list: the reward's picture on a background, its amount, and on
// demand a rarity, a drop chance, an amount laid inside the background, and a mark for a reward already
// received. Every part is optional; a missing one is skipped.

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {

class UIFarmChapterListPopupRewardIcon : public engine::Component {
public:
    engine::Ref<engine::Image> m_backGround;
    glm::vec4 m_backGroundDefaultColor{1.0f};
    engine::Ref<engine::Image> m_rewardIconImage;
    engine::Ref<engine::Label> m_rewardAmountText;
    engine::Ref<engine::GameObject> m_percentGroup;
    engine::Ref<engine::Label> m_rewardPercentText;
    engine::Ref<engine::Label> m_rewardRarityText;
    engine::Ref<engine::Label> m_amountInBG;
    engine::Ref<engine::GameObject> m_completeGroup;

    /// A fresh icon: the default background, the picture and the amount; rarity, chance, inner amount
    /// and mark hidden. An amount hidden before stays hidden.
    void SetIcon(const engine::Sprite& sprite, std::string_view amount);
    /// Tints the background and shows the rarity text in the same colour.
    void SetRarityIcon(const glm::vec4& colour, std::string_view text);
    /// Shows the drop chance, two decimals and a percent sign ("12.50%").
    void SetPercent(float percent);
    void HideAmountAndPercent();
    void SetBGInAmount(std::string_view text);
    void SetComplete();

    BOOST_DESCRIBE_CLASS(UIFarmChapterListPopupRewardIcon, (),
                         (m_backGround, m_backGroundDefaultColor, m_rewardIconImage, m_rewardAmountText, m_percentGroup,
                          m_rewardPercentText, m_rewardRarityText, m_amountInBG, m_completeGroup),
                         (), ())
};

}  // namespace Varnholt
