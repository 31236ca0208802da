// Labels wrap, shrink, colour, align and report overflow as the UI expects.
#include "engine/render/text_layout.h"
#include "base/log.h"
#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/text_markup.h"

#include "render_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Lays out short texts with real fonts and checks line counts, overflow, pen positions, colours
// and logging, mostly without drawing. A layout is filled by Update, which takes the font, text,
// style, box and pixel scale and returns whether it had to lay the text out again; the results are
// then read from the layout. One English font is shared by the tests of this fixture, so none of
// them may change it. The last test opens an offscreen window, draws a label through a glyph atlas
// and reads pixels back.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // Ownership passes to the static pointer here, and TearDownTestSuite deletes the font.
        font = Font::Open(Language::English, error).release();
        ASSERT_NE(font, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    /// The shown text of each line, rebuilt from the glyphs' line positions.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        float y = -1;
        std::vector<char32_t> line;
        for (const PlacedGlyph& g : layout.Glyphs()) {
            // A new pen height ends the line, which relies on all glyphs of a line having exactly
            // the same y. The empty check stops the first glyph, which differs from the starting
            // -1, from adding an empty line. A line without glyphs leaves no entry.
            if (g.pen.y != y && !line.empty()) {
                lines.push_back(EncodeUtf8(line));
                line.clear();
            }
            y = g.pen.y;
            line.push_back(g.code);
        }
        // No later glyph closes the last line, so it is added here.
        if (!line.empty()) lines.push_back(EncodeUtf8(line));
        return lines;
    }
    static Font* font;  // opened once: finding the faces is slow
};
Font* TextLayoutTest::font = nullptr;

TEST_F(TextLayoutTest, WrapsShrinksAndReportsOverflow) {
    struct Case {
        const char* name;
        std::string text;
        TextStyle style;
        glm::vec2 box;
        int lines;
        bool overflows;
    };
    // The same sentence at the same width appears with heights of 400 and 40: it takes three lines
    // both times, so overflow is only reported and no line is dropped. The blank line between two
    // line breaks counts too, which makes four lines of "one", "two", nothing and "four".
    const Case cases[] = {
        {"fits on one line", "Sword", {}, {200, 40}, 1, false},
        {"wraps at spaces", "The quick brown fox jumps over the lazy dog", {}, {200, 400}, 3, false},
        {"hard line breaks", "one\ntwo\n\nfour", {}, {400, 400}, 4, false},
        {"too many lines for the box", "The quick brown fox jumps over the lazy dog", {}, {200, 40}, 3, true},
        {"no wrap is too wide", "The quick brown fox jumps", {.wrap = false}, {100, 40}, 1, true},
        {"a long word is cut", "Supercalifragilisticexpialidocious", {}, {120, 400}, 4, false},
        {"Japanese wraps between characters",
         "今日はとても良い天気ですね。散歩に行きましょう。",
         {},
         {200, 400},
         3,
         false},
        {"Korean wraps at spaces", "오늘은 날씨가 정말 좋네요 산책하러 갑시다", {}, {200, 400}, 3, false},
        {"shrinks onto the box",
         "The quick brown fox jumps over the lazy dog",
         {.size = 40, .shrink = true, .minSize = 8},
         {200, 60},
         3,
         false},
        {"shrinking stops at the minimum",
         "The quick brown fox jumps over the lazy dog again and again",
         {.size = 40, .shrink = true, .minSize = 20},
         {200, 40},
         3,
         true},
        {"empty", "", {}, {10, 10}, 0, false},
    };
    for (const Case& c : cases) {
        TextLayout layout;
        ASSERT_TRUE(layout.Update(*font, c.text, c.style, c.box, 1.0f)) << c.name;
        EXPECT_EQ(layout.Overflows(), c.overflows) << c.name << ": " << layout.Size().x << "x" << layout.Size().y;
        // After shrinking, the line count depends on the size that was picked, so these cases
        // check that the size stays between the minimum and the one asked for.
        if (c.style.shrink) {
            EXPECT_LE(layout.UsedSize(), c.style.size) << c.name;
            EXPECT_GE(layout.UsedSize(), c.style.minSize) << c.name;
        } else {
            EXPECT_EQ(layout.Lines(), c.lines) << c.name;
        }
        if (!c.overflows && c.style.wrap) {
            EXPECT_LE(layout.Size().x, c.box.x) << c.name;
        }
    }
}

