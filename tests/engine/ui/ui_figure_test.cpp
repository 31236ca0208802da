// A figure of world sprites drawn by the UI: in canvas order between the widgets around it, in its own
// sorting order inside, clipped and placed by its element; and its parts kept out of the world pass only
// while they are below it.

#include "engine/ui/ui_figure.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_test_support.h"
#include "engine/render/world_draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

GameObject& Panel(GameObject& parent, const char* name, Rect r, glm::vec4 colour) {
    GameObject& object = parent.CreateChild(name);
    object.AddComponent<UIRect>().Place({0, 0}, {0, 0}, r.Min(), r.Size());
    if (colour.a > 0) object.AddComponent<Image>().SetColour(colour);
    return object;
}

class UIFigureDrawTest : public test::RenderTest {};

TEST_F(UIFigureDrawTest, TheFigureLiesBetweenTheWidgetsAroundItInItsOwnOrder) {
    Application app;
    app.AddSystem(Phase::Draw, [&] { renderer->BeginFrame(Frame()); });
    WorldDrawList::Of(app).AttachRenderer(*renderer);
    UISystem ui(app, *renderer);
    ui.SetViewport(Frame());
    std::string error;
    auto texture =
        Texture::FromPng(window->Renderer(), test::SolidPng(16, 16, {255, 255, 255, 255}), "white.png", true, error);
    ASSERT_TRUE(texture) << error;
    Sprite unit{texture, {0, 0, 16, 16}};
    unit.ppu = 16;
    unit.pivot = {0.5f, 0.0f};  // feet at the origin

    // A red back, a clip ending at x 230, the stand (100..300, origin at its bottom middle: 200, 100)
    // and a blue popup from (200, 160) drawn after it.
    GameObject& canvas = app.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    Panel(canvas, "Back", {0, 0, 600, 600}, {1, 0, 0, 1});
    GameObject& clip = Panel(canvas, "Clip", {0, 0, 230, 600}, {0, 0, 0, 0});
    clip.AddComponent<RectMask>();
    GameObject& stand = Panel(clip, "Stand", {100, 100, 200, 200}, {0, 0, 0, 0});
    UIFigure& figure = stand.AddComponent<UIFigure>();
    figure.unitSize = 100;
    Panel(canvas, "Popup", {200, 160, 200, 200}, {0, 0, 1, 1});

    // The parts in figure units on the stand's origin; made first, the sword still sorts above.
    GameObject& hero = stand.CreateChild("Hero");
    GameObject& swordObject = hero.CreateChild("Sword");
    SpriteRenderer& sword = swordObject.AddComponent<SpriteRenderer>();
    sword.SetSprite(unit);
    sword.SetColour({1, 1, 0, 1});
    sword.SetSortingOrder(5);
    swordObject.GetTransform().SetLocalScale({0.3f, 0.3f, 1});
    SpriteRenderer& body = hero.CreateChild("Body").AddComponent<SpriteRenderer>();
    body.SetSprite(unit);
    body.SetColour({0, 1, 0, 1});
    body.SetSortingOrder(1);

    app.Frame(1.0 / 60);
    renderer->EndFrame();
    struct Case {
        glm::vec2 at;
        SDL_Color colour;
        const char* what;
    };
    for (const Case& c : {Case{{170, 150}, {0, 255, 0, 255}, "the body over the back"},
                          Case{{200, 115}, {255, 255, 0, 255}, "the sword over the body, by its order"},
                          Case{{210, 180}, {0, 0, 255, 255}, "the popup over the figure"},
                          Case{{215, 130}, {0, 255, 0, 255}, "inside the clip, below the popup"},
                          Case{{240, 150}, {255, 0, 0, 255}, "the clip cuts the figure"},
                          Case{{120, 150}, {255, 0, 0, 255}, "a unit is 100 layout units"},
                          Case{{180, 205}, {255, 0, 0, 255}, "no taller than a unit"}})
        EXPECT_TRUE(test::Near(PixelAt(c.at), c.colour)) << c.what;
    EXPECT_EQ(WorldDrawList::Of(app).Stats().listed, 0) << "the world pass draws none of it";
}

TEST(UIFigure, PartsStayOutOfTheWorldOnlyWhileBelowIt) {
    Application app;
    WorldDrawList& list = WorldDrawList::Of(app);
    GameObject& stand = app.CreateObject("Stand");
    stand.AddComponent<UIRect>();
    GameObject& hero = stand.CreateChild("Hero");
    SpriteRenderer& body = hero.AddComponent<SpriteRenderer>();
    body.SetSprite(test::MakeSprite(10, 10));
    stand.AddComponent<UIFigure>();
    EXPECT_FALSE(body.DrawnInWorld()) << "claimed when the figure wakes";
    EXPECT_FALSE(body.InDrawList());

    // A pooled effect that a frame parents to the figure is claimed in the same frame; one that goes
    // home is given back to the world.
    GameObject& effect = app.CreateObject("Effect");
    ParticleSystem& system = effect.AddComponent<ParticleSystem>();
    effect.SetParent(&hero);
    app.Frame(1.0 / 60);
    EXPECT_FALSE(system.DrawnInWorld());
    effect.SetParent(nullptr);
    app.Frame(1.0 / 60);
    EXPECT_TRUE(system.DrawnInWorld());

    // Hidden, the figure lends nothing; shown again, it takes its parts back.
    effect.SetParent(&hero);
    app.Frame(1.0 / 60);
    stand.SetActive(false);
    EXPECT_TRUE(system.DrawnInWorld());
    EXPECT_TRUE(body.DrawnInWorld());
    EXPECT_FALSE(body.InDrawList()) << "hidden with the figure";
    stand.SetActive(true);
    EXPECT_FALSE(body.DrawnInWorld());
    EXPECT_FALSE(body.InDrawList());
    EXPECT_EQ(list.Count(), 1u) << "only the claimed particle system stays listed, drawing nothing";
}

}  // namespace
}  // namespace engine
