// The shuffle, enum names in any case, the fixed-step timing read once a frame, and arrays wrapped as
// JSON objects.

#include <gtest/gtest.h>

#include <algorithm>

#include <boost/describe/enum.hpp>

#include "app/util/enum_extensions.h"
#include "app/util/frame_timing.h"
#include "app/util/json_helper.h"
#include "app/util/list_extension.h"
#include "engine/core/time.h"

namespace Varnholt {
namespace {

// Exercises small helpers that need no application, only values built by hand. Grade and Row are
// described to Boost.Describe, which supplies the names that the enum parser matches and the
// members that go through JSON. None has the value 0 and is what an unknown name falls back to.
// The timing test fills in a Time itself and moves its frame counter, since the helper keeps its
// result for as long as the frame stays the same.
enum class Grade { None, Common, Rare };
BOOST_DESCRIBE_ENUM(Grade, None, Common, Rare)

struct Row {
    int id = 0;
    std::string name;
};
// The member names become the JSON keys in this order, so renaming or reordering them changes the
// expected text.
BOOST_DESCRIBE_STRUCT(Row, (), (id, name))

TEST(HelpersTest, ArraysGoThroughJsonUnderData) {
    std::vector<Row> rows{{1, "Sword"}, {2, "Bow"}};
    std::string text = JsonHelper::ToJson(rows);
    EXPECT_EQ(text, R"({"data":[{"id":1,"name":"Sword"},{"id":2,"name":"Bow"}]})");
    std::optional<std::vector<Row>> back = JsonHelper::FromJson<Row>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1].name, "Bow");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"data":[]})");

    // A bare array, a wrong key, a value of the wrong type and text that is cut off. The "rows"
    // argument is a label that each error message must carry.
    for (const char* bad : {"[1, 2]", R"({"rows": []})", R"({"data": [{"id": "x"}]})", "{"}) {
        std::string error;
        EXPECT_FALSE(JsonHelper::FromJson<Row>(bad, "rows", &error)) << bad;
        EXPECT_NE(error.find("rows"), std::string::npos) << bad << ": " << error;
    }
}

TEST(HelpersTest, ShuffleKeepsTheElements) {
    // The fixed seed makes the run repeatable. With a changing one, the check that the order
    // differs could fail by chance.
    base::SeededRandom random(7);
    std::vector<int> empty, one{5}, many{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtension::Shuffle(empty, random);
    ListExtension::Shuffle(one, random);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> shuffled = many;
    ListExtension::Shuffle(shuffled, random);
    EXPECT_NE(shuffled, many);
    // Sorted again, the list must equal the original, which shows that no element was lost or
    // doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
    ListExtension::Shuffle(shuffled);  // the shared source
    EXPECT_EQ(shuffled.size(), many.size());
}

TEST(HelpersTest, EnumParseIgnoresCaseAndFallsBackToZero) {
    EXPECT_EQ(EnumExtensions::Parse<Grade>("rare"), Grade::Rare);
    EXPECT_EQ(EnumExtensions::ParseToInt<Grade>("COMMON"), 1);
    EXPECT_EQ(EnumExtensions::Parse<Grade>("Epic"), Grade::None);
    EXPECT_EQ(EnumExtensions::ParseToInt<Grade>(""), 0);
}

TEST(HelpersTest, InterpolationFactorIsWorkedOutOnceAFrame) {
    engine::Time time;
    time.frameCount = 10;
    time.fixedTime = 1.0;
    // A quarter of a step past the last fixed step, hence the factor 0.25.
    time.time = 1.0 + time.fixedDeltaTime / 4;
    EXPECT_FLOAT_EQ(Util::InterpolationFactor(time), 0.25f);
    time.time = 1.0 + time.fixedDeltaTime / 2;
    EXPECT_FLOAT_EQ(Util::InterpolationFactor(time), 0.25f);  // same frame: the first value
    // Only the frame number changes. The time is still half a step on, and now the new value 0.5
    // is worked out.
    time.frameCount = 11;
    EXPECT_FLOAT_EQ(Util::InterpolationFactor(time), 0.5f);

    time.fixedTime = 120 * time.fixedDeltaTime;
    EXPECT_EQ(Util::FixedStepCount(time), 120);
    // Far more steps than an int holds. Converting such a value directly is undefined in C++, so
    // the count has to stop at the maximum.
    time.fixedTime = 1e300;
    EXPECT_EQ(Util::FixedStepCount(time), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Varnholt
