// Draw calls are joined and split where they should be, and the quads land on the right pixels.
#include "engine/render/batch_renderer.h"
#include "engine/render/atlas.h"

#include "render_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class BatchRendererTest : public test::RenderTest {
protected:
    // A failed load is reported with its reason, but the null atlas is still returned: EXPECT
    // doesn't stop the test, and ASSERT can't be used in a function that returns a value.
    std::unique_ptr<Atlas> LoadAtlas(std::string_view name, std::string_view json, const std::vector<std::byte>& png) {
        std::string error;
        auto atlas = Atlas::Load(window->Renderer(), name, json, png, error);
        EXPECT_TRUE(atlas) << error;
        return atlas;
    }
    // The description gives no pivot, so the sprite is centred on its position. At scale 1 it
    // covers 16x16 canvas units.
    std::unique_ptr<Atlas> Solid(std::string_view name, SDL_Color colour) {
        return LoadAtlas(name, R"({"texture": "a.png", "sprites": {"S": {"rect": [0, 0, 16, 16]}}})",
                         test::SolidPng(16, 16, colour));
    }
};

// A run is a series of quads that share texture, blend mode and clip. Each case draws one frame
// and compares the number of runs sent.
TEST_F(BatchRendererTest, OneDrawCallForEachRunOfTextureBlendAndClip) {
    auto a = Solid("A", kRed), b = Solid("B", kGreen);
    const Sprite& sa = *a->Find("S");
    const Sprite& sb = *b->Find("S");
    struct Case {
        const char* name;
        std::function<void(BatchRenderer&)> draw;
        int drawCalls;
    };
    const Case cases[] = {
        {"one texture",
         [&](BatchRenderer& r) {
             // Fifty overlapping sprites still make one call, because overlap matters only between
             // different runs.
             for (int i = 0; i < 50; ++i) r.DrawSprite(sa, {.position = {float(i), 0}});
         },
         1},
        {"interleaved textures",
         [&](BatchRenderer& r) {
             // All four sit on the same spot. The last red one can't join the first run without
             // slipping under the green one, so it needs a third call.
             r.DrawSprite(sa, {});
             r.DrawSprite(sa, {});
             r.DrawSprite(sb, {});
             r.DrawSprite(sa, {});
         },
         3},
        {"blend change",
         [&](BatchRenderer& r) {
             // The default mode, Additive and Flat each open a run; the second Flat draw joins the
             // one before it.
             r.DrawSprite(sa, {});
             r.DrawSprite(sa, {.blend = BlendMode::Additive});
             r.DrawSprite(sa, {.blend = BlendMode::Flat});
             r.DrawSprite(sa, {.blend = BlendMode::Flat});
         },
         3},
        {"clip change",
         [&](BatchRenderer& r) {
             // The last draw has the same state as the first, but the clipped run between covers
             // the same place, so it can't join back.
             r.DrawSprite(sa, {});
             r.PushClip({0, 0, 100, 100});
             r.DrawSprite(sa, {});
             r.DrawSprite(sa, {});
             r.PopClip();
             r.DrawSprite(sa, {});
         },
         3},
        {"empty clip drops",
         [&](BatchRenderer& r) {
             r.PushClip({0, 0, 100, 100});
             // Clips nest by intersection: this one lies wholly outside the first, so nothing is
             // left to draw in.
             r.PushClip({200, 200, 10, 10});
             r.DrawSprite(sa, {});
             r.PopClip();
             r.PopClip();
         },
         0},
        {"wholly outside the clip drops, partly inside stays",
         [&](BatchRenderer& r) {
             // The sprite at x 100 spans 92 to 108, so it crosses the clip edge and stays. Both
             // green ones miss the clip entirely, which leaves two red draws in one call.
             r.PushClip({0, 0, 100, 100});
             r.DrawSprite(sb, {.position = {400, 400}});
             r.DrawSprite(sa, {.position = {100, 50}});
             r.DrawSprite(sb, {.position = {-300, 50}});
             r.DrawSprite(sa, {.position = {50, 50}});
             r.PopClip();
         },
         1},
        {"plain colour",
         [&](BatchRenderer& r) {
             // The two colours differ and still share a call, so a change of colour doesn't split
             // a run.
             r.DrawRect({0, 0, 5, 5}, {1, 1, 1, 1});
             r.DrawRect({9, 0, 5, 5}, {1, 0, 1, 1});
         },
         1},
    };
    for (const Case& c : cases) {
        renderer->BeginFrame(Frame());
        c.draw(*renderer);
        renderer->EndFrame();
        EXPECT_EQ(renderer->Stats().drawCalls, c.drawCalls) << c.name;
    }
    // The counters start again with each frame.
    renderer->BeginFrame(Frame());
    EXPECT_EQ(renderer->Stats().drawCalls, 0);
    EXPECT_EQ(renderer->Stats().vertices, 0);
}

