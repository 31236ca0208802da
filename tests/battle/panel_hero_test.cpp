// The panel hero as the shipped template makes him: he moves to the stand a screen shows, is drawn by
// the UI and never by the world, holds the sword he wears and takes up a new one at once, and swings on a tap
// and stands where he stood after it.

#include <gtest/gtest.h>

#include <memory>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "battle/animation/animation_sprite_manager.h"
#include "battle/animation/ui_character_ani_controller.h"
#include "battle/animation/ui_character_ani_stand.h"
#include "drive/global_page.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/host/program_folder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_figure.h"
#include "engine/ui/ui_rect.h"
#include "net/records/server_data.h"
#include "player/equipment/equip_data_manager.h"
#include "ui/framework/shipped_charts.h"

namespace Varnholt {
namespace {

// Runs the panel hero in a real application on the shipped content and watches his figure, his
// weapon and his state. SetUp loads packages, charts and animation tables, then lists two swords
// and puts on the plain one. The manager's SetResource builds the figure over the next frames, and
// a stand component takes it as its child. From there, changes of equipment reach the weapon's
// renderer, and a click on the root's button starts a swing.
constexpr int kPlainSword = 1120;
constexpr int kRareSword = 1520;

class PanelHeroTest : public ::testing::Test {
protected:
    // The content is loaded here rather than in a constructor because the fatal ASSERT checks need
    // a void function; if one fails, GoogleTest skips the test body.
    void SetUp() override {
        AssetBundleManager::Install(*app,
                                    engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
        ASSERT_TRUE(engine::TemplateLoader::Of(*app)->AddSharedPackage("ContentResources/GlobalContent"));
        test::RegisterShippedCharts(*app);
        ASSERT_TRUE(Drive::GlobalPage::LoadAnimationTables());
        EquipDataManager& equipment = *EquipDataManager::Instance();
        // Both swords are listed from the start, so a test changes weapon by refreshing only the
        // worn list.
        equipment.RefreshEquipInfo({{0, kPlainSword, 1, 1, 1, 1}, {0, kRareSword, 1, 1, 1, 1}});
        equipment.RefreshEquipIdList({{0, 0, kPlainSword}});
    }

    // Advances at 30 frames a second, so 300 steps are ten seconds.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) app->Frame(1.0 / 30);
    }

    // Compares texture and rectangle with the sprite looked up by name, such as
    // "Morvaine_Weapon_1120". A sprite that cannot be found counts as not shown, so an empty
    // renderer does not match a missing picture.
    static bool Shows(const engine::SpriteRenderer& renderer, int sword) {
        engine::Sprite expected = AnimationSpriteManager::Instance()->GetWeaponSprite(
            Define::WeaponAniResourceKey, "Morvaine_Weapon_" + std::to_string(sword));
        const engine::Sprite& shown = renderer.GetSprite();
        return expected && shown.texture == expected.texture && shown.rect == expected.rect;
    }

    // GoogleTest builds a new fixture for each test, so each test gets an application of its own.
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
};

TEST_F(PanelHeroTest, StandsOnTheShownStandHoldsHisSwordAndSwingsOnATap) {
    UICharacterAniManager& manager = *UICharacterAniManager::Instance();
    manager.SetResource();
    Steps(2);
    UICharacterAniController* hero = manager.Figure().GetIfAlive();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->State(), CharacterState::Idle);
    // The controller sits on a child; the UI figure and the button are on its parent, which is
    // also the object that a stand takes over.
    engine::GameObject* root = hero->Owner().Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<engine::UIFigure>(), nullptr);

    // A stand shown later takes him; until then nothing of him is drawn by the world.
    for (engine::SpriteRenderer* part : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_FALSE(part->DrawnInWorld()) << part->Owner().Path();
    engine::GameObject& canvas = app->CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& stand = canvas.CreateChild("Stand");
    stand.AddComponent<engine::UIRect>();
    stand.GetTransform().SetLocalPosition({40, 12, 0});  // a stand shifted by a dialog's motion
    stand.AddComponent<UICharacterAniStand>();
    // No frame has run since the stand was added, so it must take the figure as soon as the
    // component is added.
    EXPECT_EQ(root->Parent(), &stand);
    // Read after the move to the stand and in local coordinates, so the stand's own shift does not
    // enter the later comparison.
    const glm::vec3 home = hero->GetTransform().LocalPosition();

    engine::GameObject* weaponObject = hero->Owner().Find("Sprite/Weapon");
    ASSERT_NE(weaponObject, nullptr);
    auto* weapon = weaponObject->GetComponent<engine::SpriteRenderer>();
    Steps(20);
    EXPECT_TRUE(Shows(*weapon, kPlainSword)) << "the sword he wears";
    EquipDataManager::Instance()->RefreshEquipIdList({{0, 0, kRareSword}});
    EXPECT_TRUE(Shows(*weapon, kRareSword)) << "at once, though no new frame of his pose has come";
    // Further frames of the pose must keep the new sword and not bring the old one back.
    Steps(20);
    EXPECT_TRUE(Shows(*weapon, kRareSword)) << "the sword just put on";

    auto* button = root->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Calls the button's handlers directly, without any pointer input.
    button->onClick.Invoke();
    EXPECT_TRUE(hero->State() == CharacterState::Attack || hero->State() == CharacterState::Skill);
    // Stops after at most ten seconds, so a swing that never ends fails the next check instead of
    // hanging.
    for (int i = 0; i < 300 && hero->State() != CharacterState::Idle; ++i) Steps(1);
    EXPECT_EQ(hero->State(), CharacterState::Idle) << "the swing ends";
    EXPECT_EQ(hero->GetTransform().LocalPosition(), home) << "back where he stood on the stand";
}

TEST_F(PanelHeroTest, ASecondLoadReplacesTheFigure) {
    UICharacterAniManager& manager = *UICharacterAniManager::Instance();
    manager.SetResource();
    Steps(1);
    // Held as a Ref, not a raw pointer, because the second load destroys this figure and the Ref
    // can then report that it is gone.
    engine::Ref<UICharacterAniController> first = manager.Figure();
    manager.SetResource();
    Steps(1);
    ASSERT_TRUE(manager.Figure());
    EXPECT_NE(manager.Figure().GetIfAlive(), first.GetIfAlive());
    EXPECT_FALSE(first.GetIfAlive()) << "no second hero left on the stand";
}

}  // namespace
}  // namespace Varnholt
