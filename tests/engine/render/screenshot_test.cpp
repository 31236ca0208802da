// A frame read back into a PNG shows what was drawn.
#include "engine/render/screenshot.h"

#include "base/log.h"

#include "render_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Draws a frame whose regions have known colours, saves it and decodes the file again, so that
// swapped channels or flipped rows show up as a wrong pixel. A second test takes the failing path
// and collects what is logged.
class ScreenshotTest : public test::RenderTest {};

TEST_F(ScreenshotTest, WritesTheFrameAsPng) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("render-shot-{}", getpid()) / "frame.png";
    renderer->BeginFrame(Frame(), {0, 0, 1, 1});
    renderer->DrawRect({0, 0, 640, 360}, {1, 0, 0, 1});  // the bottom-left quarter
    renderer->EndFrame();
    // Saved before Present, because SDL does not keep the back buffer's contents valid once it has
    // been presented.
    ASSERT_TRUE(SaveScreenshot(window->Renderer(), file));
    window->Present();

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The pitch counts bytes, so it is divided by 4 to index 32-bit pixels; the mask drops alpha
    // and leaves 0xRRGGBB.
    auto at = [&](int x, int y) { return static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xFFFFFF; };
    EXPECT_EQ(argb->w, 1280);
    EXPECT_EQ(argb->h, 720);
    EXPECT_EQ(at(10, 710), 0xFF0000u);  // rows run from the top
    EXPECT_EQ(at(10, 10), 0x0000FFu);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    std::filesystem::remove_all(file.parent_path());
}

TEST(Screenshot, FailuresAreLoggedNotThrown) {
    std::vector<std::string> errors;
    int sink = base::AddLogSink([&](base::LogLevel level, std::string_view line) {
        if (level == base::LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_FALSE(SaveScreenshot(nullptr, "nowhere.png"));
    // The sink captures `errors` by reference, so it is removed before that vector goes away.
    base::RemoveLogSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nowhere.png"), std::string::npos);
}

}  // namespace
}  // namespace engine
