#pragma once
// One revealed card of a draw: the drawn picture in its rarity's frame, the grade letters, an element
// sign for allies, and the effect objects of its rarity.

#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/growth/gacha/gacha_dialog_records.h"

namespace Varnholt {

class UIGachaPlayResultElement : public engine::Component {
public:
    std::vector<GachaPlayResult_Tween> m_gachaPlayResult_Tweens;
    engine::Ref<engine::Image> m_gachaResultBangBangImage;
    engine::Ref<engine::Image> m_gachaResultFrame;
    engine::Ref<engine::Image> m_gachaResultIcon;
    engine::Ref<engine::Image> m_gachaResultElementKind;
    engine::Ref<engine::Label> m_gachaResultGrade;

    void SetResultIcon(const engine::Sprite& icon);
    /// Shows the element sign with a sprite, hides it without.
    void SetResultElementKind(const engine::Sprite* sprite);
    void FrameColor(glm::vec4 color);
    void GradeText(const std::string& text);
    /// Hides the effects of every other rarity, then shows those of this one.
    void SetRarityTween(RarityType rarityType);

    BOOST_DESCRIBE_CLASS(UIGachaPlayResultElement, (),
                         (m_gachaPlayResult_Tweens, m_gachaResultBangBangImage, m_gachaResultFrame, m_gachaResultIcon,
                          m_gachaResultElementKind, m_gachaResultGrade),
                         (), ())
};

}  // namespace Varnholt