TEST_F(TextLayoutTest, ShrinkPicksTheLargestSizeThatFits) {
    TextLayout layout;
    const TextStyle style{.size = 60, .shrink = true, .minSize = 8};
    layout.Update(*font, "The quick brown fox jumps over the lazy dog", style, {300, 80}, 1.0f);
    ASSERT_FALSE(layout.Overflows());
    TextLayout bigger;
    TextStyle next = style;
    // One size larger, with shrinking off so that it is used as given, must no longer fit;
    // otherwise the search stopped too early.
    next.size = layout.UsedSize() + 1;
    next.shrink = false;
    bigger.Update(*font, "The quick brown fox jumps over the lazy dog", next, {300, 80}, 1.0f);
    EXPECT_TRUE(bigger.Overflows());
}

TEST_F(TextLayoutTest, NoLineStartsWithClosingPunctuation) {
    // Find a width at which a line would otherwise start with the full stop.
    const std::string text = "あいうえおかきくけこ。さしすせそ";
    // Eighty widths, from 60 to 297, move the line break through the text, so no glyph width has
    // to be known here. The height of 1000 leaves plenty of room for the lines.
    for (float width = 60; width < 300; width += 3) {
        TextLayout layout;
        layout.Update(*font, text, {}, {width, 1000}, 1.0f);
        for (const std::string& line : Lines(layout)) EXPECT_FALSE(line.starts_with("。")) << width << ": " << line;
    }
}

TEST_F(TextLayoutTest, MarkupColoursAndLiteralText) {
    struct Case {
        const char* text;
        bool literal;
        std::string shown;
        std::vector<glm::vec4> colours;  // of each shown glyph
    };
    const glm::vec4 white{1}, red{1, 0, 0, 1}, halfGreen{0, 1, 0, 128.0f / 255};
    // Colours nest. In the second case the first close returns from red to the half-transparent
    // green around it, not to white, and only the second close brings white back. Six digits mean
    // full alpha, while eight give it explicitly, 0x80 being 128 / 255.
    const Case cases[] = {
        {"a<#FF0000>b</color>c", false, "abc", {white, red, white}},
        {"<#00FF0080>a<#FF0000FF>b</color>c</color>d", false, "abcd", {halfGreen, red, halfGreen, white}},
        {"<#FF0000>ab", false, "ab", {red, red}},                // an unclosed colour runs to the end
        {"a</color>", false, "a</color>", {}},                   // a close with nothing open is text
        {"<#GG0000>x", false, "<#GG0000>x", {}},                 // not a colour: text
        {"<#FF0000>b</color>", true, "<#FF0000>b</color>", {}},  // a literal label shows its markup
    };
    for (const Case& c : cases) {
        TextLayout layout;
        layout.Update(*font, c.text, {.literal = c.literal}, {1000, 100}, 1.0f);
        EXPECT_EQ(layout.Shown(), c.shown) << c.text;
        // An empty list marks a case that checks only the shown text.
        if (c.colours.empty()) continue;
        // This has to stop the test on a mismatch, because the loop below indexes the glyphs by
        // the expected count.
        ASSERT_EQ(layout.Glyphs().size(), c.colours.size()) << c.text;
        for (size_t i = 0; i < c.colours.size(); ++i) {
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(layout.Glyphs()[i].colour[k], c.colours[i][k], 1e-6) << c.text << " glyph " << i;
        }
    }
}

TEST_F(TextLayoutTest, AlignsInsideTheBox) {
    const glm::vec2 box{400, 200};
    TextLayout left;
    left.Update(*font, "Hi", {}, box, 1.0f);
    // The expected pens are derived from the measured size, so they hold for any font. If "Hi"
    // measured 20 by 30, the centred pen would be (190, 85) and the bottom-right one (380, 170).
    const float width = left.Size().x, height = left.Size().y;
    struct Case {
        HAlign h;
        VAlign v;
        glm::vec2 firstPen;  // approximately
    };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, {0, 0}},
        {HAlign::Centre, VAlign::Middle, {(box.x - width) / 2, (box.y - height) / 2}},
        {HAlign::Right, VAlign::Bottom, {box.x - width, box.y - height}},
    };
    for (const Case& c : cases) {
        TextLayout layout;
        layout.Update(*font, "Hi", {.hAlign = c.h, .vAlign = c.v}, box, 1.0f);
        ASSERT_FALSE(layout.Glyphs().empty());
        EXPECT_NEAR(layout.Glyphs()[0].pen.x, c.firstPen.x, 1.0) << int(c.h);
        // Pen y grows downwards from the top of the box, unlike canvas y, so Bottom gives the
        // largest value.
        EXPECT_NEAR(layout.Glyphs()[0].pen.y, c.firstPen.y, 1.0) << int(c.v);
    }
}

