// World sprites: placement through the projected transform (mirrors included), slicing, materials
// with their property blocks and looks, clips changing the sprite, and the template fields.

#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_test_support.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

// Builds world meshes on the CPU and compares vertices, texels, colours and blend modes with
// numbers worked out by hand. The mesh tests change a setting, call PrepareWorldDraw and only then
// read the mesh, since that call both builds it and reports whether there is anything to draw. The
// area passed in reaches from -1000 to 1000 on both axes, which covers every position used here.
// The last two tests instead drive the component from outside, through the animation interface and
// through template fields set from text.
constexpr Rect kEverywhere{-1000, -1000, 2000, 2000};

class SpriteRendererTest : public ::testing::Test {
protected:
    // The order of these members matters: the two references below are initialised from `app`, so
    // it has to be constructed first.
    Application app;
    GameObject& object = app.CreateObject("Figure");
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();

    // Rebuilds the mesh and returns its positions in mesh order, from the bottom-left vertex to
    // the top-right one of an unmirrored sprite. The check is an EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value; after a failure the vertices are
    // still read.
    std::vector<glm::vec2> Corners() {
        EXPECT_TRUE(renderer.PrepareWorldDraw(kEverywhere));
        std::vector<glm::vec2> corners;
        for (const Vertex& v : renderer.MeshVertices()) corners.push_back(v.position);
        return corners;
    }
};

// The tolerance is a hundredth of a texel at 100 texels a unit, which leaves room for rounding in
// the rotations.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(SpriteRendererTest, PlacesTheSpriteThroughTheProjectedTransform) {
    // 1 by 0.5 units with the pivot at the bottom centre. The first vertex carries the sprite's
    // bottom-left texel and the last its top-right one, so a mirror shows as swapped x.
    renderer.SetSprite(test::MakeSprite(100, 50, {0.5f, 0.0f}));
    struct Case {
        const char* name;
        glm::vec3 euler;
        glm::vec3 scale;
        bool flipX, flipY;
        glm::vec2 first, last;
    };
    // With the object at (2, 1), the plain sprite runs from 2 - 0.5 to 2 + 0.5 across and from 1
    // to 1.5 upwards. A quarter turn takes the corner offset (-0.5, 0) to (0, -0.5), hence (2,
    // 0.5), and (0.5, 0.5) to (-0.5, 0.5), hence (1.5, 1.5).
    const Case cases[] = {
        {"plain", {0, 0, 0}, {1, 1, 1}, false, false, {1.5f, 1.0f}, {2.5f, 1.5f}},
        {"scaled", {0, 0, 0}, {2, 1, 1}, false, false, {1.0f, 1.0f}, {3.0f, 1.5f}},
        {"half turn about Y mirrors", {0, 180, 0}, {1, 1, 1}, false, false, {2.5f, 1.0f}, {1.5f, 1.5f}},
        {"flip x mirrors about the pivot", {0, 0, 0}, {1, 1, 1}, true, false, {2.5f, 1.0f}, {1.5f, 1.5f}},
        {"flip x undoes the half turn", {0, 180, 0}, {1, 1, 1}, true, false, {1.5f, 1.0f}, {2.5f, 1.5f}},
        {"flip y", {0, 0, 0}, {1, 1, 1}, false, true, {1.5f, 1.0f}, {2.5f, 0.5f}},
        {"quarter turn about Z", {0, 0, 90}, {1, 1, 1}, false, false, {2.0f, 0.5f}, {1.5f, 1.5f}},
    };
    object.GetTransform().SetLocalPosition({2, 1, 0});
    for (const Case& c : cases) {
        // Every case writes all four settings, because the object is reused and a flip left over
        // from the case before would mirror this one.
        object.GetTransform().SetLocalEulerAngles(c.euler);
        object.GetTransform().SetLocalScale(c.scale);
        renderer.SetFlipX(c.flipX);
        renderer.SetFlipY(c.flipY);
        std::vector<glm::vec2> corners = Corners();
        ASSERT_EQ(corners.size(), 4u) << c.name;
        ExpectNear(corners.front(), c.first, c.name);
        ExpectNear(corners.back(), c.last, c.name);
    }

    // A mirror is inherited: a child one unit to the right of a turned parent ends up on its left.
    GameObject& parent = app.CreateObject("Turned");
    parent.GetTransform().SetLocalEulerAngles({0, 180, 0});
    object.SetParent(&parent);
    // The local values are set after parenting, so they are relative to the turned parent whatever
    // SetParent does to them.
    object.GetTransform().SetLocalPosition({1, 0, 0});
    object.GetTransform().SetLocalEulerAngles({0, 0, 0});
    object.GetTransform().SetLocalScale({1, 1, 1});
    renderer.SetFlipX(false);
    renderer.SetFlipY(false);
    std::vector<glm::vec2> corners = Corners();
    // The child's edges at local x 0.5 and 1.5 land at -0.5 and -1.5, so the first vertex is now
    // the right-hand one.
    ExpectNear(corners.front(), {-0.5f, 0.0f}, "inherited mirror");
    ExpectNear(corners.back(), {-1.5f, 0.5f}, "inherited mirror");
}

