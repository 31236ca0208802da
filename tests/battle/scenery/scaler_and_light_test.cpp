// The widening background sprite and the lighting pass.

#include <gtest/gtest.h>

#include <memory>

#include "battle/scenery/in_game_bg_scaler.h"
#include "battle/scenery/light_manager.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"

#include <span>
#include <string>

namespace Varnholt {
namespace {

// One sixtieth of a second, handed to each app.Frame call below so that the scaler and the light
// pass are stepped by hand.
constexpr double kFrame = 1.0 / 60.0;
// A white pixel, so that the lit figure shows a sprite.
constexpr unsigned char kPixelPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
    0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03,
    0xfd, 0xfb, 0x5e, 0x6b, 0x2b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// One scaler is walked through the whole table, so a width depends on the steps before it and the
// rows can't be reordered. At x 5 the sprite widens from 12 to 15, at x 3 it holds 15, and at x 1
// it is back at the rest width of 12. A target at -4 leaves it there, and the height stays 3
// throughout.
TEST(InGameBGScaler, GrowsWithTheTargetAndOnlyNarrowsBackToItsRestWidth) {
    engine::Application app;
    engine::GameObject& object = app.CreateObject("Backdrop");
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sprite.SetSize({12.0f, 3.0f});
    // The size is set before the scaler is added, because OriginSize is read straight afterwards
    // with no frame in between.
    auto& scaler = object.AddComponent<InGameBGScaler>();
    EXPECT_EQ(scaler.OriginSize(), glm::vec2(12.0f, 3.0f));
    engine::GameObject& target = app.CreateObject("Hero");
    scaler.SetOperationTarget(engine::Ref<engine::GameObject>(target));
    const struct { float x, width; } steps[] = {{1, 12}, {5, 15}, {3, 15}, {1, 12}, {-4, 12}};
    for (const auto& step : steps) {
        target.GetTransform().SetPosition({step.x, 0.0f, 0.0f});
        app.Frame(kFrame);
        EXPECT_EQ(sprite.Size(), glm::vec2(step.width, 3.0f)) << "target at " << step.x;
    }
}

// Members initialise in the order they are declared, so app comes first: the objects and the
// renderer are created through it, and the references below must not outlive it.
struct LightFixture {
    engine::Application app;
    engine::Ref<LightManager> lights = LightManager::Instance();
    engine::GameObject& figure = app.CreateObject("Figure");
    engine::SpriteRenderer& renderer = figure.AddComponent<engine::SpriteRenderer>();
    std::shared_ptr<engine::Material> material =
        std::make_shared<engine::Material>("Lit", engine::MaterialLook::Default);
    engine::GameObject& light = app.CreateObject("Light");

    // Registers the figure with its own material, so the tests read what the pass wrote straight
    // off that material.
    LightFixture() {
        std::string error;
        engine::Sprite sprite;
        sprite.texture =
            engine::Texture::FromPng(nullptr, std::as_bytes(std::span(kPixelPng)), "figure.png", false, error);
        renderer.SetSprite(sprite);
        lights->AddLightElementData(engine::Ref<engine::GameObject>(figure), material,
                                    engine::Ref<engine::SpriteRenderer>(renderer));
    }
};

TEST(LightManager, PointsEachSpriteAtTheLightTurningWithItAndNeverGivesNaN) {
    LightFixture fixture;
    fixture.app.Frame(kFrame);
    // The fallback of -1 comes back just when the property was not written, which tells an idle
    // pass from one that wrote 0.
    EXPECT_EQ(fixture.material->GetInt("_UseEffect", -1), -1) << "no light transform: the pass idles";

    fixture.lights->SetLightTransform(engine::Ref<engine::GameObject>(fixture.light));
    fixture.light.GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
    fixture.app.Frame(kFrame);
    EXPECT_EQ(fixture.material->GetInt("_UseEffect"), 1);
    // The light is at (3, 4) and the figure at the origin, a distance of 5, so the unit direction
    // is (0.6, 0.8).
    EXPECT_EQ(fixture.material->GetVector("_LightDir"), glm::vec4(0.6f, 0.8f, 0.0f, 0.0f));
    EXPECT_EQ(fixture.material->GetColour("_SpecCol"), glm::vec4(0.0f, 0.26666668f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(fixture.material->GetFloat("_SpecPow"), 0.37f);
    EXPECT_FLOAT_EQ(fixture.material->GetFloat("_ShadowPow"), 0.38f);
    EXPECT_EQ(fixture.material->GetColour("_ShadowCol"), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));

    fixture.figure.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // facing left
    fixture.app.Frame(kFrame);
    // A half turn about y mirrors x in the figure's own space, so 0.6 becomes -0.6 while y keeps
    // 0.8. The rotation rounds, hence a tolerance instead of equality.
    const glm::vec4 turned = fixture.material->GetVector("_LightDir");
    EXPECT_NEAR(turned.x, -0.6f, 1e-5f);
    EXPECT_NEAR(turned.y, 0.8f, 1e-5f);

    // With the light on top of the figure the direction has no length, and dividing by it would
    // give NaN. NaN equals nothing, so the comparison with zero would catch it.
    fixture.light.GetTransform().SetPosition(fixture.figure.GetTransform().Position());
    fixture.app.Frame(kFrame);
    EXPECT_EQ(fixture.material->GetVector("_LightDir", glm::vec4(9.0f)), glm::vec4(0.0f));

    fixture.lights->m_applyLight = false;
    // Overwrites the 0.37 of the earlier frames, so a pass that still wrote its values with the
    // light off would show.
    fixture.material->SetFloat("_SpecPow", 0.0f);
    fixture.app.Frame(kFrame);
    EXPECT_EQ(fixture.material->GetInt("_UseEffect"), 0);
    EXPECT_EQ(fixture.material->GetFloat("_SpecPow"), 0.0f) << "with the light off only the switch is set";
}

}  // namespace
}  // namespace Varnholt
