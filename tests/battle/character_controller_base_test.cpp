// The actor base: the element table, the zero hit of a kind that deals none, and the look direction.

#include <gtest/gtest.h>

#include "battle/actor/character_controller_base.h"
#include "battle/actor/in_game_util.h"
#include "data/charts/skill_rows.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"

namespace Varnholt {
namespace {

using E = ElementType;

// The arguments are defender first, then attacker, so a swapped call reads the opposite cell:
// Water hit by Fire gives 0.7, while Fire hit by Water gives 1.3. The table is not a plain mirror,
// since Light and Darkness each give 1.3 against the other. Unrelated pairs such as Light and
// Water, equal elements, and None on either side stay at 1.0.
TEST(ElementRatio, FollowsTheTableAndIsNeutralForNoneAndEquals) {
    struct Case {
        E defender, attack;
        double ratio;
    };
    const Case cases[] = {
        {E::Water, E::Fire, 0.7},        {E::Fire, E::Water, 1.3},  {E::Light, E::Darkness, 1.3},
        {E::Darkness, E::Light, 1.3},    {E::Grass, E::Fire, 1.3},  {E::Grass, E::Water, 0.7},
        {E::Fire, E::Grass, 0.7},        {E::Water, E::Grass, 1.3}, {E::Light, E::Water, 1.0},
        {E::None, E::Fire, 1.0},         {E::Fire, E::None, 1.0},   {E::Grass, E::Grass, 1.0},
        {E::Darkness, E::Darkness, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(InGameUtil::ElementCountDamageRatio(c.defender, c.attack), c.ratio)
            << static_cast<int>(c.defender) << " hit by " << static_cast<int>(c.attack);
}

// The base fills in a complete hit even though it deals nothing: the damage, element and crowd
// control are neutral, but AttackerPos is still read from the transform.
TEST(CharacterControllerBase, DealsAZeroHitFromWhereItStandsAndFacesBothWays) {
    engine::Application app;
    engine::GameObject& object = app.CreateObject("actor");
    object.GetTransform().SetPosition({2.5f, -1.0f, 0.0f});
    auto& actor = object.AddComponent<CharacterControllerBase>();

    DamageData hit = actor.GetCharacterDamageData(SkillData{});
    EXPECT_EQ(hit.DamageValue, 0);
    EXPECT_EQ(hit.DamageType, static_cast<int>(DamageType::None));
    EXPECT_EQ(hit.DamageElement, E::None);
    EXPECT_EQ(hit.CCApplyData.CCTypeEnum, CCType::None);
    EXPECT_EQ(hit.CCApplyData.CCTime, 0);
    EXPECT_EQ(hit.CCApplyData.AttackerPos, glm::vec3(2.5f, -1.0f, 0.0f));

    actor.ChangeCharacterLookAtDirection(StageGenerateDirections::Left);
    // A half turn about y can be reported as 180 or as -180 degrees, so the absolute value is
    // compared within a tolerance.
    EXPECT_NEAR(std::abs(object.GetTransform().EulerAngles().y), 180.0f, 1e-3f);
    // None is a real direction here: it is stored as such and turns the actor back to a yaw of 0,
    // undoing the half turn from Left.
    actor.ChangeCharacterLookAtDirection(StageGenerateDirections::None);
    EXPECT_EQ(actor.LookDirection(), StageGenerateDirections::None);
    EXPECT_NEAR(object.GetTransform().EulerAngles().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Varnholt
