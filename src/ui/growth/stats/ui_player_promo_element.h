#pragma once
// One promotion step of the hero's growth dialog: the grade's icon and name, its stat bonuses, and the
// promote button with its price, lit only for the next step when it can be paid.

#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/character_rows.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

/// The guide's ability draw needs an open slot, so its steps lead through the first promotion: the
/// promotion tab, then the first row's button; the ability tab and the draw follow (layout).
inline constexpr int kGuidePromoTabStep = 2;
inline constexpr int kGuidePromoteStep = 3;

/// One stat bonus shown on a promotion row.
struct UIPromoStatView {
    engine::Ref<engine::GameObject> StatGroup;
    engine::Ref<engine::Image> StatImage;
    engine::Ref<engine::Label> StatValue;
};
BOOST_DESCRIBE_STRUCT(UIPromoStatView, (), (StatGroup, StatImage, StatValue))

class UIPlayerPromoElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_promoIcon;
    engine::Ref<engine::Label> m_promoTitle;
    std::vector<UIPromoStatView> m_uIPromoStatViews;
    engine::Ref<engine::Button> m_promoApplyBtn;
    glm::vec4 m_promoApplyBtn_EnableColor{1};
    glm::vec4 m_promoApplyBtn_DisableColor{1};
    engine::Ref<engine::Image> m_promoApplyBtnIcon;
    engine::Ref<engine::Label> m_promoApplyItemCount;
    glm::vec4 m_promoApplyPrice_EnableColor{1};
    glm::vec4 m_promoApplyPrice_DisableColor{1};
    engine::Ref<engine::GameObject> m_maxLevelText;
    const CharPromoData* m_myPromoData = nullptr;

    void Init(const CharPromoData& promodata, const engine::Sprite* Icon);
    void CheckPromoElement();
    void OnClick_PromoApplyBtn();

    BOOST_DESCRIBE_CLASS(UIPlayerPromoElement, (),
                         (m_promoIcon, m_promoTitle, m_uIPromoStatViews, m_promoApplyBtn, m_promoApplyBtn_EnableColor,
                          m_promoApplyBtn_DisableColor, m_promoApplyBtnIcon, m_promoApplyItemCount,
                          m_promoApplyPrice_EnableColor, m_promoApplyPrice_DisableColor, m_maxLevelText),
                         (), ())

private:
    bool m_hooked = false;
};

}  // namespace Varnholt