TEST_F(SpriteRendererTest, SlicedSpritesKeepTheirBordersUntilTheSizeIsTooSmall) {
    // 20-texel borders at 100 texels a unit are 0.2 units.
    renderer.SetSprite(test::MakeSprite(60, 60, {0.5f, 0.5f}, 100, glm::vec4{20.0f}));
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    renderer.SetSize({3, 1});
    std::vector<glm::vec2> grid = Corners();
    ASSERT_EQ(grid.size(), 16u);
    // A centred width of 3 puts the outer columns at -1.5 and 1.5, and the inner ones 0.2 further
    // in. The sixteen vertices run row by row from the bottom, so `i % 4` is the column and `i /
    // 4` the row.
    const float xs[4] = {-1.5f, -1.3f, 1.3f, 1.5f};
    const float ys[4] = {-0.5f, -0.3f, 0.3f, 0.5f};
    for (int i = 0; i < 16; ++i) ExpectNear(grid[size_t(i)], {xs[i % 4], ys[i / 4]}, "grid " + std::to_string(i));
    // Vertex 5 is column 1 of row 1. Texel rows count from the top, so 20 texels above the bottom
    // of a 60-texel sprite is row 40.
    EXPECT_EQ(renderer.MeshVertices()[5].texel, glm::vec2(20, 40)) << "the inner corner keeps its texel";

    // Two borders of 0.2 need 0.4 units but only 0.2 are there, so each is halved to 0.1 and the
    // inner columns meet at x = 0.
    renderer.SetSize({0.2f, 1});
    grid = Corners();
    ExpectNear(grid[1], {0.0f, -0.5f}, "borders shrink together");
    ExpectNear(grid[3], {0.1f, -0.5f}, "borders shrink together");
    EXPECT_EQ(renderer.DrawnSize(), glm::vec2(0.2f, 1));
}

