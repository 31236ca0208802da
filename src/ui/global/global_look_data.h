#pragma once
// The shared look rows that the global content's template carries: one colour for each rarity (and
// player-stat rarity), and one sprite for each element.
//
//   m_gradleColorList="C 1 #B8C4D6FF, B 2 #5FD068FF"   m_elementResource_List="Fire Element_Fire"

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "data/charts/chart_enums.h"
#include "engine/render/sprite.h"

namespace engine {
class FieldContext;
}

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

}  // namespace Varnholt