// Canvas y points up. The picture is 40x20 with a red left half and a green right half, and its
// pivot is the bottom-left corner, so any wrong turn or mirror shows in the probes.
TEST_F(BatchRendererTest, SpritesSitOnTheirPivotAndMirrorAroundIt) {
    auto atlas = LoadAtlas("P", R"({"texture": "p.png", "sprites": {"S": {"rect": [0, 0, 40, 20], "pivot": [0, 0]}}})",
                           test::MakePng(40, 20, [](int x, int) { return x < 20 ? kRed : kGreen; }));
    const Sprite& s = *atlas->Find("S");
    renderer->BeginFrame(Frame());
    renderer->DrawSprite(s, {.position = {100, 100}});
    // Mirroring turns the picture about its pivot and not its centre: it covers x 260 to 300, with
    // red next to the pivot.
    renderer->DrawSprite(s, {.position = {300, 100}, .mirrorX = true});
    // Scaled to 80x40 and then turned a quarter counterclockwise, it covers x 460 to 500 and y 100
    // to 180: red up to 140, green above.
    renderer->DrawSprite(s, {.position = {500, 100}, .rotation = 1.5707964f, .scale = {2, 2}});
    renderer->EndFrame();
    EXPECT_TRUE(Near(PixelAt({105, 110}), kRed));  // left half of the picture, right of and above the pivot
    EXPECT_TRUE(Near(PixelAt({135, 110}), kGreen));
    EXPECT_TRUE(Near(PixelAt({95, 110}), kBlack));  // nothing left of the pivot
    EXPECT_TRUE(Near(PixelAt({295, 110}), kRed));   // mirrored: to the left of the pivot
    EXPECT_TRUE(Near(PixelAt({265, 110}), kGreen));
    EXPECT_TRUE(Near(PixelAt({305, 110}), kBlack));
    EXPECT_TRUE(Near(PixelAt({480, 110}), kRed));  // a quarter turn: along +y, 40 wide now
    EXPECT_TRUE(Near(PixelAt({480, 170}), kGreen));
}

