// The canvas fits any window shape at physical pixels.
#include "engine/render/viewport.h"
#include "engine/render/camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The scale is the smaller of width / 1280 and height / 720, and the canvas is the pixel size
// divided by it. For 2520x1080 that is min(1.97, 1.5) = 1.5, so the width becomes 2520 / 1.5 =
// 1680 and the height stays 720.
TEST(Viewport, ScalesByTheTighterAxisAndGrowsAlongTheOther) {
    struct Case {
        glm::ivec2 pixels;
        float scale;
        glm::vec2 canvas;
    };
    const Case cases[] = {
        {{1280, 720}, 1.0f, {1280, 720}},
        {{2560, 1440}, 2.0f, {1280, 720}},  // high DPI: same canvas, twice the pixels
        {{2520, 1080}, 1.5f, {1680, 720}},  // 21:9 is wider
        {{1024, 768}, 0.8f, {1280, 960}},   // 4:3 is taller
    };
    for (const Case& c : cases) {
        Viewport v = Viewport::Fit(c.pixels);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.pixels.x << "x" << c.pixels.y;
        EXPECT_NEAR(v.canvas.x, c.canvas.x, 1e-3) << c.pixels.x << "x" << c.pixels.y;
        EXPECT_NEAR(v.canvas.y, c.canvas.y, 1e-3) << c.pixels.x << "x" << c.pixels.y;
    }
    // A minimised window still gives a usable viewport.
    Viewport minimised = Viewport::Fit({0, 0});
    // A zero size is raised to 1x1 pixel, which keeps the scale above zero for code that divides
    // by it.
    EXPECT_GT(minimised.scale, 0);
    EXPECT_EQ(minimised.pixels, glm::ivec2(1, 1));
}

TEST(Viewport, CanvasYGrowsUpwardsFromTheBottomLeft) {
    Viewport v = Viewport::Fit({2560, 1440});
    EXPECT_EQ(v.CanvasToPixels({0, 0}), glm::vec2(0, 1440));
    EXPECT_EQ(v.CanvasToPixels({1280, 720}), glm::vec2(2560, 0));
    // Pixel rows count down from the top: (1440 - 1240) / 2 = 100.
    EXPECT_EQ(v.PixelsToCanvas({200, 1240}), glm::vec2(100, 100));
    Rect px = v.CanvasRectToPixels({10, 20, 30, 40});
    // The flip turns the rect's top edge into its origin: canvas 20 + 40 = 60 is 120 pixels above
    // the bottom.
    EXPECT_EQ(px, (Rect{20, 1440 - 120, 60, 80}));
}

TEST(Camera, ShowsTheReferenceWorldAreaAtTheCentre) {
    Viewport v = Viewport::Fit({1280, 720});
    Camera camera{.position = {3, 1}};
    EXPECT_NEAR(camera.ViewSize(v).x, 8.533f, 1e-3);
    EXPECT_NEAR(camera.ViewSize(v).y, 4.8f, 1e-5);
    EXPECT_EQ(camera.WorldToCanvas(v, {3, 1}), glm::vec2(640, 360));
    // 790 is 150 canvas units right of the centre at 640, which is one world unit, so x goes from
    // 3 to 4.
    EXPECT_EQ(camera.CanvasToWorld(v, {790, 360}), glm::vec2(4, 1));
}

}  // namespace
}  // namespace engine
