// The small screen components: an empty object removes itself, and the safe area fits by anchors.

#include "app/app_fixture.h"
#include "app/screen/auto_destroy_empty_object.h"
#include "app/screen/safe_area.h"
#include "app/screen/shader_helper.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt::test {
namespace {

using ScreenComponentsTest = AppFixture;

TEST_F(ScreenComponentsTest, AnEmptyObjectGoesAtTheFirstCheckAfterItsLastChild) {
    engine::GameObject& holder = app->CreateObject("Holder");
    engine::GameObject& child = app->CreateObject("Child", &holder);
    // The reference turns false once its object is destroyed, so the test can ask about the holder
    // without touching freed memory.
    engine::Ref<engine::GameObject> ref(holder);
    holder.AddComponent<AutoDestroyEmptyObject>();
    // A second and a half at sixty frames a second, long enough for at least one check to run and
    // find the child.
    Frames(90);
    EXPECT_TRUE(ref) << "it has a child";
    child.Destroy();
    // One second of 60 frames plus five to spare, since the child is lost somewhere between two
    // checks.
    Frames(65);
    EXPECT_FALSE(ref) << "gone within a second of losing its last child";

    // Disabling restarts the first wait.
    engine::GameObject& empty = app->CreateObject("Empty");
    engine::Ref<engine::GameObject> emptyRef(empty);
    auto& again = empty.AddComponent<AutoDestroyEmptyObject>();
    Frames(40);
    again.SetEnabled(false);
    again.SetEnabled(true);
    // Had the wait not restarted, 40 and 40 frames would make 80 and the object would be gone at
    // 60. Counted from the re-enabling it has waited 40 and still stands; the 25 frames below
    // bring it to 65, past the second.
    Frames(40);
    EXPECT_TRUE(emptyRef) << "the wait began again";
    Frames(25);
    EXPECT_FALSE(emptyRef);
}

TEST_F(ScreenComponentsTest, OnAScreenWithoutNotchesTheSafeAreaSpansEverything) {
    engine::GameObject& panel = app->CreateObject("Panel");
    auto& rect = panel.AddComponent<engine::UIRect>();
    // Set to something other than the full span, so the checks fail if the component leaves the
    // anchors alone. No frame is run in between: they must be fitted as soon as it is added.
    rect.SetAnchors({0.2f, 0.2f}, {0.4f, 0.4f});
    panel.AddComponent<SafeArea>();
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1.0f, 1.0f));
}

TEST_F(ScreenComponentsTest, MaterialsAreListedOnceAndEmissionReachesHiddenRenderers) {
    engine::GameObject& figure = app->CreateObject("Figure");
    auto glow = std::make_shared<engine::Material>("Glow", engine::MaterialLook::Additive);
    auto flat = std::make_shared<engine::Material>("Flat", engine::MaterialLook::Flat);
    auto& body = figure.AddComponent<engine::SpriteRenderer>();
    body.SetSharedMaterial(glow);
    app->CreateObject("Arm", &figure).AddComponent<engine::SpriteRenderer>().SetSharedMaterial(flat);
    app->CreateObject("Plain", &figure).AddComponent<engine::SpriteRenderer>();
    // The second use of `glow`, which must not be listed again.
    app->CreateObject("Leg", &figure).AddComponent<engine::SpriteRenderer>().SetSharedMaterial(glow);
    engine::GameObject& hidden = app->CreateObject("Hidden", &figure);
    auto& cape = hidden.AddComponent<engine::SpriteRenderer>();
    cape.SetSharedMaterial(std::make_shared<engine::Material>("Cape", engine::MaterialLook::Default));
    // Inactive from here on. The material list passes over this object, so "Cape" is not in it,
    // yet emission must be set on it, or it would show the wrong colour once made active.
    hidden.SetActive(false);

    // The order is that of first meeting, the figure's own renderer before its children's; "Plain"
    // was given no material and adds nothing.
    EXPECT_EQ(ShaderHelper::GetSharedMaterials(figure), (std::vector<std::shared_ptr<engine::Material>>{glow, flat}));

    ShaderHelper::SetEmission(figure, {1, 0, 0, 1});
    // The second call must replace the first colour, not blend with it.
    ShaderHelper::SetEmission(figure, {0, 0, 1, 1});
    for (const engine::SpriteRenderer* renderer : {&body, &cape})
        EXPECT_EQ(renderer->PropertyBlock().Colour(ShaderHelper::kEmissionColour), glm::vec4(0, 0, 1, 1));
    ShaderHelper::ResetEmission(figure);
    // Resetting takes the value out of the block altogether; a leftover black would still count as
    // an entry.
    EXPECT_TRUE(cape.PropertyBlock().Empty());
}

TEST_F(ScreenComponentsTest, SetupBindsEachMaterialToItsLookOnceHiddenRenderersTooAndSkipsEmptySlots) {
    engine::GameObject& figure = app->CreateObject("Figure");
    auto shared = std::make_shared<engine::Material>("Shared", engine::MaterialLook::Slice);
    shared->Properties().Remove("_SliceRange");  // as a package written before the look read it
    auto sound = std::make_shared<engine::Material>("Sound", engine::MaterialLook::Additive);
    sound->SetColour("_Color", {1, 0, 0, 1});
    sound->SetFloat("_Extra", 2.0f);  // values the look does not read stay
    figure.AddComponent<engine::SpriteRenderer>().SetSharedMaterial(shared);
    app->CreateObject("Plain", &figure).AddComponent<engine::SpriteRenderer>();
    engine::GameObject& hidden = app->CreateObject("Hidden", &figure);
    // "Arm" is added below this object later, so it is inactive through its parent and is reached
    // at depth.
    hidden.SetActive(false);
    hidden.AddComponent<engine::SpriteRenderer>().SetSharedMaterial(shared);
    app->CreateObject("Arm", &hidden).AddComponent<engine::SpriteRenderer>().SetSharedMaterial(sound);

    // The result counts the values added. `shared` sits on two renderers, one of them hidden, but
    // is mended once and counts 1; `sound` lacks nothing and adds 0.
    EXPECT_EQ(ShaderHelper::SetupShader(figure), 1) << "the missing value, once for the shared material";
    EXPECT_EQ(shared->Properties().Find("_SliceRange")->kind, engine::PropertyKind::Float);
    EXPECT_EQ(sound->GetColour("_Color"), glm::vec4(1, 0, 0, 1)) << "a sound value is kept";
    EXPECT_FLOAT_EQ(sound->GetFloat("_Extra"), 2.0f);
    EXPECT_EQ(ShaderHelper::SetupShader(figure), 0) << "nothing left to mend";
}

}  // namespace
}  // namespace Varnholt::test