TEST_F(BatchRendererTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 24x24 with 8-pixel borders: red corners, green edges, blue centre; drawn at canvas scale 1.
    auto png = test::MakePng(24, 24, [](int x, int y) {
        // Counts the directions in which the pixel lies in a border: 2 is a corner, 1 an edge and
        // 0 the centre.
        int edges = (x < 8 || x >= 16) + (y < 8 || y >= 16);
        return edges == 2 ? kRed : edges == 1 ? kGreen : kBlue;
    });
    auto atlas = LoadAtlas(
        "N", R"({"texture": "n.png", "sprites": {"S": {"rect": [0, 0, 24, 24], "border": [8, 8, 8, 8]}}})", png);
    renderer->BeginFrame(Frame());
    renderer->DrawNineSlice(*atlas->Find("S"), {100, 100, 200, 80});
    // A grid of 4x4 shared vertices makes 9 cells, and 9 cells of 2 triangles need 54 indices.
    // Read before the next draw, which would add to the totals.
    EXPECT_EQ(renderer->Stats().vertices, 16);
    EXPECT_EQ(renderer->Stats().indices, 54);
    // Two borders of 8 need 16 units and only 8 are there, so they shrink to fit, leaving no
    // centre. The shape must still end at x 408, which the black probe at 409 checks.
    renderer->DrawNineSlice(*atlas->Find("S"), {400, 100, 8, 8});  // smaller than its borders
    renderer->EndFrame();
    EXPECT_TRUE(Near(PixelAt({103, 103}), kRed));
    EXPECT_TRUE(Near(PixelAt({296, 176}), kRed));
    EXPECT_TRUE(Near(PixelAt({200, 103}), kGreen));
    EXPECT_TRUE(Near(PixelAt({103, 140}), kGreen));
    EXPECT_TRUE(Near(PixelAt({200, 140}), kBlue));
    EXPECT_TRUE(Near(PixelAt({150, 120}), kBlue));  // the centre stretches right up to the borders
    EXPECT_TRUE(Near(PixelAt({401, 101}), kRed));   // shrunk corners only, no centre
    EXPECT_TRUE(Near(PixelAt({409, 101}), kBlack));
}

TEST_F(BatchRendererTest, FillsShowTheirPart) {
    auto atlas = Solid("F", {255, 255, 255, 255});
    const Sprite& s = *atlas->Find("S");
    // The 16x16 sprite is stretched over this box. The probes at 125 and 175 are the middles of
    // its four quarters, away from any fill edge.
    const Rect box{100, 100, 100, 100};
    const SDL_Color kWhite{255, 255, 255, 255};
    struct Case {
        Fill fill;
        bool bottomLeft, bottomRight, topLeft, topRight;
    };
    // The last fill field turns a radial fill clockwise. From the top, a quarter clockwise lights
    // the top right and a quarter the other way the top left. From the right, three quarters
    // clockwise pass bottom right, bottom left and top left, leaving the top right dark. An amount
    // of 0 draws nothing.
    const Case cases[] = {
        {{FillMethod::Horizontal, FillOrigin::Left, 0.5f}, true, false, true, false},
        {{FillMethod::Horizontal, FillOrigin::Right, 0.5f}, false, true, false, true},
        {{FillMethod::Vertical, FillOrigin::Bottom, 0.5f}, true, true, false, false},
        {{FillMethod::Vertical, FillOrigin::Top, 0.5f}, false, false, true, true},
        {{FillMethod::Radial360, FillOrigin::Top, 0.25f, true}, false, false, false, true},
        {{FillMethod::Radial360, FillOrigin::Top, 0.25f, false}, false, false, true, false},
        {{FillMethod::Radial360, FillOrigin::Bottom, 0.5f, true}, true, false, true, false},
        {{FillMethod::Radial360, FillOrigin::Right, 0.75f, true}, true, true, true, false},
        {{FillMethod::Radial360, FillOrigin::Left, 1.0f}, true, true, true, true},
        {{FillMethod::Horizontal, FillOrigin::Left, 0.0f}, false, false, false, false},
    };
    for (const Case& c : cases) {
        renderer->BeginFrame(Frame());
        renderer->DrawFilled(s, box, c.fill);
        renderer->EndFrame();
        // Pixels are read after EndFrame, once the queued quads have been drawn.
        auto lit = [&](glm::vec2 p) { return Near(PixelAt(p), kWhite); };
        std::string name =
            fmt::format("method {} origin {} amount {}", int(c.fill.method), int(c.fill.origin), c.fill.amount);
        EXPECT_EQ(lit({125, 125}), c.bottomLeft) << name;
        EXPECT_EQ(lit({175, 125}), c.bottomRight) << name;
        EXPECT_EQ(lit({125, 175}), c.topLeft) << name;
        EXPECT_EQ(lit({175, 175}), c.topRight) << name;
    }
}