TEST_F(SpriteRendererTest, MaterialsAreSharedUntilARendererTakesItsOwnInstance) {
    renderer.SetSprite(test::MakeSprite(10, 10));
    SpriteRenderer& other = app.CreateObject("Other").AddComponent<SpriteRenderer>();
    other.SetSprite(test::MakeSprite(10, 10));
    auto flash = std::make_shared<Material>("CharacterJustColorMaterial", MaterialLook::Flat);
    renderer.SetSharedMaterial(flash);
    other.SetSharedMaterial(flash);

    // Set after both renderers were given the material, so the new colour can reach them only
    // through the shared object.
    flash->SetColour(material::kColour, {1, 0, 0, 1});
    renderer.SetColour({1, 1, 1, 0.5f});
    ASSERT_TRUE(renderer.PrepareWorldDraw(kEverywhere));
    EXPECT_EQ(renderer.MeshBlend(), BlendMode::Flat);
    EXPECT_EQ(renderer.MeshVertices()[0].colour, glm::vec4(1, 0, 0, 0.5f)) << "the colour times _Color";

    // An instance starts from the shared values and changes only its own renderer.
    renderer.InstanceMaterial().SetColour(material::kColour, {0, 1, 0, 1});
    // Taking an instance replaces the renderer's own material, so SharedMaterial now returns the
    // copy, while `flash` stays red for the other renderer.
    EXPECT_EQ(renderer.SharedMaterial()->Look(), MaterialLook::Flat);
    EXPECT_NE(renderer.SharedMaterial(), flash);
    EXPECT_EQ(flash->GetColour(material::kColour), glm::vec4(1, 0, 0, 1));
    ASSERT_TRUE(other.PrepareWorldDraw(kEverywhere));
    EXPECT_EQ(other.MeshVertices()[0].colour, glm::vec4(1, 0, 0, 1));

    // A property block wins over the material for one renderer; a fresh material forgets changed values.
    other.EditPropertyBlock().SetColour(material::kColour, {0, 0, 1, 1});
    ASSERT_TRUE(other.PrepareWorldDraw(kEverywhere));
    EXPECT_EQ(other.MeshVertices()[0].colour, glm::vec4(0, 0, 1, 1));
    // Fresh goes back to the default white, whereas Clone carries over the red set above.
    EXPECT_EQ(flash->Fresh()->GetColour(material::kColour), glm::vec4(1.0f));
    EXPECT_EQ(flash->Clone()->GetColour(material::kColour), glm::vec4(1, 0, 0, 1));

    // A fully transparent sprite has nothing to draw; additive materials add.
    other.EditPropertyBlock().SetColour(material::kColour, {1, 1, 1, 0});
    EXPECT_FALSE(other.PrepareWorldDraw(kEverywhere));
    other.SetSharedMaterial(std::make_shared<Material>("Glow", MaterialLook::Additive));
    // Property blocks outlive a change of material, so the zero alpha set above would go on
    // overriding the new material's colour if it were not cleared.
    other.EditPropertyBlock().Clear();
    ASSERT_TRUE(other.PrepareWorldDraw(kEverywhere));
    EXPECT_EQ(other.MeshBlend(), BlendMode::Additive);
}

TEST_F(SpriteRendererTest, TheSliceLookCutsAwayTheTopOfTheSprite) {
    // 1 by 1 unit, pivot at the bottom: a cut of a quarter leaves 0.75 units and the lower 75 texel rows.
    renderer.SetSprite(test::MakeSprite(100, 100, {0.5f, 0.0f}));
    renderer.SetSharedMaterial(std::make_shared<Material>("CharacterSliceMaterial", MaterialLook::Slice));
    renderer.EditPropertyBlock().SetFloat(material::kSliceRange, 0.25f);
    std::vector<glm::vec2> corners = Corners();
    ExpectNear(corners.back(), {0.5f, 0.75f}, "cut top");
    // The cut takes the texels away with the geometry instead of squeezing the picture: the top
    // edge now samples row 25, counted from the top.
    EXPECT_NEAR(renderer.MeshVertices().back().texel.y, 25.0f, 1e-4f);

    // Sliced, the cut crosses the rows of the grid.
    renderer.SetSprite(test::MakeSprite(60, 60, {0.5f, 0.0f}, 100, glm::vec4{20.0f}));
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    renderer.SetSize({1, 1});
    renderer.EditPropertyBlock().SetFloat(material::kSliceRange, 0.5f);
    corners = Corners();
    // Uncut, the rows would lie at 0, 0.2, 0.8 and 1. The cut at half height pulls the upper two
    // down to 0.5, which leaves the top band with no height.
    const float rows[4] = {0.0f, 0.2f, 0.5f, 0.5f};
    for (int row = 0; row < 4; ++row) EXPECT_NEAR(corners[size_t(row * 4)].y, rows[row], 1e-4f) << row;
    // Vertex 8 starts the third row. The middle band spans heights 0.2 to 0.8 and texel rows 40 to
    // 20, so height 0.5 falls on row 30.
    EXPECT_NEAR(renderer.MeshVertices()[8].texel.y, 30.0f, 1e-4f) << "halfway up the middle texels";

    renderer.EditPropertyBlock().SetFloat(material::kSliceRange, 1.0f);
    EXPECT_FALSE(renderer.PrepareWorldDraw(kEverywhere)) << "cut away entirely";
}

