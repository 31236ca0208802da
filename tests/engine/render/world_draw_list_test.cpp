// The world pass: sorting by layer, order and creation; hidden and out-of-view drawables skipped;
// particle systems among the sprites; the camera; and the world drawn under the UI.

#include "engine/render/world_draw_list.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_test_support.h"
#include "engine/render/world_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

class WorldDrawListTest : public ::testing::Test {
protected:
    Application app;
    WorldDrawList& list = WorldDrawList::Of(app);

    SpriteRenderer& Sprite(const std::string& name, std::string_view layer, int order, glm::vec2 at = {0, 0}) {
        GameObject& object = app.CreateObject(name);
        object.GetTransform().SetLocalPosition({at, 0});
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(test::MakeSprite(50, 50));
        renderer.SetSortingLayer(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    std::vector<std::string> Order(const Rect& view = {-4.3f, -2.4f, 8.6f, 4.8f}) {
        std::vector<std::string> names;
        for (WorldDrawable* drawable : list.Collect(view))
            if (auto* component = dynamic_cast<Component*>(drawable)) names.push_back(component->Owner().Name());
        return names;
    }
};

TEST_F(WorldDrawListTest, SortsByLayerThenOrderThenCreation) {
    SortingLayers::Of(app).SetOrder({"Background", "Default", "Character", "Effect"});
    Sprite("Hero", "Character", 0);
    Sprite("Sky", "Background", 5);
    Sprite("Spark", "Effect", -10);
    Sprite("Sword", "Character", 2);
    Sprite("Shield", "Character", 0);
    Sprite("Ground", "Background", 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Ground", "Sky", "Hero", "Shield", "Sword", "Spark"}));

    // Hiding and showing moves an entry within the list, not in the drawing order: that follows creation.
    app.Find("Hero")->SetActive(false);
    app.Find("Hero")->SetActive(true);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Ground", "Sky", "Hero", "Shield", "Sword", "Spark"}));

    // Rearranging the layers keeps their ids.
    SortingLayers::Of(app).SetOrder({"Effect", "Background"});
    EXPECT_EQ(Order(), (std::vector<std::string>{"Spark", "Ground", "Sky", "Hero", "Shield", "Sword"}));
}

TEST_F(WorldDrawListTest, OnlyShownDrawablesInViewAreListedAndDrawn) {
    Sprite("Near", "Default", 0);
    Sprite("Far", "Default", 0, {20, 0});
    GameObject& group = app.CreateObject("Group");
    for (int i = 0; i < 3; ++i) Sprite("Hidden" + std::to_string(i), "Default", 0).Owner().SetParent(&group);
    EXPECT_EQ(list.Count(), 5u);
    group.SetActive(false);
    EXPECT_EQ(list.Count(), 2u) << "a hidden parent takes its children out of the list";
    app.Find("Near")->GetComponent<SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_TRUE(Order().empty()) << "the far one is out of view";

    // A camera moved over it brings it into view; the camera's own view grows with the window.
    GameObject& cameraObject = app.CreateObject("Camera");
    cameraObject.AddComponent<WorldCamera>();
    cameraObject.GetTransform().SetLocalPosition({20, 0, 0});
    EXPECT_EQ(list.CurrentCamera().position, glm::vec2(20, 0));
    EXPECT_EQ(list.CurrentCamera().ViewSize(Viewport::Fit({1280, 720})), glm::vec2(1280, 720) / 150.0f);
    EXPECT_EQ(list.CurrentCamera().ViewSize(Viewport::Fit({2560, 1080})).y, 4.8f);
    cameraObject.SetActive(false);
    EXPECT_EQ(list.CurrentCamera().position, glm::vec2(0, 0)) << "back to the fallback camera";

    // Destroyed drawables leave too.
    app.Destroy(*app.Find("Far"));
    app.Frame(0.0);
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(WorldDrawListTest, ParticleSystemsSortAmongSpritesWhileTheyHaveParticles) {
    Sprite("Back", "Default", 0);
    GameObject& effect = app.CreateObject("Effect");
    effect.SetActive(false);
    ParticleSystem& particles = effect.AddComponent<ParticleSystem>();
    particles.settings.rateOverTime = 0;
    particles.settings.sortingOrder = 1;
    effect.SetActive(true);
    Sprite("Front", "Default", 2);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Back", "Front"})) << "no particles, nothing to draw";
    particles.Emit(3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Back", "Effect", "Front"}));
    particles.SetDrawnInWorld(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Back", "Front"})) << "drawn by the UI instead";
}

/// The world under the UI, drawn by the same phase order as the host's.
class WorldDrawTest : public test::RenderTest {};

TEST_F(WorldDrawTest, TheWorldIsDrawnThroughTheCameraBeforeTheUI) {
    Application app;
    app.AddSystem(Phase::Draw, [&] { renderer->BeginFrame(Frame()); });
    WorldDrawList::Of(app).AttachRenderer(*renderer);
    UISystem ui(app, *renderer);
    ui.SetViewport(Frame());

    std::string error;
    auto texture =
        Texture::FromPng(window->Renderer(), test::SolidPng(16, 16, {255, 255, 255, 255}), "white.png", true, error);
    ASSERT_TRUE(texture) << error;
    engine::Sprite white{texture, {0, 0, 16, 16}};
    white.ppu = 16;  // one unit square: 150 canvas units on the reference canvas

    // A red square at the camera's position shows at the centre of the window; a blue UI panel over
    // its right half covers it there.
    GameObject& camera = app.CreateObject("Camera");
    camera.AddComponent<WorldCamera>();
    camera.GetTransform().SetLocalPosition({3, 1, 0});
    GameObject& square = app.CreateObject("Square");
    square.GetTransform().SetLocalPosition({3, 1, 0});
    SpriteRenderer& red = square.AddComponent<SpriteRenderer>();
    red.SetSprite(white);
    red.SetColour({1, 0, 0, 1});

    GameObject& canvasObject = app.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    UIRect& panel = canvasObject.CreateChild("Panel").AddComponent<UIRect>();
    panel.Place({0, 0}, {0, 0}, {640, 0}, {640, 720});
    panel.Owner().AddComponent<Image>().SetColour({0, 0, 1, 1});

    app.Frame(1.0 / 60);
    renderer->EndFrame();
    EXPECT_TRUE(test::Near(PixelAt({600, 360}), {255, 0, 0, 255})) << "world sprite left of the panel";
    EXPECT_TRUE(test::Near(PixelAt({680, 360}), {0, 0, 255, 255})) << "the UI draws over the world";
    EXPECT_TRUE(test::Near(PixelAt({500, 360}), {0, 0, 0, 255})) << "a unit is 150 canvas units";
    EXPECT_TRUE(test::Near(PixelAt({570, 360}), {255, 0, 0, 255}));
    EXPECT_EQ(WorldDrawList::Of(app).Stats().drawn, 1);

    // The flat look draws the silhouette in the material's colour.
    auto flash = std::make_shared<Material>("Flash", MaterialLook::Flat);
    flash->SetColour(material::kColour, {0, 1, 0, 1});
    red.SetColour({1, 1, 1, 1});
    red.SetSharedMaterial(flash);
    app.Frame(1.0 / 60);
    renderer->EndFrame();
    EXPECT_TRUE(test::Near(PixelAt({600, 360}), {0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
