// The small screen components: an empty object removes itself, and the safe area fits by anchors.

#include "app/app_fixture.h"
#include "app/screen/auto_destroy_empty_object.h"
#include "app/screen/safe_area.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt::test {
namespace {

using ScreenComponentsTest = AppFixture;

TEST_F(ScreenComponentsTest, AnEmptyObjectGoesAtTheFirstCheckAfterItsLastChild) {
    engine::GameObject& holder = app->CreateObject("Holder");
    engine::GameObject& child = app->CreateObject("Child", &holder);
    engine::Ref<engine::GameObject> ref(holder);
    holder.AddComponent<AutoDestroyEmptyObject>();
    Frames(90);
    EXPECT_TRUE(ref) << "it has a child";
    child.Destroy();
    Frames(65);
    EXPECT_FALSE(ref) << "gone within a second of losing its last child";

    // Disabling restarts the first wait.
    engine::GameObject& empty = app->CreateObject("Empty");
    engine::Ref<engine::GameObject> emptyRef(empty);
    auto& again = empty.AddComponent<AutoDestroyEmptyObject>();
    Frames(40);
    again.SetEnabled(false);
    again.SetEnabled(true);
    Frames(40);
    EXPECT_TRUE(emptyRef) << "the wait began again";
    Frames(25);
    EXPECT_FALSE(emptyRef);
}

TEST_F(ScreenComponentsTest, OnAScreenWithoutNotchesTheSafeAreaSpansEverything) {
    engine::GameObject& panel = app->CreateObject("Panel");
    auto& rect = panel.AddComponent<engine::UIRect>();
    rect.SetAnchors({0.2f, 0.2f}, {0.4f, 0.4f});
    panel.AddComponent<SafeArea>();
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1.0f, 1.0f));
}

}  // namespace
}  // namespace Varnholt::test