TEST_F(BatchRendererTest, FlatColourAndWorldSpace) {
    auto atlas = LoadAtlas("W", R"({"texture": "w.png", "sprites": {"S": {"rect": [0, 0, 30, 30], "ppu": 100}}})",
                           test::SolidPng(30, 30, kBlue));
    const Sprite& s = *atlas->Find("S");
    renderer->BeginFrame(Frame());
    // From here on positions are in world units, 150 canvas units each, and the camera's own
    // position lands in the middle of the canvas.
    renderer->SetWorldSpace(Camera{.position = {1, 0}});
    // 0.3 units = 45 canvas units, centred on the pivot; the camera puts world x 1 at canvas x 640.
    renderer->DrawSprite(s, {.position = {1, 0}, .tint = {1, 0, 0, 1}, .blend = BlendMode::Flat});
    renderer->DrawSprite(s, {.position = {2, 1}});
    renderer->EndFrame();
    EXPECT_TRUE(Near(PixelAt({640, 360}), kRed));  // the flat look replaces blue with the tint
    EXPECT_TRUE(Near(PixelAt({640 + 20, 360}), kRed));
    // Half of 45 is 22.5, so 20 units from the centre is still inside and 25 is outside.
    EXPECT_TRUE(Near(PixelAt({640 + 25, 360}), kBlack));
    // One world unit right of and above the camera: 640 + 150 = 790 and 360 + 150 = 510.
    EXPECT_TRUE(Near(PixelAt({790, 510}), kBlue));
}

// With a null renderer, each call must still be accepted, so that code can run without a window
// and needs no checks of its own.
TEST(BatchRendererOff, AcceptsAndDropsEverything) {
    BatchRenderer off(nullptr);
    std::string error;
    // The atlas has no renderer either, yet its sprites can be found and passed to the draw calls.
    auto atlas = Atlas::Load(nullptr, "O", R"({"texture": "o.png", "sprites": {"S": {"rect": [0, 0, 4, 4]}}})",
                             test::SolidPng(4, 4, kRed), error);
    ASSERT_TRUE(atlas) << error;
    off.BeginFrame(Viewport::Fit({1280, 720}));
    off.PushClip({0, 0, 10, 10});
    off.PushAlpha(0.5f);
    off.DrawSprite(*atlas->Find("S"), {});
    off.DrawNineSlice(*atlas->Find("S"), {0, 0, 50, 50});
    off.DrawFilled(*atlas->Find("S"), {0, 0, 50, 50}, {FillMethod::Radial360, FillOrigin::Top, 0.3f});
    off.PopAlpha();
    off.PopClip();
    off.PopClip();  // one too many is logged, not a crash
    off.EndFrame();
    EXPECT_FALSE(off.Drawing());
    EXPECT_EQ(off.Stats().drawCalls, 0);
}

TEST_F(BatchRendererTest, BadIndicesAreDroppedNotRead) {
    const Vertex triangle[3] = {{{0, 0}}, {{10, 0}}, {{0, 10}}};
    // Three vertices have the indices 0 to 2, so 3 is one past the end.
    const int outside[3] = {0, 1, 3};
    // Two indices don't make a whole triangle.
    const int partial[2] = {0, 1};
    renderer->BeginFrame(Frame());
    renderer->DrawTriangles(static_cast<const Texture*>(nullptr), BlendMode::Alpha, triangle, outside);
    renderer->DrawTriangles(static_cast<const Texture*>(nullptr), BlendMode::Alpha, triangle, partial);
    renderer->EndFrame();
    // Zero vertices means that each call was dropped whole, and not just its bad index.
    EXPECT_EQ(renderer->Stats().vertices, 0);
}

}  // namespace
}  // namespace engine