TEST_F(SpriteRendererTest, ClipsChangeTheSpriteByNameAndTheColour) {
    AnimatedLook& look = renderer;
    look.SetAnimatedSprite("Hero_Attack_0");
    EXPECT_FALSE(renderer.GetSprite()) << "no lookup: nothing changes";
    renderer.SetSpriteLookup([](std::string_view name) -> std::optional<Sprite> {
        if (name != "Hero_Attack_1") return std::nullopt;
        return test::MakeSprite(30, 40);
    });
    look.SetAnimatedSprite("Hero_Attack_1");
    // The height of 40 is what identifies the looked-up sprite in these checks.
    EXPECT_EQ(renderer.GetSprite().rect.h, 40);
    look.SetAnimatedSprite("Unknown");
    EXPECT_EQ(renderer.GetSprite().rect.h, 40) << "an unknown name keeps the sprite";
    look.SetAnimatedSprite("");
    EXPECT_FALSE(renderer.GetSprite());
    look.SetAnimatedColour({1, 0, 0, 0.5f});
    EXPECT_EQ(look.AnimatedColour(), glm::vec4(1, 0, 0, 0.5f));
}

/// A load with one sprite and no objects.
class OneSprite : public FieldContext {
public:
    // A failed lookup returns nothing and puts the reason in `error`; a successful one leaves
    // `error` alone.
    std::optional<Sprite> FindSprite(std::string_view name, std::string& error) override {
        if (name == "Hero") return test::MakeSprite(30, 40);
        error = "no sprite";
        return std::nullopt;
    }
    GameObject* FindObject(std::string_view, std::string& error) override {
        error = "no objects";
        return nullptr;
    }
    void Note(std::string) override {}
};

TEST_F(SpriteRendererTest, TemplatesFillTheFieldsByName) {
    const ComponentType* type = ComponentRegistry::Instance().Find("SpriteRenderer");
    ASSERT_NE(type, nullptr);
    OneSprite context;
    const std::pair<const char*, const char*> fields[] = {
        {"sprite", "Hero"},     {"colour", "#ff000080"}, {"flipX", "true"}, {"sortingLayer", "Front"},
        {"sortingOrder", "-3"}, {"drawMode", "Sliced"},  {"size", "2 0.5"}, {"flipY", "false"}};
    for (const auto& [name, text] : fields) {
        const FieldInfo* field = type->Field(name);
        ASSERT_NE(field, nullptr) << name;
        std::string error;
        // The setters parse plain text and work on what `self` makes of the component, so one loop
        // can fill fields of different types.
        EXPECT_TRUE(field->set(type->self(renderer), text, context, error)) << name << ": " << error;
    }
    std::string error;
    // A refused value must leave the field as it was: the draw mode is still Sliced when it is
    // checked below.
    EXPECT_FALSE(type->Field("drawMode")->set(type->self(renderer), "Tiled", context, error));
    renderer.Awake();
    EXPECT_EQ(renderer.GetSprite().rect.h, 40);
    // The alpha byte 0x80 is 128, so the result is about 0.502; the tight tolerance tells it from
    // a plain 0.5.
    EXPECT_NEAR(renderer.Colour().a, 128 / 255.0f, 1e-6f);
    EXPECT_TRUE(renderer.FlipX());
    EXPECT_EQ(renderer.SortingOrder(), -3);
    EXPECT_EQ(renderer.DrawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(renderer.Size(), glm::vec2(2, 0.5f));
    EXPECT_EQ(SortingLayers::Of(app).Name(renderer.DrawLayer()), "Front");
}

}  // namespace
}  // namespace engine
