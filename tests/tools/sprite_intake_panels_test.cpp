// The sprite intake test panels: images made after the template, and a hand-over that starts the lists
// over while earlier images stay.

#include "tools/animation/sprite_intake_panels.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt::Tool {
namespace {

engine::Sprite Picture(float width) {
    engine::Sprite sprite;
    sprite.rect.w = width;  // told apart by its size; no texture is needed
    return sprite;
}

TEST(SpriteIntakePanelsTest, RecvSpriteMakesAnImageEachAndAnEmptyListKeepsTheEarlierOnes) {
    engine::Application app;
    engine::Application::AwakeHold hold(app);
    engine::GameObject& scene = app.CreateObject("Scene");
    auto& panel = scene.AddComponent<TestAnimationTool>();
    engine::GameObject& model = scene.CreateChild("Weapon");
    model.AddComponent<engine::UIRect>().SetSize({64, 48});
    auto& look = model.AddComponent<engine::Image>();
    look.SetColour({1, 0, 0, 1});
    model.SetActive(false);
    panel.m_TestViewSpriteImage = look;
    panel.m_weaponSpriteRoot = scene.CreateChild("WeaponRoot");

    panel.RecvSprite({Picture(3), Picture(7)});
    ASSERT_EQ(panel.m_CreatedSpriteImage.size(), 2u);
    EXPECT_EQ(panel.m_GetedSprite.size(), 2u);
    EXPECT_EQ(panel.m_GetedTexture2D.size(), 2u);
    const engine::Image& second = *panel.m_CreatedSpriteImage[1];
    EXPECT_EQ(second.sprite.rect.w, 7);
    EXPECT_EQ(second.colour, look.colour);
    EXPECT_EQ(second.Owner().Parent(), panel.m_weaponSpriteRoot.GetIfAlive());
    EXPECT_TRUE(second.Owner().ActiveSelf());
    EXPECT_EQ(second.Owner().GetComponent<engine::UIRect>()->SizeDelta(), glm::vec2(64, 48));

    panel.RecvSprite({});
    EXPECT_TRUE(panel.m_GetedSprite.empty());
    EXPECT_TRUE(panel.m_GetedTexture2D.empty());
    EXPECT_EQ(panel.m_CreatedSpriteImage.size(), 2u);
    EXPECT_EQ(panel.m_weaponSpriteRoot->ChildCount(), 2u);

    // The body panel's raw images come from their own template and root; without them none is made.
    EXPECT_EQ(panel.CreatedRawImage(), nullptr);
    panel.m_TestViewImage = look;
    panel.m_bodySpriteRoot = scene.CreateChild("BodyRoot");
    ASSERT_NE(panel.CreatedRawImage(), nullptr);
    EXPECT_EQ(panel.m_CreatedImage.size(), 1u);
    EXPECT_EQ(panel.m_bodySpriteRoot->ChildCount(), 1u);
}

}  // namespace
}  // namespace Varnholt::Tool
