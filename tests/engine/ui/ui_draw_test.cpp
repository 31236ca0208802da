// Labels measured with the real font, and the UI drawn in tree order with clips and group alpha.

#include <gtest/gtest.h>

#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_query.h"

namespace engine::testing {
namespace {

// Tests two stages of the UI: measuring text and putting pixels on the screen. The label tests
// share one real font, opened once for the suite, and run frames so that overflow and fitted sizes
// can be read back. The drawing tests build their own application and UI system on the render
// fixture's renderer, draw one frame and sample pixels at points chosen to tell order, clipping,
// fading and transforms apart.
class LabelTest : public UIFixture {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // The suite takes over the font through a plain static pointer, so TearDownTestSuite has
        // to delete it.
        font = Font::Open(Language::English, error).release();
        ASSERT_NE(font, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    // The font is shared, but it has to be handed to the UI before each test so that its labels
    // can be measured.
    void SetUp() override { ui.SetText(nullptr, font); }
    Label& MakeLabel(const std::string& name, glm::vec2 size, const std::string& text) {
        Label& label = Box(canvasObject, name, {100, 100}, size).Owner().AddComponent<Label>();
        label.SetText(text);
        return label;
    }
    static Font* font;
};
Font* LabelTest::font = nullptr;

TEST_F(LabelTest, OverflowIsReportedForVisibleLabelsOnly) {
    Label& fits = MakeLabel("Fits", {400, 60}, "Gold");
    Label& spills = MakeLabel("Spills", {60, 30}, "A sentence far too long for its box");
    // Without wrapping, the sentence stays on one line, far wider than the box's 60.
    spills.SetWrap(false);
    Frame();
    EXPECT_FALSE(fits.Overflows());
    EXPECT_TRUE(spills.Overflows());
    EXPECT_EQ(OverflowingLabels(app), std::vector<std::string>{"Canvas/Spills"});
    spills.SetShrink(true, 2);
    EXPECT_FALSE(spills.Overflows()) << "shrinking makes it fit";
    // Shrinking is turned off again so that the label would spill once more. The empty list below
    // is then due to its being hidden, not to its fitting.
    spills.SetShrink(false, 10);
    spills.Owner().SetActive(false);
    EXPECT_TRUE(OverflowingLabels(app).empty());
}

TEST_F(LabelTest, FitterTakesTheTextSizeAndFollowsNewText) {
    Label& label = MakeLabel("Title", {10, 10}, "Hi");
    label.SetWrap(false);
    ContentSizeFitter& fitter = label.Owner().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = FitMode::Preferred;
    Frame();
    auto* rect = label.GetComponent<UIRect>();
    float shortWidth = rect->CanvasRect().w;
    EXPECT_GT(shortWidth, 10);
    // Only the horizontal fit is set above, yet the height is expected to grow past 10 as well, so
    // this relies on the default of verticalFit.
    EXPECT_GT(rect->CanvasRect().h, 10);
    label.SetText("Hi there, a longer title");
    Frame();
    // The new title has 24 characters against 2, so three times the width is a cautious bound that
    // does not depend on exact glyph sizes.
    EXPECT_GT(rect->CanvasRect().w, shortWidth * 3);
    EXPECT_FALSE(label.Overflows());
}

class DrawTest : public test::RenderTest {};

TEST_F(DrawTest, LaterChildrenOnTopClippedAndFaded) {
    Application app;
    UISystem ui(app, *renderer);
    ui.SetViewport(Frame());
    GameObject& root = app.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    auto panel = [&](GameObject& parent, const char* name, Rect r, glm::vec4 colour) -> GameObject& {
        GameObject& object = parent.CreateChild(name);
        object.AddComponent<UIRect>().Place({0, 0}, {0, 0}, r.Min(), r.Size());
        object.AddComponent<Image>().colour = colour;
        return object;
    };
    GameObject& red = panel(root, "Red", {100, 100, 200, 200}, {1, 0, 0, 1});
    // Blue is placed from red's corner, so it covers 200 to 400 on both axes while red ends at
    // 300. The point (250, 250) lies in both, and (350, 250) in blue alone, where the mask must
    // leave the black background.
    panel(red, "Blue", {100, 100, 200, 200}, {0, 0, 1, 1});  // spills out of the red one, which clips it
    red.AddComponent<RectMask>();
    GameObject& faded = panel(root, "Faded", {400, 100, 100, 100}, {1, 1, 1, 1});
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;

    renderer->BeginFrame(Frame());
    // The UI draws during the application's frame, so this call has to stand between BeginFrame
    // and EndFrame, and pixels are read afterwards.
    app.Frame(1.0 / 60);
    renderer->EndFrame();
    EXPECT_TRUE(test::Near(PixelAt({150, 150}), {255, 0, 0, 255}));
    EXPECT_TRUE(test::Near(PixelAt({250, 250}), {0, 0, 255, 255})) << "the child lies on top";
    EXPECT_TRUE(test::Near(PixelAt({350, 250}), {0, 0, 0, 255})) << "clipped by the mask";
    // White at half alpha over black gives about 128; the wider tolerance of 12 leaves room for
    // rounding in the blend.
    EXPECT_TRUE(test::Near(PixelAt({450, 150}), {128, 128, 128, 255}, 12)) << "half faded";
}

TEST_F(DrawTest, ScaleAndTurnApplyAboutThePivotAndReachChildren) {
    Application app;
    UISystem ui(app, *renderer);
    ui.SetViewport(Frame());
    GameObject& root = app.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    GameObject& card = root.CreateChild("Card");
    // With the pivot in its middle at (300, 300), the card's layout box is 250 to 350. Doubled
    // about that pivot, it is drawn from 200 to 400.
    card.AddComponent<UIRect>().Place({0, 0}, {0.5f, 0.5f}, {300, 300}, {100, 100});
    card.AddComponent<Image>().colour = {1, 0, 0, 1};
    GameObject& corner = card.CreateChild("Corner");  // the card's top-right quarter
    corner.AddComponent<UIRect>().Place({0, 0}, {0, 0}, {50, 50}, {50, 50});
    corner.AddComponent<Image>().colour = {0, 0, 1, 1};
    card.GetTransform().SetLocalScale({2, 2, 1});
    // The corner lies 0 to 50 right of and above the pivot. Scaling makes that 0 to 100, and the
    // half turn makes it -100 to 0, so it is drawn from 200 to 300 on both axes and covers (220,
    // 220).
    card.GetTransform().SetLocalEulerAngles({0, 0, 180});

    renderer->BeginFrame(Frame());
    app.Frame(1.0 / 60);
    renderer->EndFrame();
    EXPECT_TRUE(test::Near(PixelAt({220, 220}), {0, 0, 255, 255})) << "the corner turned to the bottom left";
    EXPECT_TRUE(test::Near(PixelAt({380, 380}), {255, 0, 0, 255})) << "scaled beyond its layout box";
    EXPECT_TRUE(test::Near(PixelAt({360, 240}), {255, 0, 0, 255}));
    EXPECT_TRUE(test::Near(PixelAt({410, 300}), {0, 0, 0, 255})) << "twice as big, no bigger";
    // Scale and rotation affect drawing alone. The layout box stays 100 by 100, so nothing laid
    // out from it would move.
    EXPECT_EQ(card.GetComponent<UIRect>()->CanvasRect(), (Rect{250, 250, 100, 100})) << "layout keeps its box";
}

}  // namespace
}  // namespace engine::testing
