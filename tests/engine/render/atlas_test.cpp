// Atlas descriptions are read as documented, and a malformed one is named in its error.
#include "engine/render/atlas.h"

#include "render_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Atlas, ReadsSpritesWithTheirPivotBorderPpuAndScale) {
    // The texture is larger than both sprites, and the atlas is loaded with a null renderer:
    // descriptions and sizes can be checked without a window.
    auto png = test::SolidPng(128, 64, {255, 255, 255, 255});
    std::string error;
    auto atlas = Atlas::Load(nullptr, "UI_Theme", R"({"texture": "UI_Theme.png", "scale": 2, "sprites": {
        "Panel": {"rect": [0, 0, 96, 48], "pivot": [0.25, 1], "border": [24, 8, 20, 12], "ppu": 50},
        "Dot": {"rect": [100, 10, 8, 8]}}})",
                             png, error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->TextureFile(), "UI_Theme.png");
    // Names come back in the order of the description; sorted ones would put "Dot" first.
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"Panel", "Dot"}));
    EXPECT_EQ(atlas->GetTexture()->Width(), 128);

    const Sprite* panel = atlas->Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rect, (Rect{0, 0, 96, 48}));
    EXPECT_EQ(panel->pivot, glm::vec2(0.25f, 1.0f));
    EXPECT_EQ(panel->border, glm::vec4(24, 8, 20, 12));
    EXPECT_EQ(panel->ppu, 50);
    // Canvas size divides by the atlas scale: 96x48 pixels at scale 2 give 48x24.
    EXPECT_EQ(panel->CanvasSize(), glm::vec2(48, 24));
    // World size uses the sprite's own ppu and not the scale: 96 / 50 = 1.92 units wide.
    EXPECT_EQ(panel->WorldSize(), glm::vec2(96.0f / 50, 48.0f / 50));

    const Sprite* dot = atlas->Find("Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->pivot, glm::vec2(0.5f, 0.5f));  // defaults
    EXPECT_EQ(dot->ppu, 100);
    // "Dot" gives no border, so there is nothing to slice.
    EXPECT_FALSE(dot->Sliced());
    EXPECT_EQ(atlas->Find("Missing"), nullptr);
}

TEST(Atlas, MalformedDescriptionsNameTheAtlasAndSprite) {
    auto png = test::SolidPng(64, 64, {255, 255, 255, 255});
    struct Case {
        const char* json;
        const char* expected;  // part of the error
    };
    // Each description has one fault. The rectangle at x 60 with width 8 ends at 68 in a 64-pixel
    // texture, and the borders of 5 and 5 need 10 pixels of a sprite 8 wide. The string "8" shows
    // that numbers in quotes are refused.
    const Case cases[] = {
        {R"({"texture": "Bad.png", "sprites": )", "atlas Bad: the description is not a JSON object"},
        {R"({"sprites": {}})", "\"texture\""},
        {R"({"texture": "Bad.png", "scale": 0, "sprites": {}})", "\"scale\""},
        {R"({"texture": "Bad.png", "sprites": []})", "\"sprites\""},
        {R"({"texture": "Bad.png", "sprites": {"Icon": {"pivot": [0, 0]}}})", "sprite Icon: \"rect\""},
        {R"({"texture": "Bad.png", "sprites": {"Icon": {"rect": [0, 0, "8", 8]}}})", "sprite Icon: \"rect\""},
        {R"({"texture": "Bad.png", "sprites": {"Icon": {"rect": [60, 0, 8, 8]}}})", "outside the 64x64 texture"},
        {R"({"texture": "Bad.png", "sprites": {"Icon": {"rect": [0, 0, 8, 8], "border": [5, 0, 5, 0]}}})",
         "sprite Icon: \"border\""},
        {R"({"texture": "Bad.png", "sprites": {"Icon": {"rect": [0, 0, 8, 8], "ppu": -1}}})", "sprite Icon: \"ppu\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Atlas::Load(nullptr, "Bad", c.json, png, error)) << c.json;
        // Checked apart from the expected part, since most cases list only the field or the
        // sprite.
        EXPECT_NE(error.find("atlas Bad"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(Atlas, ABrokenPictureIsNamed) {
    // The description is valid here, so the failure must come from the picture bytes, and the
    // error can name the texture file as well as the atlas.
    std::vector<std::byte> junk(100, std::byte{7});
    std::string error;
    EXPECT_FALSE(Atlas::Load(nullptr, "Broken", R"({"texture": "Broken.png", "sprites": {}})", junk, error));
    EXPECT_NE(error.find("atlas Broken (Broken.png): not a readable PNG"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
