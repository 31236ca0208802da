// Searches and resets over the object tree.

#include <gtest/gtest.h>

#include "app/util/transform_extensions.h"
#include "engine/core/application.h"

namespace Varnholt {
namespace {

using namespace TransformExtensions;

// An empty component whose address tells which object it was found on.
struct Marker : engine::Component {};

// The members are initialized in the order they are declared, so the application must come first,
// then the root, then the children. The order of the CreateChild calls is also the child order
// that the search tests rely on.
class TransformExtensionsTest : public ::testing::Test {
protected:
    engine::Application app;
    engine::GameObject& root = app.CreateObject("Root");

    // Root
    //   Panel         (has a deeper "Close" below it, first in child order)
    //     Close       (hidden, tagged)
    //   Close
    //   CloseButton
    engine::GameObject& panel = root.CreateChild("Panel");
    engine::GameObject& deepClose = panel.CreateChild("Close");
    engine::GameObject& close = root.CreateChild("Close");
    engine::GameObject& closeButton = root.CreateChild("CloseButton");
};

// All direct children are tried before any of them is searched. Panel comes first and has a
// "Close" of its own, yet the root's direct child wins. With partial matching on, "Clo" fits both
// Close and CloseButton, and the earlier child is returned.
TEST_F(TransformExtensionsTest, FindChildRecursivePrefersADirectChild) {
    EXPECT_EQ(FindChildRecursive(root.GetTransform(), "Close", false), &close);
    EXPECT_EQ(FindChildRecursive(root.GetTransform(), "Clo", true), &close);
    EXPECT_EQ(FindChildRecursive(panel.GetTransform(), "Close", false), &deepClose);
    EXPECT_EQ(FindChildRecursive(root.GetTransform(), "Panel/Close", false), &deepClose);  // a path
    engine::GameObject& leaf = deepClose.CreateChild("Leaf");
    EXPECT_EQ(FindChildRecursive(root.GetTransform(), "Leaf", false), &leaf);
    EXPECT_EQ(FindChildRecursive(root.GetTransform(), "Missing", true), nullptr);
}

TEST_F(TransformExtensionsTest, FindChildAllLooksOnlyAtDirectChildren) {
    EXPECT_EQ(FindChildAll(root.GetTransform(), "Close", false), (std::vector<engine::GameObject*>{&close}));
    EXPECT_EQ(FindChildAll(root.GetTransform(), "Close", true),
              (std::vector<engine::GameObject*>{&close, &closeButton}));
}

TEST_F(TransformExtensionsTest, ComponentsTagsAndLayers) {
    // Hidden before the searches below, so that they prove inactive objects are still found by
    // component, by path and by tag.
    deepClose.SetActive(false);
    deepClose.SetTag("Exit");
    Marker& onRoot = root.AddComponent<Marker>();
    Marker& onDeep = deepClose.AddComponent<Marker>();
    Marker& onButton = closeButton.AddComponent<Marker>();
    EXPECT_EQ(GetComponentsInAllChildren<Marker>(root.GetTransform()),
              (std::vector<Marker*>{&onRoot, &onDeep, &onButton}));  // hidden objects included, depth first
    EXPECT_EQ(FindChildComponent<Marker>(root.GetTransform(), "Panel/Close"), &onDeep);
    EXPECT_EQ(FindChildComponent<Marker>(root.GetTransform(), "Nothing"), nullptr);
    // The first call returns the marker the root already has. The call on close further down finds
    // none and adds one.
    EXPECT_EQ(&Util::CheckAndAddOneComponent<Marker>(root), &onRoot);
    EXPECT_EQ(close.GetComponent<Marker>(), nullptr);
    Util::CheckAndAddOneComponent<Marker>(close);
    EXPECT_NE(close.GetComponent<Marker>(), nullptr);

    EXPECT_EQ(SceneObjectExtensions::FindChildObjectWithTag(root, "Exit"), &deepClose);
    EXPECT_EQ(SceneObjectExtensions::FindChildObjectWithTag(root, "None"), nullptr);

    // The layer is set on the given object itself as well as on what lies below it. Its sibling
    // close keeps layer 0.
    SetLayerInChildren(panel.GetTransform(), 5);
    EXPECT_EQ(panel.Layer(), 5);
    EXPECT_EQ(deepClose.Layer(), 5);
    EXPECT_EQ(close.Layer(), 0);
    // The mask has only bit 5 set, so layer 5 is in it and layer 4 is not. Layer 37 counts as 37 -
    // 32 = 5.
    EXPECT_TRUE(LayerMaskExtensions::Contains(0b100000u, 5));
    EXPECT_FALSE(LayerMaskExtensions::Contains(0b100000u, 4));
    EXPECT_TRUE(LayerMaskExtensions::Contains(0b100000u, 37));  // a 32-bit shift counts modulo 32
}

TEST_F(TransformExtensionsTest, ResetCopyAndDistances) {
    // The root is moved off the origin so that world and local positions of its children differ in
    // the reset checks below.
    root.GetTransform().SetLocalPosition({1, 2, 3});
    panel.GetTransform().SetLocalPosition({4, 5, 6});
    panel.GetTransform().SetLocalEulerAngles({0, 30, 0});
    panel.GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_FALSE(AlmostEqual(panel.GetTransform(), close.GetTransform(), 0.01f));
    CopyValue(close.GetTransform(), panel.GetTransform());
    EXPECT_TRUE(AlmostEqual(panel.GetTransform(), close.GetTransform(), 0.01f));
    // From (1, 2, 3) to (4, 50, 7) the steps are 3 in x and 4 in z. The height difference of 48 is
    // ignored, which leaves 5.
    EXPECT_FLOAT_EQ(DistanceOnGround(root.GetTransform(), glm::vec3(4, 50, 7)), 5.0f);  // (3, 4) on the ground

    // To stand at the world origin under a parent at (1, 2, 3), the panel needs the local position
    // (-1, -2, -3). The local reset afterwards puts it back onto its parent.
    ResetWorld(panel.GetTransform());
    EXPECT_EQ(panel.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(panel.GetTransform().LocalPosition(), glm::vec3(-1, -2, -3));
    ResetLocal(panel.GetTransform());
    EXPECT_EQ(panel.GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(TransformExtensionsTest, DestroyChildrenDetachesAtOnceAndDestroysAtFrameEnd) {
    // The reference does not keep its object alive. It is used here to see when the object dies:
    // it still tests true after the children are detached, and false once the frame has run.
    engine::Ref<engine::GameObject> kept(close);
    DestroyChildren(root.GetTransform());
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_TRUE(kept);
    app.Frame(1.0 / 60);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace Varnholt
