// Field texts that do not fit their type are refused with a reason, never cut or wrapped.

#include "engine/templates/field_parser.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Fails each lookup with a reason, so that a sprite or reference text can only be accepted if the
// parser needs no lookup for it. Both lookups must set the error, because Refusal tells a refusal
// with a reason from one without.
class NoContext : public FieldContext {
public:
    std::optional<Sprite> FindSprite(std::string_view, std::string& error) override {
        error = "no sprites here";
        return std::nullopt;
    }
    GameObject* FindObject(std::string_view, std::string& error) override {
        error = "no objects here";
        return nullptr;
    }
    void Note(std::string) override {}
};

// Folds the result into one word that a table can hold. Only "refused" passes below: an accepted
// text and a refusal that leaves the error empty each give a different string, so the failure says
// which of the two happened.
template <class T>
std::string Refusal(std::string_view text) {
    NoContext context;
    T value{};
    std::string error;
    if (ParseFieldValue(text, value, context, error)) return "accepted";
    return error.empty() ? "refused without a reason" : "refused";
}

TEST(FieldParser, RefusesTextsThatDoNotFit) {
    // The integer cases lie just past the limits: 2147483648 is one more than the largest int, and
    // 256 one more than the largest uint8. A parser that wrapped would turn 256 into 0 and be
    // caught as "accepted".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"int 2147483648", Refusal<int>("2147483648")},
        {"int -2147483649", Refusal<int>("-2147483649")},
        {"int 12abc", Refusal<int>("12abc")},
        {"int 1.5", Refusal<int>("1.5")},
        {"int empty", Refusal<int>("")},
        {"unsigned -1", Refusal<unsigned>("-1")},
        {"uint8 256", Refusal<std::uint8_t>("256")},
        {"int64 overflow", Refusal<std::int64_t>("9223372036854775808")},
        {"float 1e40", Refusal<float>("1e40")},
        {"double nan", Refusal<double>("nan")},
        {"bool yes", Refusal<bool>("yes")},
        {"vec2 one number", Refusal<glm::vec2>("1")},
        {"vec3 four numbers", Refusal<glm::vec3>("1 2 3 4")},
        {"colour short", Refusal<glm::vec4>("#12345")},
        {"colour not hex", Refusal<glm::vec4>("#GG0000")},
        {"list with a bad item", Refusal<std::vector<int>>("1, x, 3")},
        {"sprite without packages", Refusal<Sprite>("Coin")},
        {"reference without a tree", Refusal<Ref<GameObject>>("A")},
    };
    // Expects instead of asserting, so one run lists each failing case by its label.
    for (const auto& [what, result] : cases) EXPECT_EQ(result, "refused") << what;
}

TEST(FieldParser, AcceptsTheEdgesOfEachType) {
    NoContext context;
    std::string error;
    int i = 0;
    // The spaces around the number are part of the case: they are skipped, while trailing letters
    // as in "12abc" are refused.
    EXPECT_TRUE(ParseFieldValue(" -2147483648 ", i, context, error)) << error;
    EXPECT_EQ(i, std::numeric_limits<int>::min());
    std::uint64_t u = 0;
    // A leading plus is allowed, and the value needs all 64 bits.
    EXPECT_TRUE(ParseFieldValue("+18446744073709551615", u, context, error)) << error;
    EXPECT_EQ(u, std::numeric_limits<std::uint64_t>::max());
    glm::vec4 colour{};
    EXPECT_TRUE(ParseFieldValue("#FF0080", colour, context, error)) << error;
    EXPECT_EQ(colour, glm::vec4(1.0f, 0.0f, 128 / 255.0f, 1.0f)) << "alpha defaults to opaque";
    // Starts with an element, so the test fails if an empty text merely leaves the list as it was.
    std::vector<std::string> empty{"x"};
    EXPECT_TRUE(ParseFieldValue("", empty, context, error)) << error;
    EXPECT_TRUE(empty.empty());
    Ref<GameObject> none;
    // The context finds no object at all, so success here shows that an empty text does not depend
    // on a lookup.
    EXPECT_TRUE(ParseFieldValue("", none, context, error)) << "an empty reference stays empty";
}

}  // namespace
}  // namespace engine
