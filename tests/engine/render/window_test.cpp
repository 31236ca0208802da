// The window opens offscreen, and a missing display is one clear error.
#include "engine/render/window.h"

#include "render_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

/// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Window, OpensOffscreenWithItsDrawableSize) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    test::KeepGlDriverLoaded();
    std::string error;
    auto window = Window::Open({.size = {960, 540}, .vsync = false}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->Size(), glm::ivec2(960, 540));
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(960, 540));
    EXPECT_NE(window->Renderer(), nullptr);
    window->ToggleFullscreen();  // the offscreen driver may refuse; it must not crash
    window->Present();
}

TEST(Window, NoDisplayIsAnErrorThatSaysWhatToDo) {
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", nullptr);
    std::string error;
    auto window = Window::Open({}, error);
    EXPECT_FALSE(window);
    EXPECT_NE(error.find("set DISPLAY"), std::string::npos) << error;
    EXPECT_NE(error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
