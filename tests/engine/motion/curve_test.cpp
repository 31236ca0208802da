// Hermite curves against hand-worked values, wrap modes and held keys; gradients by their keys.

#include <gtest/gtest.h>

#include <limits>

#include "engine/motion/curve.h"
#include "engine/motion/gradient.h"
#include "engine/templates/field_parser.h"

namespace engine {
namespace {

TEST(Curve, HermiteSegmentsMatchHandWorkedValues) {
    // A key is time, value, slope in and slope out.
    Curve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3

    // At a quarter the value part gives 0.15625, and the two slopes of 0.5 add 0.5 * (0.140625 -
    // 0.046875) = 0.046875, which makes 0.203125.
    Curve sloped({{0, 0, 0.5f, 0.5f}, {1, 1, 0.5f, 0.5f}});
    EXPECT_FLOAT_EQ(sloped.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(sloped.Evaluate(0.25f), 0.203125f);

    // A segment two seconds long: slopes are scaled by the span.
    Curve wide({{1, 2, 0, 4}, {3, 0, -1, 0}});
    // Halfway, the values give 0.5 * 2 = 1, the slope out gives 0.125 * 2 * 4 = 1 and the slope in
    // gives -0.125 * 2 * -1 = 0.25. Without the span of 2 the result would be 1.625.
    EXPECT_FLOAT_EQ(wide.Evaluate(2.0f), 2.25f);
    EXPECT_FLOAT_EQ(wide.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(wide.Evaluate(3.0f), 0.0f);
}

TEST(Curve, WrapModesAndEmptyOrSingleKeys) {
    // Outside its keys a curve holds the end values unless a wrap mode is set. The two sides are
    // set separately.
    Curve line = Curve::Linear(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(line.Evaluate(5.0f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    line.postWrap = CurveWrap::Loop;
    EXPECT_FLOAT_EQ(line.Evaluate(1.25f), 0.25f);
    // PingPong runs the second pass backwards, so 1.25 reads the line at 0.75.
    line.postWrap = CurveWrap::PingPong;
    EXPECT_FLOAT_EQ(line.Evaluate(1.25f), 0.75f);
    line.preWrap = CurveWrap::Loop;
    EXPECT_FLOAT_EQ(line.Evaluate(-0.25f), 0.75f);

    // A curve without keys gives 0, and a single key gives its value at any time.
    EXPECT_FLOAT_EQ(Curve().Evaluate(3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Curve::Constant(2.0f).Evaluate(9.0f), 2.0f);
}

TEST(Curve, InfiniteSlopeHoldsAndKeysStayOrdered) {
    const float hold = std::numeric_limits<float>::infinity();
    // The keys are handed over out of order and sorted by time. An infinite slope out turns off
    // blending, so 1 holds right up to the next key and jumps to 5 there.
    Curve stepped({{1, 5, 0, 0}, {0, 1, 0, hold}});
    EXPECT_FLOAT_EQ(stepped.Keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 5.0f);
    stepped.AddKey({1, 7, 0, 0});  // same time: replaced
    EXPECT_EQ(stepped.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 7.0f);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    // Colour and alpha have their own key times. At 0.25 the colour is a quarter of the way, while
    // alpha is halfway to its key at 0.5. Past that key alpha stays 0.
    Gradient gradient({{0, {1, 0, 0}}, {1, {0, 0, 1}}}, {{0, 1}, {0.5f, 0}});
    glm::vec4 quarter = gradient.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(quarter.r, 0.75f);
    EXPECT_FLOAT_EQ(quarter.b, 0.25f);
    EXPECT_FLOAT_EQ(quarter.a, 0.5f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).a, 0.0f);
    EXPECT_EQ(gradient.Evaluate(2.0f), glm::vec4(0, 0, 1, 0));
    // A gradient without keys is opaque white.
    EXPECT_EQ(Gradient().Evaluate(0.5f), glm::vec4(1.0f));
}

TEST(Gradient, FixedModeShowsEachKeyUpToItsTime) {
    Gradient gradient({{0.3f, {1, 0, 0}}, {0.6f, {0, 1, 0}}, {1, {0, 0, 1}}}, {{0, 1}}, GradientMode::Fixed);
    EXPECT_EQ(gradient.Evaluate(0.2f), glm::vec4(1, 0, 0, 1));
    // A key's time still belongs to that key: 0.3 shows red and 0.31 already shows green.
    EXPECT_EQ(gradient.Evaluate(0.3f), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(gradient.Evaluate(0.31f), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(gradient.Evaluate(0.9f), glm::vec4(0, 0, 1, 1));
}

// Curve and gradient text names no sprites or objects, so lookups here can simply fail.
class NoTemplateContext : public FieldContext {
public:
    std::optional<Sprite> FindSprite(std::string_view, std::string& error) override {
        error = "none";
        return std::nullopt;
    }
    GameObject* FindObject(std::string_view, std::string& error) override {
        error = "none";
        return nullptr;
    }
    void Note(std::string) override {}
};

TEST(CurveField, ReadsKeysWithOptionalSlopesAndRefusesBadOnes) {
    NoTemplateContext context;
    std::string error;
    Curve curve;
    // Semicolons part the keys, and a comma counts as a space. A key takes two numbers or four,
    // and infinite slopes are allowed.
    ASSERT_TRUE(ParseFieldValue(" 0 0 0 2; 0.5, 1; 1 0 -inf inf ", curve, context, error)) << error;
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].outTangent, 2.0f);
    EXPECT_EQ(curve.Keys()[1].inTangent, 0.0f) << "slopes left out are flat";
    EXPECT_EQ(curve.Keys()[1].value, 1.0f);
    EXPECT_TRUE(std::isinf(curve.Keys()[2].outTangent));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);

    std::optional<Curve> optional;
    ASSERT_TRUE(ParseFieldValue("0 1; 1 2", optional, context, error)) << error;
    ASSERT_TRUE(optional);
    EXPECT_FLOAT_EQ(optional->Evaluate(1.0f), 2.0f);
    ASSERT_TRUE(ParseFieldValue("", optional, context, error));
    EXPECT_FALSE(optional) << "empty text leaves an optional curve unset";

    // Stricter than the Curve class, which sorts keys and replaces one at the same time: text with
    // times that go back or repeat is refused. So are a key of one or three numbers, a word, and a
    // slope that is not a number.
    for (const char* bad : {"0", "0 1 2", "0 x", "1 0; 0.5 1", "0 1; 0 2", "0 1 nan 0"}) {
        // Cleared on each pass, so a message left by the case before cannot hide a missing one.
        error.clear();
        EXPECT_FALSE(ParseFieldValue(bad, curve, context, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(GradientField, ReadsStopsWithAlphaAndModeAndRefusesBadOnes) {
    NoTemplateContext context;
    std::string error;
    Gradient gradient;
    // The last two hex digits are alpha: 80 is 128/255. The second stop has none and counts as 1,
    // so the middle is the average of the two.
    ASSERT_TRUE(ParseFieldValue("#FF000080@0 #0000FF@1", gradient, context, error)) << error;
    glm::vec4 middle = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0.5f);
    EXPECT_NEAR(middle.a, (128.0f / 255.0f + 1.0f) / 2.0f, 1e-6f) << "alpha left out is opaque";

    ASSERT_TRUE(ParseFieldValue("fixed #FF0000@0.5, #00FF00@1", gradient, context, error)) << error;
    EXPECT_EQ(gradient.mode, GradientMode::Fixed);
    EXPECT_EQ(gradient.Evaluate(0.6f), glm::vec4(0, 1, 0, 1));
    // A single stop may leave out its position, but with several stops one without a position is
    // refused below.
    ASSERT_TRUE(ParseFieldValue("#336699", gradient, context, error)) << error;
    EXPECT_EQ(gradient.Evaluate(0.9f), glm::vec4(0x33, 0x66, 0x99, 0xFF) / 255.0f) << "one stop is a constant";

    for (const char* bad : {"red@0", "#FF0000@2", "#FF0000@0 #00FF00", "#FF0000@x"}) {
        error.clear();
        EXPECT_FALSE(ParseFieldValue(bad, gradient, context, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace engine
