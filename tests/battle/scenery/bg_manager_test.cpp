// The parallax background: move ratios, the wrap that keeps the copies over the view, pinned layers,
// a second focus, and putting the layers back after the focus has travelled.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/define.h"
#include "battle/scenery/bg_manager.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"

namespace Varnholt {
namespace {

constexpr float kWidth = Define::DefaultScreenInGameWidth;
constexpr double kFrame = 1.0 / 60.0;

/// A map of one layer a ratio, each with its picture, and a focus to move.
struct MapFixture {
    engine::Application app;
    BGManager* map = nullptr;
    std::vector<BGLayerGroup*> layers;
    engine::GameObject* focus = nullptr;

    explicit MapFixture(std::vector<float> ratios, bool pinLast = false) {
        {
            engine::Application::AwakeHold hold(app);
            engine::GameObject& root = app.CreateObject("Map");
            map = &root.AddComponent<BGManager>();
            for (std::size_t i = 0; i < ratios.size(); ++i) {
                engine::GameObject& layer = root.CreateChild("Layer");
                layer.GetTransform().SetLocalPosition({0.0f, 0.68f, 0.0f});
                auto& group = layer.AddComponent<BGLayerGroup>();
                group.m_moveRatio = ratios[i];
                group.m_DontMoveLayer = pinLast && i + 1 == ratios.size();
                engine::GameObject& picture = layer.CreateChild("Picture");
                picture.GetTransform().SetLocalPosition({0.0f, 0.1f, 0.2f});
                picture.AddComponent<BGLayerElement>();
                layers.push_back(&group);
            }
        }
        focus = &app.CreateObject("Hero");
        map->SetFocusTransform(engine::Ref<engine::GameObject>(focus));
    }

    void MoveFocusTo(float x) {
        focus->GetTransform().SetPosition({x, -0.7f, 0.0f});
        app.Frame(kFrame);
    }
    float LayerX(std::size_t i) const { return layers[i]->GetTransform().Position().x; }
};

TEST(BGLayerGroup, MovesByItsRatioAndJumpsAWholeWidthTowardTheFocus) {
    MapFixture fixture({0.5f});
    fixture.MoveFocusTo(1.0f);
    EXPECT_FLOAT_EQ(fixture.LayerX(0), 0.5f);
    // The focus is now more than half a width ahead of the layer: it moves its share and jumps.
    fixture.MoveFocusTo(9.0f);
    EXPECT_FLOAT_EQ(fixture.LayerX(0), 0.5f + 0.5f * 8.0f + kWidth);
    EXPECT_FLOAT_EQ(fixture.layers[0]->GetTransform().Position().y, 0.68f);
}

TEST(BGLayerGroup, EveryRatioKeepsItsShareAndItsCopiesOverTheWidestViewBothWays) {
    const std::vector<float> ratios = {1.0f, 0.85f, 0.6f, 0.3f, 0.0f};
    MapFixture fixture(ratios);
    // A 21:9 window shows 11.2 units; the start slide puts the camera up to a unit ahead of the hero.
    const float halfView = 11.2f / 2 + 1.0f;
    std::vector<float> travelled(ratios.size(), 0.0f);
    float x = 0.0f;
    auto walk = [&](float speed, int frames) {
        for (int f = 0; f < frames; ++f) {
            std::vector<float> before;
            for (std::size_t i = 0; i < ratios.size(); ++i) before.push_back(fixture.LayerX(i));
            x += speed;
            fixture.MoveFocusTo(x);
            for (std::size_t i = 0; i < ratios.size(); ++i) {
                const float step = fixture.LayerX(i) - before[i];
                // Either its share of the step, or that plus one whole width.
                const float wrap = step - ratios[i] * speed;
                EXPECT_TRUE(std::abs(wrap) < 1e-3f || std::abs(std::abs(wrap) - kWidth) < 1e-3f)
                    << "ratio " << ratios[i] << " stepped " << step;
                travelled[i] += ratios[i] * speed;
                // Picture and copies span the layer's x plus or minus one and a half widths.
                EXPECT_LE(fixture.LayerX(i) - 1.5f * kWidth, x - halfView) << "ratio " << ratios[i] << " at " << x;
                EXPECT_GE(fixture.LayerX(i) + 1.5f * kWidth, x + halfView) << "ratio " << ratios[i] << " at " << x;
            }
        }
    };
    walk(0.11f, 400);   // about five screens to the right
    walk(-0.07f, 900);  // and further back than the start
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        // What remains beyond the share is whole widths.
        const float wraps = (fixture.LayerX(i) - travelled[i]) / kWidth;
        EXPECT_NEAR(wraps, std::round(wraps), 1e-3f) << "ratio " << ratios[i];
    }
}

TEST(BGLayerGroup, APinnedLayerStaysAtTheFocusAndGetsNoCopies) {
    MapFixture fixture({0.6f, 0.2f}, true);
    for (float x : {3.0f, 40.0f, -12.5f}) {
        fixture.MoveFocusTo(x);
        EXPECT_FLOAT_EQ(fixture.LayerX(1), x);
    }
    EXPECT_EQ(fixture.layers[1]->Owner().ChildCount(), 1u);
}

TEST(BGLayerGroup, CopiesLieOneWidthToEachSideAndASecondFocusMakesNoMore) {
    MapFixture fixture({0.3f});
    engine::GameObject& layer = fixture.layers[0]->Owner();
    ASSERT_EQ(layer.ChildCount(), 3u);
    EXPECT_EQ(layer.Child(1).GetTransform().LocalPosition(), glm::vec3(kWidth, 0.1f, 0.2f));
    EXPECT_EQ(layer.Child(2).GetTransform().LocalPosition(), glm::vec3(-kWidth, 0.1f, 0.2f));
    fixture.map->SetFocusTransform(engine::Ref<engine::GameObject>(fixture.focus));
    EXPECT_EQ(layer.ChildCount(), 3u);
}

TEST(BGManager, ResetPutsTheLayersBackAndTheFocusTravelDoesNotCarryThemOff) {
    MapFixture fixture({1.0f, 0.6f, 0.0f});
    for (int f = 1; f <= 600; ++f) fixture.MoveFocusTo(0.1f * static_cast<float>(f));
    // The hero is put back at the start, then the layers.
    fixture.focus->GetTransform().SetPosition({0.0f, -0.7f, 0.0f});
    fixture.map->ResetAllGroupPos();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(fixture.LayerX(i), 0.0f);
    fixture.app.Frame(kFrame);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(fixture.LayerX(i), 0.0f) << "layer " << i;
    fixture.MoveFocusTo(1.0f);
    EXPECT_FLOAT_EQ(fixture.LayerX(1), 0.6f);
}

}  // namespace
}  // namespace Varnholt