TEST_F(TextLayoutTest, UnchangedLabelsAreNotLaidOutAgain) {
    TextLayout layout;
    const TextStyle style{.size = 20};
    EXPECT_TRUE(layout.Update(*font, "Gold", style, {100, 30}, 1.0f));
    // A separate string with the same characters must count as unchanged, so the comparison is by
    // content and not by address.
    EXPECT_FALSE(layout.Update(*font, std::string("Gold"), style, {100, 30}, 1.0f));
    EXPECT_TRUE(layout.Update(*font, "Gold", style, {100, 30}, 2.0f));  // the window grew
    EXPECT_TRUE(layout.Update(*font, "Gems", style, {100, 30}, 2.0f));
    // Doubling the pixel scale keeps the canvas size (rendered at twice the pixels).
    TextLayout one, two;
    one.Update(*font, "Gold", style, {100, 30}, 1.0f);
    two.Update(*font, "Gold", style, {100, 30}, 2.0f);
    EXPECT_NEAR(one.Size().x, two.Size().x, 2.0);
}

TEST_F(TextLayoutTest, InvalidUtf8ShowsReplacementCharacters) {
    TextLayout layout;
    std::vector<std::string> logs;
    int sink = base::AddLogSink([&](base::LogLevel, std::string_view line) { logs.emplace_back(line); });
    // The literal is split before the "b" because a hex escape takes in every hex digit that
    // follows, and "b" is one. The bytes ff and fe are never valid in UTF-8, and e3 81 is a
    // three-byte sequence cut short; each of the four bytes gets its own replacement character.
    layout.Update(*font,
                  "a\xff\xfe"
                  "b\xe3\x81",
                  {}, {400, 40}, 1.0f);
    base::RemoveLogSink(sink);
    EXPECT_EQ(layout.Shown(),
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD");
    // Four bad bytes in one label give a single log line, not one for each byte.
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(TextLayoutTest, LanguagesPickTheirFace) {
    EXPECT_EQ(ParseLanguage("zhcht"), Language::TraditionalChinese);
    EXPECT_EQ(ParseLanguage("ko"), Language::Korean);
    EXPECT_EQ(ParseLanguage("xx"), std::nullopt);
    std::string error;
    // This test opens its own font because SetLanguage changes a font in place, and the shared one
    // must stay English.
    auto korean = Font::Open(Language::Korean, error);
    ASSERT_TRUE(korean) << error;
    int before = korean->Generation();
    EXPECT_TRUE(korean->SetLanguage(Language::TraditionalChinese, error)) << error;
    EXPECT_NE(korean->Generation(), before);
    EXPECT_GT(korean->Metrics(U'漢', 24, true).advance, 0);
}

class TextDrawTest : public test::RenderTest {};

TEST_F(TextDrawTest, ALabelWithOutlineAndShadowIsOneDrawCall) {
    std::string error;
    auto font = Font::Open(Language::English, error);
    ASSERT_TRUE(font) << error;
    GlyphAtlas atlas(window->Renderer(), *font);
    TextLayout layout;
    const Rect box{100, 300, 600, 100};
    layout.Update(*font, "Victory <#FF0000FF>!</color>", {.size = 48, .outline = 2, .shadow = true}, box.Size(),
                  Frame().scale);
    renderer->BeginFrame(Frame());
    layout.Draw(*renderer, atlas, box);
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    // Each glyph is drawn three times, for shadow, outline and fill, as a quad of four vertices:
    // nine glyphs would give 108.
    EXPECT_EQ(renderer->Stats().vertices, int(layout.Glyphs().size()) * 4 * 3);
    // Some white ink lies inside the box's first line, and none below it.
    int white = 0;
    // Canvas y points up, so the box covers 300 to 400 and its first line hangs from 400; y = 370
    // cuts through that line. The wide tolerance also counts pixels that are nearly white.
    for (float x = 100; x < 400; x += 1) white += test::Near(PixelAt({x, 370}), {255, 255, 255, 255}, 40);
    EXPECT_GT(white, 5);
    EXPECT_TRUE(test::Near(PixelAt({150, 250}), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
