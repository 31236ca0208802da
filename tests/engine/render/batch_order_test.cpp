// Draws that interleave textures join earlier runs only when nothing drawn between covers them, so
// separate widgets batch while overlapping ones keep their order on screen.

#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/render_fixture.h"

namespace engine {
namespace {

constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

class BatchOrderTest : public test::RenderTest {
protected:
    std::unique_ptr<Atlas> Solid(std::string_view name, SDL_Color colour) {
        std::string error;
        auto atlas = Atlas::Load(window->Renderer(), name,
                                 R"({"texture": "a.png", "sprites": {"S": {"rect": [0, 0, 16, 16], "pivot": [0, 0]}}})",
                                 test::SolidPng(16, 16, colour), error);
        EXPECT_TRUE(atlas) << error;
        return atlas;
    }
};

TEST_F(BatchOrderTest, SeparateDrawsBatchAndOverlappingOnesKeepTheirOrder) {
    auto a = Solid("A", kRed), b = Solid("B", kGreen);
    const Sprite& red = *a->Find("S");
    const Sprite& green = *b->Find("S");
    // Sprites are 16 canvas units square with the pivot at the bottom-left corner.
    struct Draw {
        const Sprite* sprite;
        glm::vec2 at;
    };
    struct Case {
        const char* name;
        std::vector<Draw> draws;
        int drawCalls;
        glm::vec2 probe;
        SDL_Color seen;
    };
    const Case cases[] = {
        {"a row of label and image pairs",
         {{&red, {0, 0}}, {&green, {20, 0}}, {&red, {40, 0}}, {&green, {60, 0}}, {&red, {80, 0}}},
         2,
         {44, 4},
         kRed},
        {"edges that only touch do not overlap", {{&red, {0, 0}}, {&green, {16, 0}}, {&red, {32, 0}}}, 2, {8, 8}, kRed},
        {"a draw over a later run stays above it",
         {{&red, {0, 0}}, {&green, {8, 0}}, {&red, {12, 0}}},
         3,
         {14, 4},
         kRed},
        {"and one under it stays under",
         {{&red, {0, 0}}, {&green, {100, 0}}, {&red, {100, 40}}, {&green, {0, 8}}},
         2,
         {4, 12},
         kGreen},
    };
    for (const Case& c : cases) {
        renderer->BeginFrame(Frame());
        for (const Draw& d : c.draws) renderer->DrawSprite(*d.sprite, {.position = d.at});
        renderer->EndFrame();
        EXPECT_EQ(renderer->Stats().drawCalls, c.drawCalls) << c.name;
        EXPECT_TRUE(test::Near(PixelAt(c.probe), c.seen)) << c.name;
    }
}

TEST_F(BatchOrderTest, ManyTexturesAtOnceStillDrawInOrder) {
    // More textures than runs kept open: the oldest run is drawn early, which keeps the order.
    std::vector<std::unique_ptr<Atlas>> atlases;
    for (int i = 0; i < 12; ++i) atlases.push_back(Solid("T" + std::to_string(i), i % 2 ? kGreen : kRed));
    renderer->BeginFrame(Frame());
    for (int i = 0; i < 12; ++i) renderer->DrawSprite(*atlases[size_t(i)]->Find("S"), {.position = {float(i) * 2, 0}});
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().drawCalls, 12);
    EXPECT_TRUE(test::Near(PixelAt({24, 8}), kGreen)) << "the last, green sprite is on top";
    EXPECT_TRUE(test::Near(PixelAt({21, 8}), kRed)) << "the one before it, red, shows to its left";
}

}  // namespace
}  // namespace engine
