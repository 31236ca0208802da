#pragma once
// The shared look rows that the global content's template carries: one colour for each rarity (and
// player-stat rarity), and one sprite for each element.
//
//   m_gradleColorList="C 1 #B8C4D6FF, B 2 #5FD068FF"   m_elementResource_List="Fire Element_Fire"
//   m_changeTabBtnColorData.m_btnClickSprite="Tab_Selected"   m_changeTabBtnColorData.m_btnClickMat="tab"

#include <string>
#include <string_view>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/chart_enums.h"
#include "engine/render/sprite.h"

namespace engine {
class FieldContext;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

/// The colour of one item rarity and of one player-stat rarity; written "RARITY STATRARITY #RRGGBBAA".
struct GradeColorData {
    RarityType SkillGradeType = RarityType::None;
    int PlayerGradeStatRarity = 0;
    glm::vec4 GradeColor{1, 1, 1, 1};

    bool ParseTemplateField(std::string_view text, engine::FieldContext& context, std::string& error);
};

/// The sprite of one element; written "ELEMENT SPRITE".
struct ElementResource {
    ElementType elementType = ElementType::None;
    engine::Sprite elementSprite;

    bool ParseTemplateField(std::string_view text, engine::FieldContext& context, std::string& error);
};

/// The look of a tab bar's tabs, selected ("click") and not ("release"): the background's sprite and
/// colour, and the look of its label, a theme style name (colour, boldness, outline) as `Label::SetLook`
/// takes it, since labels draw their looks from the theme rather than from materials.
struct ChangeTabBtnColorData {
    std::string m_btnClickMat;
    glm::vec4 m_btnClickColor{1, 1, 1, 1};
    engine::Sprite m_btnClickSprite;
    std::string m_btnReleaseMat;
    glm::vec4 m_btnReleaseColor{1, 1, 1, 1};
    engine::Sprite m_btnReleaseSprite;

    /// Gives a tab the selected or the other look; either part may be absent, and an empty style name or
    /// sprite leaves that part as it is.
    void Apply(engine::Image* background, engine::Label* label, bool selected) const;
};
BOOST_DESCRIBE_STRUCT(ChangeTabBtnColorData, (),
                      (m_btnClickMat, m_btnClickColor, m_btnClickSprite, m_btnReleaseMat, m_btnReleaseColor,
                       m_btnReleaseSprite))

}  // namespace Varnholt
